#pragma once
// Range checks on loaded settings that index tables or reach the graphics or the mixer.

// Puts back the default of every such setting that is out of range: the music and sound
// volumes (finite, 0 to 1), the screen size, the key codes, the joystick port and the gamepad
// buttons. Values the game gives a meaning, such as every display mode, are kept.
void checkSettingsRanges();
