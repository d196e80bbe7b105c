// Stage 6b in a real window (Xvfb with Mesa's software GL in CI), probed once the wave runs:
// the red fire sky of the normal stage behind the arena, and in the challenge the pale face
// between its eyes and crown, and the orange beard of hair quads over its chin, the bare face
// showing no hair.
#include <GL/glew.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "engine3d/commands.h"
#include "pixel_probe.h"
#include "session/newgame.h"
#include "stage_window_fixture.h"
#include "stages/level6b.h"

namespace {

class Level6bWindow : public testsupport::StageWindowFixture {
protected:
    static bool pale(const testsupport::Rgb& c) { return std::min({c[0], c[1], c[2]}) > 170; }
    static bool orange(const testsupport::Rgb& c) { return c[0] > 180 && c[1] > 60 && c[1] < 200 && c[2] < 120; }
};

// The background camera stands inside the session's star sphere, ten units round; the stage's
// sky spheres stand far beyond it and show only between its stars, where the star texture is
// transparent. A star texture without alpha hid them and left the sky black.
TEST_F(Level6bWindow, TheFireSkyShowsBetweenTheStars) {
    SessionRunner runner(6, 1, 0, 0);
    newgame& g = runner.game();
    playUntil(runner, 20);
    g.draw();
    const auto rgba = testsupport::backBufferRgba();
    std::size_t red = 0;
    for (std::size_t i = 0; i + 3 < rgba.size(); i += 4)
        red += rgba[i] > 60 && rgba[i] > rgba[i + 1] + 30 && rgba[i] > rgba[i + 2] + 30 ? 1 : 0;
    EXPECT_GT(red, rgba.size() / 4 / 20) << "a twentieth of the window at least shows the red sky";
}

TEST_F(Level6bWindow, TheChallengeShowsTheFaceAndItsBeard) {
    SessionRunner runner(6, 1, 1, 0);
    newgame& g = runner.game();
    playUntil(runner, 20);
    auto& stage = static_cast<level6b&>(*g.currentStage());
    ASSERT_NE(stage.face, nullptr);
    ASSERT_EQ(g.hairlist.count(), 615u);
    g.draw();
    // The bare face below the crown's tuft and above the eyes, and between the eyes.
    for (float wy : {-480.0f, -520.0f}) {
        EXPECT_GT(pixelsAround(g, 800, wy, 5, pale), 90) << "face at " << wy;
        EXPECT_EQ(pixelsAround(g, 800, wy, 5, orange), 0) << "no hair at " << wy;
    }
    // The beard: rows of strands from x 652 to 957 down to world y -819.
    for (float wx : {680.0f, 800.0f, 920.0f}) {
        EXPECT_GT(pixelsAround(g, wx, -760, 5, orange), 90) << "beard at " << wx;
    }
    // The tuft on the crown.
    EXPECT_GT(pixelsAround(g, 800, -395, 5, orange), 60);
}

}  // namespace
