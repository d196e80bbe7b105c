// The key and gamepad configuration panels and the pointer marks: capture of the nine keys,
// the gamepad boxes, presets and values, and the trail and ripples.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/key_names.h"
#include "panels/gamepad_config_panel.h"
#include "panels/key_config_panel.h"
#include "panels/pointer_trail.h"
#include "platform/draw2d_state.h"
#include "platform/joystick.h"
#include "platform/window.h"
#include "settings_panel_fixture.h"
#include "test_keys.h"

namespace {

using namespace testkeys;

using ConfigPanels = testsupport::SettingsPanelTest;

// The nine bindings in capture order: the first prompt asks for move up and the last for close
// attack.
int* const kBindings[] = {&upkey, &downkey, &leftkey, &rightkey, &shootup,
                          &shootdown, &shootleft, &shootright, &closerangekey};

// One frame as the menu runs it: Update, draw, then GetInput after the flip.
void menuFrame(keyconfigpanel& panel) {
    panel.Update();
    panel.draw();
    panel.GetInput();
}

void startCapture(keyconfigpanel& panel) {
    panel.Reset();
    tap(kRight);  // "Done" → "Change"
    panel.Update();
    tap(kReturn);
    // Return on "Change" starts capture: Update returns -1, which keeps the panel open, and sets
    // changekeys.
    EXPECT_EQ(panel.Update(), -1);
    ASSERT_EQ(panel.changekeys, 1);
}

TEST_F(ConfigPanels, KeyCaptureOfWNineTimesBindsAllNineAndSavesOnceWithDoneSelected) {
    keyconfigpanel panel;
    startCapture(panel);
    for (int i = 0; i < 9; ++i) platform::queueKeyPress(kW);
    std::vector<std::string> prompts;
    // Each frame draws the prompt as the last text, then GetInput binds one queued W and moves
    // inputstate on by one, from 1 to 10 after nine keys.
    for (int frame = 0; frame < 9; ++frame) {
        recorder.clear();
        panel.draw();
        prompts.push_back(texts().back());
        panel.GetInput();
        EXPECT_EQ(settingWrites(), 0) << "only at completion";
    }
    EXPECT_EQ(prompts.front(), "press move up key");
    EXPECT_EQ(prompts.back(), "press close attack key");
    for (int* binding : kBindings) EXPECT_EQ(*binding, kW);
    EXPECT_EQ(panel.inputstate, 10);
    recorder.clear();
    // This draw finishes capture: one settings write, changekeys and inputstate back at their
    // start, and the selection back on Done.
    panel.draw();  // the completion frame
    EXPECT_EQ(settingWrites(), 1);
    EXPECT_EQ(panel.changekeys, 0);
    EXPECT_EQ(panel.inputstate, 1);
    EXPECT_EQ(panel.iconselected, 0);
    recorder.clear();
    panel.draw();
    int shownW = 0;
    for (const std::string& t : texts()) shownW += t == keyName(kW) ? 1 : 0;
    // Every row now shows W's key name, nine in all.
    EXPECT_EQ(shownW, 9);
    EXPECT_EQ(settingWrites(), 1);
}

TEST_F(ConfigPanels, EscapeDuringCaptureIsBoundAndClosesNothing) {
    keyconfigpanel panel;
    startCapture(panel);
    platform::queueKeyPress(kEscape);
    menuFrame(panel);
    // Escape is taken as a binding like any other key: upkey gets it, the panel stays open and
    // capture moves on to the second key.
    EXPECT_EQ(upkey, kEscape);
    EXPECT_EQ(panel.Hidden, 0);
    EXPECT_EQ(panel.inputstate, 2);
    EXPECT_EQ(platform::keyHit(kEscape), 0) << "the captured press is not left for the owner's back key";
}

TEST_F(ConfigPanels, WithNoKeyFedOrACloseRequestTheCaptureReturnsAndBindsNothing) {
    const int before = upkey;
    keyconfigpanel panel;
    startCapture(panel);
    // With nothing queued, GetInput returns with inputstate still 1.
    panel.GetInput();
    EXPECT_EQ(upkey, before);
    EXPECT_EQ(panel.inputstate, 1);
    platform::queueKeyPress(kW);
    platform::postCloseRequest();
    // A queued W and a close request are both pending; the close request wins, so W is not bound.
    panel.GetInput();
    EXPECT_EQ(upkey, before) << "the close request is answered first";
    EXPECT_EQ(panel.inputstate, 1);
}

TEST_F(ConfigPanels, AHitPendingBeforeTheWaitIsFlushedAndNotBound) {
    keyconfigpanel panel;
    startCapture(panel);
    // A press and release made before the wait leave a hit pending. The capture flushes it, unlike
    // a press queued with queueKeyPress, so inputstate stays 1.
    platform::pressKey(kW);
    platform::releaseKey(kW);
    panel.GetInput();
    EXPECT_EQ(panel.inputstate, 1);
}

// ---- Gamepad configuration -----------------------------------------------------------------

class GamepadPanel : public ConfigPanels {
protected:
    void open() {
        panel.Reset();
        // 120 Updates slide the panel in; display is 1 once the boxes are drawn and 0 while it is
        // still moving.
        for (int i = 0; i < 120; ++i) panel.Update();
        ASSERT_EQ(panel.display, 1);
    }
    // The pointer at the centre of a box given by its design corner (20 × 20).
    static void pointAt(float x, float y) {
        // Adds half the box, 10, to reach its centre, then scales to window pixels; at scale 1,
        // (640, 515) points at (650, 525).
        platform::setMousePosition(static_cast<int>((x + 10) * screenScaleX), static_cast<int>((y + 10) * screenScaleY));
    }
    // Press and release leave one click pending for the next Update or draw.
    static void click() {
        platform::pressMouseButton(1);
        platform::releaseMouseButton(1);
    }
    joystickconfigpanel panel;
};

TEST_F(GamepadPanel, WithNoJoystickOnlyTheNoticeIsShown) {
    joystickCount = 0;
    usejoy = 0;
    open();
    recorder.clear();
    panel.draw();
    EXPECT_TRUE(textAt("No Joysticks Detected!").has_value());
    EXPECT_FALSE(textAt("Pause Button").has_value());
    EXPECT_EQ(usejoy, 0) << "the control scheme is left alone";
    hit(kReturn);
    EXPECT_EQ(panel.Update(), 0);
    // A click at (455, 565) misses "Done" and Update returns -1; one at (440, 560) hits it and
    // returns 0.
    platform::setMousePosition(static_cast<int>(455 * screenScaleX), static_cast<int>(565 * screenScaleY));
    click();
    EXPECT_EQ(panel.Update(), -1) << "outside the button";
    platform::setMousePosition(static_cast<int>(440 * screenScaleX), static_cast<int>(560 * screenScaleY));
    click();
    EXPECT_EQ(panel.Update(), 0) << "a click on \"Done\"";
}

TEST_F(GamepadPanel, HoveringFireDownAndPressingButtonsTwoAndFiveStoresFiveAndSaves) {
    joystickCount = 1;
    const int port = platform::addJoystickPort();
    joystickport = port;
    open();
    pointAt(640, 515);
    // With buttons 2 then 5 held over the fire-down box, the draw stores 5, saves once, sets
    // usejoy to 1 and sets inputModeFlag to 0.
    platform::pressJoyButton(port, 2);
    platform::pressJoyButton(port, 5);
    panel.draw();
    EXPECT_EQ(jFireDownButton, 5);
    EXPECT_EQ(settingWrites(), 1);
    EXPECT_EQ(usejoy, 1);
    EXPECT_EQ(inputModeFlag, 0);
}

TEST_F(GamepadPanel, PresetsAndTheDeadZoneAndPortBoxes) {
    joystickCount = 1;
    platform::addJoystickPort();
    jsuicideButton = 9;
    jThreshhold = 0.25f;
    open();
    pointAt(100, 510);  // "Generic"
    click();
    panel.draw();
    EXPECT_EQ(jsuicideButton, 9) << "Generic keeps the pause button";
    EXPECT_EQ(jFireXAxis, "joyz");
    EXPECT_EQ(jFireUpButton, 2);
    pointAt(100, 460);  // "XBox360"
    click();
    panel.draw();
    EXPECT_EQ(jsuicideButton, 7);
    EXPECT_EQ(xbox, 1);

    pointAt(430, 480);  // dead zone +
    // Each click raises the dead zone by 0.05: ten take it from 0.25 to 0.75, and the eleventh
    // wraps it to 0.
    for (int i = 0; i < 10; ++i) {
        click();
        panel.draw();
    }
    EXPECT_NEAR(jThreshhold, 0.75f, 1e-5f);
    // Cleared so that the "0" found is this frame's dead zone value.
    recorder.clear();
    click();
    panel.draw();
    EXPECT_EQ(jThreshhold, 0.0f);
    EXPECT_TRUE(textAt("0").has_value());
    pointAt(350, 480);  // dead zone −
    click();
    panel.draw();
    // Minus from 0 wraps up to 0.75.
    EXPECT_FLOAT_EQ(jThreshhold, 0.75f);

    joystickport = 0;
    pointAt(350, 395);  // port −
    click();
    panel.draw();
    // Port minus from 0 wraps to 5. Each click saved once: 2 presets, 11 plus clicks, 1 minus and
    // 1 port click make 15 writes.
    EXPECT_EQ(joystickport, 5);
    EXPECT_EQ(settingWrites(), 15);
}

TEST_F(GamepadPanel, WhileSlidingInOnlyTheFrameAndDoneAreDrawn) {
    joystickCount = 1;
    panel.Reset();
    panel.Update();
    // After a single Update the panel is still sliding in.
    EXPECT_EQ(panel.display, 0);
    recorder.clear();
    panel.draw();
    EXPECT_EQ(texts(), (std::vector<std::string>{"Gamepad config", "Done"}));
}

// ---- Pointer marks -------------------------------------------------------------------------

TEST(PointerTrail, FillsToTenThenAlternatesAndDrawsSegmentsAtRisingAlpha) {
    testsupport::NullPlatform nullPlatform;
    tstreak2d trail = tstreak2d::Create(5, 5, 255, 255, 255);
    // Create starts the trail with one point.
    EXPECT_EQ(trail.PointList.size(), 1u);
    std::vector<std::size_t> sizes;
    for (int i = 0; i < 12; ++i) {
        trail.add(static_cast<float>(i), 0);
        sizes.push_back(trail.PointList.size());
    }
    // The list grows by one up to ten, then alternates between nine and ten on each add.
    EXPECT_EQ(sizes, (std::vector<std::size_t>{2, 3, 4, 5, 6, 7, 8, 9, 10, 9, 10, 9}));
    trail.add(0, 0);
    platform::DrawRecorder recorder;
    trail.draw();
    std::vector<float> alphas;
    for (const auto& r : recorder.records()) {
        if (r.kind != platform::DrawKind::Line) continue;
        alphas.push_back(r.state.alpha);
        // Smoothed lines, 2 pixels wide at screen scale 1, alpha blended.
        EXPECT_TRUE(r.state.lineSmoothing);
        EXPECT_EQ(r.state.lineWidth, 2.0f);
        EXPECT_EQ(r.state.blend, platform::BlendMode::Alpha);
    }
    // The last add brings the trail to ten points, so nine segments, with alpha 0.1 on the first
    // and 0.9 on the last.
    ASSERT_EQ(alphas.size(), 9u);
    EXPECT_NEAR(alphas.front(), 0.1f, 1e-5f);
    EXPECT_NEAR(alphas.back(), 0.9f, 1e-5f);
    // Whatever is drawn after the trail draws as before it.
    EXPECT_FALSE(platform::drawState().lineSmoothing);
    EXPECT_EQ(platform::drawState().lineWidth, 1.0f);
}

TEST(PointerTrail, ARippleLivesFourteenUpdatesAndABurstMakesFourteen) {
    testsupport::NullPlatform nullPlatform;
    mouseripple2d ripple;
    // The count includes the Update that ends the ripple: thirteen return 0 and the fourteenth
    // does not.
    int updates = 1;
    while (ripple.Update() == 0) ++updates;
    EXPECT_EQ(updates, 14);
    EXPECT_NEAR(ripple.Scale, 0.35f, 1e-5f);
    PointerMarks marks(0);
    // A hundred calls leave fourteen ripples in the list.
    for (int i = 0; i < 100; ++i) marks.countRipples();
    EXPECT_EQ(marks.ripplelist.size(), 14u);
}

}  // namespace
