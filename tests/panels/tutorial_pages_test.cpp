// The tutorial's how-to pages: the shared motion (off screen, shown, moved aside, hidden), the
// continue prompt of each control mode, key names that follow the settings, and page 6 with
// its own header and no prompt.
#include <gtest/gtest.h>

#include <string>

#include "app/key_names.h"
#include "panel_fixture.h"
#include "panels/tutorial_pages.h"

namespace {

// Each of these pictures is replaced by an 8x6 image with its handle at the middle, so the
// recorder can report where it is drawn.
class TutorialPages : public testsupport::PanelTest {
protected:
    void SetUp() override {
        PanelTest::SetUp();
        for (platform::ImageRef* image : {&keybuttonimg, &mouseimg, &mousenobuttonimg, &mouserightimg, &xboxstickrimg,
                                          &tutorialringimg, &xboxrbimg, &xboxtriggerrimg}) {
            *image = platform::Image::fromPixmaps({platform::Pixmap::create(8, 6)});
            platform::midHandleImage(*image);
        }
    }
    // The page shown and settled in the middle, then drawn into the recorder.
    void drawSettled(tutorialpage& page) {
        page.Reset();
        for (int t = 0; t < 300; ++t) page.Update();
        recorder.clear();
        page.draw();
    }
    // A picture counts as found if any of its draws lies within half a unit of the point on both
    // axes.
    bool drawnAt(const platform::ImageRef& image, float x, float y) const {
        for (const auto& p : imageAt(image))
            if (std::abs(p.x - x) < 0.5f && std::abs(p.y - y) < 0.5f) return true;
        return false;
    }
};

// A new page starts hidden, with the panel at x 1200 and the header at y -100. Each Update covers
// a tenth of the remaining distance: from 1200 toward 400 the first step is 80.
TEST_F(TutorialPages, SlideInAsideAndOffScreenAndNeverReportAChoice) {
    tutorialbox page;
    EXPECT_EQ(page.Hidden, 1);
    EXPECT_FLOAT_EQ(page.panelx, 1200);
    EXPECT_FLOAT_EQ(page.headery, -100);
    page.Reset();
    EXPECT_EQ(page.headerstring, "how to play ");
    EXPECT_EQ(page.Update(), -1);
    EXPECT_FLOAT_EQ(page.panelx, 1200 - 80) << "a tenth of the way each tick";
    for (int t = 0; t < 300; ++t) EXPECT_EQ(page.Update(), -1);
    EXPECT_NEAR(page.panelx, 400, 0.01f);
    EXPECT_NEAR(page.headerx, 430, 0.01f);
    // reset2 moves the page aside to 660,400 and drops the continue image. hide sends x back to
    // 1200 and the header to -100 but keeps y.
    page.reset2();
    EXPECT_EQ(page.drawcontinueimage, 0);
    for (int t = 0; t < 300; ++t) page.Update();
    EXPECT_NEAR(page.panelx, 660, 0.01f);
    EXPECT_NEAR(page.panely, 400, 0.01f);
    page.hide();
    for (int t = 0; t < 300; ++t) page.Update();
    EXPECT_EQ(page.Hidden, 1);
    EXPECT_NEAR(page.panelx, 1200, 0.01f);
    EXPECT_NEAR(page.panely, 400, 0.01f) << "hide keeps the other coordinate";
    EXPECT_NEAR(page.headery, -100, 0.01f);
}

// The three flags name the expected continue prompt: the gamepad A picture, the "Return" key text,
// or the left mouse button picture.
struct ModeCase {
    const char* name;
    int usejoy, keysonly;
    bool pad, returnCap, mouse;  // which prompt shows
};

class TutorialPagePrompt : public TutorialPages, public ::testing::WithParamInterface<ModeCase> {};

TEST_P(TutorialPagePrompt, MatchesTheControlModeOnEveryPageButTheLast) {
    const ModeCase c = GetParam();
    usejoy = c.usejoy;
    keysonly = c.keysonly;
    mousetype = 1;  // page 3 then shows no left-button picture of its own
    tutorialbox p1;
    tutorialbox2 p2;
    tutorialbox3 p3;
    tutorialbox4 p4;
    tutorialbox5 p5;
    // Pages one to five must show exactly their mode's prompt at rest, and none once reset2 has
    // moved them aside.
    for (tutorialpage* page : std::initializer_list<tutorialpage*>{&p1, &p2, &p3, &p4, &p5}) {
        drawSettled(*page);
        EXPECT_EQ(drawnAt(xboxaimg, 400, 300 + 195), c.pad) << page->look().title;
        EXPECT_EQ(textRecord("Return") != nullptr, c.returnCap) << page->look().title;
        EXPECT_EQ(drawnAt(mouseleftimg, 400, 300 + 210), c.mouse) << page->look().title;
        page->reset2();
        recorder.clear();
        page->draw();
        EXPECT_TRUE(!drawnAt(xboxaimg, 400, 300 + 195) && !drawnAt(mouseleftimg, 400, 300 + 210) &&
                    textRecord("Return") == nullptr)
            << "no prompt once moved aside";
    }
    // The sixth page sets drawcontinueimage to 1, yet it draws none of the three prompts. Its
    // reset2 changes the header to "Nice one!".
    tutorialbox6 last;
    drawSettled(last);
    EXPECT_EQ(last.drawcontinueimage, 1);
    EXPECT_TRUE(imageAt(xboxaimg).empty() && imageAt(mouseleftimg).empty() && textRecord("Return") == nullptr);
    last.reset2();
    EXPECT_EQ(last.headerstring, "Nice one!");
}

INSTANTIATE_TEST_SUITE_P(Modes, TutorialPagePrompt,
                         ::testing::Values(ModeCase{"gamepad", 1, 0, true, false, false},
                                           ModeCase{"keysOnly", 0, 1, false, true, false},
                                           ModeCase{"keysAndMouse", 0, 0, false, false, true}),
                         [](const ::testing::TestParamInfo<ModeCase>& info) { return info.param.name; });

// Key names are expected to be read from the settings on every draw. Changing upkey and shootleft
// after the page has settled changes the text on the very next draw.
TEST_F(TutorialPages, KeyNamesFollowTheCurrentSettings) {
    usejoy = 0;
    keysonly = 1;
    upkey = 87;
    shootleft = 74;
    tutorialbox basics;
    drawSettled(basics);
    // Positions are relative to the page centre at 400,300. For example, the up key's name is
    // expected at 330,205.
    expectTextAt(keyName(87), 400 - 70, 300 - 95);
    expectTextAt(keyName(74), 400 - 40, 300 + 70);
    upkey = 84;
    shootleft = 71;
    recorder.clear();
    basics.draw();
    expectTextAt(keyName(84), 400 - 70, 300 - 95);
    expectTextAt(keyName(71), 400 - 40, 300 + 70);
    EXPECT_EQ(textRecord(keyName(87)), nullptr) << "the old name is gone at once";

    closerangekey = 32;
    tutorialbox3 attack;
    drawSettled(attack);
    expectTextAt(keyName(32), 400, 300 - 90);
}

// With xbox at 1 the pages draw the stick and RB pictures. With xbox at 0 the RB picture gives way
// to a "Press a shoulder button" text, and the ring moves 10 units left.
TEST_F(TutorialPages, GamepadPagesShowTheSticksAndTheXboxShoulderButtons) {
    usejoy = 1;
    xbox = 1;
    tutorialbox basics;
    drawSettled(basics);
    EXPECT_TRUE(drawnAt(xboxsticklimg, 400, 300 - 40));
    EXPECT_TRUE(drawnAt(xboxstickrimg, 400, 300 + 60));
    tutorialbox3 attack;
    drawSettled(attack);
    EXPECT_TRUE(drawnAt(xboxrbimg, 400 - 50, 300 - 95));
    EXPECT_TRUE(drawnAt(tutorialringimg, 400 - 60, 300 + 40));
    xbox = 0;
    recorder.clear();
    attack.draw();
    EXPECT_NE(textRecord("Press a shoulder button"), nullptr);
    EXPECT_TRUE(drawnAt(tutorialringimg, 400 - 70, 300 + 40));
}

}  // namespace
