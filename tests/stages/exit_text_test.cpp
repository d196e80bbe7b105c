// The texts over the exits: the next level's stage names or "???", the difficulty under each
// exit, the rank letter, and "Finish" / "Retry:" in a challenge; the last level's "Finish " with
// the rank, or "retry" in the challenges of 15a and 15b. Drawn on a 1000 × 750 window with the
// camera where the session passes it.
#include <gtest/gtest.h>

#include <string>

#include "app/level_profiles.h"
#include "panel_fixture.h"
#include "stages/borderbase.h"
#include "stages/stage_table.h"
#include "test_stage.h"

namespace {

constexpr float kExitTextScale = 1.25f;
// The session passes x = (camx - 1200) sx and y = (300 - camy) sy; camera at arena (790, 610).
constexpr float kX = (790 - 1200) * kExitTextScale;
constexpr float kY = (300 - 610) * kExitTextScale;

class ExitText : public testsupport::PanelTest {
protected:
    void SetUp() override {
        PanelTest::SetUp();
        setScreen(1000, 750);
        for (int v = 0; v < 3; ++v) levelProfiles[3][static_cast<std::size_t>(v)].Name = "Four " + std::to_string(v);
    }
    void draw(int level, int sublevel, int rank, int practicemode = 0, int show = 1) {
        recorder.clear();
        platform::setImageFont(fontSmall);
        platform::setScale(kExitTextScale, kExitTextScale);
        stage.drawExitText(kX, kY, level, sublevel, practicemode, show, rank);
    }
    // Checks the text stands centred at the exit column's x offset dx and row k.
    void expectAt(const std::string& text, float dx, float k) const {
        const auto p = textAt(text);
        ASSERT_TRUE(p.has_value()) << "\"" << text << "\" not drawn";
        EXPECT_NEAR(p->x, -kX + dx * kExitTextScale, 0.6f) << text;
        EXPECT_NEAR(p->y, kY + (k + stage.camyoffset) * kExitTextScale, 0.6f) << text;
    }
    testsupport::TestStage stage;
};

TEST_F(ExitText, RankLetters) {
    struct Case {
        int rank;
        int challengeDone;
        const char* letter;
    };
    for (const Case& c : {Case{0, 0, "F"}, Case{1, 0, "E"}, Case{2, 0, "D"}, Case{3, 0, "C"}, Case{4, 0, "B"},
                          Case{5, 0, "A"}, Case{6, 0, "S"}, Case{6, 1, "SSS"}, Case{7, 0, "SSS"}, Case{9, 0, "SSS"},
                          Case{5, 1, "A"}}) {
        levelProfiles[2][1].challenge = c.challengeDone;
        draw(3, 1, c.rank);
        expectAt(c.letter, 0, 800);
        EXPECT_FLOAT_EQ(textRecord(c.letter)->state.scaleX, 2 * kExitTextScale) << c.rank;
    }
}

TEST_F(ExitText, NamesOfVisitedStagesAndQuestionMarksOverTheOthers) {
    levelProfiles[3][0].visited = 1;
    levelProfiles[3][2].visited = 1;
    stage.openexit2 = stage.openexit3 = 1;
    stage.camyoffset = 20;
    draw(3, 0, 4);
    expectAt("Four 0", 0, 430);
    expectAt("normal", 0, 450);
    expectAt("Rank:", 0, 750);
    expectAt("???", -175, 585);  // variant b never visited
    expectAt("hard", -175, 615);
    expectAt("Four 2", 220, 585);
    expectAt("insane", 175, 615);
    EXPECT_EQ(textRecord("Four 1"), nullptr);
    EXPECT_FLOAT_EQ(textRecord("normal")->state.scaleX, 0.8f * kExitTextScale);
    EXPECT_FLOAT_EQ(textRecord("hard")->state.scaleX, 0.8f * kExitTextScale);

    levelProfiles[3][0].visited = 0;
    levelProfiles[3][2].visited = 0;
    draw(3, 0, 4);
    expectAt("???", 0, 430);
    expectAt("??? ", 200, 585);
}

TEST_F(ExitText, ClosedExitsHaveNoColumn) {
    levelProfiles[3][1].visited = 1;
    draw(3, 0, 4);
    EXPECT_EQ(textRecord("hard"), nullptr);
    EXPECT_EQ(textRecord("insane"), nullptr);
    EXPECT_EQ(textRecord("Four 1"), nullptr);
}

TEST_F(ExitText, AfterTheLastLevelEveryStageIsUnknown) {
    for (auto& variants : levelProfiles)
        for (auto& record : variants) record.visited = 1;
    stage.openexit2 = stage.openexit3 = 1;
    draw(15, 2, 6);
    expectAt("???", 0, 430);  // the first of them
    expectAt("??? ", 200, 585);
    int unknown = 0;
    for (const std::string& t : texts()) unknown += t == "???" ? 1 : 0;
    EXPECT_EQ(unknown, 2);  // over exits a and b
    expectAt("S", 0, 800);
}

TEST_F(ExitText, TheTutorialShowsNoRank) {
    draw(16, 0, 6);
    EXPECT_NE(textRecord("Rank:"), nullptr);
    EXPECT_EQ(textRecord("S"), nullptr);
}

TEST_F(ExitText, NothingUntilTheRankIsKnownThenFadingIn) {
    draw(3, 0, 4, 0, 0);
    EXPECT_TRUE(texts().empty());
    EXPECT_EQ(stage.exittextalpha, 0);
    draw(3, 0, 4);
    EXPECT_EQ(textRecord("normal")->state.alpha, 0);
    draw(3, 0, 4);
    EXPECT_FLOAT_EQ(textRecord("normal")->state.alpha, 0.1f);
    EXPECT_FLOAT_EQ(stage.exittextalpha, 0.2f);
}

TEST_F(ExitText, AChallengeOffersFinishAndRetry) {
    stage.openexit2 = 1;
    draw(3, 0, 6, 1, 0);
    expectAt("Finish", 0, 430);
    expectAt("Retry:", 0, 750);
    EXPECT_EQ(textRecord("normal"), nullptr);
    EXPECT_EQ(textRecord("hard"), nullptr);
    EXPECT_EQ(textRecord("S"), nullptr);
    EXPECT_EQ(stage.practicemode, 1);
}

// The last level's exits end the run. In a run all three stages show "Finish " and the rank; in
// the challenge 15a and 15b offer "retry" in place of the rank and become challenges, while the
// final stage keeps "Finish " and the rank.
TEST_F(ExitText, TheLastLevelShowsFinishAndTheRankAndOnly15aAnd15bOfferRetryInTheChallenge) {
    struct Case {
        int sublevel;
        int practicemode;
        bool retry;
    };
    for (const Case& c : {Case{0, 0, false}, Case{1, 0, false}, Case{2, 0, false}, Case{0, 1, true},
                          Case{1, 1, true}, Case{2, 1, false}}) {
        SCOPED_TRACE("15" + std::string(1, static_cast<char>('a' + c.sublevel)) +
                     (c.practicemode == 1 ? " challenge" : " run"));
        levelProfiles[14][static_cast<std::size_t>(c.sublevel)].challenge = 0;
        const std::shared_ptr<borderbase> last = makeStageForCell(14, c.sublevel);
        ASSERT_NE(last, nullptr);
        last->camyoffset = 20;
        recorder.clear();
        platform::setImageFont(fontSmall);
        platform::setScale(kExitTextScale, kExitTextScale);
        last->drawExitText(kX, kY, 15, c.sublevel, c.practicemode, 1, 5);
        const auto at = [](const auto& p, float k, float offset) {
            ASSERT_TRUE(p.has_value());
            EXPECT_NEAR(p->x, -kX, 0.6f);
            EXPECT_NEAR(p->y, kY + (k + offset) * kExitTextScale, 0.6f);
        };
        at(textAt("Finish "), 430, 0);
        if (c.retry) {
            at(textAt("retry"), 750, 0);
            EXPECT_EQ(textRecord("Rank:"), nullptr);
            EXPECT_EQ(textRecord("A"), nullptr);
            EXPECT_EQ(last->practicemode, 1);
        } else {
            at(textAt("Rank:"), 750, 0);
            at(textAt("A"), 800, 20);
            ASSERT_NE(textRecord("A"), nullptr);
            EXPECT_FLOAT_EQ(textRecord("A")->state.scaleX, 2 * kExitTextScale);
            EXPECT_EQ(textRecord("retry"), nullptr);
            EXPECT_EQ(last->practicemode, 0);
        }
    }
}

}  // namespace
