// Stage 7a in a real window (Xvfb with Mesa's software GL in CI), probed after wave tick 1900:
// the squares the droppers laid shine white where they lie, and the floor between the runs
// stays dark.
#include <GL/glew.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "enemies/square_dropper.h"
#include "engine3d/commands.h"
#include "pixel_probe.h"
#include "session/newgame.h"
#include "session/player.h"
#include "stage_window_fixture.h"

namespace {

class Level7aWindow : public testsupport::StageWindowFixture {
protected:
    // The square is white at alpha 0.6 over a dark floor: about 150 in every channel at its
    // centre, less towards its soft edge.
    static bool white(const testsupport::Rgb& c) { return std::min({c[0], c[1], c[2]}) > 100; }
};

TEST_F(Level7aWindow, AfterTick1900TheSquaresShineWhereTheDroppersLaidThem) {
    SessionRunner runner(7, 0, 0, 0);
    newgame& g = runner.game();
    // The ship stays where it starts, clear of every run; the jets are taken away as they come
    // so no death clears the squares. Software GL draws slowly: the frames are drawn only from
    // wave tick 1800 on (a frame drawn after only a few drawn ones still comes out black).
    for (int t = 0; t < 5000 && g.gametimer < 1920; ++t) {
        for (const auto& e : g.enemylist) {
            if (std::string(e->className()) != "jet9a") continue;
            e->Free();
            g.enemylist.remove(e);
        }
        if (g.gametimer < 1800) {
            platform::setAppSuspended(false);
            gamePaused = 0;
            ASSERT_TRUE(runner.update());
        } else {
            ASSERT_TRUE(stepUnseen(runner));
        }
    }
    ASSERT_EQ(g.gametimer, 1920);
    ASSERT_EQ(g.totalliveslost + g.liveslost, 0);
    g.draw();
    std::vector<std::shared_ptr<dropsquare>> squares;
    for (const auto& e : g.enemylist)
        if (auto s = std::dynamic_pointer_cast<dropsquare>(e)) squares.push_back(s);
    ASSERT_GE(squares.size(), 100u) << "two top formations and the start of the mouth";
    int lit = 0;
    for (std::size_t i = 0; i < squares.size(); i += 7) {
        const dropsquare& s = *squares[i];
        lit += pixelsAround(g, s.x, -s.y, 50, 2, white) >= 9 ? 1 : 0;
    }
    const auto probed = static_cast<int>((squares.size() + 6) / 7);
    EXPECT_GE(lit, probed * 9 / 10) << "of " << probed << " probed squares";
    // Between the two middle runs (x 663 and 935), away from every square, the floor is dark.
    EXPECT_EQ(pixelsAround(g, 800, -560, 50, 4, white), 0);
}

}  // namespace
