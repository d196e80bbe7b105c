// Two small rules of the session tick: a spawn marker pushes the ship away while the ship is
// within 40 of it, and after a lost ship the clearable enemies go at most ten a tick.
#include <gtest/gtest.h>

#include <cstddef>
#include <memory>
#include <vector>

#include "headless_session.h"
#include "session/effects/enemyspawnpoint.h"
#include "session/newgame.h"
#include "session/player.h"
#include "stages/wave_script.h"
#include "test_enemy.h"

namespace {

using testsupport::HeadlessSession;
using testsupport::TestEnemy;

// The push is a tenth of the way from the ship to the marker; the ship's own step of the same
// tick then takes 0.25 off it towards 0.
float pushAfterTheShipsStep(float towardsMarker) {
    const float push = towardsMarker * 0.1f;
    if (push > 0.25f) return push - 0.25f;
    if (push < -0.25f) return push + 0.25f;
    return 0;
}

TEST(SessionTickSteps, ASpawnMarkerWithin40PushesTheShipAway) {
    struct Case {
        float dx, dy;  // the marker from the ship, arena units
        bool pushes;
    };
    const Case cases[] = {
        {30, 0, true},    {0, -35, true},    {-28, 28, true}, {20, 20, true},
        {-40.5f, 0, false}, {0, -41, false}, {30, 30, false},
        {40.5f, 0, true},  // the ship's test square reaches one unit to the right of it
    };
    HeadlessSession s;
    newgame& g = s.game();
    s.tickUntilWave();
    s.dropSpawnMarkers();
    s.tick(30);
    player& ship = *g.p1;
    ASSERT_EQ(ship.reboundxvel, 0);
    ASSERT_EQ(ship.reboundyvel, 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "marker at (" << c.dx << ", " << c.dy << ")");
        s.dropSpawnMarkers();
        ship.reboundxvel = ship.reboundyvel = 0;
        const float shipX = ship.x, shipY = -ship.y;
        spawnWithMarker(g.spawnpointlist, [&] { return TestEnemy::Create(shipX + c.dx, shipY + c.dy); }, shipX + c.dx, shipY + c.dy,
                        120);
        ASSERT_TRUE(s.tick());
        EXPECT_NEAR(ship.reboundxvel, c.pushes ? pushAfterTheShipsStep(c.dx) : 0, 1e-4f);
        EXPECT_NEAR(ship.reboundyvel, c.pushes ? pushAfterTheShipsStep(c.dy) : 0, 1e-4f);
        if (c.pushes && c.dx != 0) {
            EXPECT_LT((ship.x - shipX) * c.dx, 0) << "moved away from the marker";
        }
    }
}

TEST(SessionTickSteps, AfterALostShipClearableEnemiesGoTenATickFromTheTwentyFirstDeathTick) {
    HeadlessSession s;
    newgame& g = s.game();
    s.tickUntilWave();
    s.dropSpawnMarkers();
    std::vector<std::shared_ptr<TestEnemy>> clearable, kept;
    for (int i = 0; i < 25; ++i) {
        auto e = TestEnemy::Create(500 + 10 * static_cast<float>(i), 320);
        clearable.push_back(e);
        g.enemylist.addLast(e);
        if (i % 10 == 4) {  // among them, two that the clearing leaves alone
            auto k = TestEnemy::Create(500 + 10 * static_cast<float>(i), 880);
            k->clearable = 0;
            kept.push_back(k);
            g.enemylist.addLast(k);
        }
    }
    s.tick();
    g.playerdying = 1;
    g.deathtimer = 19;  // the death sequence counts it up after the clearing step
    auto cleared = [&] {
        std::size_t n = 0;
        for (const auto& e : clearable) n += g.enemylist.contains(e) ? 0 : 1;
        return n;
    };
    // By the tick's death timer at the clearing step: 19, 20, 21, 22, 23.
    const std::size_t expected[] = {0, 0, 10, 20, 25};
    for (std::size_t tick = 0; tick < std::size(expected); ++tick) {
        ASSERT_TRUE(s.tick());
        EXPECT_EQ(cleared(), expected[tick]) << "death tick " << 19 + tick;
    }
    for (std::size_t i = 0; i < 10; ++i)
        EXPECT_EQ(clearable[i]->count("makeExplosions"), 1) << "the first ten in list order go first";
    for (const auto& k : kept) EXPECT_TRUE(g.enemylist.contains(k));
}

}  // namespace
