// The exit phase of a stage: the border fades and hides, the exits, the exit area and its
// rings appear; the exits' test against the ship; the question marks over unvisited stages.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <vector>

#include "app/level_profiles.h"
#include "engine3d/entity.h"
#include "engine3d/sprite.h"
#include "session/effects/warppoint.h"
#include "stage_templates.h"
#include "stages/borderbase.h"
#include "stages/exit_phase.h"
#include "test_stage.h"

namespace {

using testsupport::TestStage;

class ExitPhase : public ::testing::Test {
protected:
    // buildArena makes createent build the border pieces (ent1, shineent1, bgmesh) that the fade
    // tests read.
    void SetUp() override {
        resetLevelProfiles();
        stage.buildArena = true;
        stage.createent();
    }
    // Free and the profile reset keep a test's exits, entities and profile edits from leaking into
    // the next test.
    void TearDown() override {
        stage.Free();
        resetLevelProfiles();
    }
    // Exit-phase ticks until the border is hidden; how many it took.
    int fadeOut() {
        int ticks = 0;
        // The cap of 100 ends a border that never hides instead of hanging; the usual run takes 20
        // ticks.
        while (stage.bordershidden == 0 && ticks < 100) {
            stage.Update(nullptr, 0, 0, 1);
            ++ticks;
        }
        return ticks;
    }
    testsupport::StageTemplates world;
    TestStage stage;
};

TEST_F(ExitPhase, NothingMovesBeforeTheSessionShowsTheExits) {
    // With 0 as the last argument, 40 updates over varying second arguments leave the border whole
    // and make no exit.
    for (int i = 0; i < 40; ++i) stage.Update(nullptr, i, 0, 0);
    EXPECT_EQ(stage.borderalpha, 1);
    EXPECT_EQ(stage.bordershidden, 0);
    EXPECT_EQ(stage.warp, nullptr);
}

TEST_F(ExitPhase, TheBorderFadesAndItsCopiesComeUpAgainstIt) {
    // Each exit-phase tick takes borderalpha down by 0.05, so two ticks give 0.9. The shine and
    // background copies are expected at 0.8 and 0.5 less that, both already below zero.
    stage.Update(nullptr, 0, 0, 1);
    stage.Update(nullptr, 0, 0, 1);
    EXPECT_FLOAT_EQ(stage.borderalpha, 0.9f);
    EXPECT_FLOAT_EQ(stage.ent1->brush.alpha, 0.9f);
    EXPECT_FLOAT_EQ(stage.shineent1->brush.alpha, 0.8f - 0.9f);
    EXPECT_FLOAT_EQ(stage.bgmesh->brush.alpha, 0.5f - 0.9f);
    EXPECT_EQ(stage.warp, nullptr);
}

TEST_F(ExitPhase, OnTheFirstTickBelowZeroTheBorderHidesAndTheExitsStand) {
    // Exit b open and exit c closed still yield all four exits. Only drawparticles differs: it is
    // on for a (top, 800, 350) and b (left, 550, 600), and off for retry (bottom, 800, 850) and
    // the closed c (right, 1050, 600).
    stage.openexit2 = 1;
    stage.openexit3 = 0;
    const int ticks = fadeOut();
    EXPECT_LT(stage.borderalpha, 0);
    EXPECT_GE(stage.borderalpha + 0.05f, 0) << "hidden on the first tick below zero";
    EXPECT_EQ(ticks, 20);  // twenty 0.05 steps in single precision end just below zero
    for (TMesh* piece : {stage.ent1, stage.shineent1, stage.bgmesh}) EXPECT_EQ(piece->hide, 1);

    struct Expected {
        warppoint* exit;
        float x, y;
        int drawparticles;
    };
    for (const Expected& e : {Expected{stage.warp.get(), 800, 350, 1}, Expected{stage.warp2.get(), 800, 850, 0},
                              Expected{stage.warp3.get(), 550, 600, 1}, Expected{stage.warp4.get(), 1050, 600, 0}}) {
        ASSERT_NE(e.exit, nullptr);
        EXPECT_EQ(e.exit->x, e.x);
        EXPECT_EQ(e.exit->y, e.y);
        EXPECT_EQ(e.exit->drawparticles, e.drawparticles) << e.x << "," << e.y;
        EXPECT_NE(e.exit->bgspr, nullptr) << "createent ran";
    }
    EXPECT_EQ(stage.warp->r, 0);  // shown green
    EXPECT_EQ(stage.warp->g, 255);

    // The exit area is made at scale 80 with alpha 0, so it starts unseen and fades in with
    // exitalpha.
    ASSERT_NE(stage.exitent, nullptr);
    EXPECT_FLOAT_EQ(stage.exitent->sx, 80);
    EXPECT_EQ(stage.exitent->collision_type, 2);
    EXPECT_EQ(stage.exitent->brush.blend, 3);
    EXPECT_EQ(stage.exitent->brush.alpha, 0);
}

TEST_F(ExitPhase, AStagesOwnPiecesChangeOnceWithTheBorderBeforeTheExitsAreMade) {
    std::vector<int> calls;  // the tick of each call
    // Both flags start opposite to the expected outcome, so the two checks below pass only if the
    // callback actually ran.
    bool hiddenThen = false, exitsThen = true;
    for (int tick = 1; tick <= 25; ++tick) {
        stageExitPhase(stage, 1, {{stage.ent1, 0, 1}}, nullptr, [&] {
            calls.push_back(tick);
            hiddenThen = stage.ent1->hide == 1 && stage.bordershidden == 1;
            exitsThen = stage.warp != nullptr;
        });
    }
    // The stage's callback runs once, on tick 20, the hiding tick. By then the border piece is
    // hidden and bordershidden is set, but no exit exists; the exits appear later in that same
    // call.
    EXPECT_EQ(calls, (std::vector<int>{20}));
    EXPECT_TRUE(hiddenThen);
    EXPECT_FALSE(exitsThen);
    EXPECT_NE(stage.warp, nullptr);
}

TEST_F(ExitPhase, AChallengeHasOnlyFinishAndRetry) {
    // In a challenge only finish (warp) and retry (warp2) are made, even with exits b and c open.
    // The next update steps warp's time without touching the two null exits.
    stage.practicemode = 1;
    stage.openexit2 = stage.openexit3 = 1;
    fadeOut();
    EXPECT_NE(stage.warp, nullptr);
    EXPECT_NE(stage.warp2, nullptr);
    EXPECT_EQ(stage.warp3, nullptr);
    EXPECT_EQ(stage.warp4, nullptr);
    stage.Update(nullptr, 0, 0, 1);  // the exits run without the missing two
    EXPECT_EQ(stage.warp->time, 1);
}

TEST_F(ExitPhase, RingsGrowFromTheCentreAndTrailTheExitAreaWithSlotFiveEmpty) {
    fadeOut();
    // Ring sizes climb from the centre outward; slot 5 is left empty. Every ring starts at alpha
    // 0.
    const std::array<float, 8> sizes = {10, 20, 50, 100, 170, 0, 370, 500};
    for (std::size_t i = 0; i < 8; ++i) {
        if (i == 5) {
            EXPECT_EQ(stage.rings[i], nullptr);
            continue;
        }
        ASSERT_NE(stage.rings[i], nullptr) << i;
        EXPECT_FLOAT_EQ(stage.rings[i]->scale_x, sizes[i]);
        EXPECT_FLOAT_EQ(stage.rings[i]->scale_y, sizes[i]);
        EXPECT_EQ(stage.rings[i]->brush.alpha, 0);
        EXPECT_EQ(stage.rings[i]->brush.blend, 3);
        EXPECT_FLOAT_EQ(stage.rings[i]->brush.red, 150.0f / 255);
    }
    // After hiding, exitalpha is still 0 because by default the exits take their first step on the
    // following tick.
    EXPECT_EQ(stage.exitalpha, 0) << "the exits run from the tick after they stand";

    // Four steps of 0.1 bring exitalpha and ringangle to 0.4. The rings lag behind: ring 3 trails
    // by 0.3 and ring 7 by 0.7, so it is still below zero. Ring 2 turns at twice ringangle and
    // ring 3 at minus three times it.
    for (int i = 0; i < 4; ++i) stage.Update(nullptr, 0, 0, 1);
    EXPECT_FLOAT_EQ(stage.exitalpha, 0.4f);
    EXPECT_FLOAT_EQ(stage.exitent->brush.alpha, 0.4f);
    EXPECT_FLOAT_EQ(stage.ringangle, 0.4f);
    EXPECT_FLOAT_EQ(stage.rings[0]->brush.alpha, 0.4f);
    EXPECT_FLOAT_EQ(stage.rings[3]->brush.alpha, 0.1f);
    EXPECT_FLOAT_EQ(stage.rings[7]->brush.alpha, 0.4f - 0.7f);  // the largest ring comes last
    EXPECT_FLOAT_EQ(stage.rings[2]->angle, 2 * 0.4f);
    EXPECT_FLOAT_EQ(stage.rings[3]->angle, -3 * 0.4f);

    // After 24 steps in all, exitalpha stops at 1 while warp's time keeps counting every tick.
    for (int i = 0; i < 20; ++i) stage.Update(nullptr, 0, 0, 1);
    EXPECT_EQ(stage.exitalpha, 1.0f) << "capped";
    EXPECT_EQ(stage.warp->time, 24);
}

// A stage whose rule runs its exits from the tick the border hides: the exits, the exit area and
// the rings take their first step on that very tick, not on the next.
TEST_F(ExitPhase, ExitsRaisedToRunFromTheHidingTickStepOnThatTick) {
    stage.openexit2 = stage.openexit3 = 1;
    // The empty callback runs no stage pieces. kExitsFromHiding is expected to make the exits step
    // on tick 20 itself, giving time 1 and alpha 0.1 there instead of 0.
    auto tick = [&] {
        stageExitPhase(stage, 1, {{stage.ent1, 0, 1}}, nullptr, {}, kExitAreaScaleUsual, kExitsFromHiding);
    };
    for (int i = 0; i < 20; ++i) tick();
    ASSERT_EQ(stage.bordershidden, 1) << "hidden on the 20th tick";
    for (const warppoint* exit : {stage.warp.get(), stage.warp2.get(), stage.warp3.get(), stage.warp4.get()})
        EXPECT_EQ(exit->time, 1);
    EXPECT_FLOAT_EQ(stage.exitalpha, 0.1f);
    EXPECT_FLOAT_EQ(stage.exitent->brush.alpha, 0.1f);
    EXPECT_FLOAT_EQ(stage.ringangle, 0.1f);
    EXPECT_FLOAT_EQ(stage.rings[0]->brush.alpha, 0.1f);
    tick();
    EXPECT_EQ(stage.warp->time, 2);
    EXPECT_FLOAT_EQ(stage.exitalpha, 0.2f);
}

// Free releases the exits, the exit area and the rings, and sets each pointer back to null.
TEST_F(ExitPhase, FreeingTheStageFreesItsExits) {
    fadeOut();
    stage.Free();
    EXPECT_EQ(stage.warp, nullptr);
    EXPECT_EQ(stage.warp4, nullptr);
    EXPECT_EQ(stage.exitent, nullptr);
    EXPECT_EQ(stage.rings[7], nullptr);
}

// The exits' test (the base body: the test stage scripts its own answer), with exits placed
// as the phase places them.
class WarpTest : public ExitPhase {
protected:
    void SetUp() override {
        ExitPhase::SetUp();
        // The fade-out runs first so all four exits stand at their phase positions before any warp
        // test.
        fadeOut();
    }
    // shipAt gives a 10 by 10 box centred on the point.
    static rect shipAt(float x, float y) { return rect::Create(x - 5, y - 5, 10, 10); }
    // The answer on the 121st call, after 120 calls anywhere.
    int afterTheWait(const rect& ship) {
        // 120 calls at (100, 100), away from every exit, use up the wait, so the 121st call gives
        // the real answer.
        for (int i = 0; i < 120; ++i) stage.borderbase::checkwarpcollisions(shipAt(100, 100));
        return stage.borderbase::checkwarpcollisions(ship);
    }
};

TEST_F(WarpTest, TheFirst120CallsAnswerNone) {
    // During the wait even a ship on exit a gets -2. hiddentimer counts each call, so after 121
    // calls it reads 121.
    for (int i = 1; i <= 120; ++i) ASSERT_EQ(stage.borderbase::checkwarpcollisions(shipAt(800, 350)), -2) << "call " << i;
    EXPECT_EQ(stage.borderbase::checkwarpcollisions(shipAt(800, 350)), 0);
    EXPECT_EQ(stage.hiddentimer, 121);
}

TEST_F(WarpTest, EachExitAnswersWhenOpen) {
    struct Case {
        int practicemode, openexit2, openexit3;
        float x, y;
        int result;
    };
    // Answers are 0 for exit a (finish in a challenge), 1 for b, 2 for c, -1 for retry and -2 for
    // none. A closed exit answers -2 even when the ship stands on it.
    const Case cases[] = {
        {0, 1, 1, 800, 350, 0},  {0, 0, 0, 850, 400, 0},  // exit a is always open; box edge touches
        {0, 1, 0, 550, 600, 1},  {0, 0, 1, 550, 600, -2},  // exit b closed
        {0, 1, 1, 1050, 600, 2}, {0, 1, 0, 1050, 600, -2},  // exit c closed
        {0, 1, 1, 800, 850, -2},                            // retry only in a challenge
        {1, 0, 0, 800, 850, -1}, {1, 0, 0, 800, 350, 0},   {1, 0, 0, 600, 600, -2},
    };
    for (const Case& c : cases) {
        // hiddentimer goes back to 0 so that each case waits through its own 120 calls.
        stage.hiddentimer = 0;
        stage.practicemode = c.practicemode;
        stage.openexit2 = c.openexit2;
        stage.openexit3 = c.openexit3;
        EXPECT_EQ(afterTheWait(shipAt(c.x, c.y)), c.result)
            << c.practicemode << " " << c.openexit2 << c.openexit3 << " at " << c.x << "," << c.y;
    }
}

// warp2's drawstuff is set from practicemode on each call, but only once the wait is over. A
// single call during the wait leaves it at 0.
TEST_F(WarpTest, TheRetryExitShowsOnlyInAChallengeOnceTested) {
    EXPECT_EQ(stage.warp2->drawstuff, 0);
    stage.practicemode = 1;
    stage.borderbase::checkwarpcollisions(shipAt(100, 100));
    EXPECT_EQ(stage.warp2->drawstuff, 0) << "not before the wait is over";
    afterTheWait(shipAt(100, 100));
    EXPECT_EQ(stage.warp2->drawstuff, 1);
    stage.practicemode = 0;
    stage.borderbase::checkwarpcollisions(shipAt(100, 100));
    EXPECT_EQ(stage.warp2->drawstuff, 0);
}

// The marks follow the next level's visited flags for exits a, b and c. Level 3 with b visited
// marks a and c, and a fully visited next level marks none. Level index 14 expects no marks even
// with every flag at 0; the profile write is skipped whenever thislevel + 1 is not below
// kProfileLevels.
TEST_F(ExitPhase, QuestionMarksStandOverExitsIntoStagesNeverVisited) {
    struct Case {
        int thislevel;
        std::array<int, 3> visited;  // of the next level's a, b, c
        std::array<bool, 3> marked;  // warp, warp3, warp4
    };
    for (const Case& c : {Case{3, {0, 1, 0}, {true, false, true}}, Case{0, {1, 1, 1}, {false, false, false}},
                          Case{14, {0, 0, 0}, {false, false, false}}}) {
        resetLevelProfiles();
        TestStage s;
        s.buildArena = true;
        s.createent();
        s.thislevel = c.thislevel;
        s.openexit2 = s.openexit3 = 1;
        while (s.bordershidden == 0) s.Update(nullptr, 0, 0, 1);
        // The visited flags are written after the border hides and before updatewarppoints, which
        // reads them when it sets up the marks.
        for (std::size_t v = 0; v < 3 && c.thislevel + 1 < kProfileLevels; ++v)
            levelProfiles[static_cast<std::size_t>(c.thislevel + 1)][v].visited = c.visited[v];
        GlShrapList sparks;
        s.updatewarppoints(sparks);
        s.updatewarppoints(sparks);  // once per stage object
        const std::array<warppoint*, 3> exits = {s.warp.get(), s.warp3.get(), s.warp4.get()};
        for (std::size_t v = 0; v < 3; ++v)
            EXPECT_EQ(exits[v]->exitstartex != nullptr, c.marked[v]) << "level index " << c.thislevel << " exit " << v;
        EXPECT_EQ(s.donesetupexitstars, 1);
        s.Free();
    }
}

// The exit is made by hand so that there is something to mark. With the border still standing,
// updatewarppoints does no setup at all.
TEST_F(ExitPhase, NoQuestionMarksOrSparksWhileTheBorderStands) {
    stage.warp = warppoint::Create(800, 350, 255, 0, 0, 1);
    GlShrapList sparks;
    stage.updatewarppoints(sparks);
    EXPECT_EQ(stage.donesetupexitstars, 0);
    EXPECT_EQ(stage.warp->exitstartex, nullptr);
}

}  // namespace
