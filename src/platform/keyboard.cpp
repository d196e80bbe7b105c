/*
 * Holds one keyboard state for the whole run: held keys, two hit counters per key, typed
 * characters, and presses queued for the null backend. pressKey, releaseKey and typeChar write it
 * without pumping events. Every query calls pumpEvents first and then reads, and the read that
 * returns a hit count clears it. waitKeyHit alternates a scan of the hit counters with a blocking
 * wait on the backend.
 */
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

KeyboardState& keyboardState() {
    static KeyboardState s;
    return s;
}

// Code 0 is rejected, which matches virtualKeyFromScancode's 0 for unmapped keys, so such keys are
// never stored.
bool validCode(int code) { return code > 0 && code < kKeyCodeCount; }

bool rawDown(int code) { return keyboardState().down[static_cast<std::size_t>(code)]; }

// Alt counts here as well, so a key pressed while Alt is held adds to systemHits.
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
    return takeCount(keyboardState().hits, code);
}

int systemKeyHit(int code) {
    if (!validCode(code)) return 0;
    pumpEvents();
    return takeCount(keyboardState().systemHits, code);
}

int getChar() {
    pumpEvents();
    auto& chars = keyboardState().chars;
    if (chars.empty()) return 0;
    int c = chars.front();
    chars.pop_front();
    return c;
}

void flushKeys() {
    pumpEvents();
    keyboardState().hits.fill(0);
    keyboardState().systemHits.fill(0);
    keyboardState().chars.clear();
}

int waitKeyHit() {
    flushKeys();
    for (;;) {
        // Scans upward, so the lowest hit code wins and only its hits are taken: if 27 and 65 were
        // both hit, 27 is returned and 65's hit stays pending.
        for (int code = 1; code < kKeyCodeCount; ++code)
            if (takeCount(keyboardState().hits, code) > 0) return code;
        if (appCloseRequested()) return 0;
        if (!videoBackend().waitEvents()) return 0;
    }
}

void queueKeyPress(int code) {
    if (validCode(code)) keyboardState().queuedPresses.push_back(code);
}

// Press then release, so the hit is counted but the key is not left held.
bool deliverQueuedKeyPress() {
    auto& queued = keyboardState().queuedPresses;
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
    if (systemKeyHeld()) ++keyboardState().systemHits[i];
    // Set after the systemKeyHeld check, so a system key's own press is not seen by that check.
    keyboardState().down[i] = true;
    ++keyboardState().hits[i];
}

void releaseKey(int code) {
    if (!validCode(code)) return;
    keyboardState().down[static_cast<std::size_t>(code)] = false;
}

void typeChar(int codePoint) {
    if (codePoint <= 0) return;
    auto& chars = keyboardState().chars;
    // Once 64 characters wait, new ones are dropped and the queued ones are kept.
    if (chars.size() < kMaxQueuedChars) chars.push_back(codePoint);
}

void resetKeyboard() {
    keyboardState().down.fill(false);
    keyboardState().hits.fill(0);
    keyboardState().systemHits.fill(0);
    keyboardState().chars.clear();
    keyboardState().queuedPresses.clear();
}

}  // namespace platform
