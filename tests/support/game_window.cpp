/*
 * Repeats start-up: the loaded settings' size and depth become the current mode before the scale
 * is computed, and a failure carries the platform's reason.
 */
#include "game_window.h"

#include "app/graphics_open.h"
#include "app/settings.h"
#include "app/settings_store.h"
#include "platform/window.h"

namespace testsupport {

::testing::AssertionResult openGameWindowLikeStartup() {
    loadSettings();
    currentModeWidth = screenwidth;
    currentModeHeight = screenheight;
    currentModeDepth = screendepth;
    computeScreenScale();
    if (openGameGraphics()) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "no window: " << platform::graphicsFailure();
}

}  // namespace testsupport
