#include "platform/mouse.h"

#include <array>

#include "platform/video_backend.h"

namespace platform {
namespace {

struct MouseState {
    int x = 0, y = 0;
    // Position at the last speed read (or last moveMouse): motion is measured from here.
    int speedBaseX = 0, speedBaseY = 0;
    std::array<bool, kMouseButtonCount + 1> down{};
    std::array<int, kMouseButtonCount + 1> hits{};
};

MouseState& state() {
    static MouseState s;
    return s;
}

bool validButton(int button) { return button >= 1 && button <= kMouseButtonCount; }

}  // namespace

int mouseX() {
    pumpEvents();
    return state().x;
}

int mouseY() {
    pumpEvents();
    return state().y;
}

bool mouseDown(int button) {
    if (!validButton(button)) return false;
    pumpEvents();
    return state().down[static_cast<std::size_t>(button)];
}

int mouseHit(int button) {
    if (!validButton(button)) return 0;
    pumpEvents();
    int& hits = state().hits[static_cast<std::size_t>(button)];
    int n = hits;
    hits = 0;
    return n;
}

int mouseXSpeed() {
    pumpEvents();
    MouseState& s = state();
    int speed = s.x - s.speedBaseX;
    s.speedBaseX = s.x;
    return speed;
}

int mouseYSpeed() {
    pumpEvents();
    MouseState& s = state();
    int speed = s.y - s.speedBaseY;
    s.speedBaseY = s.y;
    return speed;
}

void moveMouse(int x, int y) {
    pumpEvents();
    MouseState& s = state();
    // Motion made by the user before the jump stays readable; the jump itself is not motion.
    s.speedBaseX += x - s.x;
    s.speedBaseY += y - s.y;
    s.x = x;
    s.y = y;
    videoBackend().warpPointer(x, y);
}

void flushMouse() {
    pumpEvents();
    MouseState& s = state();
    s.hits.fill(0);
    s.speedBaseX = s.x;
    s.speedBaseY = s.y;
}

void setMousePosition(int x, int y) {
    state().x = x;
    state().y = y;
}

void pressMouseButton(int button) {
    if (!validButton(button)) return;
    auto i = static_cast<std::size_t>(button);
    state().down[i] = true;
    ++state().hits[i];
}

void releaseMouseButton(int button) {
    if (!validButton(button)) return;
    state().down[static_cast<std::size_t>(button)] = false;
}

void resetMouse() { state() = MouseState{}; }

}  // namespace platform
