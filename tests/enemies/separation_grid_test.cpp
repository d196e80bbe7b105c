// The broad phase of the separation pushes changes no result: the same crowd pushed with and
// without it ends with every enemy at the same position, bit for bit, in a plain walk with
// odd boxes and in a running session with a swarm of grunts.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <random>
#include <vector>

#include "engine3d/commands.h"
#include "enemies/enemy_moves.h"
#include "enemies/enemybullet.h"
#include "enemies/grunt.h"
#include "enemies/separation_grid.h"
#include "headless_session.h"
#include "session/newgame.h"
#include "session/player.h"
#include "test_enemy.h"

namespace {

using testsupport::TestEnemy;

// Turns the broad phase on or off for one run, and back on afterwards.
class BroadPhase {
public:
    explicit BroadPhase(bool on) { SeparationGrid::setEnabled(on); }
    ~BroadPhase() { SeparationGrid::setEnabled(true); }
    BroadPhase(const BroadPhase&) = delete;
    BroadPhase& operator=(const BroadPhase&) = delete;
};

// Every enemy's position (and its model's, when it has one) as bits, in list order.
std::vector<std::uint32_t> positions(EnemyList& list) {
    std::vector<std::uint32_t> bits;
    for (const std::shared_ptr<enemybase>& e : list) {
        bits.push_back(std::bit_cast<std::uint32_t>(e->x));
        bits.push_back(std::bit_cast<std::uint32_t>(e->y));
        if (e->entity != nullptr) {
            bits.push_back(std::bit_cast<std::uint32_t>(EntityX(e->entity, 1)));
            bits.push_back(std::bit_cast<std::uint32_t>(EntityY(e->entity, 1)));
        }
    }
    return bits;
}

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

// Boxes the grid must not lose: NaN and infinite ends overlap along their whole axis under
// rectOverlapsRect, a negative size reaches back, and an outlier lies far beyond the crowd.
const std::vector<rect> kOddBoxes = {
    {kNaN, 300, 20, 20},    {300, 300, kNaN, 20},   {300, kNaN, 20, 20},  {-kInf, 300, kInf, 20},
    {300, 300, kInf, 20},   {320, 330, -40, -40},   {0, 0, 5000, 5000},   {90000, 90000, 10, 10},
    {-90000, 300, 10, 10},  {310, 310, 0, 0},
};

// A plain walk over a crowd: each enemy moves its box (as its Update would), pushes, and the
// walk reports the move; halfway through an enemy is appended and one is removed.
std::vector<std::uint32_t> walkCrowd(bool broadPhase) {
    BroadPhase mode(broadPhase);
    EnemyList list;
    std::mt19937 rng(99);
    std::uniform_real_distribution<float> place(200, 420), step(-40, 40);
    for (int i = 0; i < 200; ++i) list.addLast(TestEnemy::Create(place(rng), place(rng), i % 3 == 0 ? 30 : 20));
    for (const rect& box : kOddBoxes) {
        auto odd = TestEnemy::Create(310, 310);
        odd->collrect = box;
        list.addLast(odd);
    }
    list.at(5)->canNudge = 0;
    for (int pass = 0; pass < 20; ++pass) {
        SeparationGrid grid;
        SeparationGrid::Scope scope(grid, list);
        int visited = 0;
        for (auto walk = list.begin(); walk != list.end(); ++walk) {
            const std::shared_ptr<enemybase> e = *walk;
            if (e->collrect.w == 20 || e->collrect.w == 30) {
                // Far enough that the box usually changes cells.
                e->collrect.x += step(rng);
                e->collrect.y += step(rng);
            }
            if (++visited == 100) {
                list.addLast(TestEnemy::Create(place(rng), place(rng)));
                list.remove(list.at(150));
            }
            separationPush(*e, list);
            if (!walk.removed()) scope.moved(walk.slot());
        }
    }
    return positions(list);
}

TEST(SeparationGrid, AWalkWithOddBoxesPushesExactlyAsTheScanDoes) {
    const std::vector<std::uint32_t> scanned = walkCrowd(false);
    const std::vector<std::uint32_t> gridded = walkCrowd(true);
    ASSERT_EQ(scanned.size(), gridded.size());
    for (std::size_t i = 0; i < scanned.size(); ++i) ASSERT_EQ(scanned[i], gridded[i]) << "value " << i;
}

// A session with a packed swarm: 240 grunts of every look (a third surging, some bursting into
// rings when shot) chasing the ship, 120 enemy bullets, the odd boxes, and an enemy that
// appends a grunt every 7 ticks during the walk. Returns the positions every 10 ticks for 150.
struct SwarmRun {
    std::vector<std::uint32_t> bits;
    int overlapsAtStart = 0;
};

SwarmRun runSwarm(bool broadPhase) {
    BroadPhase mode(broadPhase);
    testsupport::HeadlessSession session;
    testsupport::ExtraTemplates gruntModels(testsupport::gruntTemplates());
    newgame& g = session.game();
    session.tickUntilWave();
    const float cx = g.p1->x + 150;
    const float cy = -g.p1->y;
    const char* looks[] = {"g",      "grunt1", "grunt2", "grunt3",  "grunt4",  "grunt5",  "grunt6", "grunt7",
                           "grunt8", "grunt9", "grunt10", "grunt11", "grunt12", "grunt13", "grunt14"};
    for (int i = 0; i < 240; ++i) {
        const float a = static_cast<float>(i) * 17.0f;
        const float r = 10 + static_cast<float>(i % 12) * 9;
        auto gr = grunt::Create(cx + r * std::cos(a), cy + r * std::sin(a), looks[i % 15], 1.2f, 0, 0);
        if (i % 3 == 0) gr->behaviour = 2;
        if (i % 5 == 0) gr->burst = 1;
        g.enemylist.addLast(gr);
    }
    for (int i = 0; i < 120; ++i)
        g.enemylist.addLast(enemybullet::Create(cx, cy, i % 2 == 0 ? "" : "ring", 1.5f, static_cast<float>(i * 3), 20));
    for (const rect& box : kOddBoxes) {
        auto odd = TestEnemy::Create(cx, cy);
        odd->makeModel = false;
        odd->iscrveg = 1;  // leaves the ship alone
        odd->collrect = box;
        g.enemylist.addLast(odd);
    }
    auto spawner = TestEnemy::Create(cx, cy);
    spawner->makeModel = false;
    spawner->onUpdate = [cx, cy](TestEnemy& self, player&, EnemyList& list) {
        if (self.time++ % 7 == 0) list.addLast(grunt::Create(cx, cy, "grunt3", 1.5f, 0, 0));
        return 0;
    };
    g.enemylist.addLast(spawner);

    SwarmRun run;
    session.tick(1);
    for (const std::shared_ptr<enemybase>& a : g.enemylist)
        for (const std::shared_ptr<enemybase>& b : g.enemylist)
            if (a < b && a->isbullet == 0 && b->isbullet == 0) run.overlapsAtStart += rectOverlapsRect(a->collrect, b->collrect);
    for (int checkpoint = 0; checkpoint < 15; ++checkpoint) {
        session.tick(10);
        const std::vector<std::uint32_t> now = positions(g.enemylist);
        run.bits.insert(run.bits.end(), now.begin(), now.end());
    }
    return run;
}

TEST(SeparationGrid, ASwarmInASessionEndsBitForBitWhereTheScanPutsIt) {
    const SwarmRun scanned = runSwarm(false);
    const SwarmRun gridded = runSwarm(true);
    EXPECT_GT(scanned.overlapsAtStart, 300) << "the swarm must be packed for the pushes to matter";
    ASSERT_EQ(scanned.bits.size(), gridded.bits.size());
    for (std::size_t i = 0; i < scanned.bits.size(); ++i) ASSERT_EQ(scanned.bits[i], gridded.bits[i]) << "value " << i;
}

}  // namespace
