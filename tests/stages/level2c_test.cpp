// level2c: the wave's windows (what spawns where, on which ticks, with which fields, normal and
// challenge), the bonus run of DNA strands, the rectangle's edge test, the backdrop of strands,
// and the challenge's frozen ship, in the stage and in a running session.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "app/settings.h"
#include "app/template_meshes.h"
#include "enemies/dnastrand.h"
#include "enemies/splitter.h"
#include "enemies/spreader.h"
#include "engine3d/commands.h"
#include "engine3d/entity.h"
#include "platform/keyboard.h"
#include "platform/random.h"
#include "session/newgame.h"
#include "session/player.h"
#include "stages/level2c.h"
#include "stages/stage_params.h"
#include "headless_session.h"
#include "template_models.h"
#include "wave_probe.h"

namespace {

// Key code handed to platform::pressKey in the session test to hold the ship's movement to the
// right; the test checks that the ship's x grows.
constexpr int kRightArrow = 39;

// Each test starts and ends with the global stage parameters reset and the backgrounds switch on,
// and seeds the random generator with 7 so the stage's draws of side, lane and column repeat. The
// members are declared in this order so the template models are set up before the stage is
// constructed, and the probe binds to a stage that already exists.
class Level2c : public ::testing::Test {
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
    // Copies the class name into a std::string so that == compares text rather than pointers.
    static std::string classOf(const enemyspawnpoint& m) { return m.enemy->className(); }

    testsupport::TemplateModels templates{&bordermeshes[1], &bordermeshes[2], &newdnamesh};
    level2c stage;
    testsupport::WaveProbe wave{stage};
};

TEST_F(Level2c, SetUpCallStoresTheParametersAndSpawnsNothing) {
    // Tick -1 is the set-up call; a return of 0 means the wave goes on, while 1 ends it (see the
    // bonus-run test at 3000).
    EXPECT_EQ(wave.call(-1, 0, 0), 0);
    EXPECT_EQ(leveltitle, "deadly dna!");
    EXPECT_EQ(exitchecktime, 2400);
    EXPECT_EQ(bonusendtime, 3000);
    EXPECT_EQ(exit2combo, 250);
    EXPECT_EQ(exit3combo, 350);
    EXPECT_EQ(stage.medaltarget, 1700);
    EXPECT_FLOAT_EQ(camspeed, 0.05f);
    EXPECT_FLOAT_EQ(leveltuning, 1);
    EXPECT_FLOAT_EQ(levelEnemyFactor, 4);
    EXPECT_TRUE(wave.spawns.empty());
}

// Every tick of the wave, normal and challenge: the rules due, the class, place and fields of
// each spawn. The side and lane the stage drew for the call give the short-side points.
TEST_F(Level2c, TheWindowsSpawnWhatTheScheduleSaysWhereItSays) {
    // The five lane heights of the short sides and the six columns of the long sides; the outer
    // columns 460 and 1140 are also the x of the two short sides.
    const std::vector<float> lanes = {360, 476, 582, 691, 840};
    const std::vector<float> columns = {460, 596, 730, 860, 996, 1140};
    // Each mode gets a fresh stage and probe so the side and lane drawn in one pass cannot leak
    // into the other. The period is 100 in the challenge and 180 otherwise, and top spreaders use
    // half of it: 50 or 90.
    for (const bool challenge : {false, true}) {
        level2c s;
        s.practicemode = challenge ? 1 : 0;
        testsupport::WaveProbe probe(s);
        const int period = challenge ? 100 : 180;
        for (int t = 1; t <= 2400; ++t) {
            const auto added = probe.markersAt(t);
            const float sideX = s.side == 0 ? 460 : 1140;
            const float sideHeading = s.side == 0 ? 0 : 180;
            const float sideY = lanes[static_cast<std::size_t>(s.lane)];
            // The rules are pushed in the order the stage adds its markers, because the markers
            // are checked against them by index. At t = 900 in the normal stage that is a side
            // spreader (900 % 180 == 0) and then a side strand; at t = 1800 a long splitter and
            // then a top spreader (1800 % 90 == 0).
            std::vector<std::string> expected;
            if (t < 600 && t % 40 == 0) expected.push_back("side splitter");
            if (t > 600 && t < 1200 && t % period == 0) expected.push_back("side spreader");
            if (t > 600 && t < 1200 && t % 10 == 0) expected.push_back("side dnastrand");
            if (t > 1200 && t < 2200 && t % 20 == 0) expected.push_back("long splitter");
            if (t > 1600 && t < 2200 && t % (period / 2) == 0) expected.push_back("top spreader");
            ASSERT_EQ(added.size(), expected.size()) << "tick " << t << (challenge ? " challenge" : "");
            for (std::size_t k = 0; k < added.size(); ++k) {
                const enemyspawnpoint& m = *added[k];
                const std::string& rule = expected[k];
                const std::string where = "tick " + std::to_string(t) + " " + rule;
                // Every wave marker lasts 120 ticks, and its enemy already stands on the marker's
                // point.
                EXPECT_EQ(m.length, 120) << where;
                EXPECT_FLOAT_EQ(m.enemy->x, m.x) << where;
                EXPECT_FLOAT_EQ(m.enemy->y, m.y) << where;
                if (rule.starts_with("side")) {
                    EXPECT_FLOAT_EQ(m.x, sideX) << where;
                    EXPECT_FLOAT_EQ(m.y, sideY) << where;
                } else if (rule == "long splitter") {
                    // A long splitter takes one of the columns, and the drawn side picks its row:
                    // y 360 for side 0, 840 otherwise.
                    EXPECT_NE(std::find(columns.begin(), columns.end(), m.x), columns.end()) << where;
                    EXPECT_FLOAT_EQ(m.y, s.side == 0 ? 360 : 840) << where;
                } else {
                    EXPECT_NE(std::find(columns.begin(), columns.end(), m.x), columns.end()) << where;
                    EXPECT_FLOAT_EQ(m.y, 360) << where;
                }
                if (rule.ends_with("splitter")) {
                    ASSERT_EQ(classOf(m), "splitter") << where;
                    EXPECT_EQ(m.size2, 1);
                    // Side splitters fly at 1.2 in both modes; long splitters at 2.0 in the
                    // challenge and 0.8 otherwise.
                    const float speed = rule == "side splitter" ? 1.2f : (challenge ? 2.0f : 0.8f);
                    EXPECT_FLOAT_EQ(static_cast<const inertialchaser&>(*m.enemy).maxspeed, speed) << where;
                } else if (rule.ends_with("spreader")) {
                    ASSERT_EQ(classOf(m), "spreader") << where;
                    const auto& sp = static_cast<const spreader&>(*m.enemy);
                    EXPECT_EQ(m.size2, 2);
                    EXPECT_FLOAT_EQ(sp.spinspeed, 0) << where;
                    EXPECT_FLOAT_EQ(sp.ang, rule == "side spreader" ? sideHeading : 90) << where;
                    EXPECT_EQ(sp.time, 90) << where;
                    EXPECT_EQ(sp.wibble, challenge ? 1 : 0) << where;
                } else {
                    ASSERT_EQ(classOf(m), "dnastrand") << where;
                    EXPECT_EQ(m.size2, 1);
                    EXPECT_FLOAT_EQ(static_cast<const inertialchaser&>(*m.enemy).maxspeed, 1.3f);
                    EXPECT_EQ(static_cast<const dnastrand&>(*m.enemy).burst, challenge ? 1 : 0) << where;
                }
            }
        }
        // No enemy is added directly: every spawn in the wave goes through a marker.
        EXPECT_TRUE(probe.enemies.empty()) << "every enemy waits behind its marker";
    }
}

// The windows use strict comparisons, so their bounds spawn nothing even though 600 and 1200 are
// multiples of the periods, in both modes.
TEST_F(Level2c, TheWindowEdgesAt600And1200SpawnNothing) {
    for (int t : {600, 1200, 2200}) EXPECT_TRUE(wave.markersAt(t).empty()) << t;
    stage.practicemode = 1;
    for (int t : {600, 1200, 2200}) EXPECT_TRUE(wave.markersAt(t).empty()) << t;
}

TEST_F(Level2c, TheBonusRunSendsStrandsFromTheFourSidesEveryFourthTickUntil3000) {
    // Eighteen points: the five lanes at x 430 and 1170, and the four inner columns at y 330 and
    // 870.
    const std::set<std::pair<float, float>> sidePoints = [] {
        std::set<std::pair<float, float>> points;
        for (float y : {360.0f, 476.0f, 582.0f, 691.0f, 840.0f}) {
            points.insert({430, y});
            points.insert({1170, y});
        }
        for (float x : {596.0f, 730.0f, 860.0f, 996.0f}) {
            points.insert({x, 330});
            points.insert({x, 870});
        }
        return points;
    }();
    for (const bool challenge : {false, true}) {
        level2c s;
        s.practicemode = challenge ? 1 : 0;
        testsupport::WaveProbe probe(s);
        // The exits are unlocked and the combo passed is 1000, so the bonus run goes on after
        // 2400; the global is cleared again at the end of each pass.
        exitsunlocked = 2;
        std::set<std::pair<float, float>> seen;
        for (int t = 2401; t < 3000; ++t) {
            const auto added = probe.markersAt(t, 1000);
            // One strand on every tick divisible by 4, from 2404 to 2996: 149 markers, which must
            // cover all eighteen points.
            ASSERT_EQ(added.size(), t % 4 == 0 ? 1u : 0u) << t;
            for (const auto& m : added) {
                ASSERT_EQ(classOf(*m), "dnastrand");
                EXPECT_EQ(m->length, 60);
                EXPECT_EQ(m->size2, 1);
                EXPECT_FLOAT_EQ(static_cast<const inertialchaser&>(*m->enemy).maxspeed, 1.4f);
                EXPECT_EQ(static_cast<const dnastrand&>(*m->enemy).burst, challenge ? 1 : 0);
                EXPECT_TRUE(sidePoints.contains({m->x, m->y})) << m->x << "," << m->y;
                seen.insert({m->x, m->y});
            }
        }
        EXPECT_EQ(seen.size(), sidePoints.size()) << "every point of the four sides";
        // The call at 3000 returns 1 and adds nothing.
        EXPECT_EQ(probe.call(3000, 1000), 1) << "the bonus run ends the wave at 3000";
        EXPECT_TRUE(probe.markersAt(3000, 1000).empty());
        exitsunlocked = 0;
    }
}

TEST_F(Level2c, EnemyBulletsDieOnTheRectanglesEdges) {
    struct Case {
        float x, y;
        int keep;
    };
    // A keep of 1 means the bullet lives on. The cases show that only a narrow band round the
    // edges kills: y -297.5 (2.5 outside) and -302 (2 inside) die, while -305 inside and x 1205
    // outside (5 beyond the edge at 1200) both keep, as do the centre and (600, -700). The corners
    // (1200, -300) and (398, -899) die.
    for (const Case& c : {Case{800, -600, 1}, Case{800, -300, 0}, Case{800, -302, 0}, Case{800, -297.5f, 0},
                          Case{800, -305, 1}, Case{800, -900, 0}, Case{400, -600, 0}, Case{1201, -600, 0},
                          Case{1205, -600, 1}, Case{1200, -300, 0}, Case{398, -899, 0}, Case{600, -700, 1}}) {
        EXPECT_EQ(stage.checkbordercollisions(c.x, c.y), c.keep) << c.x << "," << c.y;
    }
}

TEST_F(Level2c, BuildsTheRectangleAndFiftyGlowingStrandsAndFreesThem) {
    const auto before = TEntity::entity_list.size();
    stage.createent();
    ASSERT_NE(stage.ent1, nullptr);
    EXPECT_EQ(GetEntityType(stage.ent1), 2);
    EXPECT_FLOAT_EQ(EntityRoll(stage.ent1), 90);
    EXPECT_FLOAT_EQ(EntityScaleX(stage.shineent1), 99.9f);
    EXPECT_FLOAT_EQ(EntityScaleX(stage.bgmesh), 400);
    EXPECT_FLOAT_EQ(EntityScaleY(stage.bgmesh), 300);
    EXPECT_EQ(stage.playerallowmove, 1) << "the ship is frozen only in the challenge";
    // Three entities, three more, fifty strands and fifty glows; Free must remove all of them.
    EXPECT_EQ(TEntity::entity_list.size(), before + 3 + 3 + 50 + 50);
    for (std::size_t i = 0; i < 50; ++i) {
        ASSERT_NE(stage.rocks[i], nullptr);
        // A strand's depth is either exactly 0 or at least 10 away from 0.
        EXPECT_FALSE(stage.rockz[i] > -10 && stage.rockz[i] < 10 && stage.rockz[i] != 0) << i;
        EXPECT_GE(stage.rockspd[i], 0.1f);
        EXPECT_LE(stage.rockspd[i], 0.5f);
    }
    const float x = EntityX(stage.rocks[7]), y = EntityY(stage.rocks[7]);
    // Twenty background updates leave x unchanged and z at the stored depth, and the glow sprite
    // shares its strand's position.
    for (int t = 0; t < 20; ++t) stage.backgrounds(0, 0, 0);
    EXPECT_FLOAT_EQ(EntityX(stage.rocks[7]), x) << "the field does not drift";
    EXPECT_FLOAT_EQ(EntityZ(stage.rocks[7]), stage.rockz[7]);
    EXPECT_FLOAT_EQ(EntityX(stage.spr[7]), x) << "the glow sits on its strand";
    EXPECT_FLOAT_EQ(EntityY(stage.spr[7]), y);
    stage.Free();
    EXPECT_EQ(TEntity::entity_list.size(), before);
    // A second Free removes nothing more.
    stage.Free();
    EXPECT_EQ(TEntity::entity_list.size(), before);

    // With the backgrounds switched off only three entities are built, and both the background
    // update and Free work without the strands.
    backgrounds = 0;
    stage.createent();
    EXPECT_EQ(TEntity::entity_list.size(), before + 3);
    stage.backgrounds(0, 0, 0);
    stage.Free();
    EXPECT_EQ(TEntity::entity_list.size(), before);
}

TEST_F(Level2c, TheChallengeFreezesTheShipUntilTheBorderHasFaded) {
    stage.practicemode = 1;
    stage.createent();
    // The challenge's createent freezes the ship, and an Update during the wave (last argument 0)
    // sets the freeze again even after it has been lifted.
    EXPECT_EQ(stage.playerallowmove, 0);
    stage.playerallowmove = 1;
    stage.Update(nullptr, 100, 0, 0);
    EXPECT_EQ(stage.playerallowmove, 0) << "frozen again every tick of the wave";
    EXPECT_EQ(stage.bonusrate, 9999);
    int ticks = 0;
    // Updates in the exit phase (last argument 1) at tick 2500, for at most 40 calls: the ship
    // stays frozen until bordershidden turns 1, and is free from that call on. The bonus then
    // reads 2.
    while (stage.bordershidden == 0 && ticks < 40) {
        stage.Update(nullptr, 2500, 0, 1);
        ++ticks;
        if (stage.bordershidden == 0) {
            EXPECT_EQ(stage.playerallowmove, 0) << "while the border fades";
        }
    }
    ASSERT_EQ(stage.bordershidden, 1);
    EXPECT_EQ(stage.playerallowmove, 1);
    EXPECT_EQ(stage.getbonus(), 2);
    stage.Free();
}

// In a running challenge session the held movement key does nothing during the wave, and
// moves the ship once the exit phase has faded the border; in the normal stage it moves it at once.
TEST(Level2cSession, HeldKeysMoveTheShipOnlyAfterTheBorderHasFadedInTheChallenge) {
    for (const int practicemode : {0, 1}) {
        // For each mode this builds a real session at level 2, stage 2 with seed 7, runs it to the
        // wave, and holds the right key for 100 ticks. The normal stage must move the ship more
        // than 50 units.
        auto s = testsupport::HeadlessSession::withRealStages(2, 2, BLORPTIDE_BUILD_DIR "/res", 7, practicemode);
        newgame& g = s->game();
        ASSERT_STREQ(g.currentStage()->className(), "level2c");
        s->tickUntilWave();
        const float startX = g.p1->x;
        platform::pressKey(kRightArrow);
        for (int t = 0; t < 100; ++t) {
            s->tick();
            s->dropSpawnMarkers();  // no enemy disturbs the ship
        }
        if (practicemode == 0) {
            EXPECT_GT(g.p1->x, startX + 50) << "the normal stage lets the ship fly";
            // The key is released before the next pass so it cannot move the ship there.
            platform::resetKeyboard();
            continue;
        }
        EXPECT_FLOAT_EQ(g.p1->x, startX) << "frozen in the wave";
        // The combo stays below the target: the wave ends after the deadline, the exits come.
        const borderbase& stage = *g.currentStage();
        // Runs for up to 4000 ticks until the border is hidden; a false return from tick fails the
        // test. The ship's x must stay exactly where it started on every one of these ticks.
        for (int t = 0; t < 4000 && stage.bordershidden == 0; ++t) {
            ASSERT_TRUE(s->tick());
            s->dropSpawnMarkers();
            ASSERT_FLOAT_EQ(g.p1->x, startX) << "frozen until the border has gone, gametimer " << g.gametimer;
        }
        ASSERT_EQ(stage.bordershidden, 1);
        // Thirty more ticks with the key still held must move the ship more than 20 units.
        s->tick(30);
        EXPECT_GT(g.p1->x, startX + 20) << "the held key moves the ship to the exits";
        platform::resetKeyboard();
    }
}

}  // namespace
