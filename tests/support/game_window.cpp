#include "game_window.h"

#include "app/graphics_open.h"
#include "app/settings.h"
#include "app/settings_store.h"

namespace testsupport {

bool openGameWindowLikeStartup() {
    loadSettings();
    currentModeWidth = screenwidth;
    currentModeHeight = screenheight;
    currentModeDepth = screendepth;
    computeScreenScale();
    return openGameGraphics();
}

}  // namespace testsupport
