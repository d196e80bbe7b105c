// level14b: P drawn on every call, the arms (one turning at a time, fans from their tips after
// 1200), the spinners' alternating turn, the core worn by shots and the close-range attack, the
// second phase's rings after 120 phase ticks, the deadline forcing a standing core out without
// judging the exits, the challenge's ring, cauliflowers draining the core and the record,
// and setting up and freeing.
#include "stages/level14b.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "app/level_profiles.h"
#include "app/settings.h"
#include "app/template_meshes.h"
#include "enemies/drifting_rocks.h"
#include "enemies/enemybase.h"
#include "enemies/enemybullet.h"
#include "enemies/level14_gunners.h"
#include "engine3d/commands.h"
#include "engine3d/entity.h"
#include "platform/random.h"
#include "session/player.h"
#include "session/shots/bullet.h"
#include "stages/stage_params.h"
#include "template_models.h"
#include "wave_probe.h"
#include "exit_judgement.h"
#include "stage_set_up_and_free.h"

namespace {

// Unlike the other stages, SetUp does not build the entities. Each test calls build with its
// practice mode first, because the challenge builds a different set (see the entity count at the
// end). The challenge record in levelProfiles[13][1].misc is saved and restored.
class Level14b : public ::testing::Test {
protected:
    void SetUp() override {
        resetStageParams();
        backgrounds = 1;
        platform::seedRnd(14);
        savedRecord = levelProfiles[13][1].misc;
    }
    void TearDown() override {
        stage.Free();
        resetStageParams();
        levelProfiles[13][1].misc = savedRecord;
    }
    void build(int practicemode) {
        stage.practicemode = practicemode;
        stage.createent();
    }
    // This counts only what one call adds. It takes the difference in enemy count, which assumes
    // the call removes nothing.
    std::size_t bulletsAt(int t, int combo = 0) {
        const auto before = wave.enemies.count();
        wave.call(t, combo);
        return wave.enemies.count() - before;
    }

    testsupport::TemplateModels templates{&bordermeshes[9], &bordermeshes[2], &mesh14bcenter, &mesh14barm,
                                          &vortexmesh};
    level14b stage;
    testsupport::WaveProbe wave{stage};
    int savedRecord = 0;
};

TEST_F(Level14b, EveryCallDrawsTheSpawnPointTheSetUpCallToo) {
    build(0);
    // The seed is fixed before the set-up call. Reseeding and drawing Rand(0, 3) repeats the draw
    // that picked spawnPoint, which must be that entry of the four points: 330 above, below and
    // left of (800, 600), and 320 right of it.
    platform::seedRnd(3);
    EXPECT_EQ(wave.call(-1, 0, 0), 0);
    EXPECT_EQ(leveltitle, "Evil Core!");
    EXPECT_EQ(exit2combo, 800);
    EXPECT_EQ(exit3combo, 1000);
    const auto p = stage.spawnPoint;
    platform::seedRnd(3);
    const int draw = platform::Rand(0, 3);
    const std::array<std::array<float, 2>, 4> points = {{{800, 270}, {800, 930}, {470, 600}, {1120, 600}}};
    EXPECT_EQ(p, points[static_cast<std::size_t>(draw)]);
    EXPECT_FLOAT_EQ(stage.camzoom2d, 0.002f);
    EXPECT_FLOAT_EQ(stage.p1starty, -1010);
    EXPECT_FLOAT_EQ(stage.camyoffset, 200);
}

TEST_F(Level14b, OneArmTurnsAtATimeAndTheArmsFireFansAfter1200) {
    build(0);
    // Arm 1's roll is saved before any update, so it can be shown not to move.
    const float second = stage.armroll[1];
    // Over 179 updates only arm 0 turns, 0.25 each time. It goes from 235 down to 235 − 44.75 =
    // 190.25.
    for (int t = 0; t < 179; ++t) stage.Update(nullptr, t, 0, 0);
    EXPECT_FLOAT_EQ(stage.armroll[0], 235 - 0.25f * 179);
    EXPECT_FLOAT_EQ(stage.armroll[1], second);
    // The 180th update hands the turn to arm 1, which moves its first 0.25 in that same update.
    stage.Update(nullptr, 0, 0, 0);
    EXPECT_EQ(stage.armindex, 1);
    EXPECT_FLOAT_EQ(stage.armroll[1], second - 0.25f);
    // Tick 1200 fires nothing, 1220 fires a fan of 21, and 1221 fires nothing again.
    EXPECT_EQ(bulletsAt(1200), 0u);
    EXPECT_EQ(bulletsAt(1220), 21u);
    auto first = std::dynamic_pointer_cast<enemybullet>(wave.enemies.first());
    // The first bullet heads along the negated roll of arm 0 and starts 230 from the core centre
    // along that angle.
    const float a = -stage.armroll[0];
    EXPECT_FLOAT_EQ(first->Angle, a);
    EXPECT_NEAR(first->x, 800 + 230 * std::cos(a * M_PI / 180), 1e-2);
    EXPECT_EQ(bulletsAt(1221), 0u);
}

TEST_F(Level14b, SpinnersTurnOneWayThenTheOtherOnTheFarSideOfTheCore) {
    build(0);
    // The ship sits 300 above the core (arena y 300 against the core's 600).
    stage.playerx = 800;
    stage.playery = -300;  // the ship above the core
    std::vector<float> speeds;
    for (const int t : {200, 400, 600}) {
        const auto made = wave.markersAt(t);
        ASSERT_EQ(made.size(), 1u);
        EXPECT_EQ(made[0]->length, 1);
        EXPECT_STREQ(made[0]->enemy->className(), "spinner14b");
        speeds.push_back(made[0]->enemy->speed);
    }
    // Spinners at 200, 400 and 600 alternate their turn: +0.7, −0.7, +0.7.
    EXPECT_EQ(speeds, (std::vector<float>{0.7f, -0.7f, 0.7f}));
}

TEST_F(Level14b, ShotsAndTheCloseRangeAttackWearTheCoreOnlyInTheFirstPhase) {
    build(0);
    auto shot = bullet::Create(800, -600, 0, 0, 1);
    shot->damage = 3;
    // The shot's box is centred at (855, 600), 55 from the core centre and inside its 60 circle.
    // Damage 3 takes the energy from 70 to 67.
    shot->collrect = rect{850, 595, 10, 10};
    EXPECT_EQ(stage.checkshootables(*shot), 1);
    EXPECT_FLOAT_EQ(stage.coreenergy, 67);
    // Centred at (875, 600), 75 from the core, the shot misses.
    shot->collrect = rect{870, 595, 10, 10};
    EXPECT_EQ(stage.checkshootables(*shot), 0) << "outside the 60 circle";
    player ship;
    ship.x = 800 + 170;
    ship.y = -600;
    // The close-range attack 170 from the core takes 5 energy (67 → 62). At 190 it does nothing.
    EXPECT_EQ(stage.checkCRAtrapcollisions(ship, 0), 1);
    EXPECT_FLOAT_EQ(stage.coreenergy, 62);
    ship.x = 800 + 190;
    EXPECT_EQ(stage.checkCRAtrapcollisions(ship, 0), 0);
    // Once the energy is below zero, the next Update ends the first phase. After that, even a shot
    // on the core centre scores nothing.
    stage.coreenergy = -0.5f;
    stage.Update(nullptr, 500, 0, 0);
    EXPECT_EQ(stage.phase1, 0);
    shot->collrect = rect{795, 595, 10, 10};
    EXPECT_EQ(stage.checkshootables(*shot), 0);
}

TEST_F(Level14b, PhaseTwoRingsStartAfter120PhaseTicksOnMultiplesOf4) {
    build(0);
    // The first phase is ended at tick 1000 so that the phase-two ticks start counting from 1001.
    stage.coreenergy = -1;
    stage.Update(nullptr, 1000, 0, 0);
    ASSERT_EQ(stage.phase1, 0);
    int firstRing = 0;
    for (int t = 1001; t < 1300 && firstRing == 0; ++t) {
        wave.enemies.clear();
        wave.call(t);
        std::size_t bullets = 0;
        // Only enemy bullets are counted, so other enemies the call adds do not look like a ring.
        for (const auto& e : wave.enemies) bullets += std::dynamic_pointer_cast<enemybullet>(e) ? 1 : 0;
        if (bullets > 0) {
            firstRing = t;
            EXPECT_EQ(bullets, 8u);
            // A ring starts at distance 0 from its origin.
            EXPECT_EQ(std::dynamic_pointer_cast<enemybullet>(wave.enemies.first())->thedist, 0);
        }
    }
    EXPECT_EQ(stage.phase2time, 124);
    EXPECT_EQ(firstRing, 1124) << "phase2time 121 is tick 1121; the next multiple of 4";
}

TEST_F(Level14b, ACoreStandingAtTheDeadlineGivesOutAndEarnsNoExit) {
    // The deadline tick only drains the core; Update ends the first phase on the next tick, so
    // no combo opens an exit. A combo under 800 then ends the wave with the missed text; 800 or
    // more keeps it going, with nothing new coming, until the combo is under 800 again.
    for (const int combo : {0, 799, 800, 1000}) {
        // Each combo gets its own stage and cleared parameters, so no exit or text from one pass
        // leaks into the next.
        SCOPED_TRACE(::testing::Message() << "combo " << combo);
        resetStageParams();
        level14b s;
        s.createent();
        testsupport::WaveProbe w{s};
        // The deadline call only drains the core to -1. It unlocks no exit and leaves the first
        // phase running.
        EXPECT_EQ(w.call(2400, combo), 0);
        EXPECT_EQ(exitsunlocked, 0);
        EXPECT_FLOAT_EQ(s.coreenergy, -1);
        EXPECT_EQ(s.phase1, 1) << "the first phase ends in the next Update";
        s.Update(nullptr, 2401, 0, 0);
        EXPECT_EQ(s.phase1, 0);
        const bool missed = combo < 800;
        EXPECT_EQ(w.call(2401, combo), missed ? 1 : 0);
        ASSERT_EQ(w.texts.count(), missed ? 1u : 0u);
        if (missed) {
            EXPECT_EQ(w.texts.first()->message, "- TARGET MISSED :( -");
        } else {
            // With the combo at 800 or more, a later call adds no spawn and no enemy.
            const auto spawnsBefore = w.spawns.count(), enemiesBefore = w.enemies.count();
            EXPECT_EQ(w.call(2405, combo), 0);
            EXPECT_EQ(w.spawns.count(), spawnsBefore);
            EXPECT_EQ(w.enemies.count(), enemiesBefore);
            // Dropping the combo to 799 then ends the wave without the missed text and without an
            // exit.
            EXPECT_EQ(w.call(2406, 799), 1);
            EXPECT_EQ(w.texts.count(), 0u);
            EXPECT_EQ(exitsunlocked, 0);
        }
        s.Free();
    }
    resetStageParams();
}

TEST_F(Level14b, ACoreDestroyedBeforeTheDeadlineHasTheExitsJudgedAsUsual) {
    // The core is destroyed at 1500, before the deadline, so the usual judgement of both targets
    // applies.
    testsupport::expectExitJudgement<level14b>({.exit2 = 800, .exit3 = 1000}, [](level14b& s) {
        s.createent();
        s.coreenergy = -2;
        s.Update(nullptr, 1500, 0, 0);
    });
    build(0);
    stage.coreenergy = -2;
    stage.Update(nullptr, 1500, 0, 0);
    resetStageParams();
    // Combo 900 meets the 800 target but not the 1000 one, so one exit opens. The wave ends only
    // on 3001.
    EXPECT_EQ(wave.call(2400, 900), 0);
    EXPECT_EQ(exitsunlocked, 1);
    EXPECT_EQ(wave.call(3000, 900), 0);
    EXPECT_EQ(wave.call(3001, 900), 1);
}

TEST_F(Level14b, TheChallengeRingKillsAndEachCauliflowerDrainsTheCore) {
    build(1);
    // The challenge core starts with 25 energy.
    EXPECT_FLOAT_EQ(stage.coreenergy, 25);
    player ship;
    // The challenge ring kills at 451 from the centre but not at 449.
    ship.x = 800 + 449;
    ship.y = -600;
    EXPECT_EQ(stage.checktrapcollisions(ship), 0);
    ship.x = 800 + 451;
    EXPECT_EQ(stage.checktrapcollisions(ship), 1);
    EXPECT_EQ(stage.checkbordercollisions(800 + 499, -600), stage.phase1 == 1 ? 1 : 1);
    auto cauli = flamingcauli::Create(790, 590, "", 4, 0, 20);
    cauli->collrect = rect{790, 590, 10, 10};
    // Each cauliflower hit drains 1, so 25 hits bring the core from 25 to exactly 0. At 0 the
    // challenge still counts as won.
    for (int k = 0; k < 25; ++k) EXPECT_EQ(stage.checkenemytrapcollisions(*cauli), 1);
    EXPECT_FLOAT_EQ(stage.coreenergy, 0);
    EXPECT_EQ(stage.getchallenge(0, 0, 0, 0, 0), 1);
    EXPECT_EQ(stage.checkenemytrapcollisions(*cauli), 1);
    // One more hit takes it below zero and starts the core explosion. From then on, hits return 0
    // and the challenge is lost.
    EXPECT_FLOAT_EQ(stage.coreenergy, -1);
    EXPECT_EQ(stage.docoreexplosion, 1);
    EXPECT_EQ(stage.checkenemytrapcollisions(*cauli), 0) << "a destroyed core takes no more";
    EXPECT_EQ(stage.getchallenge(0, 0, 0, 0, 0), 0);
    // A practice reset gives the core back its 25.
    stage.practicereset(wave.enemies);
    EXPECT_FLOAT_EQ(stage.coreenergy, 25);
}

TEST_F(Level14b, TheChallengeThrowsCauliflowersFromRadius500AndKeepsTheBestEnergy) {
    build(1);
    wave.enemies.clear();
    // Tick 4 throws one cauliflower at speed 4 with a whole-number x.
    wave.call(4);
    ASSERT_EQ(wave.enemies.count(), 1u);
    auto c = std::dynamic_pointer_cast<flamingcauli>(wave.enemies.first());
    ASSERT_NE(c, nullptr);
    EXPECT_FLOAT_EQ(c->speed, 4);
    EXPECT_EQ(c->x, std::trunc(c->x));
    // B at 500 from the centre, then up to 250 along the tangent.
    const float d = std::hypot(c->x - 800, c->y - 600);
    // The distance lies between 500 and hypot(500, 250) ≈ 559 from the centre, plus 1 for
    // rounding.
    EXPECT_GE(d, 499);
    EXPECT_LE(d, std::hypot(500.f, 250.f) + 1);
    levelProfiles[13][1].misc = 10;
    // The remaining energy is the challenge score. An equal 10 sets no record; 12 replaces it.
    stage.coreenergy = 10;
    stage.getchallenge(0, 0, 0, 0, 0);
    EXPECT_EQ(stage.gotnewchallengescore, 0) << "an equal energy is no new record";
    stage.coreenergy = 12;
    stage.getchallenge(0, 0, 0, 0, 0);
    EXPECT_EQ(levelProfiles[13][1].misc, 12);
    EXPECT_EQ(stage.gotnewchallengescore, 1);
}

TEST_F(Level14b, SettingUpAndFreeingLeavesTheEntityCountWhereItWas) {
    testsupport::expectSetUpAndFreeKeepTheEntityCount<level14b>([](int practicemode, int setting) -> std::size_t {
        // There are 4 entities in every case, plus 3 with setting 1. Outside the challenge add 15,
        // and 60 more with setting 1.
        const std::size_t normal = practicemode == 0 ? 1 + 14 + (setting == 1 ? 60 : 0) : 0;
        return 4 + normal + (setting == 1 ? 3 : 0);
    });
}

}  // namespace
