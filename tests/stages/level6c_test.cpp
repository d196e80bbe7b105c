// level6c: the fuses (shot down, worn by the close-range attack, their beams as traps for the
// ship and for enemies that may hit them, their sparks and explosions), the challenge circle,
// the pig supply by the rescued count, the record and goal, the wave's schedule and judgement,
// and setting up and freeing the scene in every mode; then, in a running session, a falcon
// crossing a live beam and the ship touching one.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "app/degree_trig.h"
#include "app/level_profiles.h"
#include "app/settings.h"
#include "app/template_meshes.h"
#include "enemies/enemybullet.h"
#include "enemies/falcon_sun.h"
#include "enemies/insects.h"
#include "engine3d/brush.h"
#include "engine3d/commands.h"
#include "engine3d/entity.h"
#include "platform/random.h"
#include "session/effects/glshrap.h"
#include "session/newgame.h"
#include "session/player.h"
#include "session/props/pig.h"
#include "session/shots/bulletbase.h"
#include "stages/level6c.h"
#include "stages/stage_params.h"
#include "headless_session.h"
#include "template_models.h"
#include "wave_probe.h"
#include "spawn_markers.h"
#include "test_shot.h"

namespace {

using testsupport::TestShot;

using testsupport::Point;

// Fixture for one level6c stage, with the meshes it loads, a wave probe on it, a ship made at
// (800, -600) and the three effect lists that addeffects fills.
class Level6c : public ::testing::Test {
protected:
    void SetUp() override {
        // Each test starts from the reset stage parameters with the backdrop on; the fixed seed
        // makes the random pig places repeat from run to run.
        resetStageParams();
        backgrounds = 1;
        platform::seedRnd(6);
    }
    void TearDown() override {
        resetStageParams();
        backgrounds = 1;
        // The record test writes 150 into this challenge record, so it is cleared here to keep it
        // from leaking into later tests.
        levelProfiles[5][2].misc = 0;
    }
    // The ship's model at arena (x, y), its box round it.
    void shipAt(float x, float y) {
        // The cube is made only on the first call, so later calls move the same entity and do not
        // add to the engine's entity list.
        if (ship->entity == nullptr) ship->entity = CreateCube();
        // The model takes the arena y negated, so arena y 265 is world y -265; the box stays in
        // arena units, 20 by 20 centred on (x, y).
        PositionEntity(ship->entity, x, -y, 0);
        ship->collrect = rect{x - 10, y - 10, 20, 20};
    }
    int bigExplosionsAt(float x, float y) {
        int n = 0;
        for (const auto& s : sparks)
            if (std::dynamic_pointer_cast<bigexplosion>(s) && s->x == x && s->y == y) ++n;
        return n;
    }
    // Red beam sparks of fuse 1 (world y -315..-215) and fuse 2 (-985..-885) in sparks.
    std::pair<int, int> beamSparks() {
        std::pair<int, int> n{0, 0};
        for (const auto& s : sparks) {
            // A beam spark is pure red (r 255, g 0) and not a big explosion; the two y bands then
            // tell fuse 1's beam from fuse 2's.
            if (s->r != 255 || s->g != 0 || std::dynamic_pointer_cast<bigexplosion>(s)) continue;
            if (s->y >= -315 && s->y <= -215) ++n.first;
            if (s->y >= -985 && s->y <= -885) ++n.second;
        }
        return n;
    }

    // These are the meshes that createent copies from.
    testsupport::TemplateModels templates{&bordermeshes[5], &bordermeshes[2], &pillbgmesh, &newfusemesh,
                                          &newfalcmesh,     &newbug8amesh,     &pigmesh};
    level6c stage;
    testsupport::WaveProbe wave{stage};
    std::shared_ptr<player> ship = player::Create(800, -600);
    GlShrapList sparks;
    FlameRingList rings;
    ExplosionList explosions;
};

TEST_F(Level6c, FiftyDamageOnFuseOneStopsItsBeamSparksAndTrapAndLeavesOneBigExplosion) {
    // Fuse 1's head box is (790, 412, 10, 5); 49 damage leaves 1 of its 50 energy, and the last
    // point fires the kill.
    stage.createent();
    const rect head1{790, 412, 10, 5};
    shipAt(800, 265);  // in fuse 1's beam
    EXPECT_EQ(stage.checktrapcollisions(*ship), 1);
    bluefalcon falcon;
    falcon.collrect = rect{785, 250, 30, 30};
    EXPECT_EQ(stage.checkenemytrapcollisions(falcon), 1);
    stage.addeffects(sparks, rings, explosions);
    EXPECT_EQ(beamSparks(), std::make_pair(1, 1));

    TestShot shot(49, head1);
    EXPECT_EQ(stage.checkshootables(shot), 1);
    EXPECT_EQ(stage.f1energy, 1);
    EXPECT_EQ(stage.flashfuse1, 1);
    stage.Update(nullptr, 1, 0, 0);
    // The red flash lasts one Update: ball2's brush has green 0 while it is red and green 1 once
    // it turns white again.
    EXPECT_EQ(stage.flashfuse1, 0) << "red for one tick";
    EXPECT_NEAR(GetEntityBrush(stage.ball2)->green, 0, 1e-6);
    stage.Update(nullptr, 2, 0, 0);
    EXPECT_NEAR(GetEntityBrush(stage.ball2)->green, 1, 1e-6) << "white again";

    TestShot finish(1, head1);
    EXPECT_EQ(stage.checkshootables(finish), 1);
    EXPECT_EQ(stage.f1energy, 0);
    EXPECT_EQ(stage.exfuse1, 1);
    EXPECT_EQ(stage.ball2->Hidden(), 1);
    EXPECT_EQ(stage.checktrapcollisions(*ship), 0) << "the beam is off";
    EXPECT_EQ(stage.checkenemytrapcollisions(falcon), 0);
    EXPECT_EQ(stage.checkshootables(finish), 0) << "a dead head's box no longer stops shots";
    sparks.clear();
    stage.addeffects(sparks, rings, explosions);
    // After fuse 1 dies, the first addeffects adds one big explosion at (800, 430) and the second
    // adds none.
    EXPECT_EQ(bigExplosionsAt(800, 430), 1);
    EXPECT_EQ(beamSparks(), std::make_pair(0, 1)) << "fuse 1's sparks stop";
    sparks.clear();
    stage.addeffects(sparks, rings, explosions);
    EXPECT_EQ(bigExplosionsAt(800, 430), 0) << "one explosion only";
    shipAt(800, 935);
    EXPECT_EQ(stage.checktrapcollisions(*ship), 1) << "fuse 2 lives on";
    stage.Free();
}

TEST_F(Level6c, ALaserAtThreeEnergyEndsAtMinusOneAndTheCloseRangeAttackTakesFiveATickWithin120) {
    stage.createent();
    // A 4-damage shot on 3 energy drives it to -1, not 0; it still counts as dead, and the box
    // stops no more shots.
    stage.f2energy = 3;
    TestShot laser(4, rect{795, 772, 10, 5});
    EXPECT_EQ(stage.checkshootables(laser), 1);
    EXPECT_EQ(stage.f2energy, -1);
    EXPECT_EQ(stage.exfuse2, 1);
    EXPECT_EQ(stage.checkshootables(laser), 0);
    sparks.clear();
    stage.addeffects(sparks, rings, explosions);
    EXPECT_EQ(bigExplosionsAt(800, 770), 1);

    // Fuse 1's head box spans y 410..420: at 539 the ship is 119 below it, inside the 120 reach,
    // and each call takes 5 energy (50 to 45); at 541 it is 121 away and nothing is taken.
    shipAt(800, 539);  // 119 below fuse 1's head box (y 410..420)
    EXPECT_EQ(stage.checkCRAtrapcollisions(*ship, 10), 1);
    EXPECT_EQ(stage.f1energy, 45);
    shipAt(800, 541);
    EXPECT_EQ(stage.checkCRAtrapcollisions(*ship, 10), 0);
    EXPECT_EQ(stage.f1energy, 45);
    stage.f1energy = 0;
    shipAt(800, 500);
    EXPECT_EQ(stage.checkCRAtrapcollisions(*ship, 10), 0) << "nothing near a dead fuse";
    // resetproperties gives both fuses their 50 energy again.
    stage.resetproperties();
    EXPECT_EQ(stage.f1energy, 50);
    EXPECT_EQ(stage.f2energy, 50);
    stage.Free();
}

TEST_F(Level6c, TheChallengeHasOnlyItsCircleWhichKillsOnAndOutsideRadius500WhileShown) {
    // In the challenge there is no column and no fuse, ent1 is hidden, and the only trap is the
    // circle round (800, 600).
    stage.practicemode = 1;
    stage.createent();
    EXPECT_EQ(stage.ball1, nullptr) << "no column";
    EXPECT_EQ(stage.ent1->Hidden(), 1);
    struct Case {
        float x, y;
        int kills;
    };
    // The kill starts at a distance of 500: (800, 1099) is 499 away and lives, (800, 1100) is 500
    // and dies; (1153, 953) is 353 times root 2, about 499.2, and lives, while (1154, 954), about
    // 500.6, dies. (800, 265), on fuse 1's normal beam, is safe here.
    for (const Case c : {Case{800, 600, 0}, Case{800, 1099, 0}, Case{800, 1100, 1}, Case{300, 600, 1},
                         Case{1153, 953, 0}, Case{1154, 954, 1}, Case{800, 265, 0}}) {
        shipAt(c.x, c.y);
        EXPECT_EQ(stage.checktrapcollisions(*ship), c.kills) << c.x << "," << c.y;
    }
    bluefalcon falcon;
    falcon.collrect = rect{785, 250, 30, 30};
    // With no fuses, no falcon dies on a beam, no shot is stopped by a head and no sparks are
    // made.
    EXPECT_EQ(stage.checkenemytrapcollisions(falcon), 0);
    EXPECT_EQ(stage.checkshootables(*std::make_unique<TestShot>(50, rect{790, 412, 10, 5})), 0);
    stage.addeffects(sparks, rings, explosions);
    EXPECT_TRUE(sparks.empty());
    stage.bordershidden = 1;
    shipAt(300, 600);
    EXPECT_EQ(stage.checktrapcollisions(*ship), 0) << "not once the border is gone";
    stage.Free();
}

TEST_F(Level6c, PigsComeByTheRescuedCountOnlyBetweenTicks2And2999) {
    stage.practicemode = 1;
    PigList pigs;
    // Each call starts from an empty list, so the count is just what one addpigs call adds for n
    // rescued at tick t.
    auto addAndTake = [&](int n, int t) {
        pigs.clear();
        stage.addpigs(pigs, n, t);
        return pigs.count();
    };
    EXPECT_EQ(addAndTake(0, 1), 0u);
    EXPECT_EQ(addAndTake(0, 3000), 0u) << "none after 2999";
    EXPECT_EQ(addAndTake(0, 2), 1u);
    // At 149 rescued both rules add a pig to the empty list in the same call.
    EXPECT_EQ(addAndTake(149, 2999), 2u) << "the fewer-than-5 and fewer-than-25 rules, one each";

    struct Case {
        int n;
        float x, y;  // 0: random near the centre
    };
    // r = 400 + 50 sin(90 n): 400 for n = 28 (sin 2520 = 0), 350 for 63 (sin 5670 = -1), 450 for
    // 81 (sin 7290 = 1).
    for (const Case c : {Case{10, 800 + 250 * sinDeg(200), 600 + 250 * cosDeg(200)},
                         Case{27, 800 + 250 * sinDeg(540), 600 + 250 * cosDeg(540)},
                         Case{28, 800 + 400 * sinDeg(280), 600 + 400 * cosDeg(280)},
                         Case{63, 800 + 350 * sinDeg(630), 600 - 50 * cosDeg(630)},
                         Case{81, 800 + 450 * sinDeg(810), 600 + 50 * cosDeg(810)}}) {
        ASSERT_EQ(addAndTake(c.n, 100), 1u) << c.n;
        EXPECT_NEAR(pigs.first()->x, c.x, 1e-2) << c.n;
        EXPECT_NEAR(pigs.first()->y, c.y, 1e-2) << c.n;
        EXPECT_EQ(pigs.first()->moving, 0);
    }
    // Below 10 rescued the pig falls at random within 50 of the centre, x 750..850 and y 550..650.
    for (int i = 0; i < 20; ++i) {
        ASSERT_EQ(addAndTake(i % 10, 100), 1u);
        EXPECT_GE(pigs.first()->x, 750);
        EXPECT_LE(pigs.first()->x, 850);
        EXPECT_GE(pigs.first()->y, 550);
        EXPECT_LE(pigs.first()->y, 650);
    }
    // A standing pig comes only when the list is empty.
    pigs.clear();
    // With one pig already in the list, the standing pig for n 5 is not added.
    pigs.addLast(pig::Create(0, 0, 0));
    stage.addpigs(pigs, 5, 100);
    EXPECT_EQ(pigs.count(), 1u);
    // From 82 the pigs circle, one a tick while fewer than 5; from 100 while fewer than 25.
    pigs.clear();
    // Ten calls at 82 stop at 5 moving pigs, and twenty more at 100 stop at 25; the last n given
    // is kept in pigcount.
    for (int t = 0; t < 10; ++t) stage.addpigs(pigs, 82, 100);
    EXPECT_EQ(pigs.count(), 5u);
    for (const auto& p : pigs) {
        EXPECT_EQ(p->moving, 1);
        EXPECT_GE(p->x, 600);
        EXPECT_LE(p->y, 800);
    }
    for (int t = 0; t < 20; ++t) stage.addpigs(pigs, 100, 100);
    EXPECT_EQ(pigs.count(), 25u);
    EXPECT_EQ(stage.pigcount, 100);
    pigs.clear();
    // At 150 the fewer-than-25 rule no longer applies, so the empty list gets one pig.
    stage.addpigs(pigs, 150, 100);
    EXPECT_EQ(pigs.count(), 1u) << "at the goal only the fewer-than-5 rule";
    stage.practicemode = 0;
    pigs.clear();
    stage.addpigs(pigs, 0, 100);
    EXPECT_TRUE(pigs.empty()) << "no pigs in the normal stage";
}

TEST_F(Level6c, TheRecordKeepsTheMostPigsAnd150MeetTheGoal) {
    stage.practicemode = 1;
    PigList pigs;
    // The record rises from 0 to 149 and then to 150, so both set gotnewchallengescore; 120 is
    // below 150 and leaves it unset, and only counts of 150 or more meet the goal.
    for (const int n : {149, 150, 120}) {
        stage.gotnewchallengescore = 0;
        stage.addpigs(pigs, n, 5000);
        EXPECT_EQ(stage.getchallenge(0, 0, 0, 0, 0), n >= 150 ? 1 : 0) << n;
        EXPECT_EQ(stage.gotnewchallengescore, n == 120 ? 0 : 1) << n;
    }
    EXPECT_EQ(levelProfiles[5][2].misc, 150);
    // Update writes the HUD from the last count given (120) against the goal of 150; in the normal
    // stage it writes nothing and getchallenge gives 0.
    stage.Update(nullptr, 0, 0, 0);
    EXPECT_EQ(stage.hudextraline1, "Pigs rescued: ");
    EXPECT_EQ(stage.hudextraline2, "120/150");
    stage.practicemode = 0;
    EXPECT_EQ(stage.getchallenge(0, 0, 0, 0, 0), 0);
    stage.Update(nullptr, 0, 0, 0);
    EXPECT_EQ(stage.hudextraline1, "");
}

TEST_F(Level6c, EveryCallStoresTheParametersAndTheWaveSpawnsWhereTheScheduleSays) {
    EXPECT_EQ(wave.call(-1, 0, 0), 0);
    EXPECT_EQ(leveltitle, "central preservation!");
    EXPECT_EQ(exitchecktime, 2400);
    EXPECT_EQ(bonusendtime, 3000);
    EXPECT_EQ(exit2combo, 850);
    EXPECT_EQ(exit3combo, 1100);
    EXPECT_EQ(stage.medaltarget, 3300);
    EXPECT_FLOAT_EQ(levelEnemyFactor, 2);
    // The four bug8a points, and each falcon point mapped to its (speed, angle).
    const std::set<Point> insects = {{720, 375}, {885, 375}, {720, 820}, {885, 820}};
    const std::map<Point, std::pair<float, float>> falcons = {
        {{780, 270}, {0.6f, 265}}, {{830, 270}, {-0.6f, 275}}, {{770, 940}, {0.6f, 85}}, {{830, 940}, {-0.6f, 95}}};
    std::map<std::string, int> spawned;
    int curtains = 0;
    for (int t = 1; t <= 2399; ++t) {
        const auto before = wave.enemies.count();
        // Every marker warns for 60 ticks; bullets come straight into the enemy list without a
        // marker, always in whole curtains of 16.
        for (const auto& m : wave.markersAt(t, 0)) {
            const std::string what = m->enemy->className();
            ++spawned[what];
            EXPECT_EQ(m->length, 60);
            const Point at{m->enemy->x, m->enemy->y};
            if (what == "bug8a") {
                EXPECT_TRUE(insects.contains(at)) << t;
                EXPECT_FLOAT_EQ(m->enemy->speed, 1.2f);
            } else {
                ASSERT_TRUE(falcons.contains(at)) << t;
                EXPECT_FLOAT_EQ(m->enemy->speed, falcons.at(at).first);
                EXPECT_FLOAT_EQ(m->enemy->Angle, falcons.at(at).second);
            }
        }
        const auto added = wave.enemies.count() - before;
        ASSERT_EQ(added % 16, 0u) << t;
        curtains += static_cast<int>(added / 16);
    }
    // bug8a at 18, 36 and so on to 1188 makes 66; falcons at 12 to 2388 make 199; 84 curtains are
    // four curtains 21 times each.
    EXPECT_EQ(spawned["bug8a"], 66);       // multiples of 18 below 1200
    EXPECT_EQ(spawned["bluefalcon"], 199);  // multiples of 12 below 2400
    EXPECT_EQ(curtains, 4 * 21);
    auto bullet = std::dynamic_pointer_cast<enemybullet>(wave.enemies.last());
    ASSERT_TRUE(bullet);
    EXPECT_EQ(bullet->life, 850) << "curtain D";
    // The last curtain has anglemod 0.2 + 0.0123 * 15, about 0.3845.
    EXPECT_NEAR(bullet->anglemod, 0.2f + 0.0123f * 15, 1e-6);

    // A combo of 850 meets exit2combo at tick 2400, so the exits unlock and the bonus run follows.
    EXPECT_EQ(wave.call(2400, 850), 0);
    EXPECT_EQ(exitsunlocked, 1);
    wave.spawns.clear();
    wave.enemies.clear();
    spawned.clear();
    for (int t = 2401; t <= 2999; ++t)
        for (const auto& m : wave.markersAt(t, 0)) ++spawned[m->enemy->className()];
    // In 2401..2999 bug8a at 2410..2990 make 59 and falcons at 2406..2994 make 99; curtains E and
    // F, 16 bullets each, at 2500, 2510 and on to 2600 give 11 times 32.
    EXPECT_EQ(spawned["bug8a"], 59);        // multiples of 10 in 2401..2999
    EXPECT_EQ(spawned["bluefalcon"], 99);   // multiples of 6
    EXPECT_EQ(wave.enemies.count(), 11u * 32u) << "curtains E and F every 10 in 2500..2600";
    EXPECT_EQ(wave.call(3000, 0), 1);
    // With the exits locked again, 849 at tick 2401 misses the 850 target and the wave ends.
    exitsunlocked = 0;
    EXPECT_EQ(wave.call(2401, 849), 1) << "a missed target ends the wave";
}

TEST_F(Level6c, TheChallengeScriptFiresOnlyCurtainsAndEndsAt3400) {
    stage.practicemode = 1;
    EXPECT_EQ(wave.call(0, 0), 0);
    EXPECT_EQ(exitchecktime, 3400);
    EXPECT_EQ(bonusendtime, 4000);
    // The challenge sends no markers at all, only 105 curtains of 16 bullets (1680), and it ends
    // at 3400 rather than 2400.
    for (int t = 1; t < 3400; ++t) ASSERT_EQ(wave.call(t, 0), 0) << t;
    EXPECT_TRUE(wave.spawns.empty());
    EXPECT_EQ(wave.enemies.count(), 5u * 21u * 16u);
    EXPECT_EQ(wave.call(3400, 0), 1);
}

// Setting up and freeing leaves the engine's entity count where it was, in the normal stage and
// the challenge, with and without the backdrop, through the exit phase; a second Free is
// harmless.
TEST_F(Level6c, SettingUpAndFreeingLeavesTheEntityCountWhereItWas) {
    for (const int practicemode : {0, 1}) {
        for (const int setting : {0, 1}) {
            backgrounds = setting;
            level6c s;
            s.practicemode = practicemode;
            const auto before = TEntity::entity_list.size();
            s.createent();
            // createent always adds 3 entities, 6 more for the normal stage's fuses and column,
            // and 5 more with the backdrop on.
            EXPECT_EQ(TEntity::entity_list.size(), before + 3 + (practicemode == 0 ? 6 : 0) + (setting == 1 ? 5 : 0));
            EXPECT_FLOAT_EQ(s.camzoom2d, 0.0022f);
            EXPECT_EQ(s.bonusrate, 200);
            for (int t = 0; t < 5; ++t) {
                // After five ticks with the backdrop, meshalpha stands at 0.05.
                s.backgrounds(0, 0, 0);
                s.Update(nullptr, t, 0, 0);
            }
            if (setting == 1) {
                EXPECT_NEAR(s.meshalpha, 0.05f, 1e-6);
            }
            // Sixty Updates with the exit flag hide the border, and the fuses' energy drops to 0
            // with it.
            for (int t = 0; t < 60; ++t) s.Update(nullptr, 2500, 0, 1);  // the exits come
            EXPECT_EQ(s.bordershidden, 1);
            EXPECT_EQ(s.f1energy, 0) << "the fuses go with the border";
            EXPECT_EQ(s.f2energy, 0);
            if (practicemode == 0) {
                EXPECT_EQ(s.cyl1->Hidden(), 1);
            }
            s.Free();
            EXPECT_EQ(TEntity::entity_list.size(), before) << practicemode << "/" << setting;
            // A second Free must remove nothing more.
            s.Free();
            EXPECT_EQ(TEntity::entity_list.size(), before);
        }
    }
}

TEST_F(Level6c, BulletsAreRemovedOnlyOutsideTheFarBox) {
    struct Case {
        float x, y;
        int keep;
    };
    // Bullets stay for x in 0..2000 and y in -2200..500, edges included; a tenth beyond any edge
    // removes them.
    for (const Case c : {Case{0, 500, 1}, Case{2000, -2200, 1}, Case{-0.1f, 0, 0}, Case{2000.1f, 0, 0},
                         Case{800, 500.1f, 0}, Case{800, -2200.1f, 0}}) {
        EXPECT_EQ(stage.checkbordercollisions(c.x, c.y), c.keep) << c.x << "," << c.y;
    }
}

}  // namespace

namespace {

// In a running 6c session: a falcon on a live beam dies as a trap kill scoring nothing, and the
// ship touching a beam dies.
TEST(Level6cSession, AFalconOnALiveBeamDiesWithoutScoreAndTheShipTouchingOneDies) {
    // Stage 6, variant 2, runs the real level6c with three lives.
    auto s = testsupport::HeadlessSession::withRealStages(6, 2, BLORPTIDE_BUILD_DIR "/res", 3);
    newgame& g = s->game();
    ASSERT_STREQ(g.currentStage()->className(), "level6c");
    s->tickUntilWave();
    // The wave's own markers are dropped, so the falcon below is the only enemy near the beam.
    s->dropSpawnMarkers();
    // Speed 0 at angle 270: the top of its ellipse, x 800, y 600 - radius2 (240..260): in
    // fuse 1's beam (arena y 215..315).
    auto falcon = bluefalcon::Create(800, 250, "grunt12", 0, 270, 0);
    g.enemylist.addLast(falcon);
    const auto score = g.score;
    s->tick(2);
    EXPECT_FALSE(g.enemylist.contains(falcon));
    // The falcon is gone after two ticks and the score is unchanged, so the trap kill gave no
    // points.
    EXPECT_EQ(g.score, score) << "a trap kill scores nothing";

    const int lives = g.lives;
    // The ship's arena y and its model are both moved, the model to world y -265, so the box and
    // the drawn ship agree on the beam.
    g.p1->x = 800;
    g.p1->y = -265;
    PositionEntity(g.p1->entity, 800, -265, 0);
    s->tick(2);
    // Either the dying state or a lost life shows the ship died.
    EXPECT_TRUE(g.playerdying != 0 || g.lives < lives) << "the ship dies on the beam";
}

}  // namespace
