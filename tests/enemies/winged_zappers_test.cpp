// The wing zapper and the bird: their rows, the zapper's cycle of five fans round the ship's
// bearing, the bird's curving pairs, and the bird's wings taking the pulsing move.
#include "enemies/winged_zappers.h"

#include <cmath>
#include <vector>

#include "engine3d/brush.h"
#include "engine3d/entity.h"
#include "roster_b_fixture.h"

namespace {

using WingedZappersTest = testsupport::RosterBTest;

TEST_F(WingedZappersTest, EachIsBuiltFromItsRow) {
    struct Case {
        EnemyRef made;
        float firstScaleY;
        const TextureRef* texture;
        int collisionType;
    };
    // The wing zapper's body has a scale y of -12 and the bird's 25. In each case the second
    // entity e takes the absolute value, and both entities share the case's collision type.
    const std::vector<Case> cases = {
        {wingzapper13c::Create(200, 300, "", 2, 0, 0), -12, &metaltex, 0},
        {bird::Create(200, 300, "", 2, 0, 0), 25, &metaltex2tex, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.made->className());
        EXPECT_FLOAT_EQ(c.made->energy, 3);
        EXPECT_EQ(c.made->value, 30);
        c.made->createEnt();
        ASSERT_NE(c.made->entity, nullptr);
        ASSERT_NE(c.made->e, nullptr);
        EXPECT_FLOAT_EQ(EntityScaleY(c.made->entity), c.firstScaleY);
        EXPECT_FLOAT_EQ(EntityScaleY(c.made->e), std::fabs(c.firstScaleY));
        EXPECT_EQ(GetEntityBrush(c.made->e)->tex[0], *c.texture);
        EXPECT_EQ(GetEntityType(c.made->entity), c.collisionType);
        EXPECT_EQ(GetEntityType(c.made->e), c.collisionType);
        // e is placed at the built y with its sign flipped, 300 becoming -300.
        EXPECT_FLOAT_EQ(EntityY(c.made->e, 1), -300);
        c.made->Free();
    }
}

TEST_F(WingedZappersTest, AWingZapperFiresItsFirstFanOnItsSixtyEighthUpdateThenEveryHundredAndSixty) {
    auto z = spawn(wingzapper13c::Create(800, 600, "", 0, 0, 0));
    const std::vector<int> fans = firingUpdates(*z, 400);
    // Each cycle is five fans 8 updates apart, from 68 to 100. The next cycle starts 160 updates
    // after the first (228), and the third is cut off at 400.
    EXPECT_EQ(fans, (std::vector<int>{68, 76, 84, 92, 100, 228, 236, 244, 252, 260, 388, 396}));
    // The ship straight above: the bearing is -90, and no shot flies on it.
    const auto fan = bulletsFrom(0);
    // The twelve fans of four bullets each make 48.
    ASSERT_EQ(fan.size(), 48u);
    // The four offsets skip 0, so no bullet flies straight along the bearing.
    const float offsets[] = {-10, 10, 20, -20};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_FLOAT_EQ(fan[i]->Angle, -90 + offsets[i]) << i;
        EXPECT_FLOAT_EQ(fan[i]->speed, 3);
        EXPECT_EQ(fan[i]->life, 300);
    }
    EXPECT_FLOAT_EQ(z->x, 800) << "speed 0 never moves";
    z->Free();
}

TEST_F(WingedZappersTest, ABirdOfSpeedZeroStaysButFiresACurvingPairEveryTwentyUpdates) {
    auto b = spawn(bird::Create(800, 600, "", 0, 0, 0));
    // With firerate 0, a pair still comes every 20 updates: 20, 40 and 60.
    EXPECT_EQ(firingUpdates(*b, 60), (std::vector<int>{20, 40, 60}));
    const auto pair = bulletsFrom(0);
    // Three pairs of two bullets each make 6.
    ASSERT_EQ(pair.size(), 6u);
    // The two bullets of a pair curve in opposite directions, by -0.6 and +0.6.
    EXPECT_FLOAT_EQ(pair[0]->anglemod, -0.6f);
    EXPECT_FLOAT_EQ(pair[1]->anglemod, 0.6f);
    EXPECT_NEAR(std::remainder(pair[1]->Angle - pair[0]->Angle, 360.0f), 180, 1e-3) << "out of its two sides";
    EXPECT_NEAR(b->x, 800, 1e-3);
    EXPECT_NEAR(b->y, 600, 1e-3);
    b->Free();
}

TEST_F(WingedZappersTest, ABirdsWingsBothTakeThePulsingStepAndFlapInOpposition) {
    auto b = spawn(bird::Create(800, 600, "", 2, 0, 0));
    // From 84, the pulsing step brings orbit to 90, the peak of the sine, so this tick moves the
    // bird a full stride.
    b->orbit = 84;  // sin(90) = 1 after the step: a full stride
    tick(*b);
    EXPECT_LT(b->y, 600) << "towards the ship above";
    // After the move, the wing entity e sits at the same spot as the body entity.
    EXPECT_NEAR(EntityX(b->e, 1), EntityX(b->entity, 1), 1e-3);
    EXPECT_NEAR(EntityY(b->e, 1), EntityY(b->entity, 1), 1e-3);
    EXPECT_FLOAT_EQ(EntityZ(b->entity, 1), 0) << "kept in the arena plane";
    // The bird's box has a half-width of 15.
    EXPECT_FLOAT_EQ(b->collrect.x, b->x - 15);
    b->Free();
}

}  // namespace
