// level4a: the wave's schedule (the turning pair, the halves, the ring turrets and their
// intervals), the maze of the challenge (shots light the first wall they touch, walls kill,
// the exit counts only for a live ship, all of it only while the border is shown), its HUD,
// clock and timed record, the scene and the camera's zoom, and the challenge played in a
// session: a pilot flies the maze to the exit, a waiting ship times out and starts again.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "app/level_profiles.h"
#include "app/settings.h"
#include "app/template_meshes.h"
#include "enemies/gunners.h"
#include "engine3d/camera.h"
#include "engine3d/commands.h"
#include "engine3d/entity.h"
#include "headless_session.h"
#include "platform/random.h"
#include "session/effects/ctext.h"
#include "session/newgame.h"
#include "session/player.h"
#include "session/shots/bulletbase.h"
#include "stages/level4a.h"
#include "stages/stage_params.h"
#include "template_models.h"
#include "wave_probe.h"
#include "exit_judgement.h"

namespace {

// A shot standing at a world point.
class ShotAt : public bulletbase {
public:
    ShotAt(float x, float y) : x_(x), y_(y) {}
    float getentityx() override { return x_; }
    float getentityy() override { return y_; }
    TEntity* getentity() override { return nullptr; }

private:
    float x_, y_;
};

// Reads wall k's glow from linealpha, where 1 is fully lit and 0 is dark.
float lit(const level4a& stage, int k) { return stage.linealpha[static_cast<std::size_t>(k)]; }

class Level4a : public ::testing::Test {
protected:
    // Each test starts from reset stage parameters and RNG seed 7, so random spawn spots repeat
    // from run to run. Profile [3][0] is saved because the record tests write into it, and
    // TearDown puts it back.
    void SetUp() override {
        resetStageParams();
        backgrounds = 1;
        platform::seedRnd(7);
        saved = levelProfiles[3][0];
    }
    void TearDown() override {
        resetStageParams();
        backgrounds = 1;
        levelProfiles[3][0] = saved;
    }

    // Declared first, so it is constructed before stage and probe and destroyed after them.
    testsupport::TemplateModels templates{&bordermeshes[2], &newgrunt10mesh};
    level4a stage;
    testsupport::WaveProbe probe{stage};
    levelprofiledata saved;
};

// ---------------------------------------------------------------------------------------------
// The wave.

TEST_F(Level4a, EveryCallStoresTheParametersAndTheChallengeCameraFollowsFully) {
    // A call at tick -1 returns 0, so the wave goes on, yet it already sets every global checked
    // below.
    EXPECT_EQ(probe.call(-1, 0, 0), 0);
    EXPECT_EQ(leveltitle, "Ring Ring!");
    EXPECT_EQ(exitchecktime, 2400);
    EXPECT_EQ(bonusendtime, 3000);
    EXPECT_EQ(exit2combo, 400);
    EXPECT_EQ(exit3combo, 470);
    EXPECT_FLOAT_EQ(camspeed, 0.5f);
    EXPECT_FLOAT_EQ(levelEnemyFactor, 2.0f);
    EXPECT_EQ(stage.medaltarget, 2000);
    // Practice mode is the challenge. There camspeed rises from 0.5 to 1.0, so the camera follows
    // the ship fully.
    stage.practicemode = 1;
    probe.call(-1, 0, 0);
    EXPECT_FLOAT_EQ(camspeed, 1.0f);
}

TEST_F(Level4a, TheTurningPairAlternatesSidesEvery4TicksWhileItTurnsOneDegreeATick) {
    std::vector<std::array<float, 2>> points;
    // Spawns fall on multiples of 4 up to 716; tick 720 is excluded by the t > 719 guard, so
    // 4..716 gives 179 grunts.
    for (int t = 1; t <= 780; ++t) {
        const auto added = probe.markersAt(t);
        if (t % 4 != 0 || t > 719) {
            EXPECT_TRUE(added.empty()) << t;
            continue;
        }
        ASSERT_EQ(added.size(), 1u) << t;
        EXPECT_STREQ(added[0]->enemy->className(), "grunt");
        EXPECT_EQ(added[0]->length, 20);
        EXPECT_FLOAT_EQ(added[0]->enemy->speed, 1.5f);
        // rotang is t on tick t; odd spawns (t = 4, 12, ...) take the near point, even ones the far.
        const bool near = (t / 4) % 2 == 1;
        // The far point is the same angle plus 180 degrees. For example, t = 4 gives (4/4)%2 = 1,
        // the near point at angle 4; t = 8 gives 2%2 = 0, the far point at 188.
        const auto expected = level4a::circlePoint(static_cast<float>(near ? t : t + 180));
        EXPECT_FLOAT_EQ(added[0]->x, expected[0]) << t;
        EXPECT_FLOAT_EQ(added[0]->y, expected[1]) << t;
        points.push_back({added[0]->x, added[0]->y});
    }
    ASSERT_EQ(points.size(), 179u);
    // Consecutive grunts stand on opposite sides of the centre.
    for (std::size_t i = 1; i < points.size(); ++i) {
        // This is the dot product of both offsets from the centre (800, 600); a negative value
        // means more than 90 degrees apart. Consecutive spawns are 4 ticks plus a side swap apart,
        // about 184 degrees, so it is negative.
        const float dot = (points[i][0] - 800) * (points[i - 1][0] - 800) + (points[i][1] - 600) * (points[i - 1][1] - 600);
        EXPECT_LT(dot, 0) << i;
    }
    // The last value rotang takes is 719, one below the 720 where turning stops.
    EXPECT_EQ(stage.rotang, 719) << "the pair stops turning at 720";
}

TEST_F(Level4a, RingTurretsComeWithTheirIntervalsAndGruntsFromTheirHalf) {
    std::map<int, std::vector<int>> turretTicks;  // interval -> ticks
    std::map<int, int> gruntsBySide;              // -1 left, +1 right
    for (int t = 1; t <= 2400; ++t) {
        for (const auto& m : probe.markersAt(t, 0)) {
            const std::string kind = m->enemy->className();
            if (kind == "ringshot") {
                const auto& turret = static_cast<const ringshot&>(*m->enemy);
                turretTicks[static_cast<int>(turret.firerate)].push_back(t);
                EXPECT_EQ(m->size2, 2);
                // Turrets placed before tick 1800 get a marker length of 120; later ones get 20.
                EXPECT_EQ(m->length, t < 1800 ? 120 : 20) << t;
                EXPECT_NEAR(std::hypot(m->x - 800, m->y - 600), 370, 1.5f) << "on the circle: " << t;
                // The left half, x <= 800, is used in 781..1099 and 1801..2099; every other tick
                // range puts spawns on the right.
                EXPECT_EQ(m->x <= 800, (t > 780 && t < 1100) || (t > 1800 && t < 2100)) << "its half: " << t;
            } else if (t > 780) {
                ASSERT_EQ(kind, "grunt");
                EXPECT_EQ(m->length, 90);
                const float r = std::hypot(m->x - 800, m->y - 600);
                EXPECT_GE(r, 249) << t;
                EXPECT_LE(r, 371) << t;
                const bool leftRow = (t > 780 && t < 1100) || (t > 1800 && t < 2100);
                EXPECT_EQ(m->x <= 800, leftRow) << t;
                ++gruntsBySide[leftRow ? -1 : 1];
            }
        }
    }
    // Interval 12 turrets come every 180 ticks from 900 to 1620. Interval 8 turrets come every 20
    // ticks from 1820 to 2080, and interval 182 turrets every 20 from 2120 to 2380, 14 each.
    EXPECT_EQ(turretTicks[12], (std::vector<int>{900, 1080, 1260, 1440, 1620}));
    std::vector<int> fast, slow;
    for (int t = 1820; t <= 2080; t += 20) fast.push_back(t);
    for (int t = 2120; t <= 2380; t += 20) slow.push_back(t);
    EXPECT_EQ(turretTicks[8], fast);
    EXPECT_EQ(turretTicks[182], slow);
    // No turret appears with any interval other than these three.
    EXPECT_EQ(turretTicks.size(), 3u);
    // Every 8 in 781..1099, every 5 in 1201..1799, every 10 in 1801..2099 and 2101..2399.
    EXPECT_EQ(gruntsBySide[-1], 40 + 29);
    // Right: 1205..1795 by 5 gives 119, and 2110..2390 by 10 gives 29.
    EXPECT_EQ(gruntsBySide[1], 119 + 29);
    // A missed target ends the wave one tick after the deadline.
    EXPECT_EQ(exitsunlocked, 0);
    EXPECT_EQ(probe.call(2401, 0), 1);
}

TEST_F(Level4a, TheBonusEndEndsTheWaveOnlyWhenExitsWereEarned) {
    // The thresholds 400 and 470 match the exit2combo and exit3combo values stored by the stage.
    testsupport::expectBonusEndNeedsExits<level4a>({.exit2 = 400, .exit3 = 470});
}

TEST_F(Level4a, TheBonusRunTurnsSevenDegreesACallUntil3000) {
    // With an exit earned, the wave runs on past 2400 into the bonus run. rotang is zeroed so the
    // turn count below starts from a known value.
    exitsunlocked = 1;
    stage.rotang = 0;
    std::map<std::string, int> spawned;
    for (int t = 2401; t < 3000; ++t) {
        for (const auto& m : probe.markersAt(t)) {
            ++spawned[m->enemy->className()];
            // Each marker stands on the circle at the rotang value left by the call that placed
            // it.
            const auto at = level4a::circlePoint(static_cast<float>(stage.rotang));
            EXPECT_FLOAT_EQ(m->x, at[0]) << t;
            EXPECT_FLOAT_EQ(m->y, at[1]) << t;
        }
    }
    // 599 calls from 2401 to 2999, at 7 degrees each, give 4193.
    EXPECT_EQ(stage.rotang, 7 * 599);
    EXPECT_EQ(spawned["grunt"], 149);   // multiples of 4 in 2401..2999
    EXPECT_EQ(spawned["ringshot"], 7);  // multiples of 90
    // Tick 3000 ends the bonus run.
    EXPECT_EQ(probe.call(3000), 1);
}

// ---------------------------------------------------------------------------------------------
// The maze.

class Level4aMaze : public Level4a {
protected:
    // Practice mode is needed for the maze; outside it the walls neither absorb shots nor kill.
    void SetUp() override {
        Level4a::SetUp();
        stage.practicemode = 1;
    }
};

TEST_F(Level4aMaze, HasFortySevenWallsInWorldCoordinatesStartingWithTheFrame) {
    const auto& walls = level4a::mazeWalls();
    // The y values are world coordinates, the negation of arena y, so wall 0 lies at arena y 300.
    EXPECT_EQ(walls.size(), 47u);
    EXPECT_FLOAT_EQ(walls[0].y1, -300);
    EXPECT_FLOAT_EQ(walls[2].y1, -1200);
    EXPECT_FLOAT_EQ(walls[46].x1, 1400);
    EXPECT_FLOAT_EQ(walls[46].y2, -1000);
}

TEST_F(Level4aMaze, AShotLightsOnlyTheFirstWallItTouchesForTenTicks) {
    struct Case {
        float x, y;  // arena
        // absorbed is the return of checkshootables; wall is the one index expected lit, or -1 for
        // none.
        int absorbed, wall;
    };
    // The corner (400, 300) touches walls 0 and 1; (500, 600) walls 6 and 7; (1400, 500) 43 and 45.
    for (const Case& c : {Case{400, 300, 1, 0}, Case{500, 600, 1, 6}, Case{1400, 500, 1, 43}, Case{950, 309, 1, 0},
                          Case{950, 311, 0, -1}, Case{550, 1150, 0, -1}, Case{709, 950, 1, 14}}) {
        // Every case starts from all walls dark, so a lit wall can only come from this shot. (950,
        // 309) and (950, 311) sit either side of wall 0's reach at arena y 300: 9 units off is
        // absorbed, 11 off is not.
        stage.linealpha.fill(0);
        // Arena y is negated to give the world y the stage reads.
        ShotAt shot(c.x, -c.y);
        EXPECT_EQ(stage.checkshootables(shot), c.absorbed) << c.x << "," << c.y;
        for (int k = 0; k < level4a::kMazeWalls; ++k)
            EXPECT_FLOAT_EQ(lit(stage, k), k == c.wall ? 1.0f : 0.0f) << "wall " << k << " by " << c.x << "," << c.y;
    }
    // Lit walls fade by 0.1 a tick: shown for 10 ticks.
    stage.linealpha.fill(0);
    ShotAt shot(400, -300);
    stage.checkshootables(shot);
    // The glow starts at 1 and drops 0.1 per Update, so after 9 ticks it is near 0.1, still above
    // 0.05.
    for (int tick = 1; tick <= 9; ++tick) {
        stage.Update(nullptr, 100, 0, 0);
        EXPECT_GT(lit(stage, 0), 0.05f) << tick;
    }
    stage.Update(nullptr, 100, 0, 0);
    // After the tenth tick it is about zero. The bound is below 0.01 rather than an exact 0
    // because of float rounding.
    EXPECT_LT(lit(stage, 0), 0.01f);
}

TEST_F(Level4aMaze, WallsKillTheShipAndTheExitCountsOnlyForALiveShip) {
    struct Case {
        float x, y;  // arena
        int canmove;
        // dies is the return of checktrapcollisions; found is the foundexit value expected
        // afterwards.
        int dies, found;
    };
    player ship;
    // (502, 1000) kills and (503.5, 1000) does not, so the wall's reach ends within those 1.5
    // units. At the exit (1450, 450), a ship with p1canmove 0 does not count as found.
    for (const Case& c : {Case{450, 1150, 1, 0, 0}, Case{502, 1000, 1, 1, 0}, Case{503.5f, 1000, 1, 0, 0},
                          Case{1450, 450, 1, 0, 1}, Case{1450, 450, 0, 0, 0}, Case{1478, 450, 1, 0, 1},
                          Case{1450, 498, 1, 1, 0}}) {
        // foundexit is cleared so that each case shows only its own effect.
        stage.foundexit = 0;
        stage.p1canmove = c.canmove;
        ship.x = c.x;
        ship.y = -c.y;
        // collrect is a 10 by 10 box centred on the point in arena coordinates, while ship.x and
        // ship.y hold world coordinates with y negated.
        ship.collrect = rect{c.x - 5, c.y - 5, 10, 10};
        EXPECT_EQ(stage.checktrapcollisions(ship), c.dies) << c.x << "," << c.y;
        EXPECT_EQ(stage.foundexit, c.found) << c.x << "," << c.y;
    }
    // With the border faded, or outside the challenge, the maze is gone.
    ship.x = 502;
    ship.y = -1000;
    stage.bordershidden = 1;
    EXPECT_EQ(stage.checktrapcollisions(ship), 0);
    ShotAt shot(400, -300);
    EXPECT_EQ(stage.checkshootables(shot), 0);
    stage.bordershidden = 0;
    stage.practicemode = 0;
    EXPECT_EQ(stage.checktrapcollisions(ship), 0);
    EXPECT_EQ(stage.checkshootables(shot), 0);
}

TEST_F(Level4aMaze, TheClockRunsOutAfter2400AndKillsTheShipTwoTicksLater) {
    // At 2400 the clock has not run out; the death counter starts only on the call at 2401.
    EXPECT_EQ(probe.call(2400), 0);
    EXPECT_EQ(stage.timeout.startdeathcounter, 0);
    EXPECT_EQ(probe.call(2401), 0);
    EXPECT_EQ(stage.timeout.startdeathcounter, 1);
    EXPECT_TRUE(probe.spawns.empty()) << "the maze spawns nothing";
    stage.Update(nullptr, 2402, 0, 0);
    // The kill request comes on the Update at 2403 and not at 2402.
    EXPECT_EQ(stage.practicekillplayer, 0);
    stage.Update(nullptr, 2403, 0, 0);
    EXPECT_EQ(stage.practicekillplayer, 1);
    // practicereset clears the timeout counters and the kill request for the next life.
    stage.practicereset(probe.enemies);
    EXPECT_EQ(stage.timeout.timeoutcounter, 0);
    EXPECT_EQ(stage.timeout.startdeathcounter, 0);
    EXPECT_EQ(stage.practicekillplayer, 0);
    stage.foundexit = 1;
    // A found exit ends the wave at any tick, here at 100.
    EXPECT_EQ(probe.call(100), 1) << "the exit found ends the wave";
}

TEST_F(Level4aMaze, TheRecordKeepsTheFastestRunThroughTheMaze) {
    // misc and misc2 receive the last two arguments of getchallenge. A misc of 1000 is the record
    // to beat.
    levelProfiles[3][0].misc = 1000;
    levelProfiles[3][0].misc2 = 0;
    EXPECT_EQ(stage.getchallenge(0, 0, 0, 12, 5), 0) << "not found: nothing";
    EXPECT_EQ(levelProfiles[3][0].misc, 1000);
    stage.foundexit = 1;
    EXPECT_EQ(stage.getchallenge(0, 0, 0, 12, 5), 1);
    EXPECT_EQ(levelProfiles[3][0].misc, 12);
    EXPECT_EQ(levelProfiles[3][0].misc2, 5);
    EXPECT_EQ(stage.gotnewchallengescore, 1);
    stage.gotnewchallengescore = 0;
    // misc ties at 12 and misc2 9 is larger than 5, so the stored record stays.
    EXPECT_EQ(stage.getchallenge(0, 0, 0, 12, 9), 1);
    EXPECT_EQ(levelProfiles[3][0].misc2, 5) << "slower: kept";
    EXPECT_EQ(stage.gotnewchallengescore, 0);
}

TEST_F(Level4aMaze, TheHudCountsDownAndAddsTheTimeoutTextAtZero) {
    // The parameters are stored first, as a real wave does.
    probe.call(-1, 0, 0);
    const auto timeouts = [](TextList& textlist) {
        std::size_t n = 0;
        for (const auto& text : textlist) n += text->message == "Timeout" ? 1 : 0;
        return n;
    };
    for (const auto& [gametimer, line2, texts] :
         {std::tuple{60, "39", 0u}, std::tuple{2340, "1", 0u}, std::tuple{2341, "", 1u}}) {
        TextList textlist;
        stage.newaddtext(textlist, gametimer, 0, 60, 0, 50, 4, 0, 3, 1, 0, 0);
        EXPECT_EQ(stage.hudextraline1, "Timeout:");
        EXPECT_EQ(stage.hudextraline2, line2);
        EXPECT_EQ(timeouts(textlist), texts) << gametimer;
    }
    // Outside the challenge there is neither a HUD line nor a Timeout text.
    stage.practicemode = 0;
    TextList textlist;
    stage.newaddtext(textlist, 2341, 0, 60, 0, 50, 4, 0, 3, 1, 0, 0);
    EXPECT_EQ(stage.hudextraline1, "");
    EXPECT_EQ(timeouts(textlist), 0u);
}

// ---------------------------------------------------------------------------------------------
// The scene and the camera.

TEST_F(Level4aMaze, TheChallengeHidesTheArenaShowsTheExitRingsAndStartsInTheLowerLeft) {
    // The entity count is taken before createent so the check after Free can tell that everything
    // created was released.
    const auto before = TEntity::entity_list.size();
    stage.createent();
    EXPECT_EQ(stage.ent1->Hidden(), 1);
    EXPECT_EQ(stage.bgmesh->Hidden(), 1);
    // Every exit ring sits on the maze exit, arena (1450, 450), the same point the exit tests use.
    for (int i = 0; i < level4a::kExitRings; ++i) {
        TSprite* ring = stage.ringarr[static_cast<std::size_t>(i)];
        ASSERT_NE(ring, nullptr);
        EXPECT_FLOAT_EQ(EntityX(ring), 1450);
        EXPECT_FLOAT_EQ(EntityY(ring), -450);
    }
    for (int i = 0; i < level4a::kTubes; ++i) EXPECT_EQ(stage.tubes[static_cast<std::size_t>(i)]->Hidden(), 1);
    // The ship and the camera both start at arena (450, 1150), the lower left corner of the maze.
    EXPECT_FLOAT_EQ(stage.p1startx, 450);
    EXPECT_FLOAT_EQ(stage.p1starty, -1150);
    EXPECT_FLOAT_EQ(stage.camstartx, 450);
    EXPECT_FLOAT_EQ(stage.camstarty, -1150);
    stage.Free();
    EXPECT_EQ(TEntity::entity_list.size(), before);
    // Free is called a second time on a stage that is already freed, so it must tolerate that.
    stage.Free();
}

// This fixture is not in practice mode, so this is the normal wave's camera.
TEST_F(Level4a, TheZoomRisesFromZeroButThePlayCameraNeverGetsZeroOrLess) {
    stage.createent();
    EXPECT_FLOAT_EQ(stage.camzoom2d, 0);
    TCamera* cam = CreateCamera();
    player ship;
    float camx = 0, camy = 0, bgcamx = 0, bgcamy = 0;
    stage.zoompwr = 0.0005f;  // the close-range attack zooms out
    // 400 ticks of camera and rotatecam; the zoom the camera receives must stay positive even
    // while camzoom2d starts at 0.
    for (int t = 0; t < 400; ++t) {
        stage.camera(0, cam, nullptr, 0, ship, camx, camy, bgcamx, bgcamy);
        stage.rotatecam(cam, nullptr);
        EXPECT_GT(cam->zoom, 0) << t;
    }
    // After 400 ticks camzoom2d has reached about 0.0018.
    EXPECT_NEAR(stage.camzoom2d, 0.0018f, 0.00001f);
    EXPECT_FLOAT_EQ(camx, stage.camstartx) << "held on the start point during the swing";
    EXPECT_EQ(stage.ready, 0);
    stage.Free();
}

// ---------------------------------------------------------------------------------------------
// The challenge in a session.

class Level4aChallengeSession : public ::testing::Test {
protected:
    void SetUp() override {
        saved = levelProfiles[3][0];
        // A headless session runs the real stage code with the resources from the build directory,
        // and is ticked until the wave has begun.
        s = testsupport::HeadlessSession::withRealStages(4, 0, BLORPTIDE_BUILD_DIR "/res", 3, 1);
        s->tickUntilWave();
    }
    void TearDown() override {
        s.reset();
        levelProfiles[3][0] = saved;
    }
    // One tick with the ship moved up to `speed` towards arena (x, y); true once there.
    bool flyTowards(float x, float y, float speed) {
        player& ship = *s->game().p1;
        // dy negates the target's arena y, because ship.y is in world coordinates.
        const float dx = x - ship.x, dy = -y - ship.y;
        const float d = std::hypot(dx, dy);
        // k scales the move to at most speed units, or to the whole distance when that is closer.
        // For example, d = 10 and speed = 4 give k = 0.4.
        const float k = d <= speed ? 1 : speed / d;
        PositionEntity(ship.entity, ship.x + k * dx, ship.y + k * dy, EntityZ(ship.entity));
        // Velocities are zeroed so the ship carries no speed of its own into the tick.
        ship.xvel = ship.yvel = 0;
        EXPECT_TRUE(s->tick());
        // Returns true only when this tick's move reached the point.
        return d <= speed;
    }
    std::unique_ptr<testsupport::HeadlessSession> s;
    levelprofiledata saved;
};

TEST_F(Level4aChallengeSession, APilotFliesTheMazeToTheExitInTimeAndStoresItsTime) {
    newgame& g = s->game();
    auto& stage = static_cast<level4a&>(*g.currentStage());
    levelProfiles[3][0].misc = 1000;
    EXPECT_FLOAT_EQ(g.p1->x, 450);
    EXPECT_FLOAT_EQ(g.p1->y, -1150);
    // The way through: cell centres of the 100-unit grid from the start to the exit.
    const std::vector<std::array<float, 2>> way = {
        {550, 1150}, {550, 650}, {750, 650}, {750, 450}, {850, 450}, {850, 550}, {1050, 550}, {1050, 650},
        {1150, 650}, {1150, 550}, {1250, 550}, {1250, 350}, {1450, 350}, {1450, 450}};
    for (const auto& point : way) {
        // 200 ticks at 4 units each cover 800 units, more than the longest leg, which is 500 from
        // y 1150 to 650.
        for (int t = 0; t < 200 && !flyTowards(point[0], point[1], 4); ++t) {
        }
        ASSERT_EQ(g.liveslost, 0) << "touched a wall on the way to " << point[0] << "," << point[1];
        // The last way point is the exit, and the loop stops as soon as the stage has registered
        // it.
        if (stage.foundexit == 1) break;
    }
    EXPECT_EQ(stage.foundexit, 1);
    EXPECT_LT(g.gametimer, 2400);
    // The record is written some ticks after the exit is found, so ticks run until misc changes,
    // for at most 800.
    for (int t = 0; t < 800 && levelProfiles[3][0].misc == 1000; ++t) s->tick();
    // misc lands between 5 and 40; the exact value depends on how the session counts the flight.
    EXPECT_GT(levelProfiles[3][0].misc, 5);
    EXPECT_LT(levelProfiles[3][0].misc, 40);
    EXPECT_EQ(stage.gotnewchallengescore, 1);
}

TEST_F(Level4aChallengeSession, AShipThatWaitsDiesJustAfter2400AndItsNextLifeRestartsTheClock) {
    newgame& g = s->game();
    auto& stage = static_cast<level4a&>(*g.currentStage());
    int diedAt = 0;
    // Nothing moves the ship, so only the clock can kill it; diedAt keeps the wave tick of the
    // last tick run.
    for (int t = 0; t < 2600 && g.playerdying == 0; ++t) {
        ASSERT_TRUE(s->tick());
        diedAt = g.gametimer;
    }
    ASSERT_EQ(g.playerdying, 1);
    EXPECT_GT(diedAt, 2400);
    EXPECT_LE(diedAt, 2404);
    // The ticks run until the death is over, and then the fresh life is checked.
    for (int t = 0; t < 600 && g.playerdying == 1; ++t) ASSERT_TRUE(s->tick());
    EXPECT_EQ(g.playerdying, 0);
    EXPECT_LE(g.gametimer, 2) << "the clock starts again at 1";
    EXPECT_EQ(stage.timeout.startdeathcounter, 0);
    EXPECT_EQ(stage.timeout.timeoutcounter, 0);
    EXPECT_EQ(stage.foundexit, 0);
}

}  // namespace
