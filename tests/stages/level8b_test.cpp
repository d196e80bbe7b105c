// level8b: the laser's schedule and its lethal sparks, the batteries under shots and the
// close-range attack, the last battery stopping the laser mid-fire, the ring spawns, the exits,
// the bonus run with the laser and batteries retired, the challenge's emitters and its win,
// and setting up and freeing.
#include "stages/level8b.h"

#include <gtest/gtest.h>

#include <string>

#include "app/level_profiles.h"
#include "app/settings.h"
#include "app/template_meshes.h"
#include "enemies/enemybase.h"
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

// Backgrounds start at 0, so no backdrop entities are built unless a test asks for them. TearDown
// frees the stage after every test, and the seed keeps random choices repeatable.
class Level8b : public ::testing::Test {
protected:
    void SetUp() override {
        resetStageParams();
        backgrounds = 0;
        exitsunlocked = 0;
        platform::seedRnd(4);
        levelProfiles[7][1].misc = 0;
    }
    void TearDown() override {
        stage.Free();
        resetStageParams();
        backgrounds = 1;
        exitsunlocked = 0;
        levelProfiles[7][1].misc = 0;
    }
    // The bullet is created at world y -y, while its 6 x 6 collision rectangle is centred on arena
    // (x, y). The result is checkshootables' answer: 1 when something took the shot.
    int shootAt(float x, float y, float damage) {
        auto shot = bullet::Create(x, -y, 0, 0, 1);
        shot->damage = damage;
        shot->collrect = rect{x - 3, y - 3, 6, 6};
        return stage.checkshootables(*shot);
    }
    // Sums the checkcol flags, so the result counts only the sparks that can kill.
    int lethalSparks() {
        int n = 0;
        for (const auto& s : sparks) n += s->checkcol;
        return n;
    }
    int count(const char* name) {
        int n = 0;
        for (const auto& m : wave.spawns)
            if (m->enemy && std::string(m->enemy->className()) == name) ++n;
        return n;
    }
    // The spark list is emptied before addeffects refills it, so the counts describe this tick
    // only.
    void tick(int t) {
        stage.Update(nullptr, t, 0, 0);
        sparks.clear();
        stage.addeffects(sparks, rings, explosions);
    }

    testsupport::TemplateModels templates{&bordermeshes[9], &bordermeshes[2], &newbatterymesh, &new9claser2mesh,
                                          &mesh15bspikey};
    level8b stage;
    testsupport::WaveProbe wave{stage};
    GlShrapList sparks;
    FlameRingList rings;
    ExplosionList explosions;
};

// The laser charges at 450 and fires three times, in the windows that contain 500 to 899, 1300 and
// 2100. It is off at 900, 1700 and 2400, and it stops while the ship cannot move.
TEST_F(Level8b, TheLaserChargesAt450AndFiresThreeTimes) {
    stage.createent();
    stage.p1canmove = 1;
    struct Case {
        int tick, firing;
    };
    for (const Case c : {Case{450, 0}, Case{500, 1}, Case{899, 1}, Case{900, 0}, Case{1300, 1}, Case{1700, 0},
                         Case{2100, 1}, Case{2400, 0}}) {
        stage.Update(nullptr, c.tick, 0, 0);
        EXPECT_EQ(stage.firing, c.firing) << c.tick;
    }
    stage.Update(nullptr, 500, 0, 0);
    stage.p1canmove = 0;
    stage.Update(nullptr, 501, 0, 0);
    EXPECT_EQ(stage.firing, 0) << "the laser stops while the ship cannot move";
}

TEST_F(Level8b, TheBeamSparksAreLethalWhileALaserBatteryLives) {
    stage.createent();
    stage.p1canmove = 1;
    tick(500);
    EXPECT_EQ(lethalSparks(), 8) << "an orange beam and a white core on each of four beams";
    EXPECT_EQ(sparks.count(), 10u);
    EXPECT_FLOAT_EQ(stage.laserspeed, 4);
}

// 75 hits of damage 1 kill a battery, and 38 of damage 2 do too, since 37 x 2 = 74 falls short.
// Together these imply 75 energy. Setting b3energy to 1 lets a single shot kill the last battery
// while the laser fires.
TEST_F(Level8b, SeventyFiveHitsOrThirtyEightLaserHitsAndTheLastBatteryStopsTheLaserMidFire) {
    stage.createent();
    stage.p1canmove = 1;
    int hits = 0;
    while (stage.b1dead == 0 && hits < 200) {
        ASSERT_EQ(shootAt(380, 600, 1), 1);
        ++hits;
    }
    EXPECT_EQ(hits, 75);
    EXPECT_EQ(shootAt(380, 600, 1), 0) << "shots pass a dead battery";
    hits = 0;
    while (stage.b2dead == 0 && hits < 200) {
        ASSERT_EQ(shootAt(1010, 236.3f, 2), 1);
        ++hits;
    }
    EXPECT_EQ(hits, 38);
    tick(500);
    EXPECT_EQ(stage.firing, 1);
    stage.b3energy = 1;
    EXPECT_EQ(shootAt(1010, 963.7f, 1), 1);
    tick(501);
    EXPECT_EQ(stage.firing, 0);
    EXPECT_EQ(stage.laserdead, 1);
    EXPECT_EQ(stage.bigex, 1);
    EXPECT_EQ(lethalSparks(), 0);
    tick(1300);
    EXPECT_EQ(stage.firing, 0) << "later schedule ticks do nothing";
    // Once the laser is dead, the ring's tick 1304 brings a spinner9c instead of a ship9c.
    wave.call(1304);
    EXPECT_EQ(count("spinner9c"), 1);
    EXPECT_EQ(count("ship9c"), 0);
}

// One close-range attack takes 5, so 75 becomes 70. A ship 150 units below battery 1 is in reach,
// and one 200 below is not.
TEST_F(Level8b, TheCloseRangeAttackTakesFiveATick) {
    stage.createent();
    auto ship = player::Create(380, -750);
    EXPECT_EQ(stage.checkCRAtrapcollisions(*ship, 1), 1);
    EXPECT_EQ(stage.b1energy, 70);
    ship->y = -800;
    EXPECT_EQ(stage.checkCRAtrapcollisions(*ship, 1), 0);
}

TEST_F(Level8b, TheRingBringsShip9cExceptOnTick1200) {
    wave.call(4);
    EXPECT_EQ(count("ship9c"), 1);
    wave.call(1200);
    EXPECT_EQ(count("ship9c"), 1);
    wave.call(1204);
    EXPECT_EQ(count("ship9c"), 2);
}

// Exits are judged with thresholds 500 and 650, and reaching 500 at 2400 sets doex. In the bonus
// run, tick 2401 adds nothing and 2402 brings a spinner9c. The laser and all three batteries are
// retired, and the run ends at 3000.
TEST_F(Level8b, ExitsAt2400AndTheBonusRetiresTheLaserAndBatteries) {
    testsupport::expectExitJudgement<level8b>({.exit2 = 500, .exit3 = 650});
    {
        level8b s;
        testsupport::WaveProbe probe{s};
        EXPECT_EQ(probe.call(2400, 500), 0);
        EXPECT_EQ(s.doex, 1) << "opened exits ask for the eye's big blast";
    }
    stage.createent();
    exitsunlocked = 1;
    EXPECT_EQ(wave.call(2401), 0);
    EXPECT_EQ(count("spinner9c"), 0);
    EXPECT_EQ(wave.call(2402), 0);
    EXPECT_EQ(count("spinner9c"), 1);
    EXPECT_EQ(stage.laserdead, 1);
    EXPECT_EQ(stage.batteriesGone(), 3);
    EXPECT_EQ(shootAt(380, 600, 1), 0) << "hidden batteries take no shots";
    tick(2403);
    EXPECT_EQ(lethalSparks(), 0) << "the hidden eye pours no sparks";
    EXPECT_EQ(wave.call(2999), 0);
    EXPECT_EQ(wave.call(3000), 1);
}

// The challenge's emitters add 16 bullets straight into the list on tick 6, none on tick 5, and no
// markers. The win comes only once the third battery dies.
TEST_F(Level8b, TheChallengeEmittersSprayEverySixTicksAndTheThirdBatteryWins) {
    stage.practicemode = 1;
    stage.createent();
    stage.backgrounds(0, 0, 0);
    wave.call(5);
    EXPECT_EQ(wave.enemies.count(), 0u);
    wave.call(6);
    EXPECT_EQ(wave.enemies.count(), 16u);
    EXPECT_EQ(wave.spawns.count(), 0u);
    stage.b1dead = stage.b2dead = 1;
    stage.b3energy = 1;
    EXPECT_EQ(stage.getchallenge(0, 0, 77, 0, 0), 0);
    EXPECT_EQ(shootAt(1010, 963.7f, 1), 1);
    EXPECT_EQ(wave.call(7), 1);
    EXPECT_EQ(stage.getchallenge(0, 0, 77, 0, 0), 1);
    EXPECT_EQ(levelProfiles[7][1].misc, 77);
}

// The 11 spike balls of the backdrop stand at full alpha, which nothing sets again.
TEST_F(Level8b, TheBackdropSpikeBallsAreDrawnAtFullAlpha) {
    // The backdrop is switched on here because the fixture starts with backgrounds 0.
    backgrounds = 1;
    stage.createent();
    ASSERT_EQ(stage.rocks.size(), 11u);
    for (int tick = 0; tick < 3; ++tick) {
        for (std::size_t i = 0; i < stage.rocks.size(); ++i)
            ASSERT_FLOAT_EQ(stage.rocks.objects[i]->brush.alpha, 1) << "tick " << tick << ", ball " << i;
        stage.backgrounds(0, 0, 0);
    }
}

TEST_F(Level8b, SettingUpAndFreeingLeavesTheEntityCountWhereItWas) {
    testsupport::expectSetUpAndFreeKeepTheEntityCount<level8b>(nullptr);
}

}  // namespace
