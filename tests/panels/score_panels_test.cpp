// The local scores panel, the trophies and the challenge scores: what they draw (a DrawRecorder)
// and how they move between their items and pages.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "app/level_profiles.h"
#include "app/settings.h"
#include "app/startup_state.h"
#include "panel_fixture.h"
#include "panels/challenge_scores_panel.h"
#include "panels/scores_panel.h"
#include "panels/trophy_panel.h"
#include "platform/keyboard.h"
#include "test_keys.h"

namespace {

using namespace testkeys;

// Fixture helpers that read the shared recorder: `count` tallies exact matches among the drawn
// texts, and `settle` runs 120 updates before clearing the recorder, so checks after it see only
// the records of the one final draw.
class ScorePanels : public testsupport::PanelTest {
protected:
    int count(const std::string& text) const {
        const auto all = texts();
        return static_cast<int>(std::count(all.begin(), all.end(), text));
    }
    template <typename Panel>
    void settle(Panel& p) {
        for (int i = 0; i < 120; ++i) p.Update();
        recorder.clear();
        p.draw();
    }
};

TEST_F(ScorePanels, PlayTimeReadsHoursMinutesAndSecondsInTwoDigits) {
    EXPECT_EQ(playTimeText(2, 15, 7), "02:15:07");
    EXPECT_EQ(playTimeText(12, 5, 30), "12:05:30");
    EXPECT_EQ(playTimeText(0, 0, 0), "00:00:00");
}

TEST_F(ScorePanels, AverageRankIsTheSumOfRanksOverTheStages) {
    struct Case {
        int total;  // spread over the stages
        std::string letter;
    };
    // The 43 in these totals is the number of rank slots filled below, so each total is an average
    // per slot times 43. For example, 43 reads E while 42 still reads F, and 0 reads the lowercase
    // "f" of no rank.
    for (const Case& c : {Case{0, "f"}, Case{1, "F"}, Case{42, "F"}, Case{43, "E"}, Case{3 * 43 + 5, "C"},
                          Case{6 * 43, "S"}, Case{7 * 43, "SSS"}}) {
        resetLevelProfiles();
        int left = c.total;
        // Stage 0 has one variant and stages 1 to 14 have three, which makes 1 + 14 × 3 = 43
        // slots. Each slot takes at most 7, so a total of 3 * 43 + 5 = 134 fills 19 slots with 7
        // and one with 1.
        for (int l = 0; l < 15 && left > 0; ++l)
            for (int v = 0; v < (l == 0 ? 1 : 3) && left > 0; ++v) {
                const int r = std::min(left, 7);
                levelProfiles[l][v].rank = r;
                left -= r;
            }
        EXPECT_EQ(averageRankLetter(), c.letter) << c.total;
    }
    resetLevelProfiles();
    levelProfiles[14][2].rank = 5;
    levelProfiles[14][1].rank = -5;  // a total of 0 is no rank at all
    EXPECT_EQ(averageRankLetter(), "f");
}

TEST_F(ScorePanels, TheStatisticsAndExpertRowsAsDrawn) {
    hours = 2;
    minutes = 15;
    seconds = 7;
    levelProfiles[0][0].visited = 1;
    levelProfiles[3][1].visited = 1;
    levelProfiles[3][1].challenge = 1;
    for (int show : {0, 1}) {
        SCOPED_TRACE(show);
        ScoresPanel panel;
        panel.Reset(1234, 567, 8, 4321, 765, show);
        settle(panel);
        expectTextAt("Scores", 660, 50);
        expectTextAt("your stats!", 600, 90);
        EXPECT_TRUE(textAt("02:15:07"));
        EXPECT_TRUE(textAt("1234"));
        EXPECT_TRUE(textAt("f")) << "nothing ranked";
        // These come from the two visited slots and the one challenge slot set above, each out of
        // the 43.
        EXPECT_TRUE(textAt("2/43"));
        EXPECT_TRUE(textAt("1/43"));
        EXPECT_EQ(count("?????"), show == 1 ? 0 : 4) << "labels and values of both expert rows";
        EXPECT_EQ(textAt("4321").has_value(), show == 1);
        EXPECT_EQ(textAt("expert average:").has_value(), show == 1);
        // The auto-submit switch reads whichever state the global setting holds, so either word
        // passes.
        EXPECT_TRUE(textAt("OFF").has_value() || textAt("ON").has_value());
        expectTextAt("back", 600, 550);
        expectTextAt("Challenge Scores", 600, 350);
        expectTextAt("Online Profile", 600, 420);
    }
}

TEST_F(ScorePanels, UpAndDownWrapOverTheFourItemsAndAConfirmationReturnsTheItem) {
    ScoresPanel panel;
    panel.Reset(0, 0, 0, 0, 0, 0);
    const int autosubBefore = autosub;
    // Down lowers the item and Up raises it, both wrapping over 0..3: down from back (0) gives 3,
    // and up from 3 gives 0.
    tap(kDown);
    panel.Update();
    EXPECT_EQ(panel.iconselected, 3) << "Down from back wraps to Challenge Scores";
    tap(kUp);
    panel.Update();
    EXPECT_EQ(panel.iconselected, 0) << "Up from Challenge Scores wraps to back";
    tap(kLeft);
    panel.Update();
    EXPECT_EQ(autosub, autosubBefore) << "Left away from the switch changes nothing";
    // Up from back selects item 1, the switch. Return then reports 1 without toggling autosub.
    tap(kUp);
    panel.Update();
    tap(kReturn);
    EXPECT_EQ(panel.Update(), 1);
    EXPECT_EQ(autosub, autosubBefore) << "a confirmation on the switch changes nothing";
}

TEST_F(ScorePanels, TheTrophyGridMovesAsRowsOfFourAboveTheBackButton) {
    TrophyPAnel panel;
    panel.Reset();
    EXPECT_EQ(panel.iconselected, 12);
    EXPECT_EQ(panel.headerstring, "Achievements");
    struct Step {
        int from, key, to;
    };
    // Items 0..11 form three rows of four, with back at 12. Up from back enters the last row at
    // 10, Up in the top row stays put, Down from the last row goes to back, and Left and Right
    // stop at 0 and 12.
    const Step steps[] = {
        {12, kUp, 10}, {10, kUp, 6},    {6, kUp, 2},     {2, kUp, 2},     {2, kDown, 6},   {9, kDown, 12},
        {12, kDown, 12}, {4, kLeft, 3}, {0, kLeft, 0},   {11, kRight, 12}, {12, kRight, 12}, {3, kRight, 4},
    };
    for (const Step& s : steps) {
        panel.iconselected = s.from;
        tap(s.key);
        // Update returns -1 while the keys only move the selection.
        EXPECT_EQ(panel.Update(), -1);
        EXPECT_EQ(panel.iconselected, s.to) << s.from << " key " << s.key;
    }
    for (int selected : {12, 5}) {
        panel.iconselected = selected;
        tap(kReturn);
        EXPECT_EQ(panel.Update(), 13) << "any confirmation closes it";
    }
}

TEST_F(ScorePanels, TheTrophyPanelShowsTheHelpLinesOrTheSelectedAchievement) {
    TrophyPAnel panel;
    panel.Reset();
    settle(panel);
    expectTextAt("use arrows to select icons", 600, 400);
    expectTextAt("press return to exit", 600, 440);
    expectTextAt("back", 600, 500);
    expectTextAt("Achievements", 640, 90);
}

TEST_F(ScorePanels, ChallengeRecordsOnTwoPages) {
    // misc holds seconds and misc2 the two-digit remainder, so 1 and 5 read "1:05", and 1000 and 0
    // read "1000:00".
    levelProfiles[2][1].misc = 1;  // 3b: 1 s and 5 ticks
    levelProfiles[2][1].misc2 = 5;
    levelProfiles[14][2].misc = 1000;  // 15c never completed
    levelProfiles[14][2].misc2 = 0;
    levelProfiles[1][1].misc = 1000;  // 2b, not timed
    levelProfiles[9][2].misc = 12;
    const auto page1 = challengeScoreRows(1);
    const auto page2 = challengeScoreRows(2);
    // The 43 slots split into 22 rows on page 1 and 21 on page 2. Index 5 of page 2 is slot 27,
    // which is 10c.
    ASSERT_EQ(page1.size(), 22u);
    ASSERT_EQ(page2.size(), 21u);
    EXPECT_EQ(page1[0].stage, "1a");
    EXPECT_EQ(page1[2].stage, "2b");
    EXPECT_EQ(page1[2].record, "1000");
    EXPECT_EQ(page1[5].stage, "3b");
    EXPECT_EQ(page1[5].type, "best time");
    EXPECT_EQ(page1[5].record, "1:05");
    EXPECT_EQ(page2.back().stage, "15c");
    EXPECT_EQ(page2.back().record, "1000:00");
    EXPECT_EQ(page2[5].stage, "10c");
    EXPECT_EQ(page2[5].type, "bananas");
    EXPECT_EQ(page2[5].record, "12");
}

TEST_F(ScorePanels, ChallengeScorePagesTurnAndTheLastPageShowsOnReopening) {
    levelProfiles[14][2].misc = 1000;
    levelProfiles[14][2].misc2 = 0;
    challengescorespanel panel;
    panel.Reset();
    settle(panel);
    EXPECT_TRUE(textAt("1a"));
    EXPECT_FALSE(textAt("15c"));
    EXPECT_TRUE(textAt("Page 1/2"));
    tap(kLeft);
    panel.Update();
    // Pages clamp at 1 rather than wrapping.
    EXPECT_EQ(panel.currentpage, 1) << "Left on page 1 keeps the page";
    tap(kRight);
    panel.Update();
    EXPECT_EQ(panel.currentpage, 2);
    tap(kReturn);
    EXPECT_EQ(panel.Update(), 0);
    panel.hide();
    // Reset after hide keeps currentpage at 2, so the reopened panel still shows the second page.
    panel.Reset();
    settle(panel);
    EXPECT_TRUE(textAt("Page 2/2"));
    EXPECT_TRUE(textAt("15c"));
    EXPECT_TRUE(textAt("1000:00"));
}

}  // namespace
