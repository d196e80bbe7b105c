// The crusher boss in a running session: left alone it leaves by itself on its 741st tick,
// with its death effects and without a point scored; its 19 lasers live in the enemy list
// until they cross x 400.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>

#include "enemies/boss6c.h"
#include "engine3d/commands.h"
#include "headless_session.h"
#include "session/newgame.h"
#include "session/player.h"

namespace {

using testsupport::HeadlessSession;

TEST(Boss6cInSession, LeftAloneItLeavesUnscoredAndItsLasersEndLeftOf400) {
    HeadlessSession session;
    newgame& g = session.game();
    session.tickUntilWave();
    session.dropSpawnMarkers();
    auto boss = boss6c::Create(1300, 620, "", 0, 0, 0);
    g.enemylist.addLast(boss);
    int ticks = 0;
    std::set<std::shared_ptr<enemybase>> lasers;  // held, so no address is reused
    float leftmostLaser = 100000;
    std::int64_t scoreBeforeLeaving = 0;
    while (g.enemylist.contains(boss) && ticks < 2000) {
        // The ship waits above the lasers' lane and the cannon's row.
        PositionEntity(g.p1->entity, 800, -300, 0);
        scoreBeforeLeaving = g.score;
        session.tick();
        ++ticks;
        for (const auto& e : g.enemylist) {
            if (dynamic_cast<const bouncelaser*>(e.get()) == nullptr) continue;
            lasers.insert(e);
            leftmostLaser = std::min(leftmostLaser, e->x);
        }
    }
    EXPECT_EQ(ticks, 741);
    EXPECT_EQ(g.liveslost, 0);
    EXPECT_EQ(boss->done, 1) << "its death effects were made";
    EXPECT_EQ(g.score, scoreBeforeLeaving) << "no points for a boss that leaves";
    EXPECT_EQ(lasers.size(), 19u);
    EXPECT_GE(leftmostLaser, 400) << "a laser ends as it crosses x 400";
}

}  // namespace
