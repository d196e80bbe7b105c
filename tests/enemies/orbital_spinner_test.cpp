// The orbital spinner: its circle (x on the sine), its four arms at the level factor's speed,
// and its leaving on the 750th tick through the auto-kill check.
#include "enemies/orbital_spinner.h"

#include <cmath>
#include <vector>

#include "roster_b_fixture.h"
#include "session/effects/explosion.h"

namespace {

using OrbitalSpinnerTest = testsupport::RosterBTest;

// Checks the orbital spinner through the RosterBTest helpers. It covers where Create places it on
// a circle of radius 400 about (800, 600), with its energy and value, and which ticks fire its
// four-armed volleys and how the arms are spaced and sped. It also checks the tick on which
// checkautokill first reports it leaving, and its death blast's size.
TEST_F(OrbitalSpinnerTest, RidesItsCircleWithAngleZeroBelowTheCentre) {
    struct Case {
        float angle;
        float x, y;
    };
    // x = 800 + 400·sin(angle) and y = 600 + 400·cos(angle), so angle 90 gives (1200, 600) and
    // angle 180 gives (800, 200). The first two Create arguments play no part in the point.
    for (const Case& c : std::vector<Case>{{0, 800, 1000}, {90, 1200, 600}, {180, 800, 200}, {270, 400, 600}}) {
        auto s = orbitalspinner::Create(0, 0, "grunt12", 1.2f, c.angle, 2);
        EXPECT_NEAR(s->x, c.x, 1e-3) << c.angle;
        EXPECT_NEAR(s->y, c.y, 1e-3) << c.angle;
        EXPECT_FLOAT_EQ(s->energy, 40);
        EXPECT_EQ(s->value, 400);
    }
}

TEST_F(OrbitalSpinnerTest, FiresFourArmsFromItsThirtySecondTickAtTheLevelFactor) {
    auto s = spawn(orbitalspinner::Create(0, 0, "", 1.2f, 0, 2));
    const std::vector<int> volleys = firingUpdates(*s, 36, 0);
    EXPECT_EQ(volleys, (std::vector<int>{32, 34, 36}));
    const auto arms = bulletsFrom(0);
    ASSERT_EQ(arms.size(), 12u);
    for (const auto& b : arms) {
        EXPECT_FLOAT_EQ(b->speed, 0) << "factor 0: the bullets stand still";
        EXPECT_FLOAT_EQ(b->radius, 60);
    }
    // std::remainder folds the difference into [-180, 180], so an arm 270 degrees on from the one
    // before reads as -90.
    EXPECT_NEAR(std::remainder(arms[1]->Angle - arms[0]->Angle, 360.0f), -90, 1e-3) << "ang, ang + 270 ...";
    s->Free();
}

TEST_F(OrbitalSpinnerTest, LeavesOnItsSevenHundredAndFiftiethTick) {
    auto s = spawn(orbitalspinner::Create(0, 0, "", 1.2f, 0, 0));
    int leftOn = 0;
    for (int t = 1; t <= 800 && leftOn == 0; ++t) {
        tick(*s);
        if (s->checkautokill() == 1) leftOn = t;
    }
    EXPECT_EQ(leftOn, 750);
    s->makeExplosions(explosions, shraps, sparks);
    EXPECT_FLOAT_EQ(explosions.first()->size, 25);
    s->Free();
}

}  // namespace
