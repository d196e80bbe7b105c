/*
 * Tests how a screen loop ends and how the map reopens graphics when the display mode changes.
 * runScreenFrames takes a done predicate and a per-frame body; a close request or the system key
 * with Q ends the loop by throwing GameExit, which ends the test's program services. DisplaySwitch
 * builds the menu at 800×600, depth 7, with bgtimer at 50, and treats a reset of bgtimer to 0 as
 * proof that the scene was rebuilt after reopening.
 */
#include <gtest/gtest.h>

#include "app/graphics_modes.h"
#include "app/settings.h"
#include "menu/screen_loop.h"
#include "menu_fixture.h"
#include "platform/keyboard.h"
#include "platform/window.h"

namespace {

class ScreenLoop : public MenuTest {};

// Quitting shuts the program's services down, so each test asks for one ending only.
TEST_F(ScreenLoop, AScreenThatNeverEndsStillAnswersTheCloseRequest) {
    // The third frame posts the close request, and the count stays at 3 because the loop throws
    // before running another frame.
    int frames = 0;
    EXPECT_THROW(runScreenFrames([] { return false; },
                                 [&] {
                                     if (++frames == 3) platform::postCloseRequest();
                                 }),
                 GameExit);
    EXPECT_EQ(frames, 3);
}

TEST_F(ScreenLoop, TheSystemKeyWithQEndsAScreenToo) {
    int frames = 0;
    EXPECT_THROW(runScreenFrames([] { return false; },
                                 [&] {
                                     if (++frames == 2) {
                                         platform::pressKey(91);
                                         platform::pressKey(81);
                                     }
                                 }),
                 GameExit);
    EXPECT_EQ(frames, 2);
}

TEST_F(ScreenLoop, AScreenOverAtOnceShowsNoFrame) {
    int frames = 0;
    // The done check comes before the first frame, so a screen that is already finished runs no
    // frame at all.
    runScreenFrames([] { return true; }, [&] { ++frames; });
    EXPECT_EQ(frames, 0);
}

class DisplaySwitch : public MenuTest {
protected:
    void SetUp() override {
        MenuTest::SetUp();
        screenwidth = 800;
        screenheight = 600;
        screendepth = 7;
        build();
        // Any value other than 0 would work here; reopened only looks for the reset that a rebuild
        // makes.
        menu->bgtimer = 50;
    }
    bool reopened() const { return menu->bgtimer == 0; }  // the scene was rebuilt
};

TEST_F(DisplaySwitch, ApplyingTheModeInUseReopensNothing) {
    // The depth equals the screendepth in use, so applying it only closes the panel and resets the
    // zoom.
    menu->graphpanel.displayDepth = 7;
    menu->graphpanel.Reset();
    menu->camerazoomed = 1;
    PanelCodes codes;
    codes.graphics = 0;
    menu->reactToCodes(codes);
    menu->wayBack(codes);
    EXPECT_FALSE(reopened());
    EXPECT_EQ(menu->graphpanel.Hidden, 1) << "the panel only closes";
    EXPECT_EQ(menu->camerazoomed, 0);
}

TEST_F(DisplaySwitch, WithoutAChosenModeTheWindowKeepsItsSize) {
    menu->graphpanel.displayDepth = 1;
    // With no mode chosen, only the depth changes; the window keeps its 800×600 size, and the
    // camera and zoom target are set up again.
    menu->graphpanel.currentGraphicsMode = nullptr;
    menu->graphpanel.Reset();
    menu->displaySwitch();
    EXPECT_TRUE(reopened());
    EXPECT_EQ(screendepth, 1);
    EXPECT_EQ(screenwidth, 800);
    EXPECT_EQ(screenheight, 600);
    EXPECT_EQ(menu->graphpanel.Hidden, 1);
    EXPECT_NE(menu->cam, nullptr);
    EXPECT_FLOAT_EQ(menu->zoomtarget, -300);
}

TEST_F(DisplaySwitch, WithNoModesListedTheGraphicsPanelKeepsTheOpenSize) {
    graphicsModes.clear();
    menu->graphpanel = graphicsPanel::Create();
    menu->graphpanel.Reset();
    menu->graphpanel.displayDepth = 1;  // only the window mode changes
    // A freshly created panel with an empty mode list returns -1 from Update, yet applying it
    // still reopens at the open size.
    EXPECT_EQ(menu->graphpanel.Update(), -1);
    PanelCodes codes;
    codes.graphics = 0;
    menu->reactToCodes(codes);
    EXPECT_TRUE(reopened());
    EXPECT_EQ(screendepth, 1);
    EXPECT_EQ(screenwidth, 800);
    EXPECT_EQ(screenheight, 600);
}

TEST_F(DisplaySwitch, AChosenModeOpensAtItsSize) {
    menu->graphpanel.currentGraphicsMode = graphicsMode::Create(1024, 768, 32);
    menu->displaySwitch();
    EXPECT_TRUE(reopened());
    EXPECT_EQ(screenwidth, 1024);
    EXPECT_EQ(screenheight, 768);
    // The horizontal scale follows the new width against the 800-pixel base.
    EXPECT_FLOAT_EQ(screenScaleX, 1024.0f / 800.0f);
}

TEST_F(DisplaySwitch, TheSystemKeyWithFFlipsBetweenWindowAndFullScreen) {
    for (int want : {1, 7}) {
        // Reset on each round so the second toggle must also trigger a rebuild, taking the depth
        // from 7 to 1 and back.
        menu->bgtimer = 50;
        platform::pressKey(91);
        platform::pressKey(70);
        menu->reactToCodes(PanelCodes{});
        platform::releaseKey(70);
        platform::releaseKey(91);
        EXPECT_TRUE(reopened()) << want;
        EXPECT_EQ(screendepth, want);
    }
}

}  // namespace
