#pragma once
// Joystick axes named by the settings: the axis-name cycle of the gamepad panels, the readers
// of the configured movement and aiming axes, and the aiming angle of the aiming stick. The
// joystick read is the one at port `joystickport`.
#include <string>

// "joyx" -> "joyy" -> "joyz" -> "joyr" -> "joyu" -> "joyv" -> "None" -> "joyx"; any other text
// (names are case-sensitive) gives the empty text.
std::string nextAxisName(const std::string& name);
std::string previousAxisName(const std::string& name);

// The position (-1..1) of the axis named by jMoveXAxis, jMoveYAxis, jFireXAxis and jFireYAxis;
// 0 for "None" or any other text.
float moveAxisX();
float moveAxisY();
float fireAxisX();
float fireAxisY();

// Aiming angle in degrees of the aiming axes, with y growing downwards: 180 up, 90 right,
// 270 left, 0 or 360 down. 0 while both axes lie strictly inside the jThreshhold dead zone.
float stickAimAngle();
