/*
 * Keeps the input state of each joystick port in one table that lasts for the whole run. The
 * delivery functions write into it without pumping events. The query functions call pumpEvents
 * first, so the backend can deliver pending input, and then read. A port outside the table, or a
 * button outside 0..kJoystickButtonCount - 1, reads as idle instead of failing.
 */
#include "platform/joystick.h"

#include <algorithm>
#include <array>
#include <vector>

#include "platform/video_backend.h"

namespace platform {
namespace {

struct JoystickState {
    std::array<bool, kJoystickButtonCount> down{};
    std::array<int, kJoystickButtonCount> hits{};
    std::array<float, kJoystickAxisCount> axes{};
};

// Built on first use. addJoystickPort may reallocate it, so a pointer from port() is used only
// within the call that got it.
std::vector<JoystickState>& ports() {
    static std::vector<JoystickState> p;
    return p;
}

JoystickState* port(int index) {
    auto& p = ports();
    if (index < 0 || index >= static_cast<int>(p.size())) return nullptr;
    return &p[static_cast<std::size_t>(index)];
}

bool joystickValidButton(int button) { return button >= 0 && button < kJoystickButtonCount; }

std::size_t axisIndex(JoyAxis axis) { return static_cast<std::size_t>(axis); }

}  // namespace

int openJoysticks() { return videoBackend().openJoysticks(); }

int joystickCount() { return static_cast<int>(ports().size()); }

bool joyDown(int button, int portIndex) {
    if (!joystickValidButton(button)) return false;
    pumpEvents();
    JoystickState* j = port(portIndex);
    return j && j->down[static_cast<std::size_t>(button)];
}

// Reading clears the count: three presses before a read return 3, and the next read returns 0
// until another press.
int joyHit(int button, int portIndex) {
    if (!joystickValidButton(button)) return 0;
    pumpEvents();
    JoystickState* j = port(portIndex);
    if (!j) return 0;
    int& hits = j->hits[static_cast<std::size_t>(button)];
    int n = hits;
    hits = 0;
    return n;
}

float joyAxis(JoyAxis axis, int portIndex) {
    pumpEvents();
    JoystickState* j = port(portIndex);
    return j ? j->axes[axisIndex(axis)] : 0.0f;
}

void clearJoystickPorts() { ports().clear(); }

int addJoystickPort() {
    auto& p = ports();
    if (static_cast<int>(p.size()) >= kMaxJoystickPorts) return -1;
    p.emplace_back();
    return static_cast<int>(p.size()) - 1;
}

void pressJoyButton(int portIndex, int button) {
    JoystickState* j = port(portIndex);
    if (!j || !joystickValidButton(button)) return;
    auto i = static_cast<std::size_t>(button);
    j->down[i] = true;
    // Counts every press call, even one made while the button is already down, so two presses
    // without a release read as 2 hits.
    ++j->hits[i];
}

void releaseJoyButton(int portIndex, int button) {
    JoystickState* j = port(portIndex);
    if (!j || !joystickValidButton(button)) return;
    j->down[static_cast<std::size_t>(button)] = false;
}

void setJoyAxis(int portIndex, JoyAxis axis, float value) {
    JoystickState* j = port(portIndex);
    if (!j) return;
    // A value of 1.7 is stored as 1.0, and -3 as -1.0.
    j->axes[axisIndex(axis)] = std::clamp(value, -1.0f, 1.0f);
}

}  // namespace platform
