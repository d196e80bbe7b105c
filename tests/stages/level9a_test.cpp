// level9a: the batteries under shots and the close-range attack, the arms (speed, pause, the
// line test on the ship's entity), the cogs blowing up with the last battery or a met target
// and the hub's spawns after it, the ring spawns, the challenge's arm balls and record, and
// setting up and freeing.
#include "stages/level9a.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/degree_trig.h"
#include "app/level_profiles.h"
#include "app/settings.h"
#include "app/template_meshes.h"
#include "enemies/enemybullet.h"
#include "engine3d/commands.h"
#include "engine3d/entity.h"
#include "platform/random.h"
#include "session/effects/glshrap.h"
#include "session/player.h"
#include "session/shots/bullet.h"
#include "stages/stage_params.h"
#include "template_models.h"
#include "wave_probe.h"
#include "stage_set_up_and_free.h"
#include "exit_judgement.h"

namespace {

// Each test gets a fresh level9a and a WaveProbe that runs its wave script into `wave.enemies` and
// `wave.spawns`. It also gets a ship whose entity, not its x and y fields, is what the collision
// checks read, and effect lists for addeffects to fill.
class Level9a : public ::testing::Test {
protected:
    void SetUp() override {
        // Seed 5 makes every random draw in the stage repeat from run to run; the 9a challenge
        // record starts at zero so getchallenge results are predictable.
        resetStageParams();
        backgrounds = 0;
        exitsunlocked = 0;
        platform::seedRnd(5);
        levelProfiles[8][0].misc = 0;
        // The close-range and arm checks read this entity's position; without it the ship has
        // nothing to place.
        ship->entity = CreateCube();
    }
    void TearDown() override {
        // The cube is freed and the pointer nulled before the stage is freed, so the entity count
        // stays balanced.
        FreeEntity(ship->entity);
        ship->entity = nullptr;
        stage.Free();
        resetStageParams();
        // Restored to the values the other stage tests expect: backdrop on, exits locked, record
        // cleared.
        backgrounds = 1;
        exitsunlocked = 0;
        levelProfiles[8][0].misc = 0;
    }
    int shootAt(float x, float y, float damage) {
        // bullet::Create takes the world y, which is the arena y negated; the 6 by 6 collision
        // square is centred on the arena point (x, y).
        auto shot = bullet::Create(x, -y, 0, 0, 1);
        shot->damage = damage;
        shot->collrect = rect{x - 3, y - 3, 6, 6};
        // Returns 1 when a battery took the shot and 0 when it passed through.
        return stage.checkshootables(*shot);
    }
    // Moves only the entity; worldy is negative for points below the top of the arena.
    void shipAt(float worldx, float worldy) { PositionEntity(ship->entity, worldx, worldy, 0); }
    // Counts by class name over live enemies and over enemies still waiting behind spawn markers,
    // so an enemy counts from the tick it is ordered; markers with no enemy are skipped.
    int count(const char* name) {
        int n = 0;
        for (const auto& e : wave.enemies)
            if (std::string(e->className()) == name) ++n;
        for (const auto& m : wave.spawns)
            if (m->enemy && std::string(m->enemy->className()) == name) ++n;
        return n;
    }

    testsupport::TemplateModels templates{&bordermeshes[14], &bordermeshes[2], &newbatterymesh, &mesh12aspikering,
                                          &armdecoratormesh, &newspikebordergearmesh};
    level9a stage;
    testsupport::WaveProbe wave{stage};
    std::shared_ptr<player> ship = player::Create(800, -800);
    GlShrapList sparks;
    FlameRingList rings;
    ExplosionList explosions;
};

TEST_F(Level9a, EveryCallStoresTheParametersButNotTheEnemyFactor) {
    levelEnemyFactor = 2.5f;
    EXPECT_EQ(wave.call(-1), 0);
    EXPECT_EQ(leveltitle, "Yikes! Spikes!");
    EXPECT_EQ(exitchecktime, 2400);
    EXPECT_EQ(bonusendtime, 3000);
    EXPECT_EQ(exit2combo, 500);
    EXPECT_EQ(exit3combo, 600);
    EXPECT_EQ(stage.medaltarget, 2200);
    EXPECT_FLOAT_EQ(levelEnemyFactor, 2.5f);
}

// Plain shots take 60, laser shots 30; each battery keeps its own energy and flash flag.
TEST_F(Level9a, SixtyPlainHitsOrThirtyLaserHitsDestroyABattery) {
    stage.createent();
    int hits = 0;
    // The cap of 100 makes a battery that never dies fail the test instead of looping forever.
    while (stage.b1dead == 0 && hits < 100) {
        ASSERT_EQ(shootAt(375.65f, 355, 1), 1);
        ++hits;
    }
    EXPECT_EQ(hits, 60);
    EXPECT_EQ(stage.b1ex, 1);
    EXPECT_EQ(shootAt(375.65f, 355, 1), 0) << "a dead battery lets shots through";
    hits = 0;
    while (stage.b2dead == 0 && hits < 100) {
        // Damage 2 per hit halves the count: 30 hits against the 60 plain ones.
        ASSERT_EQ(shootAt(1224.35f, 355, 2), 1);
        ++hits;
    }
    EXPECT_EQ(hits, 30);
    EXPECT_EQ(stage.flashb3, 1) << "the upper right battery is battery3";
    EXPECT_EQ(shootAt(800, 1090, 0.5f), 1);
    EXPECT_EQ(stage.b3energy, 59);
    EXPECT_EQ(stage.flashb2, 1) << "the bottom battery is battery2";
    // The centre has no battery, so a shot there is not taken.
    EXPECT_EQ(shootAt(800, 600, 1), 0);
}

TEST_F(Level9a, TwelveTicksOfTheCloseRangeAttackOnTheShipsEntityDestroyABattery) {
    stage.createent();
    ship->x = 800;  // the ship's own fields say nothing: the entity counts
    ship->y = -600;
    // Arena y 930, which is 160 above the bottom battery at 1090: inside the close-range reach.
    shipAt(800, -1090 + 160);
    int ticks = 0;
    while (stage.b3dead == 0 && ticks < 100) {
        ASSERT_EQ(stage.checkCRAtrapcollisions(*ship, 1), 1);
        ++ticks;
    }
    EXPECT_EQ(ticks, 12);
    // Once battery3 is dead the attack no longer lands.
    EXPECT_EQ(stage.checkCRAtrapcollisions(*ship, 1), 0);
    shipAt(800, -1090 + 171);
    EXPECT_EQ(stage.b1energy, 60);
}

TEST_F(Level9a, TheArmsReachFullSpeedAfterFiveHundredFreeTicksAndStopWhileTheShipCannotMove) {
    stage.createent();
    stage.p1canmove = 1;
    // Update's second argument is the tick; 499 updates leave the arms short of full speed and the
    // 500th brings cogvel to 1.
    for (int t = 1; t <= 499; ++t) stage.Update(nullptr, t, 0, 0);
    EXPECT_LT(stage.cogvel, 1);
    stage.Update(nullptr, 500, 0, 0);
    EXPECT_NEAR(stage.cogvel, 1, 1e-3);
    const float c = stage.cogrot;
    stage.p1canmove = 0;
    // With the ship unable to move, ten more updates leave cogrot unchanged.
    for (int t = 0; t < 10; ++t) stage.Update(nullptr, 501, 0, 0);
    EXPECT_FLOAT_EQ(stage.cogrot, c);
    // The respawn point turns with the arms, 200 from the centre.
    EXPECT_NEAR(std::hypot(stage.p1startx - 800, stage.p1starty + 600), 200, 1e-2);
}

// The arm lines run from the centre to the cogs; the ship's entity within 3 of one dies, its
// pinned fields do not count.
TEST_F(Level9a, AnArmLineKillsWithinThreeOfTheShipsEntity) {
    stage.createent();
    const auto cog = stage.cogWorld(0);
    const float a = stage.armAngle(0);
    // The point 300 along arm 0 from the centre (800, -600). For example, with a = 0 it is (800,
    // -300) and the cross direction is (1, 0), so the ship stands at x 803.5 and then at x 802.5.
    const float px = 800 + 300 * sinDeg(a), py = -600 + 300 * cosDeg(a);
    const float nx = cosDeg(a), ny = -sinDeg(a);  // across the arm
    ship->x = 800;
    ship->y = -600;
    shipAt(px + 3.5f * nx, py + 3.5f * ny);
    EXPECT_EQ(stage.checktrapcollisions(*ship), 0);
    shipAt(px + 2.5f * nx, py + 2.5f * ny);
    EXPECT_EQ(stage.checktrapcollisions(*ship), 1);
    (void)cog;
    // With the cogs gone the same position no longer kills.
    stage.cogsgone = 1;
    EXPECT_EQ(stage.checktrapcollisions(*ship), 0) << "the arm traps go with the cogs";
}

TEST_F(Level9a, TheLastBatteryBlowsTheCogsAndTheHubBringsLasergitsAndTheGreenStream) {
    stage.createent();
    stage.b1dead = stage.b2dead = 1;
    stage.b3energy = 1;
    // The shot takes battery3's last point of energy while the other two are already dead.
    ASSERT_EQ(shootAt(800, 1090, 1), 1);
    stage.Update(nullptr, 1000, 0, 0);
    EXPECT_EQ(stage.cogsgone, 1);
    EXPECT_EQ(stage.cogex, 1);
    stage.addeffects(sparks, rings, explosions);
    EXPECT_EQ(stage.cogex, 2);
    EXPECT_EQ(stage.b3ex, 0);
    // 1 + 1 + 3 + 39 = 44 sparks.
    EXPECT_EQ(sparks.count(), 1u + 1 + 3 + 13 * 3) << "battery blast, centre, cogs, arm lines";
    wave.call(1001);
    EXPECT_EQ(count("lasergit8c"), 0);
    // 1008 is 42 × 24; 1001 is not a multiple of 24 and brings none.
    wave.call(1008);
    EXPECT_EQ(count("lasergit8c"), 1) << "on the next multiple of 24";
    stage.btime = 100;
    // With btime at 100 no bullet comes; at 101 four come, each with gcol 1.
    wave.call(1012);
    EXPECT_EQ(count("enemybullet"), 0);
    stage.btime = 101;
    wave.call(1016);
    ASSERT_EQ(count("enemybullet"), 4);
    for (const auto& e : wave.enemies)
        if (auto b = std::dynamic_pointer_cast<enemybullet>(e)) {
            EXPECT_EQ(b->gcol, 1);
        }
}

TEST_F(Level9a, TheRingBringsShip8cThenNorita8cAndNothingOnTick1200) {
    wave.call(48);
    EXPECT_EQ(count("ship8c"), 0);
    wave.call(56);
    EXPECT_EQ(count("ship8c"), 1);
    wave.call(1200);
    // On tick 1200 the ring adds nothing, so the count stays at the one ship8c.
    EXPECT_EQ(wave.spawns.count() + wave.enemies.count(), 1u);
    wave.call(1206);
    EXPECT_EQ(count("norita8c"), 1);
}

TEST_F(Level9a, AMetTargetBlowsTheCogsForTheBonusAndEndsAt3000) {
    stage.createent();
    // The second argument is the combo: 600 meets exit3combo, so exitsunlocked becomes 2.
    EXPECT_EQ(wave.call(2400, 600), 0);
    EXPECT_EQ(exitsunlocked, 2);
    EXPECT_EQ(wave.call(2401, 0), 0);
    EXPECT_EQ(stage.cogsgone, 1);
    EXPECT_EQ(stage.cogex, 1);
    EXPECT_EQ(wave.call(2999), 0);
    EXPECT_EQ(wave.call(3000), 1);
    testsupport::expectExitJudgement<level9a>({.exit2 = 500, .exit3 = 600});
}

TEST_F(Level9a, TheChallengeShootsBallsOffArmZeroFrom702AndArmTwoFrom1402) {
    stage.practicemode = 1;
    stage.createent();
    // The challenge builds no batteries, so the shot at battery1's spot passes.
    EXPECT_EQ(stage.battery1, nullptr);
    EXPECT_EQ(shootAt(375.65f, 355, 1), 0);
    // No ball on 700 or 701; the first comes on 702, the second on 1400, and two more on 1402.
    wave.call(700);
    EXPECT_EQ(wave.enemies.count(), 0u);
    wave.call(701);
    EXPECT_EQ(wave.enemies.count(), 0u);
    wave.call(702);
    EXPECT_EQ(wave.enemies.count(), 1u);
    wave.call(1400);
    EXPECT_EQ(wave.enemies.count(), 2u);
    wave.call(1402);
    EXPECT_EQ(wave.enemies.count(), 4u);
    EXPECT_EQ(wave.call(2399), 0);
    EXPECT_EQ(wave.call(2400), 1);
    EXPECT_EQ(stage.getchallenge(0, 0, 321, 0, 0), 1);
    EXPECT_EQ(levelProfiles[8][0].misc, 321);
    // getchallenge returns 1 either way in the challenge, but the lower combo of 20 leaves the
    // record at 321.
    EXPECT_EQ(stage.getchallenge(0, 0, 20, 0, 0), 1);
    EXPECT_EQ(levelProfiles[8][0].misc, 321);
    EXPECT_EQ(stage.cogsgone, 0);
}

TEST_F(Level9a, SettingUpAndFreeingLeavesTheEntityCountWhereItWas) {
    testsupport::expectSetUpAndFreeKeepTheEntityCount<level9a>(nullptr);
}

}  // namespace
