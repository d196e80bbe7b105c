#pragma once
// The game's window and its OpenGL context.
//
// openGraphics opens a window or a full-screen mode with a double-buffered OpenGL
// compatibility context (fixed-function OpenGL 1.x, GLU, and GLEW initialised for buffer
// objects) and a depth buffer. closeGraphics closes it; a later openGraphics opens a new one.
// Textures, buffer objects and display lists survive closing and reopening: before the first
// window the SDL backend makes a hidden window whose context every later context shares its
// objects with, and it keeps that context current while no window is open.
//
// flip shows the frame. In full screen it waits for the display's vertical sync; in a window,
// or when sync cannot be switched on, a limiter on the platform clock (platform/clock.h) holds
// it to 60 frames per second, so it also paces displays where sync does nothing and headless
// runs on the manual clock.
#include <cstdint>
#include <string>
#include <vector>

namespace platform {

constexpr int kWindowFrameRate = 60;

// Opens the graphics at width x height pixels, full screen at the given refresh rate or in a
// window; closes them first when open. Returns false when nothing could be opened.
bool openGraphics(int width, int height, bool fullScreen, int rate = kWindowFrameRate);
// Why the last openGraphics returned false (for a message or a failed test); empty after one
// that succeeded.
std::string graphicsFailure();
void closeGraphics();
bool graphicsOpen();
int graphicsWidth();
int graphicsHeight();
bool graphicsFullScreen();

// Shows the back buffer and paces the frame as described above; then delivers pending events.
// Does nothing while no graphics are open.
void flip();

// Title and icon of the window; kept and applied to every window opened later. The icon is
// width x height pixels of 4 bytes each, R G B A.
void setWindowTitle(const std::string& title);
void setWindowIcon(const std::vector<uint8_t>& rgba, int width, int height);

// The mouse pointer over the game's window.
void showPointer();
void hidePointer();
bool pointerVisible();

// True while the window does not have the input focus (another program is active, or the
// window is minimised).
bool appSuspended();
// True once the user asked to close the application (window close, or an interrupt); it stays
// true.
bool appCloseRequested();

// Event delivery: backends report these, and headless runs and tests call them directly.
// A close request may be posted from any thread.
void postCloseRequest();
void clearCloseRequest();
void setAppSuspended(bool suspended);

}  // namespace platform
