// Stage 2b in a real window (Xvfb with Mesa's software GL in CI), probed once the wave runs:
// the capsule wall along the bullet outline, the spinners' markers in the lower left and then
// the spinners; in the challenge the red-and-white ring
// round the centre with the wall hidden, and the challenge's title.
#include <GL/glew.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>

#include "app/level_profiles.h"
#include "enemies/enemybase.h"
#include "engine3d/commands.h"
#include "pixel_probe.h"
#include "session/effects/ctext.h"
#include "session/effects/enemyspawnpoint.h"
#include "session/newgame.h"
#include "stage_window_fixture.h"
#include "stages/level2b.h"

namespace {

class Level2bWindow : public testsupport::StageWindowFixture {
protected:
    static int level(const testsupport::Rgb& c) { return std::max({c[0], c[1], c[2]}); }
    static bool bright(const testsupport::Rgb& c) { return level(c) > 120; }
    static bool orange(const testsupport::Rgb& c) { return c[0] > 150 && c[2] < 100; }
    static bool red(const testsupport::Rgb& c) { return c[0] > 150 && c[1] < 100 && c[2] < 100; }
    // The spinners' full-bright metal: light and grey, unlike the orange markers and sparks.
    static bool metal(const testsupport::Rgb& c) {
        return std::min({c[0], c[1], c[2]}) > 90 && level(c) - std::min({c[0], c[1], c[2]}) < 60;
    }
    // The middles of the outline's long straight sides (edges 8-9 and 15-0), world.
    static std::array<std::array<float, 2>, 2> longSides(const level2b& stage) {
        const auto mid = [&stage](std::size_t a, std::size_t b) {
            return std::array<float, 2>{(stage.p[a].x + stage.p[b].x) / 2, -(stage.p[a].y + stage.p[b].y) / 2};
        };
        return {mid(8, 9), mid(15, 0)};
    }
};

TEST_F(Level2bWindow, OnceTheWaveRunsShowsTheCapsuleWallTheSpinnersMarkersThenTheSpinners) {
    SessionRunner runner(2, 1, 0, 0);
    newgame& g = runner.game();
    playUntil(runner, 60);
    auto& stage = static_cast<level2b&>(*g.currentStage());
    ASSERT_GE(g.spawnpointlist.count(), 3u) << "spinner markers at wave ticks 13, 26, 39, 52";
    g.draw();
    // The wall's chrome along both long sides of the outline (25 x 25 pixels each); inside
    // the capsule, away from the ship and the markers, the floor is dark.
    for (const auto& side : longSides(stage)) {
        EXPECT_GT(pixelsAround(g, side[0], side[1], 12, bright), 100) << "wall near " << side[0] << "," << side[1];
    }
    EXPECT_LT(pixelsAround(g, 950, -380, 12, bright), 10);
    EXPECT_LT(pixelsAround(g, 700, -700, 12, bright), 20);
    // The spinners' markers glow orange at their points once they have grown (the newest,
    // a few ticks old, is still faint).
    int glowing = 0;
    for (const auto& marker : g.spawnpointlist) {
        EXPECT_STREQ(marker->enemy->className(), "spinner2");
        glowing += pixelsAround(g, marker->x, -marker->y, 12, orange) > 50 ? 1 : 0;
    }
    EXPECT_GE(glowing, 2);

    // The first spinners leave their markers at wave tick 103 and fly at the ship: each shows
    // its grey metal where its model stands.
    playUntil(runner, 140);
    g.draw();
    int spinners = 0, shown = 0;
    for (const std::shared_ptr<enemybase>& e : g.enemylist) {
        if (std::string(e->className()) != "spinner2" || e->entity == nullptr) continue;
        ++spinners;
        shown += pixelsAround(g, e->getentityx(), e->getentityy(), 8, metal) > 3 ? 1 : 0;
    }
    EXPECT_GE(spinners, 2);
    EXPECT_EQ(shown, spinners);
}

TEST_F(Level2bWindow, TheChallengeShowsItsRingWithoutTheWallAndItsTitle) {
    SessionRunner runner(2, 1, 1, 0);
    newgame& g = runner.game();
    const std::string title = levelProfiles[1][1].challenge_desc1;
    EXPECT_EQ(title, "Shoot from the hip!");
    bool titleShown = false;
    for (int t = 0; t < 3000 && g.gametimer < 30; ++t) {
        ASSERT_TRUE(stepUnseen(runner));
        for (const auto& text : g.textlist) titleShown = titleShown || text->message == title;
    }
    EXPECT_TRUE(titleShown) << "the challenge's first description as the wave title";
    auto& stage = static_cast<level2b&>(*g.currentStage());
    g.draw();
    // The ring of radius 80 round the centre: red glow at its top, bottom, left and right,
    // none at the centre or halfway out.
    for (const auto& at : {std::array<float, 2>{800, -520}, {800, -680}, {720, -600}, {880, -600}}) {
        EXPECT_GT(pixelsAround(g, at[0], at[1], 6, red), 10) << "ring at " << at[0] << "," << at[1];
    }
    EXPECT_EQ(pixelsAround(g, 840, -600, 6, red), 0);
    EXPECT_EQ(stage.ent1->Hidden(), 1) << "no wall in the challenge";
    EXPECT_EQ(stage.shineent1->Hidden(), 1);
}

}  // namespace
