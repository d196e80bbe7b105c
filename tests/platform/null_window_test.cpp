#include <gtest/gtest.h>

#include "null_platform.h"
#include "platform/backend.h"
#include "platform/clock.h"
#include "platform/frame_limiter.h"
#include "platform/graphics_modes.h"
#include "platform/window.h"

namespace {

class NullWindow : public ::testing::Test {
protected:
    testsupport::NullPlatform platform_;
};

TEST_F(NullWindow, OpensClosesAndReopensAtAnotherSize) {
    EXPECT_FALSE(platform::graphicsOpen());
    ASSERT_TRUE(platform::openGraphics(800, 600, false));
    EXPECT_TRUE(platform::graphicsOpen());
    EXPECT_EQ(platform::graphicsWidth(), 800);
    EXPECT_EQ(platform::graphicsHeight(), 600);
    EXPECT_FALSE(platform::graphicsFullScreen());
    ASSERT_TRUE(platform::openGraphics(1024, 768, true));  // reopening closes the old one first
    EXPECT_EQ(platform::graphicsWidth(), 1024);
    EXPECT_TRUE(platform::graphicsFullScreen());
    platform::closeGraphics();
    EXPECT_FALSE(platform::graphicsOpen());
    EXPECT_EQ(platform::graphicsWidth(), 0);
    EXPECT_FALSE(platform::openGraphics(0, 600, false));
}

// Windows and full screen alike: the null backend has no display to wait for.
TEST_F(NullWindow, OneHundredTwentyFlipsTakeTwoSecondsOfTheClock) {
    for (bool fullScreen : {false, true}) {
        ASSERT_TRUE(platform::openGraphics(800, 600, fullScreen));
        int32_t start = platform::millisecs();
        for (int i = 0; i < 120; ++i) platform::flip();
        EXPECT_EQ(platform::millisecs() - start, 2000) << "full screen " << fullScreen;
    }
}

TEST_F(NullWindow, FlipWithoutGraphicsDoesNotWait) {
    platform::flip();
    EXPECT_EQ(platform::millisecs(), 0);
}

TEST_F(NullWindow, CloseRequestStaysUntilCleared) {
    EXPECT_FALSE(platform::appCloseRequested());
    platform::postCloseRequest();
    EXPECT_TRUE(platform::appCloseRequested());
    EXPECT_TRUE(platform::appCloseRequested());
    platform::clearCloseRequest();
    EXPECT_FALSE(platform::appCloseRequested());
}

TEST_F(NullWindow, FocusLossSuspendsTheApplication) {
    ASSERT_TRUE(platform::openGraphics(800, 600, false));
    EXPECT_FALSE(platform::appSuspended());
    platform::setAppSuspended(true);
    EXPECT_TRUE(platform::appSuspended());
    platform::setAppSuspended(false);
    EXPECT_FALSE(platform::appSuspended());
}

TEST_F(NullWindow, PointerVisibilityIsKept) {
    platform::hidePointer();
    EXPECT_FALSE(platform::pointerVisible());
    ASSERT_TRUE(platform::openGraphics(800, 600, false));
    EXPECT_FALSE(platform::pointerVisible());
    platform::showPointer();
    EXPECT_TRUE(platform::pointerVisible());
}

TEST_F(NullWindow, DisplayModesAreAFixedListThatTestsCanReplace) {
    auto modes = platform::listDisplayModes();
    ASSERT_FALSE(modes.empty());
    for (const auto& m : modes) {
        EXPECT_GT(m.width, 0);
        EXPECT_EQ(m.depth, 32);
    }
    platform::setNullDisplayModes({{640, 480, 16, 60}});
    modes = platform::listDisplayModes();
    ASSERT_EQ(modes.size(), 1u);
    EXPECT_EQ(modes[0].depth, 16);
}

// The run starts when the first frame is shown, so the first frame's drawing time comes on top
// of frames / 60 seconds.
struct LimiterCase {
    const char* what;
    int drawMs;          // time each frame takes before it is shown
    int frames;
    int32_t expectedMs;  // clock reading after the last frame
};

TEST(FrameLimiter, HoldsSixtyFramesASecondWithoutCatchingUp) {
    const LimiterCase cases[] = {
        {"instant frames", 0, 60, 1000},
        {"frames of 10 ms", 10, 60, 1010},
        {"frames of 16 ms", 16, 120, 2016},
        {"frames slower than the limit run at their own pace", 40, 10, 56 + 9 * 40},
    };
    for (const LimiterCase& c : cases) {
        platform::useManualClock(123456);
        platform::FrameLimiter limiter(60);
        for (int i = 0; i < c.frames; ++i) {
            platform::advanceManualClock(c.drawMs);
            limiter.wait();
        }
        EXPECT_EQ(platform::millisecs() - 123456, c.expectedMs) << c.what;
    }
    platform::useRealClock();
}

TEST(FrameLimiter, ALongStallStartsANewRun) {
    platform::useManualClock(0);
    platform::FrameLimiter limiter(60);
    limiter.wait();  // frame 1 ends at 16
    platform::advanceManualClock(500);
    limiter.wait();  // late: no wait, and the run restarts here
    int32_t afterStall = platform::millisecs();
    limiter.wait();
    EXPECT_EQ(platform::millisecs() - afterStall, 16);  // not a burst of catch-up frames
    platform::useRealClock();
}

TEST(FrameLimiter, AnotherClockTakingOverStartsANewRun) {
    // Paced on one clock, then on a manual clock set behind it: the first frame on the new
    // clock waits one frame, not the difference between the two clocks.
    for (const int32_t behind : {500, 5000000}) {
        platform::useManualClock(behind);
        platform::FrameLimiter limiter(60);
        limiter.wait();
        limiter.wait();
        platform::useManualClock(0);
        limiter.wait();
        EXPECT_EQ(platform::millisecs(), 16) << behind;
        limiter.wait();
        EXPECT_EQ(platform::millisecs(), 33) << behind;
    }
    platform::useRealClock();
}

TEST(FrameLimiter, SurvivesTheClockWrappingAround) {
    platform::useManualClock(INT32_MAX - 20);
    platform::FrameLimiter limiter(60);
    int32_t start = platform::millisecs();
    for (int i = 0; i < 6; ++i) limiter.wait();
    EXPECT_EQ(static_cast<int32_t>(static_cast<uint32_t>(platform::millisecs()) - static_cast<uint32_t>(start)), 100);
    platform::useRealClock();
}

}  // namespace
