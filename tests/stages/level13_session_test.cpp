// The level-13 stages in a whole session on the real stage table: enemy bullets die on each
// stage's own walls (13a's bow-tie, 13b's cross, 13c's box) and live inside them, and 13c's
// laser frame kills the ship.
#include <gtest/gtest.h>

#include <string>

#include "enemies/enemybullet.h"
#include "engine3d/commands.h"
#include "session/newgame.h"
#include "session/player.h"
#include "headless_session.h"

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

}  // namespace
