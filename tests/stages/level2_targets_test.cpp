// Stages 2a and 2c in a running session: the combo at the deadline tick decides the wave's end
// (one below exit 2 misses, exactly exit 3 opens both extra exits and the bonus run lasts to
// the stage's own end tick); and their challenge: met with both extra exits, the score gained
// kept as the record, clamped to the record's 32-bit range.
#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <ostream>
#include <string>

#include "app/level_profiles.h"
#include "session/effects/ctext.h"
#include "session/newgame.h"
#include "stages/level2a.h"
#include "stages/level2c.h"
#include "stages/stage_params.h"
#include "headless_session.h"

namespace {

struct StageCase {
    int sublevel;
    const char* name;
    int exit2, exit3;
    int bonusEnd;  // the wave tick the bonus run ends the wave on
};
void PrintTo(const StageCase& c, std::ostream* os) { *os << c.name; }

const StageCase k2a = {0, "level2a", 150, 220, 3001};
const StageCase k2c = {2, "level2c", 250, 350, 3000};

// The session of the stage played to the tick before the deadline, then the deadline tick with
// the combo set (and its timer full, so it does not drain); the wave tick on which the script
// first reported the wave over (0: not within the limit).
struct DeadlineRun {
    std::unique_ptr<testsupport::HeadlessSession> session;
    int endTick = 0;
};

DeadlineRun playThroughTheDeadline(const StageCase& c, int combo) {
    DeadlineRun run;
    run.session = testsupport::HeadlessSession::withRealStages(2, c.sublevel, BLORPTIDE_BUILD_DIR "/res");
    newgame& g = run.session->game();
    EXPECT_STREQ(g.currentStage()->className(), c.name);
    run.session->tickUntilWave();
    // No enemy enters (the ship must live through the wave) and the combo stays 0 until the
    // deadline tick, which judges the combo set for it.
    while (g.gametimer < 2399 && run.session->tick()) {
        run.session->dropSpawnMarkers();
        g.combo = 0;
    }
    g.combo = combo;
    g.combotime = 100000;
    for (int t = 0; t < 800 && g.canexit == 0; ++t) {
        run.session->tick();
        run.session->dropSpawnMarkers();
    }
    if (g.canexit == 1) run.endTick = g.gametimer;
    return run;
}

bool textShown(newgame& g, const std::string& message) {
    for (const auto& text : g.textlist)
        if (text->message == message) return true;
    return false;
}

class Level2Deadline : public ::testing::TestWithParam<StageCase> {};

TEST_P(Level2Deadline, OneBelowExitTwoMissesTheTargetOnTheTickAfterTheDeadline) {
    const StageCase& c = GetParam();
    DeadlineRun run = playThroughTheDeadline(c, c.exit2 - 1);
    newgame& g = run.session->game();
    EXPECT_EQ(run.endTick, 2401);
    EXPECT_EQ(exitsunlocked, 0);
    EXPECT_TRUE(textShown(g, "- TARGET MISSED :( -"));
}

TEST_P(Level2Deadline, ExactlyExitThreeOpensBothExitsAndTheBonusRunEndsOnTheStagesTick) {
    const StageCase& c = GetParam();
    DeadlineRun run = playThroughTheDeadline(c, c.exit3);
    EXPECT_EQ(exitsunlocked, 2);
    EXPECT_EQ(run.endTick, c.bonusEnd);
    EXPECT_FALSE(textShown(run.session->game(), "- TARGET MISSED :( -"));
}

TEST_P(Level2Deadline, ExactlyExitTwoOpensExitTwoOnly) {
    const StageCase& c = GetParam();
    DeadlineRun run = playThroughTheDeadline(c, c.exit2);
    EXPECT_EQ(exitsunlocked, 1);
    EXPECT_EQ(run.endTick, c.bonusEnd);
}

INSTANTIATE_TEST_SUITE_P(Stages, Level2Deadline, ::testing::Values(k2a, k2c),
                         [](const ::testing::TestParamInfo<StageCase>& info) {
                             return std::string(info.param.name);
                         });

// getchallenge: the record keeps the best score gained; the result is both extra exits.
TEST(Level2Challenge, TheScoreRecordKeepsTheBestClampedAndTheGoalIsBothExits) {
    struct Case {
        int best;
        std::int64_t gained;
        int stored, newRecord;
    };
    const Case cases[] = {
        {1000, 1500, 1500, 1},                          // better
        {1500, 1500, 1500, 0},                          // equal
        {1500, 900, 1500, 0},                           // worse
        {1000, 3'000'000'000LL, INT_MAX, 1},            // beyond 32 bits: clamped, not wrapped
        {INT_MAX, 5'000'000'000LL, INT_MAX, 0},         // clamped equal to the best: no record
        {-5, 0, 0, 1},
    };
    const int savedA = levelProfiles[1][0].misc, savedC = levelProfiles[1][2].misc;
    for (const int sublevel : {0, 2}) {
        for (const Case& c : cases) {
            for (const int unlocked : {0, 1, 2}) {
                levelProfiles[1][static_cast<std::size_t>(sublevel)].misc = c.best;
                exitsunlocked = unlocked;
                std::unique_ptr<borderbase> stage;
                if (sublevel == 0) {
                    stage = std::make_unique<level2a>();
                } else {
                    stage = std::make_unique<level2c>();
                }
                const std::string where = std::string(stage->className()) + " best " + std::to_string(c.best) +
                                          " gained " + std::to_string(c.gained) + " exits " + std::to_string(unlocked);
                EXPECT_EQ(stage->getchallenge(2, c.gained, 999, 50, 0), unlocked == 2 ? 1 : 0) << where;
                EXPECT_EQ(levelProfiles[1][static_cast<std::size_t>(sublevel)].misc, c.stored) << where;
                EXPECT_EQ(stage->gotnewchallengescore, c.newRecord) << where;
            }
        }
    }
    // Each keeps its own record: 2a's is level 2 variant a, 2c's variant c.
    levelProfiles[1][0].misc = 0;
    levelProfiles[1][2].misc = 0;
    level2a a;
    a.getchallenge(0, 77, 0, 0, 0);
    EXPECT_EQ(levelProfiles[1][0].misc, 77);
    EXPECT_EQ(levelProfiles[1][2].misc, 0);
    levelProfiles[1][0].misc = savedA;
    levelProfiles[1][2].misc = savedC;
    exitsunlocked = 0;
}

}  // namespace
