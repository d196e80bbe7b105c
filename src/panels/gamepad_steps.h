#pragma once
// The gamepad settings that both the first-run pages and the gamepad panel step with their
// "-" and "+" boxes, and the dead zone as both show it.
#include <string>

// "-" below 0 wraps to 0.75, "+" above 0.8 wraps to 0 (in float steps of 0.05).
float stepDeadZone(float value, int direction);
// "-" below 0 wraps to 5, "+" above 6 wraps to 0.
int stepPort(int port, int direction);
// The dead zone as shown: the first four characters of its nine-significant-digit text.
std::string deadZoneText(float value);
