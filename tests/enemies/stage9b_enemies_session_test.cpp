// Stage 9b's enemies that leave by themselves, in a running session: the shuriken on its 400th
// tick and boss6b2 on its 841st go with their death burst and score nothing.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/template_meshes.h"
#include "enemies/boss6b.h"
#include "enemies/straight_bouncers.h"
#include "engine3d/commands.h"
#include "headless_session.h"
#include "session/player.h"
#include "session/newgame.h"

namespace {

using testsupport::HeadlessSession;
using testsupport::TestStage;
using testsupport::WaveCall;

// Adds one enemy straight to the enemy list on wave tick 5, ticks until it has gone, and says
// after how many updates (the tick that added it updates it once), and the points its going
// earned (danger bonuses left out). The ship is kept far below the arena, so nothing it fires
// hits, and the boss's chasing spheres are cleared before they can reach it.
template <typename Make>
int ticksUntilGone(Make make, std::int64_t& scoreGained, int limit) {
    HeadlessSession s;
    testsupport::ExtraTemplates models{{&newshuriken2mesh, &newbigbossmesh, &bosssphere}};
    std::shared_ptr<enemybase> made;
    s.stage().schedule.push_back({5, [&](TestStage&, WaveCall& w) {
                                      made = make();
                                      w.enemylist.addLast(made);
                                  }});
    s.tickUntilWave();
    PositionEntity(s.game().p1->entity, 800, -2600, 0);
    ResetEntity(s.game().p1->entity);
    s.tick(4);
    newgame& g = s.game();
    const std::int64_t before = g.score;
    const int dangerBefore = g.dangercount;
    for (int n = 2; n <= limit; ++n) {
        PositionEntity(g.p1->entity, 800, -2600, 0);
        ResetEntity(g.p1->entity);
        std::vector<std::shared_ptr<enemybase>> spheres;
        for (const auto& e : g.enemylist)
            if (std::string(e->className()) == "splitsphere") spheres.push_back(e);
        for (const auto& e : spheres) {
            e->Free();
            g.enemylist.remove(e);
        }
        s.tick();
        if (made && !g.enemylist.contains(made)) {
            EXPECT_EQ(g.lives, 3) << "the ship was never hit";
            scoreGained = g.score - before - static_cast<std::int64_t>(g.dangercount - dangerBefore) * 1000 * g.multiplier;
            return n;
        }
    }
    return 0;
}

TEST(Stage9bEnemiesInSession, AShurikenGoesOnIts400thTickWithoutScore) {
    std::int64_t gained = -1;
    // Far from the ship's start, in the bottom right corner of its box.
    const int n = ticksUntilGone([] { return shuriken::Create(1100, 900, "", 4, 0, 0); }, gained, 600);
    EXPECT_EQ(n, 400);
    EXPECT_EQ(gained, 0);
}

TEST(Stage9bEnemiesInSession, Boss6b2GoesOnIts841stTickWithoutScore) {
    std::int64_t gained = -1;
    const int n = ticksUntilGone(
        [] {
            auto b = boss6b2::Create(2, 0, "", 400, 0, 20);
            return b;
        },
        gained, 1000);
    EXPECT_EQ(n, 841);
    EXPECT_EQ(gained, 0);
}

}  // namespace
