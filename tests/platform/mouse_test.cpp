/*
 * Tests the mouse state kept by the platform layer. Each test gets a fresh NullPlatform fixture,
 * and press, release and setMousePosition stand in for input events. Hit counts and speeds count
 * from the last read: each read resets them, and flushMouse zeroes both while held buttons and
 * position stay.
 */
#include "platform/mouse.h"

#include <gtest/gtest.h>

#include "null_platform.h"

namespace {

class Mouse : public ::testing::Test {
protected:
    testsupport::NullPlatform platform_;
};

// Button 1 goes down twice between reads, so mouseHit(1) gives 2 and then 0; buttons never
// pressed, 0 and 4 included, read as up with no hits.
TEST_F(Mouse, ButtonsCountHitsSinceTheLastReadEachOnItsOwn) {
    platform::pressMouseButton(1);
    platform::releaseMouseButton(1);
    platform::pressMouseButton(1);
    platform::pressMouseButton(2);
    EXPECT_TRUE(platform::mouseDown(1));
    EXPECT_TRUE(platform::mouseDown(2));
    EXPECT_FALSE(platform::mouseDown(3));
    EXPECT_EQ(platform::mouseHit(1), 2);
    EXPECT_EQ(platform::mouseHit(1), 0);
    EXPECT_EQ(platform::mouseHit(2), 1);
    EXPECT_EQ(platform::mouseHit(3), 0);
    platform::releaseMouseButton(2);
    EXPECT_FALSE(platform::mouseDown(2));
    EXPECT_FALSE(platform::mouseDown(0));
    EXPECT_EQ(platform::mouseHit(4), 0);
}

// From (0, 0), the first read gives the whole move. Then (90, 80) and (95, 70) are read as the net
// change (-5, 20) from (100, 50), the position at the last read.
TEST_F(Mouse, SpeedIsTheMotionSinceTheLastRead) {
    platform::setMousePosition(100, 50);
    EXPECT_EQ(platform::mouseXSpeed(), 100);
    EXPECT_EQ(platform::mouseYSpeed(), 50);
    platform::setMousePosition(90, 80);
    platform::setMousePosition(95, 70);
    EXPECT_EQ(platform::mouseXSpeed(), -5);
    EXPECT_EQ(platform::mouseYSpeed(), 20);
    EXPECT_EQ(platform::mouseXSpeed(), 0);
}

TEST_F(Mouse, MovingThePointerByCodeIsNotMotion) {
    platform::setMousePosition(10, 10);
    platform::flushMouse();
    platform::setMousePosition(15, 12);  // the user moves by (5, 2) ...
    platform::moveMouse(400, 300);       // ... then the game recentres the pointer
    EXPECT_EQ(platform::mouseX(), 400);
    EXPECT_EQ(platform::mouseY(), 300);
    EXPECT_EQ(platform::mouseXSpeed(), 5);
    EXPECT_EQ(platform::mouseYSpeed(), 2);
}

TEST_F(Mouse, FlushForgetsHitsAndMotion) {
    platform::pressMouseButton(1);
    platform::setMousePosition(30, 40);
    platform::flushMouse();
    EXPECT_EQ(platform::mouseHit(1), 0);
    EXPECT_TRUE(platform::mouseDown(1));
    EXPECT_EQ(platform::mouseXSpeed(), 0);
    EXPECT_EQ(platform::mouseYSpeed(), 0);
    EXPECT_EQ(platform::mouseX(), 30);
}

}  // namespace
