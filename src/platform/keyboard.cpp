#include "platform/keyboard.h"

#include <array>
#include <deque>

#include "platform/keycodes.h"
#include "platform/video_backend.h"
#include "platform/window.h"

namespace platform {
namespace {

// Typed characters beyond this many are dropped until someone reads the queue.
constexpr std::size_t kMaxQueuedChars = 64;

struct KeyboardState {
    std::array<bool, kKeyCodeCount> down{};
    std::array<int, kKeyCodeCount> hits{};
    std::array<int, kKeyCodeCount> systemHits{};
    std::deque<int> chars;
    std::deque<int> queuedPresses;
};

KeyboardState& state() {
    static KeyboardState s;
    return s;
}

bool validCode(int code) { return code > 0 && code < kKeyCodeCount; }

bool rawDown(int code) { return state().down[static_cast<std::size_t>(code)]; }

bool systemKeyHeld() {
    return rawDown(vk::kLeftSystem) || rawDown(vk::kRightSystem) || rawDown(vk::kLeftAlt) ||
           rawDown(vk::kRightAlt);
}

int takeCount(std::array<int, kKeyCodeCount>& counts, int code) {
    int& count = counts[static_cast<std::size_t>(code)];
    int n = count;
    count = 0;
    return n;
}

}  // namespace

bool keyDown(int code) {
    if (!validCode(code)) return false;
    pumpEvents();
    if (rawDown(code)) return true;
    if (code == vk::kLeftSystem) return rawDown(vk::kLeftAlt);
    if (code == vk::kRightSystem) return rawDown(vk::kRightAlt);
    return false;
}

int keyHit(int code) {
    if (!validCode(code)) return 0;
    pumpEvents();
    return takeCount(state().hits, code);
}

int systemKeyHit(int code) {
    if (!validCode(code)) return 0;
    pumpEvents();
    return takeCount(state().systemHits, code);
}

int getChar() {
    pumpEvents();
    auto& chars = state().chars;
    if (chars.empty()) return 0;
    int c = chars.front();
    chars.pop_front();
    return c;
}

void flushKeys() {
    pumpEvents();
    state().hits.fill(0);
    state().systemHits.fill(0);
    state().chars.clear();
}

int waitKeyHit() {
    flushKeys();
    for (;;) {
        for (int code = 1; code < kKeyCodeCount; ++code)
            if (takeCount(state().hits, code) > 0) return code;
        if (appCloseRequested()) return 0;
        if (!videoBackend().waitEvents()) return 0;
    }
}

void queueKeyPress(int code) {
    if (validCode(code)) state().queuedPresses.push_back(code);
}

bool deliverQueuedKeyPress() {
    auto& queued = state().queuedPresses;
    if (queued.empty()) return false;
    const int code = queued.front();
    queued.pop_front();
    pressKey(code);
    releaseKey(code);
    return true;
}

void pressKey(int code) {
    if (!validCode(code)) return;
    auto i = static_cast<std::size_t>(code);
    // The system key itself is not "with" a system key, whichever side is down.
    if (systemKeyHeld()) ++state().systemHits[i];
    state().down[i] = true;
    ++state().hits[i];
}

void releaseKey(int code) {
    if (!validCode(code)) return;
    state().down[static_cast<std::size_t>(code)] = false;
}

void typeChar(int codePoint) {
    if (codePoint <= 0) return;
    auto& chars = state().chars;
    if (chars.size() < kMaxQueuedChars) chars.push_back(codePoint);
}

void resetKeyboard() {
    state().down.fill(false);
    state().hits.fill(0);
    state().systemHits.fill(0);
    state().chars.clear();
    state().queuedPresses.clear();
}

}  // namespace platform
