// The level-13 stages in a whole session on the real stage table: enemy bullets die on each
// stage's own walls (13a's bow-tie, 13b's cross, 13c's box) and live inside them, and 13c's
// laser frame kills the ship; 13a's challenge run out of time still counts as its result.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/level_profiles.h"
#include "enemies/enemybullet.h"
#include "engine3d/commands.h"
#include "session/newgame.h"
#include "session/player.h"
#include "headless_session.h"
#include "session/effects/ctext.h"
#include "test_enemy.h"

namespace {

// A still bullet at arena (x, y), checked against the arena every tick.
std::shared_ptr<enemybullet> stillBullet(newgame& g, float x, float y) {
    auto b = enemybullet::Create(x, y, "", 0, 0, 0);
    b->createEnt();
    g.enemylist.addLast(b);
    return b;
}

TEST(Level13Session, EnemyBulletsDieOnTheStagesOwnWallsAndLiveInside) {
    struct Case {
        int sublevel;
        const char* stageClass;
        float wallX, wallY;      // arena point on a wall
        float insideX, insideY;  // arena point inside
    };
    const Case cases[] = {{0, "level13a", 500, 450, 800, 500},   // a chevron
                          {1, "level13b", 400, 600, 800, 500},   // the end of the left arm
                          {2, "level13c", 1450, 600, 1300, 600}};  // past the box
    for (const Case& c : cases) {
        auto s = testsupport::HeadlessSession::withRealStages(13, c.sublevel, BLORPTIDE_BUILD_DIR "/res", 3);
        newgame& g = s->game();
        ASSERT_STREQ(g.currentStage()->className(), c.stageClass);
        s->tickUntilWave();
        s->dropSpawnMarkers();
        const auto onWall = stillBullet(g, c.wallX, c.wallY);
        const auto inside = stillBullet(g, c.insideX, c.insideY);
        ASSERT_TRUE(s->tick());
        EXPECT_FALSE(g.enemylist.contains(onWall)) << c.stageClass;
        EXPECT_TRUE(g.enemylist.contains(inside)) << c.stageClass;
    }
}

TEST(Level13Session, TheLaserFrameOf13cKillsTheShip) {
    auto s = testsupport::HeadlessSession::withRealStages(13, 2, BLORPTIDE_BUILD_DIR "/res", 3);
    newgame& g = s->game();
    s->tickUntilWave();
    s->dropSpawnMarkers();
    ASSERT_TRUE(s->tick());
    EXPECT_EQ(g.playerdying, 0);
    g.p1->x = 800;
    g.p1->y = -900;
    PositionEntity(g.p1->entity, 800, -900, 0);
    ASSERT_TRUE(s->tick());
    EXPECT_NE(g.playerdying, 0);
}

// No orbiter ever enters (their markers are dropped) and one enemy stays far from the ship, so
// the challenge's script ends the wave at 2400 with that enemy left; the exits wait until it is
// gone (shot at 2460 here). The challenge is won and its time, the clock stopped at the
// verdict, is kept.
TEST(Level13Session, A13aChallengeThatRunsOutOfTimeIsWonAndKeepsItsTime) {
    levelprofiledata& record = levelProfiles[12][0];
    const levelprofiledata saved = record;
    record.misc = 1000;
    record.misc2 = 0;
    record.challenge = 0;
    auto s = testsupport::HeadlessSession::withRealStages(13, 0, BLORPTIDE_BUILD_DIR "/res", 3, 1);
    newgame& g = s->game();
    s->tickUntilWave();
    const auto last = testsupport::TestEnemy::Create(1250, 300);
    g.enemylist.addLast(last);
    std::vector<std::string> shown;
    int endedAt = 0;
    for (int t = 0; t < 4000 && g.challengeverdict == 0; ++t) {
        s->dropSpawnMarkers();
        ASSERT_TRUE(s->tick()) << t;
        if (g.canexit == 1 && endedAt == 0) endedAt = g.gametimer;
        if (g.gametimer == 2460 && g.enemylist.contains(last)) {
            last->Free();
            g.enemylist.remove(last);
        }
        ASSERT_EQ(g.playerdying, 0) << t;
        for (std::shared_ptr<cText> text : g.textlist) shown.push_back(text->message);
    }
    const auto has = [&shown](const char* message) {
        return std::find(shown.begin(), shown.end(), message) != shown.end();
    };
    EXPECT_EQ(endedAt, 2400);
    EXPECT_EQ(g.challengeverdict, 1);
    EXPECT_TRUE(has("Wave Complete"));
    EXPECT_FALSE(has("Wave Failed"));
    EXPECT_TRUE(has("Challenge Complete!"));
    EXPECT_FALSE(has("Challenge Failed!"));
    EXPECT_EQ(record.challenge, 1);
    EXPECT_EQ(record.misc, 41) << "the clock stops 20 exit ticks after 2460";
    record = saved;
}

}  // namespace
