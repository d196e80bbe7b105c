/*
 * Tests the stick settings: axis names cycling in a ring, and the four readers and the aim angle
 * taking their axes from the configured joystick port. The two name functions step through "joyx"
 * to "joyv", then "None", then back to "joyx", and give "" for any other text. The fixture gives
 * port 1 six distinct positions and leaves port 0 idle. The aim tests point the fire axes at Z and
 * R through `aim`, with the dead-zone threshold at 0.25.
 */
#include "app/stick_axes.h"

#include <gtest/gtest.h>

#include "app/settings.h"
#include "null_platform.h"
#include "platform/joystick.h"

namespace {

using platform::JoyAxis;

TEST(AxisNames, CycleForwardAndBackThroughNone) {
    const char* order[] = {"joyx", "joyy", "joyz", "joyr", "joyu", "joyv", "None"};
    // The modulo wraps "None" back to "joyx", so both directions are checked as one ring of seven.
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(nextAxisName(order[i]), order[(i + 1) % 7]) << order[i];
        EXPECT_EQ(previousAxisName(order[(i + 1) % 7]), order[i]) << order[i];
    }
}

TEST(AxisNames, OtherTextsGiveTheEmptyText) {
    // Matching is exact: a capital, a lowercase "none", an unknown axis or a trailing blank all
    // give "".
    for (const char* text : {"JOYX", "none", "", "joyw", "joyx "}) {
        EXPECT_EQ(nextAxisName(text), "") << text;
        EXPECT_EQ(previousAxisName(text), "") << text;
    }
}

// A joystick on port 1 (port 0 is a second, idle pad) with every axis at a distinct position.
class StickAxes : public ::testing::Test {
protected:
    void SetUp() override {
        resetSettingsGlobals();
        // The first port added is left with no axis positions set; the readers test expects 0 from
        // it.
        platform::addJoystickPort();
        port_ = platform::addJoystickPort();
        joystickport = port_;
        jThreshhold = 0.25f;
        // Every position differs in size or sign, so each reading shows which axis it came from.
        const float positions[] = {0.1f, -0.2f, 0.3f, -0.4f, 0.5f, -0.6f};
        for (int a = 0; a < platform::kJoystickAxisCount; ++a) {
            platform::setJoyAxis(port_, static_cast<JoyAxis>(a), positions[a]);
        }
    }
    void TearDown() override { resetSettingsGlobals(); }

    // Overrides the fixture's Z and R positions, 0.3 and -0.4, with the stick direction under
    // test.
    void aim(float x, float y) {
        jFireXAxis = "joyz";
        jFireYAxis = "joyr";
        platform::setJoyAxis(port_, JoyAxis::Z, x);
        platform::setJoyAxis(port_, JoyAxis::R, y);
    }

    testsupport::NullPlatform platform_;
    int port_ = 0;
};

TEST_F(StickAxes, ReadersReadTheNamedAxisOfTheConfiguredPort) {
    struct Case {
        const char* name;
        float position;
    };
    // Unknown names give 0.0 rather than some axis, as "None" and "JOYX" show.
    const Case cases[] = {{"joyx", 0.1f}, {"joyy", -0.2f}, {"joyz", 0.3f}, {"joyr", -0.4f},
                          {"joyu", 0.5f}, {"joyv", -0.6f}, {"None", 0.0f}, {"JOYX", 0.0f}};
    for (const Case& c : cases) {
        jMoveXAxis = jMoveYAxis = jFireXAxis = jFireYAxis = c.name;
        EXPECT_FLOAT_EQ(moveAxisX(), c.position) << c.name;
        EXPECT_FLOAT_EQ(moveAxisY(), c.position) << c.name;
        EXPECT_FLOAT_EQ(fireAxisX(), c.position) << c.name;
        EXPECT_FLOAT_EQ(fireAxisY(), c.position) << c.name;
    }
    joystickport = 0;
    jMoveXAxis = "joyx";
    EXPECT_FLOAT_EQ(moveAxisX(), 0.0f);
    joystickport = 5;  // no such port
    EXPECT_FLOAT_EQ(moveAxisX(), 0.0f);
}

TEST_F(StickAxes, EachReaderUsesItsOwnSetting) {
    jMoveXAxis = "joyx";
    jMoveYAxis = "joyy";
    jFireXAxis = "joyu";
    jFireYAxis = "joyv";
    EXPECT_FLOAT_EQ(moveAxisX(), 0.1f);
    EXPECT_FLOAT_EQ(moveAxisY(), -0.2f);
    EXPECT_FLOAT_EQ(fireAxisX(), 0.5f);
    EXPECT_FLOAT_EQ(fireAxisY(), -0.6f);
}

TEST_F(StickAxes, AimAngleByDirection) {
    struct Case {
        float x, y, angle;
    };
    // Positive y points down, so (0, -1) gives 180 and (1, -1) gives 135. A zero x picks 0 or 360
    // by its sign.
    const Case cases[] = {
        {0.0f, -1.0f, 180.0f},   // up
        {1.0f, 0.0f, 90.0f},     // right
        {-1.0f, 0.0f, 270.0f},   // left
        {0.0f, 1.0f, 0.0f},      // down, x +0
        {-0.0f, 1.0f, 360.0f},   // down, x -0
        {1.0f, -1.0f, 135.0f},   // up and right
        {0.25f, 0.0f, 90.0f},    // on the dead zone's edge: outside
        {0.0f, -0.25f, 180.0f},
    };
    for (const Case& c : cases) {
        aim(c.x, c.y);
        EXPECT_NEAR(stickAimAngle(), c.angle, 1e-4f) << c.x << ", " << c.y;
    }
}

TEST_F(StickAxes, TheDeadZoneIsASquare) {
    // (0.24, -0.24) lies about 0.34 from the centre, beyond 0.25, yet it is still dead because
    // each axis is below the threshold on its own.
    for (auto [x, y] : {std::pair{0.24f, -0.24f}, std::pair{0.0f, 0.0f}, std::pair{-0.2f, 0.2f}}) {
        aim(x, y);
        EXPECT_EQ(stickAimAngle(), 0.0f) << x << ", " << y;
    }
}

TEST_F(StickAxes, NoneAxesDoNotAim) {
    jFireXAxis = "None";
    jFireYAxis = "joyr";
    platform::setJoyAxis(port_, JoyAxis::X, 1.0f);
    platform::setJoyAxis(port_, JoyAxis::R, -1.0f);
    // The X position of 1 is ignored, so only R's -1 counts and the angle is the one for up.
    EXPECT_NEAR(stickAimAngle(), 180.0f, 1e-4f);  // only R aims
    jFireYAxis = "None";
    EXPECT_EQ(stickAimAngle(), 0.0f);
}

}  // namespace
