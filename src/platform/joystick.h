#pragma once
// Joysticks by port. openJoysticks() builds the port table: the joysticks attached at that
// moment that could be opened, in the system's order, at most kMaxJoystickPorts; port n is the
// n-th of them. Every query first lets the active backend deliver pending events; a port
// outside the table reads as a joystick with nothing pressed and every axis centred.

namespace platform {

constexpr int kMaxJoystickPorts = 256;
constexpr int kJoystickButtonCount = 32;

// The six axes, in the order the game names them (X, Y, Z, R, U, V). The SDL backend takes
// them from the device's axes 0 to 5 in that order.
enum class JoyAxis { X, Y, Z, R, U, V };
constexpr int kJoystickAxisCount = 6;

// Rebuilds the port table and returns the number of ports. With the null backend the table is
// what addJoystickPort() made.
int openJoysticks();
int joystickCount();

// Whether the button is held now. Buttons run from 0 to kJoystickButtonCount - 1.
bool joyDown(int button, int port);
// How often the button was pressed since its hits were last read; reading clears them.
int joyHit(int button, int port);
// Axis position from -1 to 1.
float joyAxis(JoyAxis axis, int port);

// Input delivery: backends fill the table; headless runs and tests add ports and feed them by
// code. addJoystickPort returns the new port, or -1 when the table is full.
void clearJoystickPorts();
int addJoystickPort();
void pressJoyButton(int port, int button);
void releaseJoyButton(int port, int button);
// Values outside -1..1 are clamped.
void setJoyAxis(int port, JoyAxis axis, float value);

}  // namespace platform
