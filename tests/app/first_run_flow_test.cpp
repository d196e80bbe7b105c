// The first-run gamepad set-up with a fed joystick on the null backend: the Xbox question and
// its preset, the path through the three set-up pages, leaving without a gamepad, the test
// arena's close range attack, and the owner's loop answering a close request.
#include <gtest/gtest.h>

#include <string>

#include "app/first_run.h"
#include "app/fonts.h"
#include "app/settings.h"
#include "app/settings_store.h"
#include "app/template_meshes.h"
#include "game_exit_fixture.h"
#include "game_window.h"
#include "panels/firstrunjoystickpanel.h"
#include "panels/gamepad_steps.h"
#include "platform/joystick.h"
#include "platform/keyboard.h"
#include "platform/mouse.h"
#include "platform/window.h"
#include "session/player.h"
#include "stage_templates.h"
#include "test_fonts.h"

namespace {

// Opens the window as start-up does, loads the stage and ship templates, and feeds one joystick
// port with a fixed button layout, so the flow's Update can be driven pass by pass.
class FirstRunFlow : public GameExitTest {
protected:
    void SetUp() override {
        GameExitTest::SetUp();
        ASSERT_TRUE(testsupport::openGameWindowLikeStartup());
        ASSERT_TRUE(testsupport::registerTestFonts());
        buildFonts();
        templates = std::make_unique<testsupport::StageTemplates>();
        ship = std::make_unique<testsupport::ExtraTemplates>(std::vector<TMesh**>{&newplayerbody2mesh, &newplayerspikes3mesh});
        // The fed port becomes both the port in use and the only joystick counted, so pad presses
        // reach the flow.
        port = platform::addJoystickPort();
        joystickCount = 1;
        joystickport = port;
        // Fire buttons are 0 to 3 and suicide is 7; the close range test relies on button 4 being
        // none of these.
        jFireUpButton = 3;
        jFireDownButton = 0;
        jfireLeftButton = 2;
        jFireRightButton = 1;
        jsuicideButton = 7;
        usejoy = 1;  // as the owner sets it
    }
    void TearDown() override {
        flow.reset();
        ship.reset();
        templates.reset();
        GameExitTest::TearDown();
    }
    // Runs n Updates and returns the last result: 1 when the flow has finished, 0 while it runs.
    int pass(int n = 1) {
        int result = 0;
        for (int i = 0; i < n; ++i) result = flow->Update();
        return result;
    }
    void hitKey(int code) {
        platform::pressKey(code);
        platform::releaseKey(code);
    }
    // A click at a design point, taken by the next pass.
    void clickAt(float x, float y) {
        platform::setMousePosition(static_cast<int>(x), static_cast<int>(y));
        platform::pressMouseButton(1);
        platform::releaseMouseButton(1);
    }
    // "no" on the Xbox question: page 1 open, the arena built, the page slid in.
    void answerNo() {
        // Two passes let the question open before any key arrives.
        pass(2);
        hitKey(39);  // Right: "no"
        hitKey(13);
        pass();
        // Phase 1 is page one. The 120 passes with the mouse in the corner let the page slide in
        // with nothing under the pointer.
        ASSERT_EQ(flow->phase, 1);
        platform::setMousePosition(0, 0);
        pass(120);
    }
    std::unique_ptr<testsupport::StageTemplates> templates;
    std::unique_ptr<testsupport::ExtraTemplates> ship;
    std::unique_ptr<firstrunjoystickpanel> flow = std::make_unique<firstrunjoystickpanel>();
    int port = 0;
};

TEST_F(FirstRunFlow, YesSavesTheXboxPresetAndBuildsNoArena) {
    // These values differ from the xbox preset, so the saved values show that the preset was
    // applied.
    xbox = 0;
    jFireXAxis = "joyz";
    jsuicideButton = 4;
    pass();
    EXPECT_EQ(flow->xbpanel.Hidden, 0) << "the question opens on the first pass";
    EXPECT_EQ(flow->xbpanel.iconselected, 1) << "with \"Yes!\" selected";
    platform::pressJoyButton(port, 0);
    clickAt(400, 300);
    EXPECT_EQ(pass(3), 0) << "pad and mouse do nothing on the question";
    hitKey(13);
    EXPECT_EQ(pass(), 1);
    EXPECT_EQ(queryInt("SELECT usejoy FROM setupData WHERE id = 1"), 1);
    EXPECT_EQ(queryInt("SELECT xbox FROM setupData WHERE id = 1"), 1);
    // jsuicideButton was set to 4 and is saved as 7, so the preset replaced it.
    EXPECT_EQ(queryInt("SELECT jsuicideButton FROM setupData WHERE id = 1"), 7);
    EXPECT_EQ(queryInt("SELECT jFireUpButton FROM setupData WHERE id = 1"), 3);
    EXPECT_EQ(jFireXAxis, "joyu");
    // On yes, neither the player nor the border mesh of the arena is made.
    EXPECT_EQ(flow->p1, nullptr);
    EXPECT_EQ(flow->bordermesh, nullptr);
    flow->Free();
}

TEST_F(FirstRunFlow, NoThenNextNextFinishSavesTheGamepadWithKeysOff) {
    // Starts at 1 and must be saved as 0 once a gamepad set-up is finished.
    keysonly = 1;
    answerNo();
    ASSERT_NE(flow->p1, nullptr) << "the arena is built on \"no\"";
    clickAt(600, 580);  // page 1 "next"
    pass();
    EXPECT_EQ(flow->phase, 2);
    // Each page gets 120 passes to slide in before the next click.
    pass(120);
    clickAt(600, 580);  // page 2 "next"
    pass();
    EXPECT_EQ(flow->phase, 3);
    pass(120);
    clickAt(600, 580);  // page 3 "finish"
    EXPECT_EQ(pass(), 1);
    EXPECT_EQ(queryInt("SELECT usejoy FROM setupData WHERE id = 1"), 1);
    EXPECT_EQ(queryInt("SELECT keysonly FROM setupData WHERE id = 1"), 0);
    flow->Free();
}

TEST_F(FirstRunFlow, PageOnesWayOutSavesNoGamepad) {
    answerNo();
    clickAt(600, 520);  // "I don't want to use" / "a gamepad thanks!"
    EXPECT_EQ(pass(), 1);
    EXPECT_EQ(usejoy, 0);
    EXPECT_EQ(queryInt("SELECT usejoy FROM setupData WHERE id = 1"), 0);
    flow->Free();
}

TEST_F(FirstRunFlow, AButtonThatNeitherFiresNorPausesMakesACloseRangeRing) {
    answerNo();
    // Cleared so that only the sprites from the presses below are counted.
    flow->glspritelist.clear();
    platform::pressJoyButton(port, 0);  // fire down: no attack
    platform::releaseJoyButton(port, 0);
    pass();
    EXPECT_TRUE(flow->glspritelist.empty());
    EXPECT_LE(flow->powerradiustime, 0);
    platform::pressJoyButton(port, 4);
    platform::releaseJoyButton(port, 4);
    pass();
    // The ring starts with powerradiustime 5, which falls by one each pass, as the next check
    // shows.
    EXPECT_EQ(flow->powerradiustime, 5);
    // The ring of 36 sparks at 45 round the ship and the first shrinking ring at 100.
    EXPECT_EQ(flow->glspritelist.count(), 72u);
    pass();
    EXPECT_EQ(flow->powerradiustime, 4);
    flow->Free();
}

TEST_F(FirstRunFlow, ACloseRequestEndsTheProgramWithTheSettingsSaved) {
    firstjoy = 0;
    usejoy = 0;
    // firstjoy and usejoy are 0 here; the stored 1 checked below shows the owner set usejoy itself
    // before saving.
    flow.reset();
    platform::postCloseRequest();
    // The close request posted before the call makes the loop end the program, surfacing as
    // GameExit.
    EXPECT_THROW(firstRunGamepadSetup(), GameExit);
    platform::clearCloseRequest();
    // Reopened to read what the exit path stored.
    openGameDb();
    EXPECT_EQ(queryInt("SELECT usejoy FROM setupData WHERE id = 1"), 1) << "the owner's usejoy 1 was stored";
}

TEST_F(FirstRunFlow, TheXboxQuestionDoesNotWrap) {
    isXboxpanel page;
    page.Reset();
    hitKey(37);
    page.Update();
    hitKey(37);
    page.Update();
    EXPECT_EQ(page.iconselected, 1) << "Left twice stays on \"Yes!\"";
    hitKey(39);
    page.Update();
    hitKey(39);
    page.Update();
    EXPECT_EQ(page.iconselected, 0) << "Right from \"no\" stays on \"no\"";
    // Space is not a confirm key on this page: Update returns 0.
    hitKey(32);
    EXPECT_EQ(page.Update(), 0);
    page.hide();
    hitKey(13);
    EXPECT_EQ(page.Update(), -1) << "a closed page confirms nothing";
}

TEST_F(FirstRunFlow, DeadZoneAndPortStepsWrap) {
    float d = 0.25f;
    // Ten steps from 0.25 reach 0.75, so each step is 0.05.
    for (int i = 0; i < 10; ++i) d = stepDeadZone(d, 1);
    EXPECT_FLOAT_EQ(d, 0.75f);
    EXPECT_EQ(stepDeadZone(d, 1), 0.0f) << "past 0.8 by the float steps";
    EXPECT_FLOAT_EQ(stepDeadZone(0.0f, -1), 0.75f);
    // Stepping up from 6 gives 0 and stepping down from 0 gives 5, so ports wrap within 0 to 5.
    EXPECT_EQ(stepPort(6, 1), 0);
    EXPECT_EQ(stepPort(0, -1), 5);
}

}  // namespace
