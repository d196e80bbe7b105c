// The laser git: its row, its burst of three-way volleys and its rest, its trail and body.
#include "enemies/lasergit12b.h"

#include <vector>

#include "engine3d/entity.h"
#include "roster_b_fixture.h"
#include "session/effects/explosion.h"
#include "session/effects/tstreak.h"

namespace {

using LaserGitTest = testsupport::RosterBTest;

// Create's arguments map to the built values: speed 0.25, Angle 30 from the fifth and firerate 20
// from the sixth. Energy is 2, value 20, the trail holds 20 points, and the random orbit starts
// between 0 and 359. The model is type 1 at depth -1, and its death gives one explosion of size 8.
TEST_F(LaserGitTest, IsBuiltAsAFragileTypeOneGunship) {
    auto g = lasergit12b::Create(200, 300, "", 0.25f, 30, 20);
    EXPECT_FLOAT_EQ(g->energy, 2);
    EXPECT_EQ(g->value, 20);
    EXPECT_FLOAT_EQ(g->Angle, 30);
    EXPECT_FLOAT_EQ(g->firerate, 20);
    ASSERT_NE(g->trail, nullptr);
    EXPECT_EQ(g->trail->maxpoints, 20);
    EXPECT_GE(g->orbit, 0);
    EXPECT_LE(g->orbit, 359);
    g->createEnt();
    ASSERT_NE(g->entity, nullptr);
    EXPECT_EQ(GetEntityType(g->entity), 1);
    EXPECT_FLOAT_EQ(EntityZ(g->entity, 1), -1);
    g->makeExplosions(explosions, shraps, sparks);
    ASSERT_EQ(explosions.count(), 1u);
    EXPECT_FLOAT_EQ(explosions.first()->size, 8);
    g->Free();
}

// At rate 20 there are seven volleys, 8 apart, from 24 to 72. The next comes at 284, 212 after 72.
// At rate 16 the gap from 56 to 268 is also 212. Rate 0 never fires.
TEST_F(LaserGitTest, VolleysFromTwentyFourToSeventyTwoThenRestsTwoHundredTicks) {
    struct Case {
        float firerate;
        std::vector<int> volleys;  // over 300 updates
    };
    // Rate 16: 16 is not above the rate and 64 resets without firing.
    const std::vector<Case> cases = {
        {20, {24, 32, 40, 48, 56, 64, 72, 284, 292, 300}},
        {16, {24, 32, 40, 48, 56, 268, 276, 284, 292, 300}},
        {0, {}},
    };
    // The rate is named in every failure from this case.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.firerate);
        auto g = spawn(lasergit12b::Create(800, 600, "", 0, 0, c.firerate));
        // The list is emptied before counting, so only this gunship's shots are seen.
        enemies.clear();
        EXPECT_EQ(firingUpdates(*g, 300), c.volleys);
        g->Free();
    }
}

// The first volley lands on update 24. The ring shot (m = 2) points at -90, with plain shots 45 to
// either side at -135 and -45. All three leave from the gunship's y, which has sunk 24 × 0.25 = 6
// to 594.
TEST_F(LaserGitTest, AVolleyIsARingShotAtTheShipBetweenTwoPlainOnes) {
    auto g = spawn(lasergit12b::Create(800, 600, "", 0.25f, 0, 20));
    for (int t = 0; t < 24; ++t) tick(*g);
    const auto volley = bulletsFrom(0);
    ASSERT_EQ(volley.size(), 3u);
    EXPECT_EQ(volley[0]->m, 2) << "the ring shot first";
    EXPECT_FLOAT_EQ(volley[0]->Angle, -90);
    EXPECT_EQ(volley[1]->m, 0);
    EXPECT_FLOAT_EQ(volley[1]->Angle, -135);
    EXPECT_FLOAT_EQ(volley[2]->Angle, -45);
    for (const auto& b : volley) EXPECT_FLOAT_EQ(b->oldy, g->y) << "from the firing point";
    EXPECT_NEAR(g->y, 600 - 24 * 0.25f, 1e-3);
    EXPECT_FLOAT_EQ(EntityZ(g->entity, 1), -1) << "the body is put back in its plane";
    EXPECT_FLOAT_EQ(g->collrect.w, 16);
    g->Free();
}

}  // namespace
