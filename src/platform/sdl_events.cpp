#include <SDL.h>

#include <atomic>
#include <chrono>
#include <csignal>

#include "platform/joystick.h"
#include "platform/keyboard.h"
#include "platform/keycodes.h"
#include "platform/mouse.h"
#include "platform/sdl_backend.h"
#include "platform/utf8.h"
#include "platform/window.h"

namespace platform::sdl {
namespace {

// Set by SIGHUP (the terminal the game was started from has closed).
std::atomic<bool> hangupReceived{false};

extern "C" void onHangup(int) { hangupReceived.store(true); }

// SDL numbers the middle button 2 and the right one 3; the game has right 2, middle 3.
int gameMouseButton(Uint8 sdlButton) {
    switch (sdlButton) {
        case SDL_BUTTON_LEFT: return 1;
        case SDL_BUTTON_RIGHT: return 2;
        case SDL_BUTTON_MIDDLE: return 3;
        default: return 0;
    }
}

void windowEvent(const SDL_WindowEvent& e) {
    if (e.windowID != gameWindowId()) return;  // the hidden share window, or a closed window
    switch (e.event) {
        case SDL_WINDOWEVENT_CLOSE: postCloseRequest(); break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
        case SDL_WINDOWEVENT_MINIMIZED: setAppSuspended(true); break;
        case SDL_WINDOWEVENT_FOCUS_GAINED: setAppSuspended(false); break;
        default: break;
    }
}

void joystickAxisEvent(const SDL_JoyAxisEvent& e) {
    int port = joystickPort(e.which);
    if (port >= 0 && e.axis < kJoystickAxisCount) {
        setJoyAxis(port, static_cast<JoyAxis>(e.axis), joystickAxisPosition(e.value));
    }
}

void joystickButtonEvent(const SDL_JoyButtonEvent& e) {
    int port = joystickPort(e.which);
    if (port < 0) return;
    if (e.state == SDL_PRESSED) {
        pressJoyButton(port, e.button);
    } else {
        releaseJoyButton(port, e.button);
    }
}

void dispatch(const SDL_Event& e) {
    switch (e.type) {
        case SDL_QUIT: postCloseRequest(); break;
        case SDL_WINDOWEVENT: windowEvent(e.window); break;
        case SDL_KEYDOWN:
            if (!e.key.repeat) pressKey(virtualKeyFromScancode(e.key.keysym.scancode));
            break;
        case SDL_KEYUP: releaseKey(virtualKeyFromScancode(e.key.keysym.scancode)); break;
        case SDL_TEXTINPUT:
            for (char32_t c : decodeUtf8(e.text.text)) typeChar(static_cast<int>(c));
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.windowID == gameWindowId()) setMousePosition(e.motion.x, e.motion.y);
            break;
        case SDL_MOUSEBUTTONDOWN: pressMouseButton(gameMouseButton(e.button.button)); break;
        case SDL_MOUSEBUTTONUP: releaseMouseButton(gameMouseButton(e.button.button)); break;
        case SDL_JOYAXISMOTION: joystickAxisEvent(e.jaxis); break;
        case SDL_JOYBUTTONDOWN:
        case SDL_JOYBUTTONUP: joystickButtonEvent(e.jbutton); break;
        default: break;
    }
}

}  // namespace

void answerHangupAsQuit() {
    // SDL answers SIGINT and SIGTERM with a quit event; a closed terminal ends the game the same
    // way, with its settings and progress saved.
    std::signal(SIGHUP, onHangup);
}

void pumpEvents() {
    if (hangupReceived.exchange(false)) postCloseRequest();
    if (SDL_WasInit(SDL_INIT_EVENTS) == 0) return;
    // Asking the system for new events costs about 10 us with X11, and a tick makes dozens of
    // queries; once a millisecond is enough. Events already queued are always delivered.
    using Clock = std::chrono::steady_clock;
    static Clock::time_point lastPump;
    Clock::time_point now = Clock::now();
    if (now - lastPump >= std::chrono::milliseconds(1)) {
        SDL_PumpEvents();
        lastPump = now;
    }
    SDL_Event e;
    while (SDL_PeepEvents(&e, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0) dispatch(e);
}

bool waitEvents() {
    if (SDL_WasInit(SDL_INIT_EVENTS) == 0) return false;
    constexpr int kWaitMilliseconds = 100;
    SDL_Event e;
    if (SDL_WaitEventTimeout(&e, kWaitMilliseconds) == 1) dispatch(e);
    pumpEvents();
    return true;
}

}  // namespace platform::sdl
