// The inertial chasers in a running session: the first pass gives them their models and runs
// skippause (which writes enemybase's time, not their own) and then Update in the same pass;
// they close on the ship; a splitter's pieces join the list, get their models on their first
// pass and are drawn with their trails.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "app/template_meshes.h"
#include "enemies/dnastrand.h"
#include "enemies/splitter.h"
#include "engine3d/commands.h"
#include "headless_session.h"
#include "session/effects/tstreak.h"
#include "session/player.h"
#include "enemy_geometry.h"

namespace {

using testsupport::HeadlessSession;
using testsupport::TestStage;
using testsupport::WaveCall;

using testsupport::distanceToShip;

// A session whose wave adds a splitter and a strand straight to the enemy list on its fifth
// tick, 150 to the ship's right and left (it starts at arena (800, 600)).
struct ChaserWave {
    HeadlessSession s;
    testsupport::ExtraTemplates models{{&newatommesh, &newdnamesh}};
    std::shared_ptr<splitter> split;
    std::shared_ptr<dnastrand> strand;

    ChaserWave() {
        s.stage().schedule.push_back({5, [this](TestStage&, WaveCall& w) {
                                          split = splitter::Create(950, 600, "grunt12", 1.2f, 180, 0);
                                          strand = dnastrand::Create(650, 620, "grunt12", 1.3f, 0, 0);
                                          w.enemylist.addLast(split);
                                          w.enemylist.addLast(strand);
                                      }});
        s.tickUntilWave();
    }
};

TEST(InertialChasersInSession, FirstPassBuildsTheModelThenUpdatesAndTheyCloseOnTheShip) {
    ChaserWave wave;
    HeadlessSession& s = wave.s;
    for (int t = 0; t < 10 && !wave.split; ++t) s.tick(1);
    ASSERT_TRUE(wave.split);
    ASSERT_TRUE(wave.strand);
    for (inertialchaser* e : {static_cast<inertialchaser*>(wave.split.get()),
                              static_cast<inertialchaser*>(wave.strand.get())}) {
        ASSERT_NE(e->entity, nullptr) << e->className();
        EXPECT_EQ(e->time, 2) << e->className() << ": one Update in the first pass";
        EXPECT_EQ(static_cast<enemybase*>(e)->time, 60) << e->className() << ": skippause's field, apart";
    }
    const float splitStart = distanceToShip(s.game(), *wave.split);
    const float strandStart = distanceToShip(s.game(), *wave.strand);
    s.tick(10);
    EXPECT_EQ(wave.split->time, 12);
    EXPECT_NEAR(EntityX(wave.split->entity, 1), wave.split->x, 1e-3);
    EXPECT_NEAR(EntityY(wave.split->entity, 1), -wave.split->y, 1e-3);
    float splitNearest = splitStart, strandNearest = strandStart;
    for (int t = 0; t < 100; ++t) {
        s.tick(1);
        splitNearest = std::min(splitNearest, distanceToShip(s.game(), *wave.split));
        strandNearest = std::min(strandNearest, distanceToShip(s.game(), *wave.strand));
    }
    EXPECT_LT(splitNearest, 20) << "from " << splitStart;
    EXPECT_LT(strandNearest, 20) << "from " << strandStart;
}

TEST(InertialChasersInSession, ASplittersPiecesJoinTheListAndFlyFromTheirFirstPass) {
    ChaserWave wave;
    HeadlessSession& s = wave.s;
    s.tick(10);
    ASSERT_TRUE(wave.split);
    newgame& game = s.game();
    ShrapList shraps;
    GlShrapList sparks;
    ASSERT_EQ(wave.split->damage(1, shraps, game.enemylist, sparks), 1);
    EXPECT_EQ(sparks.count(), 5u);
    wave.split->Free();
    game.enemylist.remove(wave.split);
    s.tick(1);
    int pieces = 0;
    for (const std::shared_ptr<enemybase>& e : game.enemylist) {
        const auto* piece = dynamic_cast<const splitsphere*>(e.get());
        if (piece == nullptr) continue;
        ++pieces;
        EXPECT_NE(piece->entity, nullptr);
        EXPECT_EQ(piece->time, 2);
        EXPECT_GE(piece->tail->PointList.count(), 2u) << "its trail has begun";
    }
    EXPECT_EQ(pieces, 3);
    EXPECT_TRUE(s.tick(8));
}

}  // namespace
