/*
 * Tests the stage card panel: the title it builds from a level and variant, where it draws a
 * stage's record once it has slid into place at two screen sizes with expert mode off and on, key
 * navigation that wraps across its three buttons, which joystick axis steps the selection, and how
 * a hidden card leaves key hits alone while it keeps sliding away. The fixture seeds one stage
 * record at [2][1] for the tests that show that stage.
 */
#include "menu/menupanel.h"

#include <gtest/gtest.h>

#include <string>

#include "app/images.h"
#include "app/level_profiles.h"
#include "app/settings.h"
#include "panel_fixture.h"
#include "platform/joystick.h"
#include "platform/keyboard.h"

namespace {

// Key codes passed to platform::pressKey: the left arrow, the right arrow and Return.
constexpr int kLeft = 37, kRight = 39, kReturn = 13;

class LevelCard : public testsupport::PanelTest {
protected:
    void SetUp() override {
        PanelTest::SetUp();
        // The layout test reads this record back through Reset(2, 1, ...): it looks for the name,
        // 98765 as the highest score, and 4444 only in expert mode.
        levelprofiledata& r = levelProfiles[2][1];
        r = levelprofiledata::Create("Cheese Land", 321, 98765, 1, 3, 6, 0, 1, 2, 77, 4444);
    }
};

TEST_F(LevelCard, TitlesTheStage) {
    struct Case {
        int level, variant;
        std::string title;
    };
    // The title is "Level " plus the level number plus one, followed by a, b or c for variants 0
    // to 2. For example, level 14 with variant 2 gives "Level 15c", and variant 5 gives no letter
    // at all.
    for (const Case& c : {Case{0, 0, "Level 1a"}, Case{14, 2, "Level 15c"}, Case{4, 1, "Level 5b"}, Case{4, 5, "Level 5"}}) {
        menupanel card;
        EXPECT_EQ(card.Reset(c.level, c.variant, 0), 0);
        EXPECT_EQ(card.headerstring, c.title);
        EXPECT_EQ(card.iconselected, 2);
        card.draw();  // a variant outside the table reads an empty record
    }
}

TEST_F(LevelCard, RestsInPlaceAndShowsTheStagesRecordAtBothSizes) {
    // The expected positions are in 800x600 units and are scaled by screenScaleX and screenScaleY,
    // so the same numbers are checked at 1600x1200.
    for (const auto& [width, height] : {std::pair{800, 600}, std::pair{1600, 1200}}) {
        for (int expert : {0, 1}) {
            SCOPED_TRACE(std::to_string(width) + " expert " + std::to_string(expert));
            setScreen(width, height);
            menupanel card;
            card.Reset(2, 1, expert);
            // With no input, Update returns -1 (no choice) on each of the 120 frames while the
            // card settles.
            for (int i = 0; i < 120; ++i) EXPECT_EQ(card.Update(), -1);
            // Clears the recorded draws so that only the settled frame is checked.
            recorder.clear();
            card.draw();
            expectTextAt("Level 3b", 660, 110);
            expectTextAt("Start", 703, 480);
            expectTextAt("Back", 608, 480);
            expectTextAt("challenge", 500, 480);
            expectTextAt("Cheese Land", 600, 150);
            expectTextAt("Perfect", 520, 290);
            expectTextAt("Rank", 680, 360);
            expectTextAt("S", 680, 390);  // rank 6
            expectTextAt("3", 680, 320);   // exits
            expectTextAt("NO", 520, 390);  // challenge not done
            expectTextAt("OK!", 520, 320);  // perfect
            const auto* score = textRecord("98765");
            ASSERT_NE(score, nullptr);
            // The score is right-aligned: its left x plus its scaled width ends at 750.
            EXPECT_NEAR(score->x + score->width * score->state.scaleX, 750 * screenScaleX, 0.3f);  // right-aligned
            EXPECT_NEAR(score->y, 180 * screenScaleY, 0.3f);
            const auto* label = textRecord("Highest Score:");
            ASSERT_NE(label, nullptr);
            EXPECT_NEAR(label->x, 450 * screenScaleX, 0.3f);
            if (expert == 1) {
                EXPECT_NE(textRecord("4444"), nullptr);
                EXPECT_NE(textRecord("expert combo:"), nullptr);
            } else {
                int hidden = 0;
                for (const auto& t : texts()) hidden += t == "?????" ? 1 : 0;
                EXPECT_EQ(hidden, 4);  // both labels and both values
                EXPECT_EQ(textRecord("4444"), nullptr);
            }
        }
    }
}

TEST_F(LevelCard, NavigationWrapsAcrossTheThreeButtons) {
    menupanel card;
    card.Reset(2, 1, 0);
    struct Step {
        int key, selected;
    };
    // The selection starts at 2 after Reset. Pressing right from 2 wraps to 0, and pressing left
    // from 0 wraps back to 2.
    for (const Step s : {Step{kRight, 0}, Step{kRight, 1}, Step{kRight, 2}, Step{kLeft, 1}, Step{kLeft, 0}, Step{kLeft, 2}}) {
        platform::pressKey(s.key);
        EXPECT_EQ(card.Update(), -1);
        EXPECT_EQ(card.iconselected, s.selected);
    }
    platform::pressKey(kReturn);
    // Return answers with the index of the selected button.
    EXPECT_EQ(card.Update(), 2);
}

TEST_F(LevelCard, TheStickThatStepsTheCardIsTheAimingStick) {
    usejoy = 1;
    jThreshhold = 0.5f;
    jMoveXAxis = "joyx";
    jFireXAxis = "joyz";
    const int port = platform::addJoystickPort();
    menupanel card;
    card.Reset(2, 1, 0);
    platform::setJoyAxis(port, platform::JoyAxis::X, 1);
    // Holding the stick on jMoveXAxis for 11 updates leaves the selection at 2, so that axis does
    // not step the card.
    for (int i = 0; i < 11; ++i) card.Update();
    EXPECT_EQ(card.iconselected, 2);
    platform::setJoyAxis(port, platform::JoyAxis::Z, 1);
    // One update on the axis named by jFireXAxis steps the selection from 2 to 0, as pressing
    // right does.
    card.Update();
    EXPECT_EQ(card.iconselected, 0);
}

TEST_F(LevelCard, HiddenItIgnoresInputButKeepsSliding) {
    menupanel card;
    card.Reset(2, 1, 0);
    card.Update();
    card.hide();
    const float x = card.start.x;
    platform::pressKey(kReturn);
    platform::pressKey(kLeft);
    EXPECT_EQ(card.Update(), -1);
    EXPECT_EQ(card.iconselected, 2);
    EXPECT_GT(card.start.x, x);  // on its way back to 1000
    // The hidden card did not consume either key hit.
    EXPECT_EQ(platform::keyHit(kReturn), 1);
    EXPECT_EQ(platform::keyHit(kLeft), 1);
    for (int i = 0; i < 200; ++i) card.Update();
    // After 200 more updates the card rests off screen, with the header at y -110 and the
    // challenge button at x -200.
    EXPECT_NEAR(card.header.y, -110, 0.01f);
    EXPECT_NEAR(card.challenge.x, -200, 0.01f);
}

}  // namespace
