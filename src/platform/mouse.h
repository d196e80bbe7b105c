#pragma once
// Polled mouse: pointer position in window pixels, buttons held and hit counts, motion since
// the last read, and moving the pointer. Buttons: 1 left, 2 right, 3 middle. Every query first
// lets the active backend deliver pending window events.

namespace platform {

constexpr int kMouseButtonCount = 3;

int mouseX();
int mouseY();
// Whether the button is held now; other numbers are never down.
bool mouseDown(int button);
// How often the button was pressed since its hits were last read or flushed; reading clears them.
int mouseHit(int button);
// How far the pointer moved since the last read of that axis. Moving the pointer by code with
// moveMouse is not motion.
int mouseXSpeed();
int mouseYSpeed();
// Puts the pointer at (x, y) in window pixels. The real pointer moves only while the window has
// the input focus; the reported position always becomes (x, y).
void moveMouse(int x, int y);
// Forgets every pending button hit and any motion not yet read.
void flushMouse();

// Input delivery: the SDL backend calls these for real mouse events, and headless runs and
// tests call them to feed input by code.
void setMousePosition(int x, int y);
void pressMouseButton(int button);
void releaseMouseButton(int button);
// Pointer at (0, 0), no button held, no hits, no motion.
void resetMouse();

}  // namespace platform
