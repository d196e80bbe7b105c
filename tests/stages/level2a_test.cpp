// level2a: the wave's schedule (the sweeping spawn point, the windows and their periods, the
// minigunners, the challenge's twins and speeds, the bonus whirl), the scene with its light
// trails, the bullet circle and the bonus pick.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "app/settings.h"
#include "app/template_meshes.h"
#include "enemies/grunt.h"
#include "enemies/gunners.h"
#include "engine3d/commands.h"
#include "engine3d/entity.h"
#include "platform/random.h"
#include "session/effects/trail3d.h"
#include "stages/level2a.h"
#include "stages/stage_params.h"
#include "template_models.h"
#include "wave_probe.h"

namespace {

// Each test starts from reset stage parameters, backgrounds on and random seed 7, so the drawn
// spawn points and bonus picks repeat from run to run. TearDown resets the same globals so that no
// stage setting carries into a later test.
class Level2a : public ::testing::Test {
protected:
    void SetUp() override {
        resetStageParams();
        backgrounds = 1;
        platform::seedRnd(7);
    }
    void TearDown() override {
        resetStageParams();
        backgrounds = 1;
    }
    // The point of the circle at angle a, as the script places it (truncated).
    static std::array<float, 2> circlePoint(float a, float rad) {
        // Converts the angle to radians, then places x with sin and y with cos around (800, 600),
        // truncating each toward zero. For a = -117 and rad = 370, x = int(800 - 329.7) = 470 and
        // y = int(600 - 168.0) = 432, the first sweep point checked below.
        const double r = a * std::numbers::pi / 180;
        return {static_cast<float>(static_cast<int>(800 + rad * static_cast<float>(std::sin(r)))),
                static_cast<float>(static_cast<int>(600 + rad * static_cast<float>(std::cos(r))))};
    }
    static std::string classOf(const enemyspawnpoint& m) { return m.enemy->className(); }

    // Members initialise in declaration order, so the template meshes are bound before the stage
    // is built, and the probe wraps a stage that already exists.
    testsupport::TemplateModels templates{&bordermeshes[2]};
    level2a stage;
    testsupport::WaveProbe wave{stage};
};

TEST_F(Level2a, SetUpCallStoresTheParametersAndSpawnsNothing) {
    // Gametimer -1 is the set-up call. It only writes the stage globals checked below and reports
    // the wave as not over.
    EXPECT_EQ(wave.call(-1, 0, 0), 0);
    EXPECT_EQ(leveltitle, "Surrounded!");
    EXPECT_EQ(exitchecktime, 2400);
    EXPECT_EQ(bonusendtime, 3000);
    EXPECT_EQ(midwavetime, 1200);
    EXPECT_EQ(exit2combo, 150);
    EXPECT_EQ(exit3combo, 220);
    EXPECT_EQ(stage.medaltarget, 600);
    EXPECT_FLOAT_EQ(levelEnemyFactor, 2);
    EXPECT_FLOAT_EQ(camspeed, 0.25f);
    EXPECT_TRUE(wave.spawns.empty());
}

TEST_F(Level2a, TheEarlySpawnPointSweepsRoundTheCircleThirteenDegreesAtATime) {
    // The angle is -tick - 104, so tick 13 gives -117 and tick 26 gives -130: one degree per tick,
    // with one marker every 13 ticks.
    const auto first = wave.markersAt(13);
    ASSERT_EQ(first.size(), 1u);
    EXPECT_FLOAT_EQ(first[0]->x, 470);  // P(-117)
    EXPECT_FLOAT_EQ(first[0]->y, 432);
    const auto second = wave.markersAt(26);
    ASSERT_EQ(second.size(), 1u);
    EXPECT_FLOAT_EQ(second[0]->x, 516);  // P(-130)
    EXPECT_FLOAT_EQ(second[0]->y, 362);
    for (int tick = 39; tick < 360; tick += 13) {
        const auto m = wave.markersAt(tick);
        ASSERT_EQ(m.size(), 1u);
        const auto p = circlePoint(static_cast<float>(-tick - 104), 370);
        EXPECT_FLOAT_EQ(m[0]->x, p[0]) << tick;
        EXPECT_FLOAT_EQ(m[0]->y, p[1]) << tick;
    }
    // From 360 on the point is drawn: the same tick twice lands at different points some time.
    int moved = 0;
    // From tick 360 the point is drawn at random. The same tick asked twice must differ in more
    // than 5 of 10 tries, yet stay on the 370 circle to within the truncation error.
    for (int k = 0; k < 10; ++k) {
        const auto a = wave.markersAt(364), b = wave.markersAt(364);
        moved += a[0]->x != b[0]->x || a[0]->y != b[0]->y ? 1 : 0;
        EXPECT_NEAR(std::hypot(a[0]->x - 800, a[0]->y - 600), 370, 1.5f);
    }
    EXPECT_GT(moved, 5);
}

TEST_F(Level2a, TheWindowsSpawnGruntsAndMinigunnersOnTheirPeriods) {
    struct Expect {
        bool challenge;
        int gruntEvery1, gruntEvery2, gunnerEvery;
        float gruntSpeed, gunnerSpeed, rad;
    };
    // Normal play spawns grunts every 13 ticks before 1200 and every 9 after, on radius 370. The
    // challenge uses 7 and 6 on radius 185, with grunts and minigunners twice as fast.
    for (const Expect& e : {Expect{false, 13, 9, 200, 1.5f, 0.1f, 370}, Expect{true, 7, 6, 60, 3.0f, 0.2f, 185}}) {
        level2a s;
        s.practicemode = e.challenge ? 1 : 0;
        testsupport::WaveProbe probe(s);
        std::vector<int> gunnerTicks;
        for (int tick = 1; tick <= 2460; ++tick) {
            std::size_t grunts = 0, gunners = 0;
            for (const auto& m : probe.markersAt(tick)) {
                EXPECT_NEAR(std::hypot(m->x - 800, m->y - 600), e.rad, 1.5f) << tick;
                EXPECT_FLOAT_EQ(m->enemy->x, m->x);
                EXPECT_FLOAT_EQ(m->enemy->y, m->y);
                EXPECT_EQ(m->length, 60);
                if (classOf(*m) == "grunt") {
                    ++grunts;
                    EXPECT_EQ(m->size2, 1);
                    EXPECT_FLOAT_EQ(m->enemy->speed, e.gruntSpeed);
                    EXPECT_EQ(static_cast<grunt&>(*m->enemy).m, 7) << "look grunt6";
                } else {
                    ASSERT_EQ(classOf(*m), "minigunner");
                    ++gunners;
                    EXPECT_EQ(m->size2, 2);
                    EXPECT_FLOAT_EQ(m->enemy->speed, e.gunnerSpeed);
                }
            }
            const int every = tick < 1200 ? e.gruntEvery1 : e.gruntEvery2;
            // Ticks 1200 and 2400 fall between the two windows and spawn no grunt, even when they
            // are multiples of the period.
            const bool windowOpen = (tick > 0 && tick < 1200) || (tick > 1200 && tick < 2400);
            // In the challenge each early grunt comes with a twin, so those ticks add two markers.
            const std::size_t perGrunt = e.challenge && tick < 1200 ? 2 : 1;
            EXPECT_EQ(grunts, windowOpen && tick % every == 0 ? perGrunt : 0u) << "tick " << tick;
            if (gunners > 0) gunnerTicks.push_back(tick);
        }
        std::vector<int> expected;
        // Minigunners appear only in the second window. With a period of 200 the multiples in
        // 1201..2399 run from 1400 to 2200; with 60 they run from 1260 to 2340.
        for (int tick = 1201; tick < 2400; ++tick)
            if (tick % e.gunnerEvery == 0) expected.push_back(tick);
        EXPECT_EQ(gunnerTicks, expected);
        EXPECT_EQ(expected.front(), e.challenge ? 1260 : 1400);
        EXPECT_EQ(expected.back(), e.challenge ? 2340 : 2200);
    }
}

TEST_F(Level2a, InTheChallengeEachEarlyGruntHasATwinOppositeIt) {
    stage.practicemode = 1;
    for (int tick : {7, 14, 371, 1197}) {
        const auto m = wave.markersAt(tick);
        ASSERT_EQ(m.size(), 2u) << tick;
        // Opposite points of the circle of radius 185 (each truncated on its own).
        EXPECT_NEAR(m[0]->x + m[1]->x, 1600, 1.01f) << tick;
        EXPECT_NEAR(m[0]->y + m[1]->y, 1200, 1.01f) << tick;
        EXPECT_NEAR(std::hypot(m[0]->x - 800, m[0]->y - 600), 185, 1.5f);
    }
    const auto sweep = wave.markersAt(7);
    // At tick 7 the sweep angle is -7 - 104 = -111, and its twin sits 180 degrees further on, at
    // 69.
    const auto p = circlePoint(-111, 185), q = circlePoint(69, 185);
    EXPECT_FLOAT_EQ(sweep[0]->x, p[0]);
    EXPECT_FLOAT_EQ(sweep[0]->y, p[1]);
    EXPECT_FLOAT_EQ(sweep[1]->x, q[0]);
    EXPECT_FLOAT_EQ(sweep[1]->y, q[1]);
}

TEST_F(Level2a, TheBonusWhirlRunsRoundTheCircleUntilTheBonusEnd) {
    struct Expect {
        bool challenge;
        int every;
        float rad;
    };
    for (const Expect& e : {Expect{false, 5, 370}, Expect{true, 3, 185}}) {
        level2a s;
        s.practicemode = e.challenge ? 1 : 0;
        testsupport::WaveProbe probe(s);
        // With an extra exit open and a combo of 1000, the ticks after 2400 run the bonus whirl.
        exitsunlocked = 1;
        std::vector<int> gunnerTicks;
        for (int tick = 2401; tick <= 3005; ++tick) {
            std::size_t whirl = 0;
            for (const auto& m : probe.markersAt(tick, 1000)) {
                if (classOf(*m) == "grunt") {
                    ++whirl;
                    // The whirl's angle is 4 degrees per wave tick, so it moves 20 degrees between
                    // spawns at a period of 5.
                    const auto p = circlePoint(4.0f * static_cast<float>(tick), e.rad);
                    EXPECT_FLOAT_EQ(m->x, p[0]) << tick;
                    EXPECT_FLOAT_EQ(m->y, p[1]) << tick;
                    EXPECT_EQ(m->length, 5);
                    EXPECT_FLOAT_EQ(m->enemy->speed, 2.5f) << "the whirl keeps its speed in the challenge";
                } else {
                    ASSERT_EQ(classOf(*m), "minigunner");
                    gunnerTicks.push_back(tick);
                    EXPECT_EQ(m->length, 10);
                    EXPECT_EQ(m->size2, 2);
                    EXPECT_FLOAT_EQ(m->enemy->speed, 0.1f);
                    EXPECT_NEAR(std::hypot(m->x - 800, m->y - 600), e.rad, 1.5f);
                }
            }
            EXPECT_EQ(whirl, tick < 3000 && tick % e.every == 0 ? 1u : 0u) << tick;
        }
        if (e.challenge) {
            // Multiples of 20 in 2401..2999 run from 2420 to 2980, which is 29 ticks, matching 599
            // / 20 under integer division.
            EXPECT_EQ(gunnerTicks.size(), (2999u - 2400u) / 20u);
            EXPECT_EQ(gunnerTicks.front(), 2420);
        } else {
            EXPECT_TRUE(gunnerTicks.empty()) << "bonus minigunners only in the challenge";
        }
        exitsunlocked = 0;
    }
    // The fixture's probe runs with no exits unlocked, so no whirl spawns.
    EXPECT_TRUE(wave.markersAt(2405).empty()) << "no whirl without a met target";
}

TEST_F(Level2a, NothingSpawnsWhileTheShipCannotMove) {
    // The third argument 0 means the ship cannot move, and on the fixture's probe even a spawning
    // tick adds nothing.
    for (int tick : {13, 1400, 1800}) wave.call(tick, 0, 0);
    EXPECT_TRUE(wave.spawns.empty());
}

TEST_F(Level2a, BuildsTheRingAndTwentyTrailsAtEverySetUpAndFreesThem) {
    const auto before = TEntity::entity_list.size();
    // Two build-and-free rounds check that a second createent after Free rebuilds everything, and
    // that every entity it made is released each time.
    for (int build = 0; build < 2; ++build) {
        stage.createent();
        ASSERT_NE(stage.ent1, nullptr);
        EXPECT_EQ(GetEntityType(stage.ent1), 2);
        EXPECT_FLOAT_EQ(EntityScaleX(stage.ent1), 55);
        EXPECT_FLOAT_EQ(EntityScaleX(stage.shineent1), 54.9f);
        EXPECT_EQ(stage.traillist.count(), 20u);
        ASSERT_NE(stage.skysphere3, nullptr);
        EXPECT_EQ(stage.skysphere3->Hidden(), 1);
        for (const auto& trail : stage.traillist) {
            EXPECT_GE(trail->g, 10);
            EXPECT_LE(trail->g, 180);
            EXPECT_EQ(trail->sections, 50);
        }
        // After three background ticks every trail must hold its ball entity, which Free must then
        // release as well.
        for (int i = 0; i < 3; ++i) stage.backgrounds(0, 0, 0);
        for (const auto& trail : stage.traillist) EXPECT_NE(trail->ball, nullptr);
        stage.Free();
        EXPECT_EQ(stage.traillist.count(), 0u);
        EXPECT_EQ(TEntity::entity_list.size(), before);
    }
    // A second Free on an already freed stage must leave the entity count unchanged.
    stage.Free();
    EXPECT_EQ(TEntity::entity_list.size(), before);
}

TEST_F(Level2a, TheChallengeArenaIsHalfTheSize) {
    stage.practicemode = 1;
    stage.createent();
    // Half of the normal scale of 55 and 54.9.
    EXPECT_FLOAT_EQ(EntityScaleX(stage.ent1), 27.5f);
    EXPECT_FLOAT_EQ(EntityScaleX(stage.shineent1), 27.4f);
    EXPECT_FLOAT_EQ(EntityScaleX(stage.bgmesh), 200);
    stage.Free();
}

TEST_F(Level2a, WithoutBackgroundsThereAreNoSkiesOrTrails) {
    backgrounds = 0;
    const auto before = TEntity::entity_list.size();
    stage.createent();
    EXPECT_EQ(stage.skysphere1, nullptr);
    EXPECT_EQ(stage.traillist.count(), 0u);
    // Without backgrounds createent makes exactly three entities, and a background tick adds none.
    EXPECT_EQ(TEntity::entity_list.size(), before + 3);
    stage.backgrounds(0, 0, 0);
    EXPECT_EQ(TEntity::entity_list.size(), before + 3);
    stage.Free();
}

TEST_F(Level2a, TheStarSkyShowsOnceTheBorderHasGone) {
    stage.createent();
    // Updates at wave tick 3000 are repeated, for at most 30 ticks, until the stage reports its
    // border hidden.
    for (int t = 0; t < 30 && stage.bordershidden == 0; ++t) stage.Update(nullptr, 3000, 0, 1);
    ASSERT_EQ(stage.bordershidden, 1);
    EXPECT_EQ(stage.skysphere3->Hidden(), 0);
    EXPECT_EQ(stage.ent1->Hidden(), 1);
    stage.Free();
}

TEST_F(Level2a, TheArenaTiltsDuringTheOpeningSwingAndLiesFlatOnceSettled) {
    stage.createent();
    // While not ready, a start radius of 100 tilts the ring to a pitch of -50. Once ready is set,
    // the same call lays it flat.
    stage.camstartrad = 100;
    stage.rotatecam(nullptr, nullptr);
    EXPECT_NEAR(EntityPitch(stage.ent1), -50, 0.01f);
    stage.ready = 1;
    stage.rotatecam(nullptr, nullptr);
    EXPECT_NEAR(EntityPitch(stage.ent1), 0, 0.01f);
    stage.Free();
}

TEST_F(Level2a, EnemyBulletsLiveInsideTheCircleAndTheBonusIsLasersOrAChaser) {
    // Bullets use a negated y, so the centre is (800, -600). x 1199 is kept and 1200 removed, and
    // a y of -1001 (401 away) is removed, so a bullet must stay within a distance of 400.
    EXPECT_EQ(stage.checkbordercollisions(800, -600), 1);
    EXPECT_EQ(stage.checkbordercollisions(1199, -600), 1);
    EXPECT_EQ(stage.checkbordercollisions(1200, -600), 0);
    EXPECT_EQ(stage.checkbordercollisions(800, -1001), 0);
    int lasers = 0, chasers = 0;
    // With seed 7, each of the two bonus kinds must turn up more than 20 times in 100 picks.
    for (int i = 0; i < 100; ++i) {
        const int bonus = stage.getbonus();
        ASSERT_TRUE(bonus == 0 || bonus == 3) << bonus;
        (bonus == 0 ? lasers : chasers) += 1;
    }
    EXPECT_GT(lasers, 20);
    EXPECT_GT(chasers, 20);
}

}  // namespace
