// level11a: the ring's shape, breathing and turn, the ring as a trap until the border hides,
// the rock schedule's edges, the exit judgement, the endless challenge's phases, its completion
// and HUD, the reset of a respawn, and setting up and freeing.
#include "stages/level11a.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "app/level_profiles.h"
#include "app/settings.h"
#include "app/startup_state.h"
#include "app/template_meshes.h"
#include "enemies/drifting_rocks.h"
#include "engine3d/commands.h"
#include "engine3d/entity.h"
#include "platform/random.h"
#include "session/effects/ctext.h"
#include "session/player.h"
#include "stages/stage_params.h"
#include "template_models.h"
#include "wave_probe.h"
#include "stage_set_up_and_free.h"
#include "exit_judgement.h"

namespace {

// Each test starts with default stage parameters, RNG seed 7, empty records and the stage's
// entities already created. TearDown frees the stage before resetting, so nothing carries over
// between tests.
class Level11a : public ::testing::Test {
protected:
    void SetUp() override {
        resetStageParams();
        backgrounds = 1;
        platform::seedRnd(7);
        clearRecords();
        // The entities are created here because the ring radii, the edges and the backdrop rocks
        // that the tests read only exist after createent.
        stage.createent();
    }
    void TearDown() override {
        stage.Free();
        resetStageParams();
        clearRecords();
    }
    static void clearRecords() {
        for (auto& row : levelProfiles)
            for (levelprofiledata& r : row) r = levelprofiledata{};
        achievementFlags.fill(0);
        runAchievementFlags.fill(0);
    }
    // Counts the rocks (asteroid11a) and vortices one call adds.
    std::pair<int, int> spawnsAt(testsupport::WaveProbe& w, int t, int combo = 0) {
        // The count is taken as a difference before and after the call, so enemies left from
        // earlier calls are not counted as new spawns.
        const auto before = countOf(w);
        w.call(t, combo);
        const auto after = countOf(w);
        return {after.first - before.first, after.second - before.second};
    }
    static std::pair<int, int> countOf(testsupport::WaveProbe& w) {
        int rocks = 0, vortices = 0;
        for (const auto& e : w.enemies) {
            // An enemy is counted as a rock, as a vortex, or not at all. Any other enemy type is
            // ignored.
            if (dynamic_cast<asteroid11a*>(e.get()) != nullptr) ++rocks;
            if (dynamic_cast<vortexasteroid*>(e.get()) != nullptr) ++vortices;
        }
        return {rocks, vortices};
    }
    // The templates are declared before the stage, so members are built in that order and the
    // models exist before the stage and its enemies are built from them.
    testsupport::TemplateModels templates{&bordermeshes[9], &bordermeshes[2], &newg1mesh, &asteroid1mesh, &caulimesh,
                                          &mesh15bspikey};
    level11a stage;
    // The probe is declared after the stage and is bound to it, so it is built once the stage
    // exists.
    testsupport::WaveProbe wave{stage};
};

TEST_F(Level11a, EveryCallStoresTheParametersButNotTheEnemyFactor) {
    // The enemy factor is set to a value the stage would not choose. This shows that the parameter
    // call leaves levelEnemyFactor alone.
    levelEnemyFactor = 1.75f;
    // Call t = -1 only stores the parameters and returns 0; it does not end the wave.
    EXPECT_EQ(wave.call(-1), 0);
    EXPECT_EQ(leveltitle, "Rockin'!");
    EXPECT_EQ(exit2combo, 1200);
    EXPECT_EQ(exit3combo, 1400);
    EXPECT_EQ(bonusendtime, 3000);
    EXPECT_EQ(stage.medaltarget, 2800);
    EXPECT_FLOAT_EQ(levelEnemyFactor, 1.75f);
    EXPECT_EQ(stage.bonusrate, 120);
    EXPECT_FLOAT_EQ(stage.camstartrad, 500);
}

TEST_F(Level11a, TheRingBreathesBetween210And290AndTurnsHalfADegreeATick) {
    // Right after createent every radius already lies within 230..270.
    for (const float r : stage.linerad) {
        EXPECT_GE(r, 230 - 1e-3f);
        EXPECT_LE(r, 270 + 1e-3f);
    }
    float low = 1000, high = 0;
    for (int t = 0; t < 240; ++t) {
        // Each Update receives the tick t, and its last argument is 0, which means not the exit
        // phase.
        stage.Update(nullptr, t, 0, 0);
        for (const float r : stage.linerad) {
            low = std::min(low, r);
            high = std::max(high, r);
        }
    }
    // 240 ticks × 0.5 degrees per tick = 120 degrees of turn.
    EXPECT_FLOAT_EQ(stage.lineang, 120);
    // Across the 240 ticks the radii swing from 210 to 290 and back, within 0.05.
    EXPECT_NEAR(low, 210, 0.05f);
    EXPECT_NEAR(high, 290, 0.05f);
    // Corner k at lineang + 10k; the last edge closes the ring.
    const auto edges = stage.ringEdges();
    // Corner 0 sits at angle 120, so its x is 800 + r × sin 120°, which is about 800 + 0.866 × r.
    EXPECT_NEAR(edges[0].x1, 800 + stage.linerad[0] * std::sin(120 * 3.14159265f / 180), 0.01f);
    // There are 36 edges 10 degrees apart, 36 × 10 = 360. So edge 35 ends exactly where edge 0
    // begins.
    EXPECT_FLOAT_EQ(edges[35].x2, edges[0].x1);
    EXPECT_FLOAT_EQ(edges[35].y2, edges[0].y1);
}

TEST_F(Level11a, TheRingKillsWithinThreeUntilTheBorderHides) {
    player p1;
    const auto edges = stage.ringEdges();
    // The midpoint of edge 4 lies on the ring, so a ship there touches it.
    const float mx = (edges[4].x1 + edges[4].x2) / 2, my = (edges[4].y1 + edges[4].y2) / 2;
    p1.x = mx;
    p1.y = my;
    EXPECT_EQ(stage.checktrapcollisions(p1), 1);
    p1.x = 800;
    p1.y = -600;
    EXPECT_EQ(stage.checktrapcollisions(p1), 0) << "the start point inside the ring is safe";
    p1.x = mx;
    p1.y = my;
    // With the border hidden, the same point on the ring no longer kills.
    stage.bordershidden = 1;
    EXPECT_EQ(stage.checktrapcollisions(p1), 0);
    // In the exit phase the ring stands still.
    stage.bordershidden = 0;
    const float ang = stage.lineang;
    // The last argument 1 marks the exit phase, in which lineang must not change.
    stage.Update(nullptr, 2500, 0, 1);
    EXPECT_FLOAT_EQ(stage.lineang, ang);
}

TEST_F(Level11a, NoRockAt600Or1200AndNoRuleOfTheLastThirdAt1200Or2400) {
    // Rocks come on multiples of 8: 592 and 608 each add one, but 600 and 1200 are skipped, and 17
    // is off the schedule.
    EXPECT_EQ(spawnsAt(wave, 592), std::make_pair(1, 0));
    EXPECT_EQ(spawnsAt(wave, 600), std::make_pair(0, 0));
    EXPECT_EQ(spawnsAt(wave, 608), std::make_pair(1, 0));
    EXPECT_EQ(spawnsAt(wave, 1200), std::make_pair(0, 0));
    // At 1230 the last third adds a vortex as well as a rock. At 2400 both rules are off.
    EXPECT_EQ(spawnsAt(wave, 1230), std::make_pair(1, 1));
    EXPECT_EQ(spawnsAt(wave, 2400), std::make_pair(0, 0));
    EXPECT_EQ(spawnsAt(wave, 17), std::make_pair(0, 0));
}

TEST_F(Level11a, RockASpawnsOnItsLineAndVorticesDoNotCollide) {
    // Rock A must land within 1 of x = 300 and within 250 of y = 600, that is on the vertical line
    // given by the camera timer.
    stage.camtimer = 900;  // theta = -90: the line's centre at (300, 600), the line vertical
    testsupport::WaveProbe w{stage};
    w.call(16);
    const auto rock = std::dynamic_pointer_cast<asteroid11a>(w.enemies.first());
    ASSERT_NE(rock, nullptr);
    EXPECT_NEAR(rock->x, 300, 1.01f);
    EXPECT_LE(std::abs(rock->y - 600), 250.5f);
    // The vortices spawned at 1230 must all have collision off (docoll 0).
    w.call(1230);
    for (const auto& e : w.enemies)
        if (auto* v = dynamic_cast<vortexasteroid*>(e.get())) {
            EXPECT_EQ(v->docoll, 0);
        }
}

TEST_F(Level11a, TheBonusBringsRockBEvery16TicksUntil3000AndTheWaveEndsThen) {
    // With the exits unlocked the bonus runs: 2992 brings a rock B, 3008 lies past the end and
    // brings none.
    exitsunlocked = 1;
    EXPECT_EQ(spawnsAt(wave, 2992), std::make_pair(1, 0));
    EXPECT_EQ(spawnsAt(wave, 3008).first, 0);
    EXPECT_EQ(wave.call(2999), 0);
    // Call 2999 still returns 0; call 3000 returns 1 and ends the wave.
    EXPECT_EQ(wave.call(3000), 1);
}

// The shared judgement helper checks the exits at 2400 against combos of 1200 and 1400.
TEST_F(Level11a, TheJudgementAt2400) { testsupport::expectExitJudgement<level11a>({.exit2 = 1200, .exit3 = 1400}); }

class Level11aChallenge : public Level11a {
protected:
    void SetUp() override {
        Level11a::SetUp();
        // practicemode 1 makes every test in this group run the endless challenge.
        stage.practicemode = 1;
    }
    // Runs the challenge calls from..to (wave ticks) and drops what they spawned.
    void run(int from, int to) {
        for (int t = from; t <= to; ++t) {
            wave.call(t);
            // Each enemy is freed before the list is cleared, so its entity is released and
            // thousands of calls do not pile up enemies.
            for (const auto& e : wave.enemies) e->Free();
            wave.enemies.clear();
        }
    }
    std::string hudLine1() {
        TextList texts;
        // newaddtext writes hudextraline1 as it runs, and the line is read back from the stage
        // once the call is done.
        stage.newaddtext(texts, 1, 0, 60, 0, 0, 11, 0, 3, 1, 0, 0);
        return stage.hudextraline1;
    }
};

TEST_F(Level11aChallenge, TheFifthRuleDoublesTheFirstWindowsAndLevel2AddsVortices) {
    // In the challenge, tick 16 brings rock A and also rock B, where the normal wave brings one
    // rock.
    EXPECT_EQ(spawnsAt(wave, 16), std::make_pair(2, 0)) << "rock A and rock B";
    EXPECT_EQ(spawnsAt(wave, 608), std::make_pair(2, 0)) << "two rock B";
    stage.practicelevel = 2;
    stage.practicephasetimer = 0;
    // At practice level 2, with the phase timer at 0, tick 1260 (a multiple of 60) adds two
    // vortices besides the rock.
    EXPECT_EQ(spawnsAt(wave, 1260), std::make_pair(1, 2)) << "two vortices on a multiple of 60";
    // The challenge's wave call never returns 1, even at 20000.
    EXPECT_EQ(wave.call(20000), 0) << "the challenge never ends its wave";
}

TEST_F(Level11aChallenge, After12000CallsTheHudReadsWave5AndTheRecordIsMarkedOnce) {
    EXPECT_EQ(hudLine1(), "wave: 1");
    // A record of 4321 is planted so the HUD's second line has a value to show.
    levelProfiles[10][0].misc = 4321;
    // After 2999 calls the challenge is still at level 0, which the HUD shows as wave 1.
    run(1, 2999);
    EXPECT_EQ(stage.practicelevel, 0);
    // Call 3000 steps up to level 1: the phase start becomes 3000 and the phase timer restarts at
    // 0.
    run(3000, 3000);
    EXPECT_EQ(stage.practicelevel, 1);
    EXPECT_EQ(stage.practicephase, 3000);
    EXPECT_EQ(stage.practicephasetimer, 0);
    EXPECT_EQ(hudLine1(), "wave: 2");
    // Levels change every 3000 calls, so after call 11999 the level is 3 and the record is not yet
    // marked.
    run(3001, 11999);
    EXPECT_EQ(stage.practicelevel, 3);
    EXPECT_EQ(levelProfiles[10][0].challenge, 0);
    // Call 12000 reaches level 4 (4 × 3000) and marks the record completed with rank 7.
    run(12000, 12000);
    EXPECT_EQ(stage.practicelevel, 4);
    EXPECT_EQ(levelProfiles[10][0].challenge, 1);
    EXPECT_EQ(levelProfiles[10][0].rank, 7);

    // "Challenge Complete!" is shown once, however many calls follow.
    TextList texts;
    // The HUD shows the level plus one (wave 5) and the stored record (high: 4321).
    stage.newaddtext(texts, 1, 0, 60, 0, 0, 11, 0, 3, 1, 0, 0);
    EXPECT_EQ(stage.hudextraline1, "wave: 5");
    EXPECT_EQ(stage.hudextraline2, "high: 4321");
    run(12001, 12010);
    stage.newaddtext(texts, 1, 0, 60, 0, 0, 11, 0, 3, 1, 0, 0);
    // Two newaddtext calls with ten ticks between them add only one text: "Challenge Complete!",
    // lasting 6.
    ASSERT_EQ(texts.count(), 1u);
    EXPECT_EQ(texts.first()->message, "Challenge Complete!");
    EXPECT_FLOAT_EQ(texts.first()->life, 6);

    // A respawn starts again at wave 1 with the message free.
    stage.practicereset(wave.enemies);
    // After practicereset the HUD is back at wave 1 and donemessage is 0, so the completion
    // message can be shown again.
    EXPECT_EQ(hudLine1(), "wave: 1");
    EXPECT_EQ(stage.donemessage, 0);
    stage.resetproperties();
}

TEST_F(Level11a, OutsideTheChallengeTheExtraHudLinesAreEmpty) {
    TextList texts;
    // A leftover value is planted to show that outside the challenge newaddtext empties both extra
    // lines.
    stage.hudextraline1 = "x";
    stage.newaddtext(texts, 1, 0, 60, 0, 0, 11, 0, 3, 1, 0, 0);
    EXPECT_EQ(stage.hudextraline1, "");
    EXPECT_EQ(stage.hudextraline2, "");
}

TEST_F(Level11a, BulletsLiveInsideTheCircleOf750AndPodsAreChainOrChaser) {
    // Bullets stay alive inside a radius of 750 around (800, -600): at 749 the answer is 1, at
    // exactly 750 it is 0.
    EXPECT_EQ(stage.checkbordercollisions(800 + 749, -600), 1);
    EXPECT_EQ(stage.checkbordercollisions(800 + 750, -600), 0);
    // Fifty draws with the seeded RNG may only give pod kinds 2 or 3.
    for (int i = 0; i < 50; ++i) {
        const int kind = stage.getbonus();
        EXPECT_TRUE(kind == 2 || kind == 3) << kind;
    }
}

// The backdrop rocks stand still at full alpha: nothing fades them in, so they are drawn at 1
// from the start and stay so while the backdrop turns them.
TEST_F(Level11a, TheBackdropRocksAreDrawnAtFullAlpha) {
    // createent builds 50 backdrop rocks, and each one must read alpha 1 before and after each of
    // three backdrop updates.
    ASSERT_EQ(stage.rocks.size(), 50u);
    for (int tick = 0; tick < 3; ++tick) {
        for (std::size_t i = 0; i < stage.rocks.size(); ++i)
            ASSERT_FLOAT_EQ(stage.rocks.field.objects[i]->brush.alpha, 1) << "tick " << tick << ", rock " << i;
        stage.backgrounds(0, 0, 0);
    }
}

TEST(Level11aScene, SettingUpAndFreeingLeavesTheEntityCountWhereItWas) {
    testsupport::TemplateModels templates{&bordermeshes[9], &bordermeshes[2], &newg1mesh};
    testsupport::expectSetUpAndFreeKeepTheEntityCount<level11a>(
        [](int, int setting) -> std::size_t {
            // Worked: with the backgrounds setting off, 2 entities; with it on, 2 + 3 + 50 + 50 =
            // 105. Freeing must remove exactly these.
            return 2 + (setting == 1 ? 3 + 50 + 50 : 0);
        });
}

}  // namespace
