// level6a: the wave's schedule (a snake every 50 ticks, longer from 1201, the trailers from the
// four entries in turn, the bonus run's snake2s from the centre), the 2400 judgement against 150
// and 250, the bullet circle, the opening camera (the zoom grows from 0 inside camera, the
// camera holds over the start point), lang never reset, the challenge's kill count (kept from
// the HUD, 50 to win, the record) and its end at 2401, the scene set up and freed; and in a
// session: a hit of 1 costs a snake its last segment, the challenge wave ends at 2401.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "app/level_profiles.h"
#include "app/settings.h"
#include "app/template_meshes.h"
#include "enemies/lightning_trailers.h"
#include "enemies/snake.h"
#include "enemies/steering_hunters.h"
#include "engine3d/camera.h"
#include "engine3d/commands.h"
#include "engine3d/entity.h"
#include "headless_session.h"
#include "platform/random.h"
#include "session/effects/ctext.h"
#include "session/newgame.h"
#include "session/player.h"
#include "stages/level6a.h"
#include "stages/stage_params.h"
#include "template_models.h"
#include "wave_probe.h"
#include "exit_judgement.h"

namespace {

// Each test gets a fresh level6a wrapped in a WaveProbe. SetUp clears the stage globals and seeds
// the random source with 7, so random snake lengths and the bonus draws repeat from run to run. It
// also copies the stage's profile entry, which TearDown puts back after a challenge test has
// written its record.
class Level6a : public ::testing::Test {
protected:
    void SetUp() override {
        // getData stores the title, the deadlines and the exit targets in globals, so they are
        // cleared here to keep one test's values out of the next.
        resetStageParams();
        backgrounds = 1;
        platform::seedRnd(7);
        saved = levelProfiles[5][0];
    }
    void TearDown() override {
        resetStageParams();
        backgrounds = 1;
        levelProfiles[5][0] = saved;
    }

    // Members are built in declaration order and destroyed in reverse. The template meshes
    // therefore exist before the stage is constructed and outlive it.
    testsupport::TemplateModels templates{&bordermeshes[10], &bordermeshes[2], &snakeheadmesh, &snake2mesh,
                                          &ringbullet3mesh};
    level6a stage;
    // The probe holds the stage by reference, so it has to be declared after the stage. It is then
    // destroyed before the stage.
    testsupport::WaveProbe probe{stage};
    levelprofiledata saved;
};

// Maps a marker's point back to its index in level6a::entries() by exact float comparison. This
// only works because markers are placed exactly on an entry. It returns -1 when nothing matches,
// and callers assert against that.
int entryOf(float x, float y) {
    const auto& entries = level6a::entries();
    for (std::size_t i = 0; i < entries.size(); ++i)
        if (entries[i].x == x && entries[i].y == y) return static_cast<int>(i);
    return -1;
}

TEST_F(Level6a, EveryCallStoresTheParametersButKeepsTheEnemyFactor) {
    // The factor is set to something unusual before the call so the test can show that the call
    // leaves it alone.
    levelEnemyFactor = 5;
    EXPECT_EQ(probe.call(0, 0, 0), 0);
    EXPECT_EQ(leveltitle, "Great Snakes!");
    EXPECT_EQ(exitchecktime, 2400);
    EXPECT_EQ(bonusendtime, 3000);
    EXPECT_EQ(exit2combo, 150);
    EXPECT_EQ(exit3combo, 250);
    EXPECT_FLOAT_EQ(camspeed, 0.5f);
    EXPECT_EQ(stage.medaltarget, 750);
    EXPECT_FLOAT_EQ(levelEnemyFactor, 5);
}

// Every tick from 1 to 2399 is checked. Markers appear only on multiples of 50, and 1200 stays
// empty. For example, 1250 brings one snake, while 1300 brings a snake and a lightningInv. Snakes
// before 1200 have 4 to 8 segments, with energy equal to the count and speed 1.5. Later snakes
// have 10 segments and speed 1.
TEST_F(Level6a, SnakesEveryFiftyTicksLongerFrom1201AndTrailersFromTheEntriesInTurn) {
    std::vector<int> trailerEntries;
    for (int t = 1; t <= 2399; ++t) {
        const auto added = probe.markersAt(t);
        std::vector<std::string> kinds;
        for (const auto& m : added) kinds.push_back(m->enemy->className());
        // 1200 is a multiple of 50 but is still a quiet tick, so it is tested along with the off
        // ticks.
        if (t % 50 != 0 || t == 1200) {
            EXPECT_TRUE(added.empty()) << t;
            continue;
        }
        ASSERT_GE(added.size(), 1u) << t;
        const auto& s = static_cast<const snake&>(*added[0]->enemy);
        ASSERT_STREQ(s.className(), "snake");
        EXPECT_EQ(added[0]->length, 120);
        EXPECT_EQ(s.allowdodge, 1);
        const int at = entryOf(added[0]->x, added[0]->y);
        ASSERT_GE(at, 0) << t;
        EXPECT_FLOAT_EQ(s.direction, level6a::entries()[static_cast<std::size_t>(at)].heading);
        if (t < 1200) {
            EXPECT_FLOAT_EQ(s.maxspeed, 1.5f);
            EXPECT_GE(s.body.totalsegs, 4);
            EXPECT_LE(s.body.totalsegs, 8);
            EXPECT_EQ(s.energy, static_cast<float>(s.body.totalsegs));
        } else {
            EXPECT_FLOAT_EQ(s.maxspeed, 1.0f);
            EXPECT_EQ(s.body.totalsegs, 10);
        }
        // After 1200, every second snake tick (each multiple of 100) also brings a trailer, listed
        // second.
        if (t > 1200 && t % 100 == 0) {
            ASSERT_EQ(added.size(), 2u) << t;
            ASSERT_STREQ(added[1]->enemy->className(), "lightningInv");
            EXPECT_FLOAT_EQ(added[1]->enemy->speed, 1.5f);
            trailerEntries.push_back(entryOf(added[1]->x, added[1]->y));
        } else {
            EXPECT_EQ(added.size(), 1u) << t;
        }
    }
    // Trailers come at 1300, 1400, ..., 2300, which is 11 ticks. Their entries cycle 0, 1, 2, 3
    // and then back to 0.
    ASSERT_EQ(trailerEntries.size(), 11u);
    EXPECT_EQ(std::vector<int>(trailerEntries.begin(), trailerEntries.begin() + 4), (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(trailerEntries[4], 0);
}

TEST_F(Level6a, TheBonusEndEndsTheWaveOnlyWhenExitsWereEarned) {
    testsupport::expectBonusEndNeedsExits<level6a>({.exit2 = 150, .exit3 = 250});
}

// The generic judgement check runs first. After it, the bonus run is played once with one exit
// unlocked and once with two, each on a new stage. Both cases must give the same schedule: 119
// snake2s from the centre (800, 600) every 5 ticks, two lightninginv2s, and the end at 3000.
TEST_F(Level6a, TheJudgementAt2400Uses150And250AndAMetTargetPoursSnake2sFromTheCentre) {
    testsupport::expectExitJudgement<level6a>({.exit2 = 150, .exit3 = 250});
    for (const int unlocked : {1, 2}) {
        level6a cell;
        testsupport::WaveProbe p{cell};
        // Setting the global directly stands in for a judgement that unlocked exits.
        exitsunlocked = unlocked;
        std::map<std::string, std::vector<int>> ticks;
        for (int t = 2401; t < 3000; ++t) {
            for (const auto& m : p.markersAt(t, 0)) {
                ticks[m->enemy->className()].push_back(t);
                if (std::string(m->enemy->className()) != "snake2") continue;
                EXPECT_FLOAT_EQ(m->x, 800);
                EXPECT_FLOAT_EQ(m->y, 600);
            }
        }
        EXPECT_EQ(ticks["snake2"].size(), 119u) << "every 5 ticks from 2405 to 2995";
        EXPECT_EQ(ticks["lightninginv2"], (std::vector<int>{2600, 2800}));
        EXPECT_EQ(p.call(2999, 0), 0);
        EXPECT_EQ(p.call(3000, 0), 1);
    }
}

// The circle's centre is (800, -600) in world coordinates, with arena y negated. A point 499 away
// counts as inside and returns 1, but one exactly 500 away returns 0, so the edge counts as
// outside.
TEST_F(Level6a, AnEnemyBulletStaysInsideTheCircleOfRadius500) {
    EXPECT_EQ(stage.checkbordercollisions(800 + 499, -600), 1);
    EXPECT_EQ(stage.checkbordercollisions(800 + 500, -600), 0);
    EXPECT_EQ(stage.checkbordercollisions(800, -600 - 499), 1);
    EXPECT_EQ(stage.checkbordercollisions(800, -600 + 500), 0);
}

// rotatecam alone keeps the camera's zoom positive but never moves camzoom2d off 0. Only camera()
// grows it, reaching about 0.0017 within 700 ticks, by which point ready is 1 and the arena is
// level. While ready is 0, camera() reports the start point as (800, 600), even though camstarty
// is -600.
TEST_F(Level6a, TheZoomGrowsFromNothingInsideCameraWhileItHoldsOverTheStart) {
    stage.createent();
    EXPECT_FLOAT_EQ(stage.camzoom2d, 0);
    stage.camstartx = 800;
    stage.camstarty = -600;
    TCamera* cam = CreateCamera();
    player ship;
    float camx = 0, camy = 0, bgcamx = 0, bgcamy = 0;
    for (int t = 0; t < 100; ++t) {
        stage.rotatecam(cam, nullptr);
        EXPECT_GT(cam->zoom, 0) << t;
    }
    EXPECT_FLOAT_EQ(stage.camzoom2d, 0) << "rotatecam alone does not grow it";
    for (int t = 0; t < 700; ++t) {
        stage.camera(0, cam, nullptr, 0, ship, camx, camy, bgcamx, bgcamy);
        stage.rotatecam(cam, nullptr);
        // Once ready is set the camera may follow the ship, so the held position is only checked
        // before that.
        if (stage.ready == 0) {
            EXPECT_FLOAT_EQ(camx, 800);
            EXPECT_FLOAT_EQ(camy, 600);
        }
    }
    EXPECT_NEAR(stage.camzoom2d, 0.0017f, 0.000006f);
    EXPECT_EQ(stage.ready, 1);
    EXPECT_FLOAT_EQ(EntityPitch(stage.ent1), 0) << "the arena level once settled";
    stage.Free();
}

// Ticks 1201 to 1400 bring trailers at 1300 and 1400, which leaves lang at 2. Neither
// resetproperties nor practicereset clears it, so the trailer at 1500 comes from entry 2 instead
// of starting the cycle again at 0.
TEST_F(Level6a, LangIsNeverResetSoTheTrailersEntryCycleGoesOnAfterARetry) {
    for (int t = 1201; t <= 1400; ++t) probe.call(t);
    EXPECT_EQ(stage.lang, 2);
    stage.resetproperties();
    stage.practicereset(probe.enemies);
    EXPECT_EQ(stage.lang, 2);
    const auto added = probe.markersAt(1500);
    ASSERT_EQ(added.size(), 2u);
    EXPECT_EQ(entryOf(added[1]->x, added[1]->y), 2);
}

// The ship's start point moves from (800, -600) to (650, -700) between Update at 1200 and at 1201.
TEST_F(Level6a, TheShipStartsLowerLeftOnceTheWaveIsPast1200) {
    stage.createent();
    stage.Update(nullptr, 1200, 0, 0);
    EXPECT_FLOAT_EQ(stage.p1startx, 800);
    EXPECT_FLOAT_EQ(stage.p1starty, -600);
    stage.Update(nullptr, 1201, 0, 0);
    EXPECT_FLOAT_EQ(stage.p1startx, 650);
    EXPECT_FLOAT_EQ(stage.p1starty, -700);
    stage.Free();
}

// Each combination of practicemode and backgrounds must make the stated number of entities and
// free exactly those. A second Free and a Free on a stage that was never set up must both change
// nothing.
TEST_F(Level6a, SettingUpAndFreeingEveryModeLeavesTheEntityCountAsItWas) {
    struct Case {
        int practicemode, backgrounds;
        std::size_t made;  // border, shine, floor; three skies with the backdrop
    };
    for (const Case& c : {Case{0, 0, 3}, Case{0, 1, 6}, Case{1, 0, 3}, Case{1, 1, 6}}) {
        backgrounds = c.backgrounds;
        level6a cell;
        cell.practicemode = c.practicemode;
        const auto before = TEntity::entity_list.size();
        cell.createent();
        EXPECT_EQ(TEntity::entity_list.size(), before + c.made) << c.practicemode << c.backgrounds;
        for (int t = 1; t < 100; ++t) {
            cell.backgrounds(0, 0, 0);
            // The last Update argument becomes 1 after tick 40. By tick 99 the warp must exist, so
            // that Free also has the warp to release.
            cell.Update(nullptr, t, 0, t > 40 ? 1 : 0);
        }
        EXPECT_NE(cell.warp, nullptr);
        EXPECT_EQ(cell.Free(), 0);
        EXPECT_EQ(TEntity::entity_list.size(), before) << c.practicemode << c.backgrounds;
        cell.Free();
        EXPECT_EQ(TEntity::entity_list.size(), before) << "a second Free touches nothing";
    }
    level6a never;
    EXPECT_EQ(never.Free(), 0) << "freeing a stage never set up frees nothing";
}

// ---------------------------------------------------------------------------------------------
// The challenge.

class Level6aChallenge : public Level6a {
protected:
    // The challenge fixture switches on practicemode after the base SetUp, so the probe sees the
    // challenge schedule from the first call.
    void SetUp() override {
        Level6a::SetUp();
        stage.practicemode = 1;
    }
};

// In the challenge, every marker is a snake with speed 2. Before 1200 they land on multiples of
// 50, which gives 23 (50 to 1150). From 1200 they land only on multiples of 30. The wave ends at
// 2401 whatever the combo. It sets autokill on the enemies still alive and runs no exit judgement.
TEST_F(Level6aChallenge, FasterSnakesOnlyMoreOftenAfter1200AndTheWaveEndsAt2401) {
    std::map<int, int> snakesByHalf;
    for (int t = 1; t <= 2400; ++t) {
        for (const auto& m : probe.markersAt(t)) {
            ASSERT_STREQ(m->enemy->className(), "snake");
            const auto& s = static_cast<const snake&>(*m->enemy);
            EXPECT_FLOAT_EQ(s.maxspeed, 2.0f);
            EXPECT_EQ(s.allowdodge, 1);
            EXPECT_EQ(t % (t < 1200 ? 50 : 30), 0) << t;
            ++snakesByHalf[t < 1200 ? 0 : 1];
        }
    }
    EXPECT_EQ(snakesByHalf[0], 23);
    EXPECT_EQ(snakesByHalf[1], 39);
    // A live snake is placed in the enemy list so the test can see the end of the wave set its
    // autokill.
    probe.enemies.addLast(snake::Create(800, 600, "grunt1", 2, 0, 5));
    EXPECT_EQ(probe.call(2400, 0), 0);
    EXPECT_EQ(probe.enemies.first()->autokill, 0);
    EXPECT_EQ(probe.call(2401, 0), 1) << "whatever the combo";
    EXPECT_EQ(probe.enemies.first()->autokill, 1);
    EXPECT_EQ(probe.enemies.first()->autokilltime, 1);
    EXPECT_EQ(exitsunlocked, 0) << "no judgement in the challenge";
}

// Each case gives a stored record, a HUD kill count, and the expected goal, stored record and
// new-record flag. For example, record 60 with 50 kills meets the goal but keeps 60 with no new
// record. 50 against 50 is not a new record, but 49 against 0 is one even though the goal is
// missed. practicereset sets the count back to zero.
TEST_F(Level6aChallenge, TheHudsKillCountMeetsTheGoalAt50AndTheRecordKeepsOnlyABetterCount) {
    struct Case {
        int record, kills;
        int met, stored, newRecord;
    };
    for (const Case& c : {Case{0, 49, 0, 49, 1}, Case{49, 50, 1, 50, 1}, Case{60, 50, 1, 60, 0},
                          Case{50, 50, 1, 50, 0}}) {
        levelProfiles[5][0].misc = c.record;
        level6a cell;
        cell.practicemode = 1;
        TextList texts;
        cell.newaddtext(texts, 100, 0, 60, 0, 50, 6, 0, 3, 1, c.kills, 0);
        EXPECT_EQ(cell.enemieskilled, c.kills);
        cell.Update(nullptr, 100, 0, 0);
        EXPECT_EQ(cell.hudextraline1, "snakes killed: ");
        EXPECT_EQ(cell.hudextraline2, std::to_string(c.kills) + "/50");
        EXPECT_EQ(cell.getchallenge(0, 0, 0, 0, 0), c.met) << c.kills;
        EXPECT_EQ(levelProfiles[5][0].misc, c.stored);
        EXPECT_EQ(cell.gotnewchallengescore, c.newRecord);
        cell.practicereset(probe.enemies);
        EXPECT_EQ(cell.enemieskilled, 0);
    }
    // Outside the challenge, a high kill count meets no goal, leaves the record alone and shows no
    // HUD line.
    level6a normal;
    normal.enemieskilled = 99;
    levelProfiles[5][0].misc = 0;
    EXPECT_EQ(normal.getchallenge(0, 0, 0, 0, 0), 0);
    EXPECT_EQ(levelProfiles[5][0].misc, 0);
    normal.Update(nullptr, 100, 0, 0);
    EXPECT_TRUE(normal.hudextraline1.empty());
}

// ---------------------------------------------------------------------------------------------
// In a session through the stage table.

class Level6aSession : public ::testing::Test {
protected:
    // The profile entry is saved before the session is built. The session runs stage 6, variant 0,
    // with seed 3. It is ticked up to the wave and given 1000 lives, so deaths never end the run
    // early.
    void start(int practicemode) {
        saved = levelProfiles[5][0];
        s = testsupport::HeadlessSession::withRealStages(6, 0, BLORPTIDE_BUILD_DIR "/res", 3, practicemode);
        s->tickUntilWave();
        s->game().lives = 1000;
    }
    // The session is destroyed first, and only then is the saved profile entry put back.
    void TearDown() override {
        s.reset();
        levelProfiles[5][0] = saved;
    }
    level6a& stage() { return static_cast<level6a&>(*s->game().currentStage()); }
    std::unique_ptr<testsupport::HeadlessSession> s;
    levelprofiledata saved;
};

// The test ticks up to 400 times until a snake shows up, then lets it run 3 ticks so its segment
// models are shown. A damage of 1 must leave it alive, returning 0, and must take away exactly one
// segment and one shown model.
TEST_F(Level6aSession, ASnakeEntersAt50AndAHitOfOneCostsItsLastSegment) {
    start(0);
    newgame& g = s->game();
    ASSERT_STREQ(stage().className(), "level6a");
    std::shared_ptr<snake> found;
    for (int i = 0; i < 400 && !found; ++i) {
        ASSERT_TRUE(s->tick());
        for (const auto& e : g.enemylist)
            if (auto sn = std::dynamic_pointer_cast<snake>(e)) found = sn;
    }
    ASSERT_TRUE(found);
    EXPECT_EQ(found->allowdodge, 1);
    s->tick(3);
    const int segs = found->body.segs;
    ASSERT_EQ(found->body.shownModels(), segs);
    EXPECT_EQ(found->damage(1, g.shraplist, g.enemylist, g.glshriplist), 0);
    EXPECT_EQ(found->body.segs, segs - 1);
    EXPECT_EQ(found->body.shownModels(), segs - 1);
}

// Spawn markers are dropped every tick so nothing can kill the ship on the way to 2400. At 2400
// the wave is still open. The following tick sets canexit.
TEST_F(Level6aSession, TheChallengeWaveEndsAt2401) {
    start(1);
    newgame& g = s->game();
    for (int i = 0; i < 6000 && g.gametimer < 2400; ++i) {
        ASSERT_TRUE(s->tick());
        s->dropSpawnMarkers();
    }
    ASSERT_EQ(g.gametimer, 2400);
    ASSERT_EQ(g.liveslost, 0);
    ASSERT_EQ(g.canexit, 0);
    ASSERT_TRUE(s->tick());
    EXPECT_EQ(g.canexit, 1) << "the wave is over on the next tick";
}

}  // namespace
