// level5b: the climbing camera and the ship kept in view, the wall test round the view, the
// wave's schedule (the spiker / spinner cycle, the saucers, the boss and its burst), the end
// rule, the respawn tick, the single exit into 6b whatever the combo; the challenge's
// formation, saucers, end, record and sideways-only ship; the scene built and freed in every
// mode; and both played in a session through the stage table.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/level_profiles.h"
#include "app/settings.h"
#include "app/template_meshes.h"
#include "enemies/boss6b.h"
#include "enemies/enemybullet.h"
#include "enemies/invader5b.h"
#include "enemies/invaders.h"
#include "enemies/swooper_ufo.h"
#include "engine3d/camera.h"
#include "engine3d/commands.h"
#include "engine3d/entity.h"
#include "headless_session.h"
#include "platform/random.h"
#include "session/effects/enemyspawnpoint.h"
#include "session/effects/explosion.h"
#include "session/effects/warppoint.h"
#include "session/kill_award.h"
#include "session/newgame.h"
#include "session/player.h"
#include "session/props/puck.h"
#include "session/ship_loss.h"
#include "stages/level5b.h"
#include "stages/stage_params.h"
#include "template_models.h"
#include "wave_probe.h"
#include "spawn_markers.h"

namespace {

using testsupport::classOf;

class Level5b : public ::testing::Test {
protected:
    void SetUp() override {
        resetStageParams();
        backgrounds = 1;
        platform::seedRnd(7);
        savedRecord = levelProfiles[4][1].misc;
    }
    void TearDown() override {
        for (const auto& m : lists.spawns) m->Free();
        for (const auto& e : lists.enemies) e->Free();
        resetStageParams();
        backgrounds = 1;
        levelProfiles[4][1].misc = savedRecord;
    }
    // Runs the script on every tick from..to and notes each marker's class and tick.
    std::map<std::string, std::vector<int>> markerTicks(int from, int to) {
        std::map<std::string, std::vector<int>> ticks;
        for (int t = from; t <= to; ++t)
            for (const auto& m : lists.markersAt(t)) ticks[classOf(*m)].push_back(t);
        return ticks;
    }

    testsupport::TemplateModels templates{&bordermesh, &bordermeshes[1], &bordermeshes[2]};
    level5b stage;
    testsupport::WaveProbe lists{stage};
    int savedRecord = 0;
};

// ---------------------------------------------------------------------------------------------
// The climb.

TEST_F(Level5b, TheViewClimbsAThirdOfAUnitATickAndStopsAt2900KeepingTheShipInView) {
    // createent builds the scene and ready is set, so camera() moves the view. Without these the
    // climb would not run and the expected view heights would not match.
    stage.createent();
    stage.ready = 1;
    TCamera* cam = CreateCamera();
    auto ship = player::Create(800, -1250);
    ship->entity = CreateCube();
    stage.p1canmove = 1;
    float camx = 0, camy = 0, bgcamx = 0, bgcamy = 0;
    // Each case gives the tick, the view's expected world y, and the ship's world y before and
    // after camera() is called.
    struct Case {
        int t;
        float viewY;       // world
        float shipFrom, shipTo;  // world y of the ship before and after
    };
    // The view sits at -1070 + t/3 until it stops at tick 2900, for example -1070 + 300/3 = -970
    // at tick 300. A ship more than 360 from the view's centre is pulled back to that distance:
    // -1500 becomes -1070 - 360 = -1430, and -500 becomes -970 + 360 = -610. At tick 2900 a ship
    // at 500 stays where it is, so the upper cap no longer applies, while a ship at -600 is still
    // lifted to -103.333 - 360.
    for (const Case& c : {Case{0, -1070, -1500, -1430}, Case{30, -1060, -600, -600},
                          Case{300, -970, -500, -610}, Case{2700, -170, -600, -530},
                          Case{2900, -103.333f, 500, 500}, Case{3500, -103.333f, -600, -463.333f}}) {
        PositionEntity(ship->entity, 800, c.shipFrom, 0);
        stage.camera(c.t, cam, nullptr, 0, *ship, camx, camy, bgcamx, bgcamy);
        EXPECT_NEAR(EntityY(cam), c.viewY, 0.01) << c.t;
        EXPECT_NEAR(stage.cy, c.viewY, 0.01) << "the wall test follows the view";
        EXPECT_NEAR(EntityY(ship->entity), c.shipTo, 0.01) << c.t;
    }
    // With p1canmove cleared, camera() must leave the ship where it is, even 930 below the view.
    stage.p1canmove = 0;
    PositionEntity(ship->entity, 800, -2000, 0);
    stage.camera(100, cam, nullptr, 0, *ship, camx, camy, bgcamx, bgcamy);
    EXPECT_FLOAT_EQ(EntityY(ship->entity), -2000) << "a ship that cannot move is left alone";
    stage.rotatecam(cam, nullptr);
    EXPECT_NEAR(stage.p1starty, EntityY(cam) - 100, 0.01) << "a respawn comes 100 below the view's centre";
    FreeEntity(ship->entity);
    FreeEntity(cam);
    stage.Free();
}

// cx and cy are set directly, so checkbordercollisions is measured against the view centre (800,
// -600) without a camera. Each case sits near one edge of that view, and the expected value is
// what the call returns there.
TEST_F(Level5b, BulletsGoAtTheViewsBottomAndSidesAndAboveTheCorridorsTop) {
    stage.cx = 800;
    stage.cy = -600;
    struct Case {
        float x, y;
        int inside;
    };
    for (const Case& c : {Case{800, -600, 1}, Case{800, -977, 0}, Case{800, -990, 1}, Case{499, -600, 0},
                          Case{1101, -600, 0}, Case{503, -600, 0}, Case{520, -600, 1}, Case{800, 181, 0},
                          Case{1090, -300, 1}}) {
        EXPECT_EQ(stage.checkbordercollisions(c.x, c.y), c.inside) << c.x << ", " << c.y;
    }
}

// ---------------------------------------------------------------------------------------------
// The wave.

TEST_F(Level5b, TheFirstWindowBringsOneSpikerPerThreeSpinnersOnTheLineAboveTheView) {
    // Every marker from ticks 1 to 620 is recorded in order. Its enemy's y is 750 - t/3, so the
    // spawn line climbs with the view: at tick 104 it is 750 - 34.67 = 715.33.
    std::vector<std::string> order;
    for (int t = 1; t <= 620; ++t)
        for (const auto& m : lists.markersAt(t)) {
            order.push_back(classOf(*m));
            EXPECT_FLOAT_EQ(m->enemy->y, 750 - static_cast<float>(t) / 3) << t;
        }
    // Markers come on ticks 104, 108, ... 596, which is (596 - 104) / 4 + 1 = 124 markers.
    ASSERT_EQ(order.size(), 124u) << "ticks 104 .. 596 in fours";
    // The cycle starts with a spiker, so indices 0, 4, 8 and so on are spikers and the other three
    // in each group are spinner14a.
    for (std::size_t i = 0; i < order.size(); ++i)
        EXPECT_EQ(order[i], i % 4 == 0 ? "spiker" : "spinner14a") << i;
}

TEST_F(Level5b, SaucersComeFrom1440To2160ThenFrom2250To2880) {
    // The script is scanned over the whole wave. A class that appears twice on one tick is listed
    // twice, as the swooper pairs at 960, 1080 and 1200 show.
    const auto ticks = markerTicks(1, 3000);
    std::vector<int> expected;
    for (int t = 1440; t <= 2160; t += 90) expected.push_back(t);
    for (int t = 2250; t <= 2880; t += 90) expected.push_back(t);
    // ticks.at throws if no ufo marker ever came, and gtest reports that as a failure. The 90-tick
    // spacing gives 9 saucers up to 2160 and 8 from 2250.
    ASSERT_EQ(ticks.at("ufo"), expected);
    EXPECT_EQ(ticks.at("swooper"), (std::vector<int>{960, 960, 1080, 1080, 1200, 1200}));
    std::vector<int> minis;
    // Mini swoopers come every 30 ticks from 630 to 1080, which is 16 markers.
    for (int t = 630; t <= 1080; t += 30) minis.push_back(t);
    EXPECT_EQ(ticks.at("miniswooper"), minis);
}

TEST_F(Level5b, TheBossEntersAt3280WithItsBurstAtItsPost) {
    // Ticks 3000 to 3099 are run only for their side effects. Then the markers of tick 3100 are
    // read.
    const auto markers = [&] {
        for (int t = 3000; t < 3100; ++t) lists.call(t);
        return lists.markersAt(3100);
    }();
    ASSERT_EQ(markers.size(), 1u);
    EXPECT_EQ(classOf(*markers[0]), "boss6b");
    EXPECT_FLOAT_EQ(markers[0]->x, 800);
    EXPECT_FLOAT_EQ(markers[0]->y, 0);
    // The marker's length of 180 counted from tick 3100 gives the boss's arrival at 3280. That is
    // the tick when the burst must appear.
    EXPECT_EQ(markers[0]->length, 180);
    GlShrapList glshraps;
    FlameRingList rings;
    ExplosionList explosions;
    for (int t = 3101; t < 3280; ++t) lists.call(t);
    // Before tick 3280, addeffects must add no explosion.
    stage.addeffects(glshraps, rings, explosions);
    EXPECT_TRUE(explosions.empty());
    lists.call(3280);
    stage.addeffects(glshraps, rings, explosions);
    ASSERT_EQ(explosions.count(), 1u) << "the arrival burst";
    EXPECT_FLOAT_EQ(explosions.at(0)->x, 800);
    EXPECT_FLOAT_EQ(explosions.at(0)->y, 0);
    // A second addeffects after the burst must not add it again.
    stage.addeffects(glshraps, rings, explosions);
    EXPECT_EQ(explosions.count(), 1u) << "once";
}

TEST_F(Level5b, AfterTick3301TheWaveEndsOnAnyNonBossEnemyOrOnAnEmptyListButNotOnTheBossAlone) {
    // At 3301 the wave does not end even though the enemy list is empty. The end rule only applies
    // from the next tick.
    EXPECT_EQ(lists.call(3301), 0);
    EXPECT_EQ(lists.call(3302), 1) << "everything, boss included, destroyed early: the wave ends";
    auto boss = boss6b::Create(1, 0, "", 400, 0, 40);
    lists.enemies.addLast(boss);
    // A boss alone in the list keeps the wave running, unlike an empty list.
    EXPECT_EQ(lists.call(3303), 0) << "only the boss";
    lists.enemies.addLast(enemybullet::Create(800, 0, "ball", 5, 90, 20));
    EXPECT_EQ(lists.call(3304), 1) << "an enemy bullet counts";
    EXPECT_EQ(lists.call(3305, 0, 0), 0) << "only while the ship can move";
}

TEST_F(Level5b, TheExitsFollowTheLiveComboAndTheParametersAreStored) {
    struct Case {
        int combo, unlocked;
    };
    // exitsunlocked is recomputed from the combo passed on each call: 0 below 800, 1 from 800, 2
    // from 1600. Falling back to combo 0 brings it back to 0.
    for (const Case c : {Case{799, 0}, Case{800, 1}, Case{1600, 2}, Case{0, 0}}) {
        lists.call(50, c.combo);
        EXPECT_EQ(exitsunlocked, c.unlocked) << c.combo;
    }
    // The script also sets these globals: the title, exit check tick, medal target and camera
    // speed.
    EXPECT_EQ(leveltitle, "Invaderzzz");
    EXPECT_EQ(exitchecktime, 3100);
    EXPECT_EQ(stage.medaltarget, 5000);
    EXPECT_FLOAT_EQ(camspeed, 1.0f);
}

TEST_F(Level5b, ADeathResumesAtItsOwnTickAndFrom2999At2999) {
    struct Case {
        int gametimer, deadtime, resume;
    };
    // Before gametimer reaches 2999 a death resumes at its own tick, so (1500, 1490) gives 1490.
    // From 2999 on it resumes at 2999 whatever the dead time, so (3400, 3390) gives 2999 and not
    // 3390.
    for (const Case c : {Case{1500, 1490, 1490}, Case{2998, 2990, 2990}, Case{2999, 2995, 2999}, Case{3400, 3390, 2999}})
        EXPECT_EQ(stage.resettime(c.gametimer, c.deadtime), c.resume) << c.gametimer;
}

TEST_F(Level5b, TheBonusIsLaserShotsTwiceAsOftenAsChainShots) {
    std::map<int, int> counts;
    // With the seed set to 7 in SetUp, 3000 draws give only the values 0 and 2, at about 2000 and
    // 1000 each, within 150.
    for (int i = 0; i < 3000; ++i) counts[stage.getbonus()]++;
    ASSERT_EQ(counts.size(), 2u);
    EXPECT_NEAR(counts[0], 2000, 150);
    EXPECT_NEAR(counts[2], 1000, 150);
}

TEST_F(Level5b, TheOnlyExitAtTheTopLeadsTo6bWhateverTheComboOnceItIsLive) {
    stage.createent();
    // openexit2 is cleared so the test shows the exit still opens when the combo fell short.
    stage.openexit2 = 0;  // the combo missed 800
    // With p1canmove at 0 on tick 3400 no exit is made. It appears on the first Update where the
    // ship can move.
    stage.Update(nullptr, 3400, 0, 0);
    EXPECT_FALSE(stage.warp3);
    stage.Update(nullptr, 3401, 0, 1);
    ASSERT_TRUE(stage.warp3);
    EXPECT_FALSE(stage.warp);
    EXPECT_FLOAT_EQ(stage.warp3->x, 800);
    EXPECT_FLOAT_EQ(stage.warp3->y, 50);
    // The borders are hidden but ent1, the corridor, stays visible.
    EXPECT_EQ(stage.bordershidden, 1);
    EXPECT_EQ(stage.ent1->Hidden(), 0) << "the corridor stays";
    // The exit's own collision rectangle always overlaps it. The first 120 calls answer -2 and the
    // 121st answers 1, so the ship has to stay on the exit for 120 checks.
    const rect on = stage.warp3->collrect;
    for (int call = 1; call <= 120; ++call) ASSERT_EQ(stage.checkwarpcollisions(on), -2) << call;
    EXPECT_EQ(stage.checkwarpcollisions(on), 1) << "level 6, variant b";
    // A rectangle away from the exit still answers -2 after the count has run out.
    EXPECT_EQ(stage.checkwarpcollisions(rect{0, 0, 5, 5}), -2) << "away from the exit";
    stage.Free();
}

// ---------------------------------------------------------------------------------------------
// The challenge.

class Level5bChallenge : public Level5b {
protected:
    // Every challenge test runs the stage with practicemode set before it touches the stage.
    void SetUp() override {
        Level5b::SetUp();
        stage.practicemode = 1;
    }
};

TEST_F(Level5bChallenge, TheFormationOf28ArrivesOnTick5InFourRowsOfSeven) {
    // Ticks 1 to 4 produce nothing, and all 28 markers come together on tick 5.
    for (int t = 1; t < 5; ++t) EXPECT_TRUE(lists.markersAt(t).empty());
    const auto markers = lists.markersAt(5);
    ASSERT_EQ(markers.size(), 28u);
    for (std::size_t i = 0; i < markers.size(); ++i) {
        // Markers come row by row, seven to a row. Index 16, for example, gives r = 2 and c = 2,
        // so x = 600 + 140 = 740, y = 500 - 100 = 400, and m = 1. Rows 0 and 1 have m 0, row 2 has
        // 1 and row 3 has 2.
        const int r = static_cast<int>(i) / 7, c = static_cast<int>(i) % 7;
        auto v = std::dynamic_pointer_cast<invader5b>(markers[i]->enemy);
        ASSERT_NE(v, nullptr);
        EXPECT_FLOAT_EQ(v->x, 600 + 70 * static_cast<float>(c));
        EXPECT_FLOAT_EQ(v->y, 500 - 50 * static_cast<float>(r));
        EXPECT_EQ(v->m, r == 2 ? 1 : r == 3 ? 2 : 0);
        EXPECT_EQ(v->colour, 0);
        EXPECT_EQ(markers[i]->length, 120);
    }
    // The challenge slows the camera to 0.1, against 1.0 in the normal wave.
    EXPECT_FLOAT_EQ(camspeed, 0.1f);
}

TEST_F(Level5bChallenge, ASaucerEvery400TicksWhileTheyMayComeAndTheWaveEndsOnlyFrom200) {
    // Tick 5 creates the formation markers. They are freed and dropped so that no marker is
    // pending in the ticks that follow.
    lists.call(5);
    for (const auto& m : lists.spawns) m->Free();
    lists.spawns.clear();
    for (int t = 6; t < 200; ++t) EXPECT_EQ(lists.call(t), 0) << "never before 200";
    // From tick 200 the wave can end, and ending it clears canspawn.
    EXPECT_EQ(lists.call(200), 1);
    EXPECT_EQ(stage.canspawn, 0);
    EXPECT_TRUE(lists.markersAt(400).empty()) << "no saucer once the wave has ended";
    // practicereset lets saucers come again. Tick 800 is the second multiple of 400, so it brings
    // one ufo at y 300 with length 100.
    stage.practicereset(lists.enemies);
    const auto saucer = lists.markersAt(800);
    ASSERT_EQ(saucer.size(), 1u);
    EXPECT_EQ(classOf(*saucer[0]), "ufo");
    EXPECT_FLOAT_EQ(saucer[0]->y, 300);
    EXPECT_EQ(saucer[0]->length, 100);
    // While that saucer's marker is still pending, the wave does not end.
    EXPECT_EQ(lists.call(801), 0) << "a marker pending";
}

TEST_F(Level5bChallenge, FinishingMeetsTheGoalAndTheRecordKeepsTheBestPoints) {
    // The record is set to 5000. A finish with 4000 still meets the goal but leaves the record and
    // the new-score flag unchanged. A finish with 6000 replaces the record and sets the flag.
    levelProfiles[4][1].misc = 5000;
    EXPECT_EQ(stage.getchallenge(0, 4000, 0, 0, 0), 1);
    EXPECT_EQ(levelProfiles[4][1].misc, 5000);
    EXPECT_EQ(stage.gotnewchallengescore, 0);
    EXPECT_EQ(stage.getchallenge(0, 6000, 0, 0, 0), 1);
    EXPECT_EQ(levelProfiles[4][1].misc, 6000);
    EXPECT_EQ(stage.gotnewchallengescore, 1);
    stage.practicemode = 0;
    // Outside practice mode, getchallenge answers 0 and leaves the record alone.
    EXPECT_EQ(stage.getchallenge(0, 9000, 0, 0, 0), 0);
    EXPECT_EQ(levelProfiles[4][1].misc, 6000);
}

TEST_F(Level5bChallenge, TheShipMovesOnlySidewaysUntilTheExitPhase) {
    stage.createent();
    auto ship = player::Create(800, -860);
    // In the challenge, getp1 locks vertical movement while the borders show, and frees it once
    // bordershidden is set.
    stage.getp1(*ship);
    EXPECT_EQ(ship->allowYmovement, 0);
    stage.bordershidden = 1;
    stage.getp1(*ship);
    EXPECT_EQ(ship->allowYmovement, 1);
    stage.practicemode = 0;
    stage.bordershidden = 0;
    stage.getp1(*ship);
    EXPECT_EQ(ship->allowYmovement, 1) << "the normal stage leaves it alone";
    stage.Free();
}

// ---------------------------------------------------------------------------------------------
// The scene.

TEST_F(Level5b, SettingUpAndFreeingEveryModeLeavesTheEntityCountAsItWas) {
    // made counts the entities createent adds: border, shine and floor, plus 3 skies and 30
    // pillars when backgrounds are on.
    struct Case {
        int practicemode, backgrounds;
        std::size_t made;  // border, shine, floor; backdrop: 3 skies and 30 pillars
    };
    for (const Case& c : {Case{0, 0, 3}, Case{0, 1, 3 + 33}, Case{1, 0, 3}, Case{1, 1, 3 + 33}}) {
        backgrounds = c.backgrounds;
        // A fresh stage per case means the entity count only reflects this case's scene.
        level5b cell;
        cell.practicemode = c.practicemode;
        const auto before = TEntity::entity_list.size();
        cell.createent();
        EXPECT_EQ(TEntity::entity_list.size(), before + c.made) << c.practicemode << c.backgrounds;
        for (int t = 1; t < 80; ++t) {
            cell.backgrounds(0, 0, 0);
            // From tick 41 the ship can move, so the exit can open. In practice mode that is warp,
            // otherwise warp3.
            cell.Update(nullptr, t, 0, t > 40 ? 1 : 0);
        }
        EXPECT_TRUE(c.practicemode == 1 ? static_cast<bool>(cell.warp) : static_cast<bool>(cell.warp3));
        // Free returns 0 and removes every entity the scene added, exit included. A second Free
        // must leave the count unchanged.
        EXPECT_EQ(cell.Free(), 0);
        EXPECT_EQ(TEntity::entity_list.size(), before) << c.practicemode << c.backgrounds;
        cell.Free();
        EXPECT_EQ(TEntity::entity_list.size(), before) << "a second Free touches nothing";
    }
}

// ---------------------------------------------------------------------------------------------
// Played in a session through the stage table.

class Level5bSession : public ::testing::Test {
protected:
    void start(int practicemode) {
        // Each session plays the real stage table with the given practicemode and ticks until the
        // wave starts.
        s = testsupport::HeadlessSession::withRealStages(5, 1, BLORPTIDE_BUILD_DIR "/res", 3, practicemode);
        s->tickUntilWave();
        // With 1000 lives, the deaths these tests cause never end the game.
        s->game().lives = 1000;
    }
    // The cast relies on the current stage being level5b, which the first session test checks by
    // class name.
    level5b& stage() { return static_cast<level5b&>(*s->game().currentStage()); }
    template <typename T>
    std::vector<std::shared_ptr<T>> allOf() {
        std::vector<std::shared_ptr<T>> found;
        for (const auto& e : s->game().enemylist)
            if (auto t = std::dynamic_pointer_cast<T>(e)) found.push_back(t);
        return found;
    }
    // One tick with nothing that can hit the ship: every enemy bullet is taken out first, and
    // the challenge's ball is held in the middle so that it never falls.
    void calmTick() {
        newgame& g = s->game();
        // Resetting the puck every tick keeps the ball in the middle, so it never falls.
        if (g.puck5b) g.puck5b->Reset();
        for (auto& e : g.enemylist) {
            // Only enemy bullets and lasercannonbullet2 are removed; every other enemy stays.
            if (e->isbullet != 1 && std::string(e->className()) != "lasercannonbullet2") continue;
            e->Free();
            g.enemylist.remove(e);
        }
        ASSERT_TRUE(s->tick());
    }
    // Kills one enemy the way the puck does. Takes its own handle: damage may add to the list
    // the caller's reference points into.
    void crush(std::shared_ptr<enemybase> e) {
        newgame& g = s->game();
        // Damage of 100 must report a kill (1). Otherwise the enemy is left as it was and is not
        // counted.
        if (e->damage(100, g.shraplist, g.enemylist, g.glshriplist) != 1) return;
        e->makeExplosions(g.explosionlist, g.shraplist, g.glshriplist);
        e->Free();
        g.enemylist.remove(e);
        // The kill is scored as a puck kill, so combo and challenge counts move as in play.
        awardKill(g, *e, KillPath::Puck);
        ++kills;
    }
    std::unique_ptr<testsupport::HeadlessSession> s;
    int kills = 0;
};

TEST_F(Level5bSession, ALateDeathResumesAt2999AndTheBossComesAgainAt3100) {
    start(0);
    newgame& g = s->game();
    ASSERT_STREQ(stage().className(), "level5b");
    // Every marker except the boss's is removed each tick, so nothing but the boss can spawn. The
    // cap of 5000 iterations ends the loop if 3050 is never reached.
    for (int i = 0; i < 5000 && g.gametimer < 3050; ++i) {
        for (auto& m : g.spawnpointlist) {
            if (classOf(*m) == "boss6b") continue;
            m->Free();
            g.spawnpointlist.remove(m);
        }
        calmTick();
    }
    ASSERT_GE(g.gametimer, 3050);
    loseShip(g, ShipLossCause::Trap);
    for (int i = 0; i < 2000 && g.playerdying != 0; ++i) calmTick();
    // resettime sends a death after 2999 back to 2999.
    EXPECT_EQ(g.gametimer, 2999);
    bool bossMarker = false;
    for (int i = 0; i < 2000 && !bossMarker; ++i) {
        calmTick();
        for (auto& m : g.spawnpointlist) bossMarker = bossMarker || classOf(*m) == "boss6b";
    }
    EXPECT_TRUE(bossMarker);
    // The boss marker comes again on tick 3100, 101 ticks after the resume.
    EXPECT_EQ(g.gametimer, 3100);
}

TEST_F(Level5bSession, APuckKillLeavesAHiddenCyanInvaderAnd84KillsEndTheWave) {
    start(1);
    newgame& g = s->game();
    ASSERT_TRUE(g.puck5b) << "the challenge plays with the puck";
    EXPECT_EQ(stage().practiceallowshots, 0);
    for (int i = 0; i < 200 && allOf<invader5b>().size() < 28; ++i) calmTick();
    ASSERT_EQ(allOf<invader5b>().size(), 28u);
    auto first = allOf<invader5b>().front();
    // The formation still holds 28 after the kill, and the last invader in the list, the new one,
    // has colour 1.
    crush(first);
    auto invaders = allOf<invader5b>();
    ASSERT_EQ(invaders.size(), 28u);
    auto cyan = invaders.back();
    EXPECT_EQ(cyan->colour, 1);
    calmTick();
    ASSERT_NE(cyan->entity, nullptr);
    // The calmTick before this loop was its first tick. This loop runs ticks 2 to 119, so the next
    // calmTick is its 120th.
    for (int n = 2; n < 120; ++n) calmTick();
    ASSERT_EQ(g.liveslost, 0);
    EXPECT_EQ(cyan->entity->Hidden(), 1);
    calmTick();
    EXPECT_EQ(cyan->entity->Hidden(), 0) << "shown on its 120th tick";
    // Crush the rest as each becomes hurtable, saucers too.
    for (int i = 0; i < 6000 && g.showWarpPoints == 0; ++i) {
        for (auto& e : g.enemylist) {
            auto v = std::dynamic_pointer_cast<invader5b>(e);
            // Invaders are crushed only once their invtime passes 120, and any ufo is crushed too.
            if ((v && v->invtime > 120) || std::string(e->className()) == "ufo") crush(e);
        }
        calmTick();
    }
    EXPECT_EQ(g.showWarpPoints, 1) << "the wave ended";
    EXPECT_EQ(allOf<invader5b>().size(), 0u);
    // 84 kills is three times the formation's 28.
    EXPECT_GE(kills, 84);
    EXPECT_EQ(stage().canspawn, 0);
    EXPECT_EQ(stage().getchallenge(0, 1, 0, 0, 0), 1) << "finishing meets the goal";
}

// A puck that reports the fall on the tick it is told to.
class FallingPuck : public puck {
public:
    bool fall = false;
    int Update(player&) override { return fall ? 1 : 0; }
};

TEST_F(Level5bSession, ABallThatFallsRestartsTheAttemptWithTheFormationRebuilt) {
    start(1);
    newgame& g = s->game();
    auto ball = std::make_shared<FallingPuck>();
    g.puck5b->Free();
    g.puck5b = ball;
    for (int i = 0; i < 200 && allOf<invader5b>().size() < 28; ++i) calmTick();
    crush(allOf<invader5b>().front());
    crush(allOf<invader5b>().front());
    ball->fall = true;
    calmTick();
    // fall is cleared straight away, so only one fall is reported.
    ball->fall = false;
    EXPECT_EQ(g.playerdying, 1);
    // The loop waits until the death is over and the timer has restarted from at least 1.
    for (int i = 0; i < 2000 && (g.playerdying != 0 || g.gametimer < 1); ++i) calmTick();
    EXPECT_TRUE(allOf<invader5b>().empty()) << "the old formation is gone";
    for (int i = 0; i < 2000 && allOf<invader5b>().size() < 28; ++i) calmTick();
    const auto rebuilt = allOf<invader5b>();
    ASSERT_EQ(rebuilt.size(), 28u);
    for (const auto& v : rebuilt) EXPECT_EQ(v->colour, 0);
    // The restart rebuilds all 28 in colour 0 and lets saucers come again.
    EXPECT_EQ(stage().canspawn, 1);
}

}  // namespace

namespace {

TEST_F(Level5bSession, AWaveWithTheComboBelow800EndsAndTheShipLeavesThroughTheOnlyExitInto6b) {
    start(0);
    newgame& g = s->game();
    // Straight to the end of the wave, with nothing left alive and no combo.
    for (auto& e : g.enemylist) {
        e->Free();
        g.enemylist.remove(e);
    }
    g.gametimer = 3290;
    for (int i = 0; i < 600 && g.showWarpPoints == 0; ++i) {
        for (auto& m : g.spawnpointlist) {
            m->Free();
            g.spawnpointlist.remove(m);
        }
        calmTick();
    }
    ASSERT_EQ(g.showWarpPoints, 1);
    EXPECT_EQ(stage().openexit2, 0) << "the combo missed 800";
    EXPECT_LT(g.combo, 800);
    // The exit appears within five ticks after the wave ends.
    for (int i = 0; i < 5; ++i) calmTick();
    ASSERT_TRUE(stage().warp3);
    const float ex = stage().warp3->x, ey = stage().warp3->y;
    for (int i = 0; i < 600 && g.level == 5; ++i) {
        if (g.p1->entity != nullptr) {
            // The ship's entity and its own x and y are set to the exit every tick, at -ey, until
            // the level changes or the session stops.
            PositionEntity(g.p1->entity, ex, -ey, 0);
            g.p1->x = ex;
            g.p1->y = -ey;
        }
        if (!s->tick()) break;
    }
    // Even with the combo below 800 the ship lands in level 6, sublevel 1.
    EXPECT_EQ(g.level, 6);
    EXPECT_EQ(g.sublevel, 1) << "variant b";
}

}  // namespace
