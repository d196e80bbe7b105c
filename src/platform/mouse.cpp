/*
 * Keeps one shared mouse state that two sides use: the backend and test code write into it through
 * setMousePosition, pressMouseButton and releaseMouseButton, and the game reads it through the
 * query functions. Every query first calls pumpEvents, so that pending window events reach the
 * state before it is read. Hit counts and motion are consumed by reading them. Motion is the
 * difference between the current position and a base position that each read moves forward.
 */
#include "platform/mouse.h"

#include <array>

#include "platform/video_backend.h"

namespace platform {
namespace {

struct MouseState {
    int x = 0, y = 0;
    // Position at the last speed read (or last moveMouse): motion is measured from here.
    int speedBaseX = 0, speedBaseY = 0;
    // Sized one past the button count so that button numbers 1..3 index the arrays directly; slot
    // 0 is never used.
    std::array<bool, kMouseButtonCount + 1> down{};
    std::array<int, kMouseButtonCount + 1> hits{};
};

// A function-local static, so the state exists on first use and is shared by every caller.
MouseState& mouseState() {
    static MouseState s;
    return s;
}

bool mouseValidButton(int button) { return button >= 1 && button <= kMouseButtonCount; }

}  // namespace

int mouseX() {
    pumpEvents();
    return mouseState().x;
}

int mouseY() {
    pumpEvents();
    return mouseState().y;
}

bool mouseDown(int button) {
    if (!mouseValidButton(button)) return false;
    pumpEvents();
    return mouseState().down[static_cast<std::size_t>(button)];
}

// Presses are counted, not flagged. Two presses between reads give 2, and the read sets the count
// back to 0.
int mouseHit(int button) {
    if (!mouseValidButton(button)) return 0;
    pumpEvents();
    int& hits = mouseState().hits[static_cast<std::size_t>(button)];
    int n = hits;
    hits = 0;
    return n;
}

int mouseXSpeed() {
    pumpEvents();
    MouseState& s = mouseState();
    int speed = s.x - s.speedBaseX;
    s.speedBaseX = s.x;
    return speed;
}

int mouseYSpeed() {
    pumpEvents();
    MouseState& s = mouseState();
    int speed = s.y - s.speedBaseY;
    s.speedBaseY = s.y;
    return speed;
}

void moveMouse(int x, int y) {
    pumpEvents();
    MouseState& s = mouseState();
    // Motion made by the user before the jump stays readable; the jump itself is not motion.
    s.speedBaseX += x - s.x;
    s.speedBaseY += y - s.y;
    // Shifting the base by the jump keeps the user's own motion. With x 100 and base 90,
    // moveMouse(300) makes the base 290, so the next mouseXSpeed still gives 10.
    s.x = x;
    s.y = y;
    videoBackend().warpPointer(x, y);
}

void flushMouse() {
    pumpEvents();
    MouseState& s = mouseState();
    s.hits.fill(0);
    s.speedBaseX = s.x;
    s.speedBaseY = s.y;
}

// Leaves the speed base alone, so a position set here counts as motion at the next speed read.
void setMousePosition(int x, int y) {
    mouseState().x = x;
    mouseState().y = y;
}

// Adds a hit on every call, even while the button is already held.
void pressMouseButton(int button) {
    if (!mouseValidButton(button)) return;
    auto i = static_cast<std::size_t>(button);
    mouseState().down[i] = true;
    ++mouseState().hits[i];
}

void releaseMouseButton(int button) {
    if (!mouseValidButton(button)) return;
    mouseState().down[static_cast<std::size_t>(button)] = false;
}

void resetMouse() { mouseState() = MouseState{}; }

}  // namespace platform
