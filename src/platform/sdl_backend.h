#pragma once
// Inside the platform layer: the backend over SDL2 and OpenGL. Its system resources (the SDL
// subsystems, the hidden context that owns the shared GL objects, the open joysticks) live for
// the whole process, whichever backend is selected.
#include <cstdint>
#include <memory>

#include "platform/video_backend.h"

namespace platform {

std::unique_ptr<VideoBackend> makeSdlBackend();

namespace sdl {

// Window and GL context (sdl_window.cpp). On failure, failure says what went wrong.
bool openWindow(const WindowSpec& request, bool& vsync, std::string& failure);
void closeWindow();
void swapBuffers();
void setTitle(const std::string& title);
void setIcon(const std::vector<uint8_t>& rgba, int width, int height);
void setPointerVisible(bool visible);
void warpPointer(int x, int y);
// SDL's id of the game's window, 0 while none is open.
uint32_t gameWindowId();

// Display modes (sdl_display_modes.cpp).
std::vector<DisplayMode> displayModes();

// Starts SDL's video subsystem once; false when no display can be reached (sdl_window.cpp).
bool ensureVideo();

// Events (sdl_events.cpp).
void pumpEvents();
// Blocks until an event arrives (or a tenth of a second passes, so a hang-up is noticed) and
// delivers it with every other pending one; false while SDL's events are not running.
bool waitEvents();
// Turns SIGHUP into a close request, as SDL does for SIGINT and SIGTERM.
void answerHangupAsQuit();

// Joysticks (sdl_joysticks.cpp).
int openJoysticks();
// The port of the joystick with this SDL instance id, -1 when it has none.
int joystickPort(int32_t instanceId);
// An SDL axis value (-32768..32767) as a position from -1 to 1 (clamped by setJoyAxis).
inline float joystickAxisPosition(int16_t value) { return static_cast<float>(value) / 32767.0f; }

}  // namespace sdl
}  // namespace platform
