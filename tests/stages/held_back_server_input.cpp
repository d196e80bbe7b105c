/*
 * Stops SDL from queueing pointer motion and window events while a HeldBackServerInput lives, and
 * turns both back on when it is destroyed.
 */
#include "held_back_server_input.h"

#include <SDL.h>

namespace testsupport {

HeldBackServerInput::HeldBackServerInput() {
    // SDL_IGNORE drops these events as they arrive, so an event poll never returns them.
    SDL_EventState(SDL_MOUSEMOTION, SDL_IGNORE);
    SDL_EventState(SDL_WINDOWEVENT, SDL_IGNORE);
}

HeldBackServerInput::~HeldBackServerInput() {
    SDL_EventState(SDL_MOUSEMOTION, SDL_ENABLE);
    SDL_EventState(SDL_WINDOWEVENT, SDL_ENABLE);
}

}  // namespace testsupport
