// An evillauncher in a running session: its pods join the enemy list, and once its eleventh is
// out the session takes it away with its death burst and books nothing for it.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "app/template_meshes.h"
#include "enemies/evilrescuable.h"
#include "enemies/gunners.h"
#include "headless_session.h"
#include "session/effects/explosion.h"
#include "session/player.h"
#include "stages/stage_params.h"

namespace {

using testsupport::HeadlessSession;
using testsupport::TestStage;
using testsupport::WaveCall;

int podsIn(EnemyList& enemylist) {
    int pods = 0;
    for (auto& e : enemylist)
        if (dynamic_cast<evilrescuable*>(e.get()) != nullptr) ++pods;
    return pods;
}

TEST(GunnersInSession, EvillauncherIsRemovedWithItsBurstOnItsEleventhPodAndScoresNothing) {
    HeadlessSession s;
    testsupport::ExtraTemplates models{{&newevillaunchermesh, &rescuablemesh}};
    std::shared_ptr<evillauncher> launcher;
    s.stage().schedule.push_back({5, [&launcher](TestStage&, WaveCall& w) {
                                      evilrescuablespeed = 0;  // the pods stay where they leave
                                      launcher = evillauncher::Create(700, 150, "", 0, 0, 50);
                                      w.enemylist.addLast(launcher);
                                  }});
    s.tickUntilWave();
    newgame& game = s.game();
    std::vector<int> launchTicks;  // the launcher's own ticks (attacktimer) that released a pod
    int removedOn = 0;
    std::int64_t scoreBefore = 0;
    for (int t = 0; t < 700 && removedOn == 0; ++t) {
        const int podsBefore = podsIn(game.enemylist);
        scoreBefore = game.score;
        s.tick();
        if (!launcher) continue;
        if (podsIn(game.enemylist) > podsBefore) launchTicks.push_back(launcher->attacktimer);
        if (!game.enemylist.contains(launcher)) removedOn = launcher->attacktimer;
    }
    EXPECT_EQ(launchTicks, (std::vector<int>{50, 100, 150, 200, 250, 300, 350, 400, 450, 500, 550}));
    EXPECT_EQ(removedOn, 550);
    EXPECT_EQ(game.score, scoreBefore) << "a launcher that ends by itself scores nothing";
    bool burst = false;
    for (auto& e : game.explosionlist)
        if (e->x == launcher->x && e->y == launcher->y && e->size == 12) burst = true;
    EXPECT_TRUE(burst) << "its death burst";
    EXPECT_EQ(podsIn(game.enemylist), 11) << "the pods stay";
}

}  // namespace
