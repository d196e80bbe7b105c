/*
 * Checks the challenge panel's record line for each kind of stage and the text and button layout
 * of unlocked and locked cards at two window sizes. It also covers what confirming returns, the
 * opening selection and wrapping, the hidden state and an out-of-table variant. Tests write exits,
 * misc and misc2 into levelProfiles through record before Reset or Update, since the panel reads
 * its lock and record from there; exits of 3 unlocks a card and 2 leaves it locked.
 */
#include "panels/challenge_panel.h"

#include <gtest/gtest.h>

#include <string>

#include "app/challenge_texts.h"
#include "app/images.h"
#include "app/level_profiles.h"
#include "panel_fixture.h"
#include "platform/keyboard.h"
#include "test_keys.h"

namespace {

using namespace testkeys;

class ChallengePanel : public testsupport::PanelTest {
protected:
    void SetUp() override {
        PanelTest::SetUp();
        setChallengeDescriptions();
    }
    // Returns a reference, so the writes go straight into levelProfiles, which the panel reads.
    static levelprofiledata& record(int level, int sublevel) { return levelProfiles[level][sublevel]; }
};

TEST_F(ChallengePanel, RecordLinesByStage) {
    struct Case {
        int level, sublevel, misc, misc2;
        std::string line;
    };
    // On the timed stage misc is seconds and misc2 ticks padded to two digits, so 0 and 12 give
    // 0:12. Stage 10a reads perfect at 28000 and imperfect one below.
    const Case cases[] = {
        {2, 1, 1, 5, "fastest time: 1:05 seconds"},      // 3b: 1 s and 5 ticks
        {2, 1, 0, 12, "fastest time: 0:12 seconds"},
        {14, 2, 1000, 0, "fastest time: 1000:00 seconds"},  // an unplayed timed challenge
        {0, 0, 2500, 0, "best combo: 2500"},
        {1, 1, 3, 0, "fewest missed: 3"},
        {9, 0, 28000, 0, "perfect score: 28000"},
        {9, 0, 27999, 0, "imperfect score: 27999"},
        {13, 1, 0, 0, "Most core energy left: 0"},
    };
    for (const Case& c : cases) {
        record(c.level, c.sublevel).misc = c.misc;
        record(c.level, c.sublevel).misc2 = c.misc2;
        EXPECT_EQ(challengeRecordLine(c.level, c.sublevel), c.line);
    }
}

TEST_F(ChallengePanel, AnUnlockedCardRestsInPlaceWithItsTextsAndRecordAtBothSizes) {
    // Exits of 3 unlocks this card; the locked tests below set 2.
    record(2, 1).exits = 3;
    record(2, 1).misc = 1;
    record(2, 1).misc2 = 5;
    for (const auto& [width, height] : {std::pair{800, 600}, std::pair{1600, 1200}}) {
        SCOPED_TRACE(width);
        setScreen(width, height);
        challenge_panel panel;
        panel.Reset(2, 1);
        EXPECT_EQ(panel.headerstring, "Challenge 3b");
        // 120 Updates let the card slide in and come to rest, so the positions checked are final.
        for (int i = 0; i < 120; ++i) panel.Update();
        recorder.clear();
        panel.draw();
        expectTextAt("Challenge 3b", 625, 110);
        expectTextAt("Start", 550, 480);
        expectTextAt("Back", 650, 480);
        expectTextAt("Cheesy Chase!", 600, 160);
        expectTextAt("But How ?!", 600, 270);
        expectTextAt("nibble you up but good!", 600, 360);
        expectTextAt("Good Luck!", 600, 400);
        expectTextAt("fastest time: 1:05 seconds", 600, 430);
        // One highlight for each of the two buttons, Start and Back.
        EXPECT_EQ(imageAt(buttonhighlightimg).size(), 2u);
    }
}

TEST_F(ChallengePanel, ALockedCardOffersBackOnlyAndSaysHowToUnlock) {
    record(4, 0).exits = 2;
    for (const auto& [width, height] : {std::pair{800, 600}, std::pair{1600, 1200}}) {
        setScreen(width, height);
        challenge_panel panel;
        panel.Reset(4, 0);
        for (int i = 0; i < 120; ++i) panel.Update();
        recorder.clear();
        panel.draw();
        expectTextAt("Back", 600, 480);
        expectTextAt("Hit the hard exit", 600, 240);
        expectTextAt("challenge", 600, 360);
        EXPECT_FALSE(textAt("Start").has_value());
        EXPECT_FALSE(textAt("Rocks away!").has_value());
    }
}

TEST_F(ChallengePanel, ALockedChallengeReturnsZeroOnEveryConfirm) {
    record(6, 2).exits = 2;
    challenge_panel panel;
    panel.Reset(6, 2);
    // Item 0 is Back and item 1 is Start. Left is pressed until the wanted item is selected, then
    // it is confirmed with Return or Space, and every confirm returns 0 while the card is locked.
    for (int item : {0, 1, 0, 1}) {
        while (panel.iconselected != item) {
            platform::pressKey(kLeft);
            panel.Update();
        }
        platform::pressKey(item == 0 ? kReturn : kSpace);
        EXPECT_EQ(panel.Update(), 0) << "item " << item;
    }
    ASSERT_EQ(panel.iconselected, 1);
    record(6, 2).exits = 3;  // read on every Update
    platform::pressKey(kReturn);
    EXPECT_EQ(panel.Update(), 1);
}

TEST_F(ChallengePanel, OpensOnBackAndNavigationWraps) {
    record(0, 0).exits = 3;
    challenge_panel panel;
    panel.Reset(0, 0);
    EXPECT_EQ(panel.iconselected, 0);
    platform::pressKey(kReturn);
    EXPECT_EQ(panel.Update(), 0);  // an immediate confirm goes back
    // With two items, Left from 0 wraps to 1, and key 39 brings it back to 0.
    platform::pressKey(kLeft);
    panel.Update();
    EXPECT_EQ(panel.iconselected, 1);
    platform::pressKey(39);
    panel.Update();
    EXPECT_EQ(panel.iconselected, 0);
}

TEST_F(ChallengePanel, HiddenItReturnsMinusOneAndLeavesTheReturnPending) {
    // Without Reset the panel stays hidden: Update returns -1 and leaves Return's hit unread for
    // whatever handles it next.
    challenge_panel panel;
    platform::pressKey(kReturn);
    EXPECT_EQ(panel.Update(), -1);
    EXPECT_EQ(platform::keyHit(kReturn), 1);
}

TEST_F(ChallengePanel, AVariantOutsideTheTableTitlesWithoutALetterAndReadsNothingOutsideIt) {
    challenge_panel panel;
    // Sublevel 7 has no letter, so the header shows the level number alone; for a level and
    // sublevel outside the table, challengeRecordLine gives "0".
    panel.Reset(3, 7);
    EXPECT_EQ(panel.headerstring, "Challenge 4");
    EXPECT_FALSE(panel.unlocked());
    panel.draw();
    EXPECT_EQ(challengeRecordLine(20, -1), "0");
}

}  // namespace
