// level8c: the parameters, one wheel at a time behind its marker and none that would come out
// after the burst, the burst of 144 at 2399, the bonus grunts inside the play box, the
// judgement at 2400, the challenge's hat, drops and record, the bullet box and the scene's
// set-up and freeing; and in a session through the stage table: a death in the bonus run still
// ends in the exits, the border kills, a shot-down mine pays 30 without a score text.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>

#include "app/level_profiles.h"
#include "app/settings.h"
#include "app/template_meshes.h"
#include "enemies/enemybullet.h"
#include "enemies/grunt.h"
#include "enemies/spike_monster.h"
#include "engine3d/commands.h"
#include "engine3d/entity.h"
#include "headless_session.h"
#include "platform/keyboard.h"
#include "platform/random.h"
#include "session/effects/ctext.h"
#include "session/newgame.h"
#include "session/player.h"
#include "session/session_globals.h"
#include "session/ship_loss.h"
#include "session/shots/bullet.h"
#include "stages/level8c.h"
#include "stages/stage_params.h"
#include "template_models.h"
#include "wave_probe.h"
#include "stage_set_up_and_free.h"
#include "exit_judgement.h"

namespace {

class Level8c : public ::testing::Test {
protected:
    void SetUp() override {
        resetStageParams();
        backgrounds = 1;
        platform::seedRnd(8);
    }
    void TearDown() override {
        resetStageParams();
        backgrounds = 1;
        levelProfiles[7][2].misc = 0;
    }

    testsupport::TemplateModels templates{&newborder11bmesh, &mesh11bbase, &mesh12aspikering, &bordermeshes[2],
                                          &new12aspikesmiddlemesh, &bowlerhatmesh};
    level8c stage;
    testsupport::WaveProbe wave{stage};
};

TEST_F(Level8c, EveryCallStoresTheParameters) {
    levelEnemyFactor = 3.5f;
    EXPECT_EQ(wave.call(-1, 0, 0), 0);
    EXPECT_EQ(leveltitle, "Big wheel!");
    EXPECT_EQ(exitchecktime, 2400);
    EXPECT_EQ(midwavetime, 1200);
    EXPECT_EQ(bonusendtime, 3000);
    EXPECT_EQ(exit2combo, 800);
    EXPECT_EQ(exit3combo, 1000);
    EXPECT_EQ(stage.medaltarget, 3000);
    EXPECT_FLOAT_EQ(camspeed, 0.5f);
    EXPECT_FLOAT_EQ(levelEnemyFactor, 3.5f) << "left as the last stage set it";
    EXPECT_TRUE(wave.spawns.empty());
    stage.practicemode = 1;
    stage.bonusrate = 100;
    wave.call(-1, 0, 0);
    EXPECT_EQ(stage.bonusrate, 75);
}

TEST_F(Level8c, OneWheelAtATimeFromTickThreeBehindA120TickMarker) {
    EXPECT_TRUE(wave.markersAt(1).empty());
    EXPECT_TRUE(wave.markersAt(2).empty());
    const auto first = wave.markersAt(3);
    ASSERT_EQ(first.size(), 1u);
    EXPECT_STREQ(first[0]->enemy->className(), "spikesmonster11b");
    EXPECT_FLOAT_EQ(first[0]->x, 800);
    EXPECT_FLOAT_EQ(first[0]->y, 270);
    EXPECT_EQ(first[0]->length, 120);
    auto w = std::dynamic_pointer_cast<spikesmonster11b>(first[0]->enemy);
    ASSERT_TRUE(w);
    EXPECT_EQ(w->givehat, 0);
    EXPECT_FLOAT_EQ(w->maxspeed, 4);
    EXPECT_FLOAT_EQ(w->direction, 0);
    // While the marker, the wheel or any bullet is there, no second wheel.
    EXPECT_TRUE(wave.markersAt(4).empty());
    wave.spawns.clear();
    wave.enemies.addLast(w);
    EXPECT_TRUE(wave.markersAt(5).empty());
    wave.enemies.clear();
    wave.enemies.addLast(enemybullet::Create(0, 0, "", 1, 0, 0));
    EXPECT_TRUE(wave.markersAt(6).empty());
    wave.enemies.clear();
    EXPECT_EQ(wave.markersAt(7).size(), 1u);
}

// A wheel ordered after 2278 would leave its marker after the burst at 2399 and stay for good.
TEST_F(Level8c, NoWheelIsOrderedThatWouldComeOutAfterTheBurst) {
    EXPECT_EQ(wave.markersAt(level8c::kLastWheelOrder).size(), 1u);
    EXPECT_EQ(level8c::kLastWheelOrder + 120, 2398);
    for (int t = level8c::kLastWheelOrder + 1; t <= 2600; ++t) {
        wave.spawns.clear();
        wave.enemies.clear();
        EXPECT_TRUE(wave.markersAt(t).empty()) << t;
    }
}

TEST_F(Level8c, At2399EveryWheelBecomes144BulletsAndIsGone) {
    auto w = spikesmonster11b::Create(700, 500, "grunt1", 4, 0, 0);
    w->createEnt();
    auto other = enemybullet::Create(1, 2, "", 1, 0, 0);
    wave.enemies.addLast(other);
    wave.enemies.addLast(w);
    const auto entities = TEntity::entity_list.size();
    wave.call(2399, 0);
    EXPECT_FALSE(wave.enemies.contains(std::static_pointer_cast<enemybase>(w)));
    EXPECT_EQ(TEntity::entity_list.size(), entities - 2) << "freed";
    ASSERT_EQ(wave.enemies.count(), 145u);
    std::map<float, std::set<float>> speedsByHeading;
    for (std::size_t i = 1; i < wave.enemies.count(); ++i) {
        auto b = std::dynamic_pointer_cast<enemybullet>(wave.enemies.at(i));
        ASSERT_TRUE(b);
        EXPECT_FLOAT_EQ(b->x, 700);
        EXPECT_FLOAT_EQ(b->y, 500);
        speedsByHeading[b->Angle].insert(b->speed);
    }
    ASSERT_EQ(speedsByHeading.size(), 36u);
    for (const auto& [heading, speeds] : speedsByHeading) EXPECT_EQ(speeds, (std::set<float>{1, 2, 3, 4})) << heading;
    EXPECT_FLOAT_EQ(speedsByHeading.rbegin()->first, 350);
}

TEST_F(Level8c, TheBonusRunBringsGruntsRoundTheShipOnlyInsideThePlayBoxUntil3000) {
    exitsunlocked = 1;
    wave.enemies.addLast(enemybullet::Create(0, 0, "", 1, 0, 0));  // no wheel in the way
    struct Case {
        float shipX, shipY;  // arena
        int t;
        std::size_t expect;
    };
    // t = 2500: the points stand at angles 2500, 2590, 2680, 2770 (= 340, 70, 160, 250).
    const Case cases[] = {
        {800, 600, 2500, 4}, {800, 600, 2501, 0}, {450, 600, 2500, 2}, {450, 250, 2500, 1}, {800, 600, 2990, 4},
    };
    for (const Case& c : cases) {
        wave.spawns.clear();
        stage.playerx = c.shipX;
        stage.playery = -c.shipY;
        const auto made = wave.markersAt(c.t, 0);
        EXPECT_EQ(made.size(), c.expect) << c.shipX << "," << c.shipY << " at " << c.t;
        for (const auto& m : made) {
            EXPECT_STREQ(m->enemy->className(), "grunt");
            EXPECT_GE(m->x, 396);
            EXPECT_LE(m->x, 1182);
            EXPECT_GE(m->y, 192);
            EXPECT_LE(m->y, 1000);
        }
    }
    EXPECT_EQ(wave.call(2999, 0), 0);
    EXPECT_EQ(wave.call(3000, 0), 1);
}

TEST_F(Level8c, TheJudgementAt2400OpensExitsByTheCombo) {
    testsupport::expectExitJudgement<level8c>({.exit2 = 800, .exit3 = 1000});
}

TEST_F(Level8c, WithoutExitsTheBonusEndDoesNotEndTheWave) {
    testsupport::expectBonusEndNeedsExits<level8c>({.exit2 = 800, .exit3 = 1000});
}

TEST_F(Level8c, TheChallengeHatsTheWheelWinsEveryEndAndKeepsOnlyABetterCombo) {
    stage.practicemode = 1;
    const auto first = wave.markersAt(3);
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(std::dynamic_pointer_cast<spikesmonster11b>(first[0]->enemy)->givehat, 1);
    levelProfiles[7][2].misc = 0;
    EXPECT_EQ(stage.getchallenge(0, 0, 500, 0, 0), 1);
    EXPECT_EQ(levelProfiles[7][2].misc, 500);
    EXPECT_EQ(stage.gotnewchallengescore, 1);
    stage.gotnewchallengescore = 0;
    EXPECT_EQ(stage.getchallenge(3, 0, 500, 0, 0), 1) << "an equal combo still wins";
    EXPECT_EQ(stage.gotnewchallengescore, 0) << "and leaves the record";
    EXPECT_EQ(stage.getchallenge(3, 0, 10, 0, 0), 1);
    EXPECT_EQ(levelProfiles[7][2].misc, 500);
    stage.practicemode = 0;
    EXPECT_EQ(stage.getchallenge(0, 0, 900, 0, 0), 0);
}

TEST_F(Level8c, PickUpsAreOneOrTwoAndInTheChallengeZeroOrOne) {
    for (const int practicemode : {0, 1}) {
        stage.practicemode = practicemode;
        std::set<int> seen;
        for (int i = 0; i < 200; ++i) seen.insert(stage.getbonus());
        EXPECT_EQ(seen, practicemode == 1 ? (std::set<int>{0, 1}) : (std::set<int>{1, 2}));
    }
}

TEST_F(Level8c, EnemyBulletsLiveInsideTheBulletBoxEdgesIncluded) {
    struct Case {
        float x, y;
        int inside;
    };
    for (const Case& c : {Case{800, -600, 1}, Case{350, -150, 1}, Case{1250, -1050, 1}, Case{349.9f, -600, 0},
                          Case{800, -1050.1f, 0}}) {
        EXPECT_EQ(stage.checkbordercollisions(c.x, c.y), c.inside) << c.x << "," << c.y;
    }
}

// Setting up and freeing the stage leaves the engine's entity count where it was, in the
// normal stage and the challenge, with and without the backdrop; a second Free is harmless.
TEST_F(Level8c, SettingUpAndFreeingLeavesTheEntityCountWhereItWas) {
    testsupport::expectSetUpAndFreeKeepTheEntityCount<level8c>(
        [](int, int setting) -> std::size_t {
            return 3 + (setting == 1 ? 3 + 25 + 25 : 0);
        },
        [](level8c& s, int, int) {
            EXPECT_FLOAT_EQ(s.camzoom2d, 0.002f);
        });
}

// ---------------------------------------------------------------------------------------------
// Played in a session through the stage table. The wheel's markers are dropped where a test
// wants the ship left alone.

class Level8cSession : public ::testing::Test {
protected:
    void SetUp() override {
        s = testsupport::HeadlessSession::withRealStages(8, 2, BLORPTIDE_BUILD_DIR "/res", 3);
        ASSERT_STREQ(g().currentStage()->className(), "level8c");
        s->tickUntilWave();
        g().lives = 1000;
    }
    void TearDown() override {
        platform::resetKeyboard();
        s.reset();
        resetStageParams();
    }
    newgame& g() { return s->game(); }
    // One tick with no marker left waiting, so no wheel and no grunt ever comes in.
    bool quietTick() {
        s->dropSpawnMarkers();
        return s->tick();
    }
    std::size_t scoreTexts() const {
        std::size_t n = 0;
        for (const auto& text : s->game().textlist)
            if (!text->message.empty() && text->message[0] == '+') ++n;
        return n;
    }

    std::unique_ptr<testsupport::HeadlessSession> s;
};

// The clock goes back 200 ticks on a death and the lost ship takes the unlocked exits with it;
// no wheel comes back after the burst, the wave is judged again at 2400 and the exits come.
TEST_F(Level8cSession, ADeathAtTick2500OfTheBonusRunStillLeadsToTheExits) {
    for (int i = 0; i < 4000 && g().gametimer < 2400; ++i) {
        g().combo = 1000;
        ASSERT_TRUE(quietTick());
    }
    ASSERT_EQ(exitsunlocked, 2);
    for (int i = 0; i < 200 && g().gametimer < 2500; ++i) ASSERT_TRUE(quietTick());
    ASSERT_EQ(g().gametimer, 2500);
    const int lives = g().lives;
    loseShip(g(), ShipLossCause::EnemyContact);
    int lowest = 2500;
    for (int i = 0; i < 3000 && g().showWarpPoints == 0; ++i) {
        ASSERT_TRUE(quietTick());
        if (g().gametimer > 0) lowest = std::min(lowest, g().gametimer);
        for (const auto& e : g().enemylist) ASSERT_STRNE(e->className(), "spikesmonster11b") << g().gametimer;
    }
    EXPECT_EQ(lowest, 2300) << "rewound by 200";
    EXPECT_EQ(g().lives, lives - 1);
    EXPECT_NE(g().showWarpPoints, 0) << "the exits are shown";
    EXPECT_LE(g().gametimer, 3000);
}

// With the arena's own border model (the session's templates are cubes): flying straight at
// each side of the play box (x 396..1182, y 192..1000), the ship is lost where it meets the
// wall, which lies on the box: no closer than the ship's radius inside it, never beyond it.
TEST_F(Level8cSession, TouchingTheBorderOnEachSideOfThePlayBoxKills) {
    struct Case {
        int key;
        const char* side;
        bool horizontal;
        float edge;  // arena coordinate of the box side
        float inwards;  // +1 when the inside lies above the edge's coordinate
    };
    constexpr float kShipRadius = 10;
    constexpr float kSlack = 6;  // the last step's overshoot into the contact
    for (const Case& c : {Case{37, "left", true, 396, 1}, Case{39, "right", true, 1182, -1},
                          Case{38, "top", false, 192, 1}, Case{40, "bottom", false, 1000, -1}}) {
        SCOPED_TRACE(c.side);
        s.reset();  // one session at a time
        s = testsupport::HeadlessSession::withRealStages(8, 2, BLORPTIDE_BUILD_DIR "/res", 3);
        s->tickUntilWave();
        g().lives = 1000;
        auto& stage = static_cast<level8c&>(*g().currentStage());
        stage.Free();
        FreeEntity(newborder11bmesh);
        newborder11bmesh = loadGameMesh("borders/newborder11b.b3d");
        ASSERT_NE(newborder11bmesh, nullptr);
        HideEntity(newborder11bmesh);
        stage.createent();
        const int lives = g().lives;
        platform::pressKey(c.key);
        float at = 0;
        for (int i = 0; i < 600 && g().lives == lives; ++i) {
            ASSERT_TRUE(quietTick());
            at = c.horizontal ? g().p1->x : -g().p1->y;
        }
        platform::releaseKey(c.key);
        EXPECT_EQ(g().lives, lives - 1) << "flying into the wall";
        EXPECT_EQ(g().playerdying, 1);
        const float inside = (at - c.edge) * c.inwards;  // how far inside the box it was lost
        EXPECT_GE(inside, kShipRadius - kSlack) << at << ": lost beyond the box side";
        EXPECT_LE(inside, kShipRadius + kSlack) << at << ": lost short of the box side";
        platform::resetKeyboard();
    }
}

// A mine is an enemy bullet that can be shot: three plain shots pay its 30 points without a
// "+" text; one laser shot only clears it.
TEST_F(Level8cSession, AShotDownMineScoresThirtyWithoutAScoreTextALaserShotClearsIt) {
    struct Case {
        int lasers;
        int shots;
        std::int64_t points;
    };
    for (const Case& c : {Case{0, 3, 30}, Case{1, 1, 0}}) {
        SCOPED_TRACE(c.lasers);
        for (int i = 0; i < 3; ++i) ASSERT_TRUE(quietTick());
        for (const auto& e : g().enemylist) {
            e->Free();
            g().enemylist.remove(e);
        }
        g().lasers = c.lasers;  // the laser pick-up's mode, on for its time
        g().lasertime = c.lasers == 1 ? 600 : 0;
        g().multiplier = 1;
        const float mx = g().p1->x + 200;
        const float my = -g().p1->y;
        auto mine = dropmine::Create(mx, my, "", 0, 0, 0);
        g().enemylist.addLast(mine);
        ASSERT_TRUE(quietTick());
        const auto score = g().score;
        const std::size_t texts = scoreTexts();
        // One shot at a time, each starting a step short of the mine and heading through it.
        for (int k = 0; k < c.shots; ++k) {
            EXPECT_TRUE(g().enemylist.contains(mine)) << "before shot " << k;
            g().bulletlist.addLast(bullet::Create(mx - 15, -my, 0, c.lasers, 0));
            for (int i = 0; i < 3; ++i) ASSERT_TRUE(quietTick());
        }
        EXPECT_FALSE(g().enemylist.contains(mine));
        EXPECT_EQ(g().score - score, c.points);
        EXPECT_EQ(scoreTexts(), texts) << "no + text";
    }
}

}  // namespace
