// The orbital spinner in a running session: it leaves on its 750th tick through the auto-kill
// check, the removal that books no kill and no points.
#include <gtest/gtest.h>

#include <memory>

#include "app/template_meshes.h"
#include "enemies/orbital_spinner.h"
#include "headless_session.h"
#include "session/player.h"

namespace {

using testsupport::HeadlessSession;
using testsupport::TestStage;
using testsupport::WaveCall;

TEST(RosterBInSession, TheOrbitalSpinnerLeavesOnItsSevenHundredAndFiftiethTickThroughTheAutoKill) {
    HeadlessSession s;
    testsupport::ExtraTemplates models{{&newspinmesh}};
    std::shared_ptr<orbitalspinner> spinner;
    s.stage().schedule.push_back({5, [&spinner](TestStage&, WaveCall& w) {
                                      spinner = orbitalspinner::Create(0, 0, "grunt12", 1.2f, 90, 0);
                                      w.enemylist.addLast(spinner);
                                  }});
    s.tickUntilWave();
    for (int t = 0; t < 20 && !spinner; ++t) s.tick();
    ASSERT_NE(spinner, nullptr);
    const int autokilledBefore = s.game().autokilledenemies;
    for (int t = 0; t < 1000 && s.game().enemylist.contains(spinner); ++t) s.tick();
    EXPECT_FALSE(s.game().enemylist.contains(spinner));
    EXPECT_EQ(spinner->time - 60, 750) << "its own updates (time counts from 60)";
    EXPECT_EQ(s.game().autokilledenemies, autokilledBefore + 1);
}

}  // namespace
