/*
 * Tests the joystick state table through the null platform. Ports are numbered from 0 in the order
 * they are added. Each port keeps its own button states, hit counts and axes. Axis values are
 * clamped to [-1, 1], and reads from an unknown port or button come back idle. The table holds at
 * most kMaxJoystickPorts ports.
 */
#include "platform/joystick.h"

#include <gtest/gtest.h>

#include "null_platform.h"

namespace {

class Joystick : public ::testing::Test {
protected:
    // Constructed anew for every test, and the tests expect port numbering to start at 0 each
    // time.
    testsupport::NullPlatform platform_;
};

TEST_F(Joystick, PortsHoldTheirOwnButtonsAndAxes) {
    int first = platform::addJoystickPort();
    int second = platform::addJoystickPort();
    ASSERT_EQ(first, 0);
    ASSERT_EQ(second, 1);
    EXPECT_EQ(platform::openJoysticks(), 2);
    EXPECT_EQ(platform::joystickCount(), 2);

    platform::pressJoyButton(second, 3);
    platform::setJoyAxis(second, platform::JoyAxis::R, -0.5f);
    // joyDown takes the button first and the port second, the reverse of pressJoyButton.
    EXPECT_TRUE(platform::joyDown(3, second));
    EXPECT_FALSE(platform::joyDown(3, first));
    EXPECT_FLOAT_EQ(platform::joyAxis(platform::JoyAxis::R, second), -0.5f);
    EXPECT_FLOAT_EQ(platform::joyAxis(platform::JoyAxis::R, first), 0.0f);
    EXPECT_FLOAT_EQ(platform::joyAxis(platform::JoyAxis::U, second), 0.0f);
}

TEST_F(Joystick, ButtonHitsCountPressesAndReadingClearsThem) {
    int port = platform::addJoystickPort();
    platform::pressJoyButton(port, 0);
    platform::releaseJoyButton(port, 0);
    platform::pressJoyButton(port, 0);
    platform::releaseJoyButton(port, 0);
    EXPECT_FALSE(platform::joyDown(0, port));
    // Two press-release pairs count as 2 hits even though the button is up. The read then resets
    // the count, so the next read gives 0.
    EXPECT_EQ(platform::joyHit(0, port), 2);
    EXPECT_EQ(platform::joyHit(0, port), 0);
}

TEST_F(Joystick, AxesAreClampedToMinusOneToOne) {
    int port = platform::addJoystickPort();
    platform::setJoyAxis(port, platform::JoyAxis::X, 1.5f);
    // A value just below -1 is clamped too, not only large overshoots.
    platform::setJoyAxis(port, platform::JoyAxis::V, -1.00003f);
    EXPECT_FLOAT_EQ(platform::joyAxis(platform::JoyAxis::X, port), 1.0f);
    EXPECT_FLOAT_EQ(platform::joyAxis(platform::JoyAxis::V, port), -1.0f);
}

TEST_F(Joystick, PortsAndButtonsOutsideTheTableReadAsIdle) {
    int port = platform::addJoystickPort();
    // kJoystickButtonCount is one past the last valid button index.
    platform::pressJoyButton(port, platform::kJoystickButtonCount);  // ignored
    // Port 1 is out of range here because only port 0 was added.
    for (int p : {-1, 1, 300}) {
        EXPECT_FALSE(platform::joyDown(0, p)) << p;
        EXPECT_EQ(platform::joyHit(0, p), 0) << p;
        EXPECT_FLOAT_EQ(platform::joyAxis(platform::JoyAxis::X, p), 0.0f) << p;
    }
    EXPECT_FALSE(platform::joyDown(-1, port));
    EXPECT_EQ(platform::joyHit(platform::kJoystickButtonCount, port), 0);
}

TEST_F(Joystick, TheTableHoldsAtMost256Ports) {
    for (int i = 0; i < platform::kMaxJoystickPorts; ++i) ASSERT_EQ(platform::addJoystickPort(), i);
    // The 257th add fails with -1, and the count stays at 256.
    EXPECT_EQ(platform::addJoystickPort(), -1);
    EXPECT_EQ(platform::joystickCount(), 256);
}

}  // namespace
