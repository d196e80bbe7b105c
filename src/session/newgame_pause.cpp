// STAND-IN for the pause: the session pauses while the window has lost the input focus and
// plays on when it comes back. The pause menu and its panels come with the wave end.
#include "platform/window.h"
#include "session/newgame.h"
#include "session/session_globals.h"

int newgame::checkpause() {
    gamePaused = platform::appSuspended() ? 1 : 0;
    return 0;
}
