// Stage 15c's third phase in a real window (Xvfb with Mesa's software GL in CI): the winged
// core comes down into the arena and is seen there, the pink heart under its metal crest. The
// run is played without drawing until then: the ship rides at the centre of the travelling
// circle with the field kept empty of enemies (so it is never lost and the camera follows it as
// in play), touches the target, and the dragons of the second phase are taken away as they come.
#include <GL/glew.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "enemies/boss15c.h"
#include "engine3d/commands.h"
#include "pixel_probe.h"
#include "session/newgame.h"
#include "session/effects/enemyspawnpoint.h"
#include "session/player.h"
#include "stage_window_fixture.h"
#include "stages/level15c.h"

namespace {

class Level15cCoreWindow : public testsupport::StageWindowFixture {
protected:
    static bool pink(const testsupport::Rgb& c) { return c[0] > 120 && c[2] > 80 && c[1] < c[2] - 30; }
    // The crest's brushed metal, lit: grey to white, no colour cast.
    static bool metal(const testsupport::Rgb& c) {
        const int lo = std::min({c[0], c[1], c[2]}), hi = std::max({c[0], c[1], c[2]});
        return lo > 90 && hi - lo < 40;
    }

    static std::shared_ptr<boss15c> coreOf(newgame& g) {
        for (const auto& e : g.enemylist)
            if (auto core = std::dynamic_pointer_cast<boss15c>(e)) return core;
        return nullptr;
    }

    // Frees and removes every enemy and waiting marker but the core.
    static void clearField(newgame& g) {
        for (auto& marker : g.spawnpointlist) {
            marker->Free();
            g.spawnpointlist.remove(marker);
        }
        for (auto& e : g.enemylist) {
            if (std::dynamic_pointer_cast<boss15c>(e) != nullptr) continue;
            e->Free();
            g.enemylist.remove(e);
        }
    }

    // One undrawn tick with the ship put at the arena point (x, y) and the field cleared.
    static bool tickWithShipAt(newgame& g, float x, float y) {
        platform::setAppSuspended(false);
        gamePaused = 0;
        if (g.p1->entity != nullptr && g.p1->canmove == 1) PositionEntity(g.p1->entity, x, -y, 0);
        clearField(g);
        return g.Update() == 0;
    }
};

TEST_F(Level15cCoreWindow, ThePhaseThreeCoreShowsPinkUnderItsCrest) {
    SessionRunner runner(15, 2, 0, 0);
    newgame& g = runner.game();
    auto& stage = static_cast<level15c&>(*g.currentStage());
    // The ride: at the circle's centre until the circle stops short of the target.
    for (int t = 0; t < 6000 && stage.ringx < 4900; ++t) ASSERT_TRUE(tickWithShipAt(g, stage.ringx, 600));
    ASSERT_EQ(stage.ringx, 4900);
    // Across to the target, then the burst and the dragons' phase.
    for (int t = 0; t < 3000 && stage.phase < 3; ++t) {
        const float x = std::min(5000.0f, stage.ringx + static_cast<float>(t));
        ASSERT_TRUE(tickWithShipAt(g, stage.phase == 1 ? x : 5000, 600));
    }
    ASSERT_EQ(stage.phase, 3);
    ASSERT_EQ(g.totalliveslost + g.liveslost, 0) << "the ship was never lost";
    // The core arrives at phase3timer 100 and comes down for 250 ticks, drawn: the warp stars'
    // black veil lifts over the first hundred drawn frames.
    std::shared_ptr<boss15c> core;
    for (int t = 0; t < 1000 && (core == nullptr || core->startstuff == 0); ++t) {
        ASSERT_TRUE(tickWithShipAt(g, 5000, 750));
        drawUnseen(g);
        core = coreOf(g);
    }
    ASSERT_NE(core, nullptr);
    ASSERT_EQ(core->startstuff, 1);
    ASSERT_EQ(core->beginattack, 0);
    g.draw();
    // The heart at world (x, -y + 10); the crest's middle 70 to 90 above the centre, and as far
    // below it only the starfield's grey specks.
    EXPECT_GT(pixelsAround(g, core->x, -core->y + 10, 0, 20, pink), 600) << "the pink heart";
    const int crest = pixelsAround(g, core->x, -core->y + 80, 0, 12, metal);
    EXPECT_GT(crest, 40) << "the crest over it";
    EXPECT_LT(4 * pixelsAround(g, core->x, -core->y - 80, 0, 12, metal), crest) << "no plate below it";
}

}  // namespace
