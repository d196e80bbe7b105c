/*
 * Drives the five two-choice panels (quit, tutorial, difficulty, restart and quit-to-menu) through
 * the TwoChoicePanel interface, from a table giving each panel's default item, stick gate, header
 * and resting texts. Each test builds panels from the table's factories and calls Reset before
 * feeding frames through Update. Keys, joystick axes and buttons are pressed through the platform
 * layer. Reading keyHit afterwards shows whether Update consumed a hit or left it pending. Layout
 * checks compare recorded draws with design units multiplied by the screen scale that setScreen
 * sets.
 */
#include "panels/two_choice_panels.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/images.h"
#include "app/settings.h"
#include "panel_fixture.h"
#include "platform/joystick.h"
#include "platform/keyboard.h"
#include "test_keys.h"
#include "text_place.h"

namespace {

using namespace testkeys;

using testsupport::TextPlace;

// stickGate is how many frames a held stick waits. Steps are expected on every (stickGate + 1)th
// frame.
struct PanelCase {
    std::string name;
    std::function<std::unique_ptr<TwoChoicePanel>()> make;
    int defaultItem;
    int stickGate;
    TextPlace header;
    std::vector<TextPlace> places;  // item labels and body lines at rest
};

// Builds a new table on every call, so no panel is shared between tests.
std::vector<PanelCase> panelCases() {
    return {
        {"quit_panel", [] { return std::make_unique<quit_panel>(); }, 0, 10, {"Quit?", 660, 150},
         {{"Back", 650, 450}, {"Quit", 550, 450}, {"Return to Desktop?", 600, 300}}},
        {"tutorial_panel", [] { return std::make_unique<tutorial_panel>(); }, 1, 20, {"how to play ", 640, 110},
         {{"Back", 650, 480}, {"Start", 550, 480}, {"Learn the ropes!", 600, 160}, {"your close range attack.", 600, 340}}},
        {"expertpanel", [] { return std::make_unique<expertpanel>(); }, 0, 10, {"Difficulty", 660, 150},
         {{"Normal", 650, 450}, {"Expert", 550, 450}, {"of challenge levels", 600, 340}}},
        {"pauseresetpanel", [] { return std::make_unique<pauseresetpanel>(); }, 0, 10, {"Restart?", 660, 150},
         {{"Back", 650, 450}, {"restart", 550, 450}, {"Restart Level?", 600, 220}, {"Are you sure?", 600, 400},
          {"from the beginning", 600, 340}}},
        {"pauseexitpanel", [] { return std::make_unique<pauseexitpanel>(); }, 0, 10, {"quit?", 660, 150},
         {{"Back", 650, 450}, {"Quit", 550, 450}, {"Quit to menu?", 600, 220}, {"Are you sure?", 600, 300}}},
    };
}

class TwoChoicePanels : public testsupport::PanelTest {};

// At rest the header plate sits on the header text, the side piece sits at x 600, and two
// highlight pictures are drawn. The single button picture marks the selected item.
TEST_F(TwoChoicePanels, AfterResetAndTwoSecondsEverythingRestsInPlaceAtBothSizes) {
    for (const auto& [width, height] : {std::pair{800, 600}, std::pair{1600, 1200}}) {
        for (const PanelCase& c : panelCases()) {
            SCOPED_TRACE(c.name + " at " + std::to_string(width));
            setScreen(width, height);
            auto panel = c.make();
            panel->Reset();
            for (int i = 0; i < 120; ++i) EXPECT_EQ(panel->Update(), -1);
            recorder.clear();
            panel->draw();
            expectTextAt(c.header.text, c.header.x, c.header.y);
            for (const TextPlace& p : c.places) expectTextAt(p.text, p.x, p.y);
            const auto plate = imageAt(menuheaderimg);
            ASSERT_EQ(plate.size(), 1u);
            EXPECT_NEAR(plate[0].x, c.header.x * screenScaleX, 0.25f);
            EXPECT_NEAR(plate[0].y, c.header.y * screenScaleY, 0.25f);
            const auto sides = imageAt(containersides2img);
            ASSERT_EQ(sides.size(), 1u);
            EXPECT_NEAR(sides[0].x, 600 * screenScaleX, 0.25f);
            EXPECT_EQ(imageAt(buttonhighlightimg).size(), 2u);
            EXPECT_EQ(imageAt(menubuttonimg).size(), 1u);  // under the selected item only
        }
    }
}

// Each Left or Right is expected to flip iconselected between 0 and 1, return -1 and leave
// joytimer at 0. Left and Right together flip twice, ending where they began.
TEST_F(TwoChoicePanels, OpenWithTheirDefaultItemAndLeftOrRightToggles) {
    for (const PanelCase& c : panelCases()) {
        SCOPED_TRACE(c.name);
        auto panel = c.make();
        panel->Reset();
        EXPECT_EQ(panel->headerstring, c.header.text);
        EXPECT_EQ(panel->iconselected, c.defaultItem);
        for (int key : {kLeft, kLeft, kRight, kRight, kRight}) {
            const int before = panel->iconselected;
            platform::pressKey(key);
            EXPECT_EQ(panel->Update(), -1);
            EXPECT_EQ(panel->iconselected, 1 - before) << key;
            EXPECT_EQ(panel->joytimer, 0);
        }
        // Left and Right in the same frame both apply.
        const int before = panel->iconselected;
        platform::pressKey(kLeft);
        platform::pressKey(kRight);
        panel->Update();
        EXPECT_EQ(panel->iconselected, before);
    }
}

// The move is applied before the confirm, so the result is the item the move selected: 1 minus the
// default.
TEST_F(TwoChoicePanels, AMoveAndAConfirmInOneFrameReturnTheNewItem) {
    for (const PanelCase& c : panelCases()) {
        auto panel = c.make();
        panel->Reset();
        platform::pressKey(kRight);
        platform::pressKey(kReturn);
        EXPECT_EQ(panel->Update(), 1 - c.defaultItem) << c.name;
    }
}

// Both a panel that was never opened and one hidden after Reset must return -1 and leave Return
// and Left pending.
TEST_F(TwoChoicePanels, AHiddenPanelReturnsMinusOneAndLeavesEveryHitForTheNextReader) {
    for (const PanelCase& c : panelCases()) {
        SCOPED_TRACE(c.name);
        auto panel = c.make();
        for (bool wasOpen : {false, true}) {
            if (wasOpen) {
                panel->Reset();
                panel->hide();
            }
            EXPECT_EQ(panel->Hidden, 1);
            platform::pressKey(kReturn);
            platform::pressKey(kLeft);
            EXPECT_EQ(panel->Update(), -1);
            EXPECT_EQ(platform::keyHit(kReturn), 1);
            EXPECT_EQ(platform::keyHit(kLeft), 1);
        }
    }
}

// kLeft and leftkey 65 are both left keys, yet only one step is taken before Return confirms. So
// quit_panel moves from 0 to 1 and returns 1, while 65 and Space stay unread.
TEST_F(TwoChoicePanels, TheFirstInputThatSucceedsEndsItsTestAndLaterKeysStayPending) {
    leftkey = 65;
    quit_panel panel;
    panel.Reset();
    platform::pressKey(kLeft);
    platform::pressKey(65);
    platform::pressKey(kReturn);
    platform::pressKey(kSpace);
    EXPECT_EQ(panel.Update(), 1);  // one step only, then confirmed by Return
    EXPECT_EQ(platform::keyHit(65), 1);
    EXPECT_EQ(platform::keyHit(kSpace), 1);
}

// The stick is held fully right, past the 0.5 threshold. For quit_panel, with a gate of 10, the
// steps are expected on frames 11, 22 and 33.
TEST_F(TwoChoicePanels, AHeldStickStepsOnceEveryGateAndOneFrame) {
    usejoy = 1;
    jMoveXAxis = "joyx";
    jThreshhold = 0.5f;
    const int port = platform::addJoystickPort();
    platform::setJoyAxis(port, platform::JoyAxis::X, 1.0f);
    for (const PanelCase& c : panelCases()) {
        auto panel = c.make();
        panel->Reset();  // joytimer 0: the first step waits for the gate
        std::vector<int> stepFrames;
        // The loop covers three gates' worth of frames, so exactly three steps must appear.
        for (int frame = 1; frame <= 3 * (c.stickGate + 1); ++frame) {
            const int before = panel->iconselected;
            panel->Update();
            if (panel->iconselected != before) stepFrames.push_back(frame);
        }
        const int g = c.stickGate + 1;
        EXPECT_EQ(stepFrames, (std::vector<int>{g, 2 * g, 3 * g})) << c.name;
    }
}

// Button 3 is mapped as fire but is expected to be read only while usejoy is 1. Its pending hit
// then confirms the default item 0, and button 0 confirms as well.
TEST_F(TwoChoicePanels, GamepadButtonsConfirmOnlyWithTheGamepadOn) {
    const int port = platform::addJoystickPort();
    jFireDownButton = 3;
    pauseexitpanel panel;
    panel.Reset();
    platform::pressJoyButton(port, 3);
    EXPECT_EQ(panel.Update(), -1);
    usejoy = 1;
    EXPECT_EQ(panel.Update(), 0);  // the hit was left pending while usejoy was 0
    platform::pressJoyButton(port, 0);
    EXPECT_EQ(panel.Update(), 0);
}

// Every slide step is a tenth of the distance, multiplied by the scale once more. At scale 2 the
// panel goes from 2400 toward 1200, so DX is -1200 times 0.1 times 2, which is -240. The header
// starts at -150 and moves toward 150.
TEST_F(TwoChoicePanels, SlideStepsAreATenthOfTheDistanceTimesTheScreenScale) {
    for (float scale : {1.0f, 2.0f}) {
        setScreen(static_cast<int>(800 * scale), static_cast<int>(600 * scale));
        quit_panel panel;
        panel.Reset();
        panel.Update();
        EXPECT_FLOAT_EQ(panel.panel.DX, (600 - 1200) * scale * 0.1f * scale);
        EXPECT_FLOAT_EQ(panel.panel.x, 1200 * scale + panel.panel.DX);
        EXPECT_FLOAT_EQ(panel.header.DY, (150 + 150) * scale * 0.1f * scale);
        // Hiding sends the header to y -100, start to x 1000 and back to y 900, each multiplied by
        // the scale.
        panel.hide();
        for (int i = 0; i < 200; ++i) panel.Update();
        EXPECT_NEAR(panel.header.y, -100 * scale, 0.01f);
        EXPECT_NEAR(panel.start.x, 1000 * scale, 0.01f);
        EXPECT_NEAR(panel.back.y, 900 * scale, 0.01f);
    }
}

}  // namespace
