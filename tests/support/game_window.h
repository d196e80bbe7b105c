#pragma once
// Opens the game's graphics for a test exactly as start-up does: loads the settings row
// (loadSettings), takes the mode to open from it (currentModeWidth/Height/Depth), computes the
// screen scale and opens the graphics through openGameGraphics, with its fallback to an
// 800 × 600 window and the window icon. Tests of the shell, the session, the stages and the
// menus call it after preparing the settings row (a game database must be open) instead of
// repeating those steps.
#include <gtest/gtest.h>

namespace testsupport {

// Fails, saying why, when no window could be opened, not even the fallback.
::testing::AssertionResult openGameWindowLikeStartup();

}  // namespace testsupport
