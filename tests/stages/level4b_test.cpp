// level4b: the wave's schedule with its turret caps, the arena outline and the challenge's
// rectangle, the dance floor (lit by the ship, darkened by spikers, all 24 at once), the
// challenge's script, timeout and record, the curtains kept out of play, and the challenge
// played in a session: a lit floor ends the wave and stores the time; a dark floor at 2400
// empties the arena, darkens the floor and kills the ship 120 ticks later.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "app/level_profiles.h"
#include "app/settings.h"
#include "app/template_meshes.h"
#include "enemies/gunners.h"
#include "engine3d/commands.h"
#include "engine3d/entity.h"
#include "engine3d/surface.h"
#include "headless_session.h"
#include "platform/clock.h"
#include "platform/random.h"
#include "session/effects/ctext.h"
#include "session/newgame.h"
#include "session/player.h"
#include "stages/discotile.h"
#include "stages/level4b.h"
#include "stages/stage_params.h"
#include "template_models.h"
#include "test_enemy.h"
#include "wave_probe.h"
#include "exit_judgement.h"

namespace {

class Level4b : public ::testing::Test {
protected:
    // As for level4a, but level4b's profile is [3][1].
    void SetUp() override {
        resetStageParams();
        backgrounds = 1;
        platform::seedRnd(7);
        saved = levelProfiles[3][1];
    }
    void TearDown() override {
        resetStageParams();
        backgrounds = 1;
        levelProfiles[3][1] = saved;
    }
    void addTurrets(int n) {
        // Turrets placed at the arena centre act as turrets already in play when the caps are
        // tested.
        for (int i = 0; i < n; ++i) probe.enemies.addLast(ringshot::Create(800, 600, "", 0, 0, 20));
    }
    std::map<std::string, int> spawnedAt(int t) {
        // Counts the marker kinds that the call at tick t places, by class name.
        std::map<std::string, int> kinds;
        for (const auto& m : probe.markersAt(t)) ++kinds[m->enemy->className()];
        return kinds;
    }

    testsupport::TemplateModels templates{&bordermeshes[2], &bordermeshes[5], &bordermesh, &pillbgmesh, &discoedgemesh,
                                          &discocentermesh};
    level4b stage;
    testsupport::WaveProbe probe{stage};
    levelprofiledata saved;
};

// ---------------------------------------------------------------------------------------------
// The wave.

TEST_F(Level4b, TheBonusEndEndsTheWaveOnlyWhenExitsWereEarned) {
    // 900 and 1100 match exit2combo and exit3combo for this stage.
    testsupport::expectBonusEndNeedsExits<level4b>({.exit2 = 900, .exit3 = 1100});
}

TEST_F(Level4b, EveryCallStoresTheParameters) {
    probe.call(-1, 0, 0);
    EXPECT_EQ(leveltitle, "Curtains!");
    EXPECT_EQ(exit2combo, 900);
    EXPECT_EQ(exit3combo, 1100);
    EXPECT_FLOAT_EQ(camspeed, 0.2f);
    EXPECT_FLOAT_EQ(levelEnemyFactor, 3.0f);
    EXPECT_EQ(stage.medaltarget, 3500);
    stage.practicemode = 1;
    probe.call(-1, 0, 0);
    // Practice mode halves camspeed, from 0.2 to 0.1.
    EXPECT_FLOAT_EQ(camspeed, 0.1f);
}

TEST_F(Level4b, NoTurretMarkerWhileTenTurretsAreInPlayOrTwentyFrom2051) {
    struct Case {
        int tick, turrets;
        int turretMarkers, gruntMarkers;
    };
    // 405: a turret row (cap 10); 1240: turret (cap 10) and capped grunt; 2055: two turret rows (cap 20).
    for (const Case& c : {Case{405, 9, 1, 0}, Case{405, 10, 0, 0}, Case{1240, 9, 1, 1}, Case{1240, 10, 0, 0},
                          Case{2055, 10, 2, 0}, Case{2055, 19, 2, 0}, Case{2055, 20, 0, 0}, Case{2056, 15, 0, 0}}) {
        // Each case starts with only its own number of turrets in play.
        probe.enemies.clear();
        addTurrets(c.turrets);
        // Tick 2056 has no row at all, so 15 turrets give no markers there.
        auto kinds = spawnedAt(c.tick);
        EXPECT_EQ(kinds["ringshot"], c.turretMarkers) << c.tick << " with " << c.turrets;
        EXPECT_EQ(kinds["grunt"], c.gruntMarkers) << c.tick << " with " << c.turrets;
    }
    // Turrets still behind their markers do not count.
    probe.enemies.clear();
    probe.spawns.clear();
    // No turrets are in play, so none of these calls is capped; probe.spawns gathers every marker
    // from 401 to 600.
    for (int t = 401; t <= 600; ++t) probe.call(t);
    EXPECT_EQ(probe.spawns.count(), 40u + 25u) << "every turret row and every grunt row fired";
}

TEST_F(Level4b, TurretsFireOneIntervalAfterEnteringAndOnlyTheLateLeftOnesKeepTheirTrail) {
    for (const int t : {405, 2055}) {
        for (const auto& m : probe.markersAt(t)) {
            const auto& turret = static_cast<const ringshot&>(*m->enemy);
            EXPECT_EQ(turret.canNudge, 0);
            EXPECT_EQ(turret.time, 120);
            EXPECT_EQ(turret.attacktimer, 120);
            EXPECT_FLOAT_EQ(turret.firerate, 20);
            EXPECT_EQ(m->length, 20);
            EXPECT_EQ(m->size2, 1);
            // Only turrets at x 480 have drawparts set to 1.
            EXPECT_EQ(turret.drawparts, m->x == 480 ? 1 : 0) << t << " at " << m->x;
            if (t == 405) {
                // The row at tick 405 stands on the right, between x 1060 and 1120.
                EXPECT_GE(m->x, 1060);
                EXPECT_LE(m->x, 1120);
            }
        }
    }
}

TEST_F(Level4b, GruntsComeFromTheSideAreasAndTheWaveIsJudgedAt2400) {
    for (int t = 1; t < 400; ++t) {
        for (const auto& m : probe.markersAt(t)) {
            EXPECT_EQ(t % 4, 0);
            EXPECT_FLOAT_EQ(m->enemy->speed, 0.5f);
            // Before 400, grunts come every 4 ticks within 50 of x 530 or x 1110, and within 110
            // of y 600.
            const bool left = std::abs(m->x - 530) <= 50, right = std::abs(m->x - 1110) <= 50;
            EXPECT_TRUE(left || right) << m->x;
            EXPECT_LE(std::abs(m->y - 600), 110);
        }
    }
    // With 899, one short of the 900 stored as exit2combo, tick 2400 does not end the wave and
    // tick 2401 does, as a missed target.
    EXPECT_EQ(probe.call(2400, 899), 0);
    EXPECT_EQ(probe.call(2401, 899), 1) << "target missed";
}

// ---------------------------------------------------------------------------------------------
// The outlines.

TEST_F(Level4b, BulletsVanishWithinThreeOfTheTenSidedOutlineOrTheChallengeRectangle) {
    struct Case {
        float x, y;  // arena
        int keeps;
    };
    for (const Case& c : {Case{800, 600, 1}, Case{800, 467, 0}, Case{800, 460, 1}, Case{405, 600, 0},
                          Case{1140, 727, 0}, Case{100, 100, 1}, Case{800, 735, 0}}) {
        // checkbordercollisions returns 1 to keep a bullet. Only a band within three units of a
        // line removes it: (800, 467) goes and (800, 460) stays, and (100, 100), far outside the
        // outline, also stays.
        EXPECT_EQ(stage.checkbordercollisions(c.x, -c.y), c.keeps) << c.x << "," << c.y;
    }
    EXPECT_FLOAT_EQ(stage.p[0].x, 601.92218f) << "the corners are stored on every call";
    // In the challenge the rectangle is the outline used. Points 2 units off its edges at y 300
    // and 900 and at x 400 and 1200 vanish, while (800, 467) is now kept.
    stage.practicemode = 1;
    for (const Case& c : {Case{800, 302, 0}, Case{800, 898, 0}, Case{402, 600, 0}, Case{1198, 600, 0},
                          Case{800, 467, 1}, Case{800, 600, 1}}) {
        EXPECT_EQ(stage.checkbordercollisions(c.x, -c.y), c.keeps) << c.x << "," << c.y;
    }
}

// ---------------------------------------------------------------------------------------------
// The challenge.

class Level4bChallenge : public Level4b {
protected:
    void SetUp() override {
        Level4b::SetUp();
        // Practice mode and createent are both needed, because the floor tiles exist only once the
        // entities have been created.
        stage.practicemode = 1;
        stage.createent();
    }
    void TearDown() override {
        stage.Free();
        Level4b::TearDown();
    }
    // Only collrect is set, in arena coordinates; the tile checks here read nothing else from this
    // ship.
    static player shipOver(float x, float y) {
        player ship;
        ship.collrect = rect{x - 5, y - 5, 10, 10};
        return ship;
    }
    void lightAllBut(int skipColumn, int skipRow) {
        for (int i = 0; i < 6; ++i)
            for (int j = 0; j < 4; ++j) {
                if (i == skipColumn && j == skipRow) continue;
                // Tile centres are 88 apart in x and 95 apart in y. For example, i = 5 and j = 3
                // give (580 + 440, 460 + 285) = (1020, 745), the position of discocubes[5][3].
                auto ship = shipOver(580 + 88.0f * static_cast<float>(i), 460 + 95.0f * static_cast<float>(j));
                stage.checktrapcollisions(ship);
            }
    }
};

TEST_F(Level4bChallenge, LaysTwentyFourTilesAndCountsThemLitOnTheTickTheShipTouchesThem) {
    ASSERT_NE(stage.discocubes[5][3], nullptr);
    EXPECT_FLOAT_EQ(stage.discocubes[5][3]->x, 1020);
    EXPECT_FLOAT_EQ(stage.discocubes[5][3]->y, 745);
    lightAllBut(2, 1);
    EXPECT_EQ(stage.litTiles(), 23);
    EXPECT_EQ(stage.alllit, 0);
    // A spiker over a lit tile puts it out; the last one lit then is not enough.
    auto spiker = testsupport::TestEnemy::Create(580, 460, 20);
    EXPECT_EQ(stage.checkenemytrapcollisions(*spiker), 0);
    EXPECT_EQ(stage.discocubes[0][0]->growing, 0);
    // (756, 555) is tile (2, 1), the one skipped above. Lighting it still leaves [0][0] dark.
    auto ship = shipOver(756, 555);
    EXPECT_EQ(stage.checktrapcollisions(ship), 0);
    EXPECT_EQ(stage.alllit, 0);
    // Relighting [0][0] makes all 24 lit on this very tick.
    ship = shipOver(580, 460);
    stage.checktrapcollisions(ship);
    EXPECT_EQ(stage.alllit, 1) << "all 24 on one tick, before any glow has grown";
    EXPECT_FLOAT_EQ(stage.discocubes[0][0]->Scale, 0);
    // The spiker's touch and a ship moved off the floor change nothing once alllit is set.
    stage.checkenemytrapcollisions(*spiker);
    stage.checktrapcollisions(ship = shipOver(100, 100));
    EXPECT_EQ(stage.alllit, 1) << "once lit, it stays";
    // The floor ends the wave on the next call, freeing every enemy.
    probe.enemies.addLast(testsupport::TestEnemy::Create(700, 600));
    // The lit floor ends the wave at tick 700, long before 2400.
    EXPECT_EQ(probe.call(700), 1);
    EXPECT_TRUE(probe.enemies.empty());
}

TEST_F(Level4bChallenge, SpikersEveryFiftyTicksFromTheFourSidesUntilTheTimeRunsOut) {
    std::map<int, int> sides;
    for (int t = 1; t < 2400; ++t) {
        const auto added = probe.markersAt(t);
        // Exactly one spiker comes on every multiple of 50 below 2400, and none on any other tick.
        ASSERT_EQ(added.size(), t % 50 == 0 ? 1u : 0u) << t;
        for (const auto& m : added) {
            EXPECT_STREQ(m->enemy->className(), "spiker");
            // canHitTraps lets a spiker reach the tiles, which is how it puts them out.
            EXPECT_EQ(m->enemy->canHitTraps, 1);
            EXPECT_EQ(m->length, 60);
            // The four entry sides are x 520, x 1080, y 400 and y 800; any other spot fails the
            // test.
            if (m->x == 520) ++sides[0];
            else if (m->x == 1080) ++sides[1];
            else if (m->y == 400) ++sides[2];
            else if (m->y == 800) ++sides[3];
            else ADD_FAILURE() << m->x << "," << m->y;
        }
    }
    EXPECT_EQ(sides.size(), 4u);
}

TEST_F(Level4bChallenge, AtTheTimeLimitTheEnemiesGoTheFloorGoesDarkAndTheShipDies120TicksLater) {
    // 23 tiles are lit and [0][0] is dark, so the floor is unlit when the time runs out.
    lightAllBut(0, 0);
    probe.enemies.addLast(testsupport::TestEnemy::Create(700, 600));
    EXPECT_EQ(probe.call(2400), 0);
    EXPECT_TRUE(probe.enemies.empty());
    EXPECT_EQ(stage.litTiles(), 0);
    EXPECT_EQ(stage.timeout.startdeathcounter, 1);
    int killedOn = 0;
    // killedOn keeps the last update with the kill request up. A result of 120 means the request
    // is up on the 120th update and down on updates 121 to 130.
    for (int t = 1; t <= 130; ++t) {
        stage.Update(nullptr, 2400 + t, 0, 0);
        if (stage.practicekillplayer == 1) killedOn = t;
    }
    EXPECT_EQ(killedOn, 120);
    // Tiles lit before practicereset must not carry over into the next life.
    lightAllBut(0, 0);
    stage.practicereset(probe.enemies);
    EXPECT_EQ(stage.litTiles(), 0) << "the next life starts on a dark floor";
    EXPECT_EQ(stage.timeout.timeoutcounter, 0);
}

TEST_F(Level4bChallenge, TheHudShowsTheTimeoutTextOnlyWhileTheFloorIsUnlit) {
    probe.call(-1, 0, 0);
    for (const int alllit : {0, 1}) {
        stage.alllit = alllit;
        TextList textlist;
        // At tick 2400 the HUD line is set either way; only the Timeout text depends on alllit.
        stage.newaddtext(textlist, 2400, 0, 60, 0, 50, 4, 1, 3, 1, 0, 0);
        EXPECT_EQ(stage.hudextraline1, "Timeout:");
        std::size_t timeouts = 0;
        for (const auto& text : textlist) timeouts += text->message == "Timeout" ? 1 : 0;
        EXPECT_EQ(timeouts, alllit == 0 ? 1u : 0u);
    }
}

TEST_F(Level4bChallenge, TheRecordKeepsTheFastestLitFloor) {
    levelProfiles[3][1].misc = 1000;
    // Without alllit no record is taken and misc stays at 1000.
    EXPECT_EQ(stage.getchallenge(0, 0, 0, 20, 3), 0);
    EXPECT_EQ(levelProfiles[3][1].misc, 1000);
    stage.alllit = 1;
    EXPECT_EQ(stage.getchallenge(0, 0, 0, 20, 3), 1);
    EXPECT_EQ(levelProfiles[3][1].misc, 20);
    EXPECT_EQ(levelProfiles[3][1].misc2, 3);
    std::vector<std::pair<std::string, double>> counters;
    stage.reportCounters(counters);
    // alllit was set directly and no tile was touched, so littiles reports 0.
    EXPECT_EQ(counters, (std::vector<std::pair<std::string, double>>{{"alllit", 1}, {"littiles", 0}}));
}

TEST_F(Level4bChallenge, TheTilesStepOncePerBackdropTickAndHideWithTheBorder) {
    auto ship = shipOver(580, 460);
    stage.checktrapcollisions(ship);
    // Each backdrop tick grows a lit tile's glow by 0.1, so three ticks give 0.3, and its timer
    // then reads 4.
    for (int i = 0; i < 3; ++i) stage.backgrounds(0, 0, 0);
    EXPECT_NEAR(stage.discocubes[0][0]->Scale, 0.3f, 1e-5f);
    EXPECT_EQ(stage.discocubes[0][0]->timer, 4);
    // Updates at 3000 run until the border is hidden, for at most 40; the tile rims hide along
    // with it.
    for (int i = 0; i < 40 && stage.bordershidden == 0; ++i) stage.Update(nullptr, 3000, 0, 1);
    EXPECT_EQ(stage.discocubes[3][2]->rim->Hidden(), 1);
}

// ---------------------------------------------------------------------------------------------
// The curtains wave by the millisecond clock and by nothing else.

TEST_F(Level4b, TheCurtainsWaveByTheMillisecondClock) {
    // The manual clock holds time at 0, so the curtain wave changes only when the test advances
    // the clock.
    platform::useManualClock(0);
    stage.createent();
    ASSERT_NE(stage.surf1, nullptr);
    EXPECT_EQ(CountVertices(stage.surf1), 258);
    stage.backgrounds(0, 0, 0);
    // Vertex 10's z is the curtain's wave height at the current time.
    const float z0 = VertexZ(stage.surf1, 10);
    stage.backgrounds(0, 0, 0);
    EXPECT_FLOAT_EQ(VertexZ(stage.surf1, 10), z0) << "no time passed: the same wave";
    platform::advanceManualClock(200);
    stage.backgrounds(0, 0, 0);
    EXPECT_NE(VertexZ(stage.surf1, 10), z0);
    EXPECT_FLOAT_EQ(EntityX(stage.mesh2), -1000);
    EXPECT_FLOAT_EQ(EntityY(stage.mesh2), 80);
    stage.Free();
    EXPECT_EQ(stage.mesh1, nullptr);
    // The real clock is restored so that later tests do not run on the manual one.
    platform::useRealClock();
}

// ---------------------------------------------------------------------------------------------
// The challenge in a session.

class Level4bChallengeSession : public ::testing::Test {
protected:
    void SetUp() override {
        saved = levelProfiles[3][1];
        // Like the level4a session, but for this stage's wave.
        s = testsupport::HeadlessSession::withRealStages(4, 1, BLORPTIDE_BUILD_DIR "/res", 3, 1);
        s->tickUntilWave();
    }
    void TearDown() override {
        s.reset();
        levelProfiles[3][1] = saved;
    }
    void placeShip(float x, float y) {
        player& ship = *s->game().p1;
        // Arena y is negated into world y, and velocity is zeroed before the single tick.
        PositionEntity(ship.entity, x, -y, EntityZ(ship.entity));
        ship.xvel = ship.yvel = 0;
        ASSERT_TRUE(s->tick());
    }
    std::unique_ptr<testsupport::HeadlessSession> s;
    levelprofiledata saved;
};

TEST_F(Level4bChallengeSession, FlyingOverEveryTileEndsTheWaveAndStoresTheTime) {
    newgame& g = s->game();
    auto& stage = static_cast<level4b&>(*g.currentStage());
    levelProfiles[3][1].misc = 1000;
    // Column by column, down one and up the next, six units a tick; no spiker spoils the dance.
    const auto fly = [&](float x, float y) {
        // All enemies are removed before each move, so no spiker darkens a tile or hits the ship.
        for (auto& e : g.enemylist) g.enemylist.remove(e);
        placeShip(x, y);
    };
    // Columns are flown in turn, down one and up the next. The loop stops early once the floor is
    // all lit.
    for (int i = 0; i < 6 && stage.alllit == 0; ++i) {
        const float x = 580 + 88.0f * static_cast<float>(i);
        const float yFrom = i % 2 == 0 ? 460 : 745, yTo = i % 2 == 0 ? 745 : 460;
        const float step = yTo > yFrom ? 6 : -6;
        for (float y = yFrom; (step > 0 ? y <= yTo : y >= yTo); y += step) fly(x, y);
        if (i < 5)
            for (float dx = 0; dx < 88; dx += 6) fly(x + dx, yTo);
    }
    EXPECT_EQ(stage.alllit, 1);
    EXPECT_LT(g.gametimer, 600);
    EXPECT_EQ(g.liveslost, 0);
    // Ticks run until the record replaces the 1000 in misc, for at most 800.
    for (int t = 0; t < 800 && levelProfiles[3][1].misc == 1000; ++t) s->tick();
    EXPECT_LT(levelProfiles[3][1].misc, 10);
    EXPECT_EQ(stage.gotnewchallengescore, 1);
}

TEST_F(Level4bChallengeSession, ADarkFloorAt2400EmptiesTheArenaAndTheShipDies120TicksLater) {
    newgame& g = s->game();
    auto& stage = static_cast<level4b&>(*g.currentStage());
    // The spikers are taken off as they come, so the ship lives and its tiles stay lit.
    placeShip(580, 460);
    placeShip(800, 600);
    // Enemies are removed on every tick up to 2399, so the ship survives and the lit tile stays
    // lit.
    while (g.gametimer < 2399) {
        for (auto& e : g.enemylist) g.enemylist.remove(e);
        ASSERT_TRUE(s->tick());
    }
    EXPECT_GE(stage.litTiles(), 1);
    // An enemy added just before tick 2400 shows that the timeout clears the arena.
    g.enemylist.addLast(testsupport::TestEnemy::Create(1100, 850));
    ASSERT_TRUE(s->tick());
    EXPECT_EQ(g.gametimer, 2400);
    EXPECT_TRUE(g.enemylist.empty());
    EXPECT_EQ(stage.litTiles(), 0);
    int diedAt = 0;
    for (int t = 0; t < 200 && g.playerdying == 0; ++t) {
        ASSERT_TRUE(s->tick());
        diedAt = g.gametimer;
    }
    EXPECT_EQ(g.playerdying, 1);
    // The 120th stage tick after the one of wave tick 2400; the wave clock has moved on to
    // 2521 when the session serves the request.
    EXPECT_EQ(diedAt, 2521);
}

}  // namespace
