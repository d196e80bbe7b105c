// A window that cannot be opened says why, so that a failed start or a failed test tells the
// cause and not only that nothing opened.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "null_platform.h"
#include "platform/backend.h"
#include "platform/window.h"

namespace {

TEST(WindowFailure, AFailedOpenSaysWhyUntilAnOpenSucceeds) {
    testsupport::NullPlatform nullPlatform;
    EXPECT_FALSE(platform::openGraphics(0, 600, false));
    EXPECT_NE(platform::graphicsFailure().find("0 x 600"), std::string::npos) << platform::graphicsFailure();
    ASSERT_TRUE(platform::openGraphics(800, 600, false));
    EXPECT_EQ(platform::graphicsFailure(), "");
    platform::closeGraphics();
}

// SDL passes over an X display it cannot connect to without an error of its own and starts an
// invisible driver. The reason must name the display that was tried, and every later open
// (SDL's video is started once per process) must give the same reason. Runs in a fresh process
// of this test program, so that the display it sets is the one SDL's video starts with.
TEST(WindowFailure, AnUnreachableDisplayIsNamedInTheReasonOfEveryOpen) {
    const char* kDisplay = ":65000";
    struct stat socket {};
    if (stat("/tmp/.X11-unix/X65000", &socket) == 0) GTEST_SKIP() << "display " << kDisplay << " exists";
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            setenv("DISPLAY", kDisplay, 1);
            unsetenv("WAYLAND_DISPLAY");
            unsetenv("SDL_VIDEODRIVER");
            platform::selectBackend(platform::Backend::Sdl);
            const bool first = platform::openGraphics(320, 240, false);
            const std::string firstReason = platform::graphicsFailure();
            const bool second = platform::openGraphics(320, 240, false);
            const std::string secondReason = platform::graphicsFailure();
            std::fprintf(stderr, "first [%s] second [%s]\n", firstReason.c_str(), secondReason.c_str());
            std::exit(!first && !second && firstReason == secondReason ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "first \\[[^]]*DISPLAY=:65000[^]]*\\] second");
}

}  // namespace
