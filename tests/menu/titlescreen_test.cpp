/*
 * Drives the title screen with simulated keys, mouse and gamepad, and checks the 2D layer it
 * records. The tests cover input held over from earlier screens being dropped, and which presses
 * end the screen and which don't. They also check the black fade and its size at two window sizes,
 * the gamepad prompt, and the floor tiles and teardown. Each test builds the scene with createent
 * and steps it with Update, whose 1 means the screen is over, then calls freeall at the end.
 */
#include "menu/titlescreen.h"

#include <gtest/gtest.h>

#include "app/settings.h"
#include "engine3d/commands.h"
#include "engine3d/entity.h"
#include "panel_fixture.h"
#include "platform/joystick.h"
#include "platform/keyboard.h"
#include "platform/mouse.h"
#include "platform/random.h"
#include "platform/window.h"

namespace {

class TitleScreen : public testsupport::PanelTest {
protected:
    void SetUp() override {
        PanelTest::SetUp();
        // Clearing the world both before and after keeps entities from other tests out of this one
        // and out of the next, which matters since the last test checks that the entity list ends
        // empty.
        ClearWorld(1, 1, 1);
        // A fixed seed makes any random draw in the scene repeat from run to run.
        platform::seedRnd(5);
        platform::openGraphics(800, 600, false);
    }
    void TearDown() override {
        ClearWorld(1, 1, 1);
        PanelTest::TearDown();
    }

    // One frame's 2D layer, recorded.
    void drawFrame(titlescreen& title) {
        // Cleared first so that records().front() is this frame's first draw, the fade rectangle.
        recorder.clear();
        title.draw2d();
    }
};

TEST_F(TitleScreen, InputHeldOverFromEarlierScreensIsForgotten) {
    usejoy = 1;
    const int port = platform::addJoystickPort();
    platform::pressKey(13);
    platform::pressMouseButton(1);
    platform::pressJoyButton(port, jFireDownButton);
    platform::pressJoyButton(port, 14);
    titlescreen title;
    title.createent();
    // Return, the left button and fire-down are all held, yet the first Update returns 0. Button
    // 14's hit also reads 0 after it, so held joystick hits are dropped along with the keys.
    EXPECT_EQ(title.Update(), 0);
    EXPECT_EQ(platform::joyHit(14, port), 0);
    title.freeall();
}

TEST_F(TitleScreen, ALeftClickReturnOrTheGamepadsFireDownEndsIt) {
    const int port = platform::addJoystickPort();
    jFireDownButton = 2;
    struct Case {
        const char* name;
        int usejoy;
        void (*press)(int port);
        int result;
    };
    const Case cases[] = {
        {"left click", 0, [](int) { platform::pressMouseButton(1); }, 1},
        {"right click", 0, [](int) { platform::pressMouseButton(2); }, 0},
        {"Return", 0, [](int) { platform::pressKey(13); }, 1},
        {"Space", 0, [](int) { platform::pressKey(32); }, 0},
        {"fire-down, gamepad on", 1, [](int p) { platform::pressJoyButton(p, 2); }, 1},
        {"fire-down, gamepad off", 0, [](int p) { platform::pressJoyButton(p, 2); }, 0},
    };
    for (const Case& c : cases) {
        usejoy = c.usejoy;
        titlescreen title;
        title.createent();
        // The press comes after a first Update so it cannot be taken as input held over from
        // before the screen.
        EXPECT_EQ(title.Update(), 0) << c.name;
        c.press(port);
        EXPECT_EQ(title.Update(), c.result) << c.name;
        if (c.result == 1) {
            EXPECT_EQ(platform::keyHit(32), 0) << c.name;  // flushed again
        }
        title.freeall();
        // Anything a non-ending case left pending is cleared so it cannot count in the next case;
        // reading joyHit(2, port) takes up the fire-down hit.
        platform::flushKeys();
        platform::flushMouse();
        platform::joyHit(2, port);
    }
}

TEST_F(TitleScreen, FadesInFromBlackOverTwentyFramesCoveringTheWindowAtBothSizes) {
    for (const auto& [width, height] : {std::pair{800, 600}, std::pair{1600, 1200}}) {
        setScreen(width, height);
        titlescreen title;
        title.createent();
        std::vector<float> alphas;
        // Alpha traced: frame 0 gives 1, frame 10 gives 0.5 and frame 19 is still above 0, so it
        // falls about 0.05 a frame, and by frame 21 it is 0.
        for (int frame = 0; frame < 22; ++frame) {
            title.Update();
            drawFrame(title);
            const platform::DrawRecord& fade = recorder.records().front();
            ASSERT_EQ(fade.kind, platform::DrawKind::Rect);
            EXPECT_EQ(fade.state.red + fade.state.green + fade.state.blue, 0);
            // Width times x scale equals the window width at both sizes, so the rectangle covers
            // the window by scaling.
            EXPECT_NEAR(fade.width * fade.state.scaleX, static_cast<float>(width), 0.01f);
            EXPECT_NEAR(fade.height * fade.state.scaleY, static_cast<float>(height), 0.01f);
            alphas.push_back(fade.state.alpha);
        }
        EXPECT_EQ(alphas[0], 1.0f);
        EXPECT_NEAR(alphas[10], 0.5f, 1e-4f);
        EXPECT_GT(alphas[19], 0.0f);
        EXPECT_EQ(alphas[21], 0.0f);
        expectTextAt("click          to start", 400, 490);
        expectTextAt(kTitleCredit, 400, 570);
        title.freeall();
    }
}

TEST_F(TitleScreen, TheGamepadPromptShowsTheButton) {
    usejoy = 1;
    titlescreen title;
    title.createent();
    title.Update();
    drawFrame(title);
    expectTextAt("press", 400, 480);
    ASSERT_EQ(imageAt(xboxaimg).size(), 1u);
    EXPECT_FALSE(textAt("click          to start").has_value());
    title.freeall();
}

TEST_F(TitleScreen, TilesFadeInToAFifthAndFreeallLeavesNothingBehind) {
    titlescreen title;
    title.createent();
    for (int frame = 0; frame < 10; ++frame) title.Update();
    for (int i = 0; i < titlescreen::kTiles; ++i) {
        // Only tiles at x of -1300 or more are checked; after ten Updates each of them has alpha
        // 0.2.
        if (EntityX(title.flr[i], 1) >= -1300) {
            EXPECT_NEAR(title.flralpha[i], 0.2f, 1e-5f) << i;
        }
    }
    EXPECT_EQ(title.flr[titlescreen::kTiles], nullptr);
    title.freeall();
    EXPECT_EQ(title.cam, nullptr);
    EXPECT_EQ(title.logosprite, nullptr);
    EXPECT_TRUE(TEntity::entity_list.empty());
}

}  // namespace
