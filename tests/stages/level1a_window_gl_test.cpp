// Stage 1a in a real window (Xvfb with Mesa's software GL in CI), probed after the fly-in:
// the diamond wall, the four corner jets, the first spawn marker, the backdrop that comes and
// goes with the `backgrounds` setting; and the challenge's title.
#include <GL/glew.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "app/fonts.h"
#include "app/level_profiles.h"
#include "app/settings.h"
#include "engine3d/commands.h"
#include "pixel_probe.h"
#include "session/effects/ctext.h"
#include "session/effects/enemyspawnpoint.h"
#include "session/newgame.h"
#include "stage_window_fixture.h"
#include "test_fonts.h"

namespace {

class Level1aWindow : public testsupport::StageWindowFixture {
protected:
    // Steps the session until the wave tick reaches gametimer.

    struct Probe {
        int x, y;  // window pixel
        testsupport::Rgb brightest;
    };
    // Pixels of flame colour (bright red, little blue) within reach of the world point.
    static int flamePixelsAround(newgame& g, float wx, float wy, int reach) {
        const Probe centre = around(g, wx, wy, reach);
        int flame = 0;
        for (int dy = -reach; dy <= reach; ++dy)
            for (int dx = -reach; dx <= reach; ++dx) {
                const testsupport::Rgb c = testsupport::backBufferPixel(centre.x + dx, centre.y + dy);
                if (c[0] > 200 && c[2] < 120) ++flame;
            }
        return flame;
    }
    // The brightest pixel (by its brightest channel) within `reach` of where the play camera
    // shows the world point, moved into the window when it falls outside.
    static Probe around(newgame& g, float wx, float wy, int reach = 3) {
        CameraProject(g.cam, wx, wy, 0);
        const int x = std::clamp(static_cast<int>(ProjectedX()), reach, platform::graphicsWidth() - 1 - reach);
        const int y = std::clamp(static_cast<int>(ProjectedY()), reach, platform::graphicsHeight() - 1 - reach);
        Probe p{x, y, {0, 0, 0}};
        auto level = [](const testsupport::Rgb& c) { return std::max({c[0], c[1], c[2]}); };
        for (int dy = -reach; dy <= reach; ++dy)
            for (int dx = -reach; dx <= reach; ++dx) {
                const testsupport::Rgb c = testsupport::backBufferPixel(p.x + dx, p.y + dy);
                if (level(c) > level(p.brightest)) p.brightest = c;
            }
        return p;
    }
};

TEST_F(Level1aWindow, AfterTheFlyInShowsTheDiamondTheFourJetsAndTheFirstMarker) {
    SessionRunner runner(1, 0, 0, 0);
    newgame& g = runner.game();
    playUntil(runner, 40);
    ASSERT_EQ(g.spawnpointlist.count(), 1u) << "the first marker came at wave tick 30";
    g.draw();
    // The jets at the diamond's corners: bright flames, red and green over blue. The play
    // camera's view is 750 units high, so the top and bottom corners (780 apart) stand just
    // outside the window and their flames burn in from its edges; the tilted camera shows the
    // flames, which rise towards it, a little aside from their corners.
    for (const auto& corner : {std::array<float, 2>{800, -210}, {1180, -590}, {400, -609}, {787, -990}}) {
        EXPECT_GT(flamePixelsAround(g, corner[0], corner[1], 25), 20) << "jet at " << corner[0] << "," << corner[1];
    }
    // The chrome wall halfway along each edge: the inner edge's middle, plus the tube's middle
    // (12 units) outwards.
    for (const auto& edge : {std::array<float, 2>{1, 1}, {1, -1}, {-1, -1}, {-1, 1}}) {
        const float x = 795 + edge[0] * (192.5f + 8.5f), y = -610 + edge[1] * (192.5f + 8.5f);
        const Probe p = around(g, x, y);
        EXPECT_GT(std::max({p.brightest[0], p.brightest[1], p.brightest[2]}), 40) << "wall at " << x << "," << y;
    }
    // Inside the diamond, away from the ship and the marker, the floor is dark.
    const Probe floor = around(g, 800 + 150, -600 + 150);
    EXPECT_LT(std::max({floor.brightest[0], floor.brightest[1], floor.brightest[2]}), 60);
    // The marker's glow at its arena point.
    const enemyspawnpoint& marker = **g.spawnpointlist.begin();
    const Probe m = around(g, marker.x, -marker.y, 20);
    EXPECT_GT(std::max({m.brightest[0], m.brightest[1], m.brightest[2]}), 100) << "marker at " << marker.x << "," << marker.y;
}

TEST_F(Level1aWindow, TheRocksBehindTheDiamondComeAndGoWithTheBackgroundsSetting) {
    // Pink rock pixels outside the diamond (its corners projected to the window) and between
    // the HUD's top and bottom lines: some with the setting on, none with it off. With the setting off the session's own star sphere,
    // 800 round the arena, is drawn over the whole arena (the wall and the floor vanish under
    // it; every stage shows this); it is hidden here so the probe sees the stage's entities.
    auto rockPixelsOutside = [](int on) {
        backgrounds = on;
        SessionRunner runner(1, 0, 0, 0);
        newgame& g = runner.game();
        playUntil(runner, 40);
        if (on == 0) HideEntity(g.stars);
        g.draw();
        CameraProject(g.cam, 795, -610, 0);
        const float cx = ProjectedX(), cy = ProjectedY();
        CameraProject(g.cam, 795 + 450, -610 - 450, 0);  // beyond the wall's outer rail
        const float hx = ProjectedX() - cx, hy = ProjectedY() - cy;
        const auto rgba = testsupport::backBufferRgba();
        const int w = platform::graphicsWidth(), h = platform::graphicsHeight();
        int rock = 0;
        for (std::size_t i = 0; i < rgba.size(); i += 4) {
            const auto x = static_cast<float>(static_cast<int>(i / 4) % w);
            const auto y = static_cast<float>(h - 1 - static_cast<int>(i / 4) / w);  // rows come bottom up
            if (std::abs(x - cx) / hx + std::abs(y - cy) / hy < 1) continue;
            if (y < 0.15f * static_cast<float>(h) || y > 0.85f * static_cast<float>(h)) continue;  // the HUD's lines
            if (rgba[i] > 150 && rgba[i + 2] > 110 && rgba[i + 1] + 40 < rgba[i]) ++rock;
        }
        return rock;
    };
    EXPECT_GT(rockPixelsOutside(1), 50);
    EXPECT_EQ(rockPixelsOutside(0), 0);
}

// The HUD over the arena after the fly-in: the score line in the top-left corner, the lives
// under it beside the ship icon, the combo in the top-right corner, each as light text pixels.
TEST_F(Level1aWindow, AfterTheFlyInShowsTheHud) {
    // The game's fonts are embedded in the program, not in the tests: a stand-in font takes
    // their names here.
    ASSERT_TRUE(testsupport::registerTestFonts());
    buildFonts();
    SessionRunner runner(1, 0, 0, 0);
    newgame& g = runner.game();
    playUntil(runner, 40);
    g.draw();
    const int w = platform::graphicsWidth(), h = platform::graphicsHeight();
    const float sx = static_cast<float>(w) / 800, sy = static_cast<float>(h) / 600;
    // Light pixels (every channel above 170) in a box of design units.
    auto lightPixels = [&](float x0, float y0, float x1, float y1) {
        int light = 0;
        for (int y = static_cast<int>(y0 * sy); y < static_cast<int>(y1 * sy); ++y)
            for (int x = static_cast<int>(x0 * sx); x < static_cast<int>(x1 * sx); ++x) {
                const testsupport::Rgb c = testsupport::backBufferPixel(x, y);
                if (std::min({c[0], c[1], c[2]}) > 170) ++light;
            }
        return light;
    };
    EXPECT_GT(lightPixels(8, 8, 160, 26), 40) << "SCORE: 0";
    EXPECT_GT(lightPixels(28, 36, 70, 52), 10) << "x 3 beside the ship icon";
    EXPECT_GT(lightPixels(740, 8, 795, 60), 40) << "combo and its number";
}

// The challenge's title is the stage's first challenge description, shown as a text of the
// wave's start in place of "Easy Peasy!".
TEST_F(Level1aWindow, TheChallengeShowsItsTitle) {
    SessionRunner runner(1, 0, 1, 0);
    newgame& g = runner.game();
    const std::string title = levelProfiles[0][0].challenge_desc1;
    ASSERT_FALSE(title.empty());
    std::shared_ptr<cText> shown;
    for (int t = 0; t < 3000 && !shown; ++t) {
        ASSERT_TRUE(stepUnseen(runner));
        for (std::shared_ptr<cText> text : g.textlist)
            if (text->message == title) shown = text;
    }
    ASSERT_NE(shown, nullptr) << "the challenge's first description as the wave title";
    EXPECT_NE(title, "Easy Peasy!");
}

}  // namespace
