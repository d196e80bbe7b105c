/*
 * Opens the attached joysticks through SDL and maps SDL instance ids to the game's ports.
 * openJoysticks rebuilds everything on each call. The event handlers call joystickPort, which
 * takes a stick's index in openSticks as its port.
 */
#include <SDL.h>

#include <algorithm>
#include <vector>

#include "platform/joystick.h"
#include "platform/log.h"
#include "platform/sdl_backend.h"

namespace platform::sdl {
namespace {

// The open SDL joysticks, one per port, in port order.
std::vector<SDL_Joystick*>& openSticks() {
    // Function-local static: the sticks stay open between calls, for the life of the process.
    static std::vector<SDL_Joystick*> sticks;
    return sticks;
}

}  // namespace

int openJoysticks() {
    auto& sticks = openSticks();
    // Closing the old sticks and clearing the ports together keeps each port number equal to its
    // index in sticks.
    for (SDL_Joystick* j : sticks) SDL_JoystickClose(j);
    sticks.clear();
    clearJoystickPorts();
    if (SDL_WasInit(SDL_INIT_JOYSTICK) == 0 && SDL_InitSubSystem(SDL_INIT_JOYSTICK) != 0) {
        debugLog(std::string("SDL joystick: ") + SDL_GetError());
        return 0;
    }
    int devices = SDL_NumJoysticks();
    // Devices past kMaxJoystickPorts are left unopened.
    for (int i = 0; i < devices && static_cast<int>(sticks.size()) < kMaxJoystickPorts; ++i) {
        SDL_Joystick* j = SDL_JoystickOpen(i);
        if (!j) continue;  // a device that cannot be opened is not attached
        int port = addJoystickPort();
        sticks.push_back(j);
        int axes = std::min(SDL_JoystickNumAxes(j), kJoystickAxisCount);
        for (int a = 0; a < axes; ++a) {
            // Reads the current axes, so a stick held off-centre starts where it is instead of
            // waiting for a motion event.
            setJoyAxis(port, static_cast<JoyAxis>(a), joystickAxisPosition(SDL_JoystickGetAxis(j, a)));
        }
    }
    return joystickCount();
}

int joystickPort(int32_t instanceId) {
    const auto& sticks = openSticks();
    for (std::size_t i = 0; i < sticks.size(); ++i) {
        if (SDL_JoystickInstanceID(sticks[i]) == instanceId) return static_cast<int>(i);
    }
    return -1;
}

}  // namespace platform::sdl
