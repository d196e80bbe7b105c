#include "app/frame_clock.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

class FrameClock : public ::testing::Test {
protected:
    void SetUp() override { resetFrameClock(); }
    void TearDown() override { resetFrameClock(); }

    // One pass at clock reading now: whether it draws.
    static bool pass(int now) { return frameClockDraws(frameClockElapsed(now)); }
};

TEST_F(FrameClock, FirstPassTakesNoTimeAndDraws) {
    EXPECT_EQ(frameClockElapsed(5000), 0);
    EXPECT_EQ(firstpass, 1);
    EXPECT_EQ(lasttime, 5000);
    EXPECT_TRUE(frameClockDraws(0));
    EXPECT_EQ(tickremainder, 0);
}

TEST_F(FrameClock, PassesDrawOnlyWhenNoTickIsDue) {
    struct Step {
        int advance;        // ms since the previous pass
        bool draws;
        int remainderAfter;
    };
    // 17 ms: 51 / 50 = one tick due, 1 left; 1 ms: 4 / 50 = none due; 100 ms: 300 + 4 = six
    // ticks, nothing caps them; a pass at the same millisecond draws and keeps the remainder.
    const Step steps[] = {{17, false, 1}, {1, true, 4}, {100, false, 4}, {0, true, 4}, {16, false, 2}, {15, true, 47}};
    int now = 1000;
    ASSERT_TRUE(pass(now));
    for (const Step& step : steps) {
        now += step.advance;
        EXPECT_EQ(pass(now), step.draws) << "after " << step.advance << " ms";
        EXPECT_EQ(tickremainder, step.remainderAfter) << "after " << step.advance << " ms";
    }
}

TEST_F(FrameClock, ElapsedTimeSurvivesTheClockWrapping) {
    frameClockElapsed(INT_MAX - 5);
    EXPECT_EQ(frameClockElapsed(INT_MIN + 10), 16);
}

TEST_F(FrameClock, AClockGoingBackwardsCountsAsNoTime) {
    frameClockElapsed(1000);
    tickremainder = 7;
    EXPECT_TRUE(frameClockDraws(frameClockElapsed(990)));
    EXPECT_EQ(tickremainder, 7);
}

TEST_F(FrameClock, ALongStallDoesNotOverflow) {
    frameClockElapsed(0);
    EXPECT_FALSE(frameClockDraws(frameClockElapsed(INT_MAX)));
    EXPECT_GE(tickremainder, 0);
    EXPECT_LT(tickremainder, tickdiv);
}

}  // namespace
