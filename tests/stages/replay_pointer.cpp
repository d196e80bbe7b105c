/*
 * Ignores SDL mouse-motion events while an object lives and turns them back on when it is
 * destroyed.
 */
#include "replay_pointer.h"

#include <SDL.h>

namespace testsupport {

ReplayPointer::ReplayPointer() { SDL_EventState(SDL_MOUSEMOTION, SDL_IGNORE); }
ReplayPointer::~ReplayPointer() { SDL_EventState(SDL_MOUSEMOTION, SDL_ENABLE); }

}  // namespace testsupport
