// spinner12a: its widening orbit that stops at 370, its death burst by type (and only once), and
// its sparks by type.
#include "enemies/ring_spinner.h"

#include <cmath>
#include <vector>

#include "roster_b_fixture.h"
#include "session/effects/glshrap.h"

namespace {

// Drives spinner12a through the RosterBTest helpers with the spiked mesh loaded. It covers the
// orbit about (800, 600), which widens 1.5 a tick until it passes 370 and then holds. It also
// covers the ball burst each type releases on its killing hit, released only once, and the
// coloured sparks that only types 0 and 1 leave.
class RingSpinnerTest : public testsupport::RosterBTest {
protected:
    testsupport::TemplateModels spikey_{&mesh12aspikey};
};

TEST_F(RingSpinnerTest, TheOrbitWidensByOneAndAHalfUpTo370AndStaysThere) {
    // Radius 369 at angle 90 sits at (800, 969). One tick makes the radius 370.5 and Angle 91, and
    // from there the radius no longer grows.
    auto s = spawn(spinner12a::Create(369, 0, "grunt2", 1, 90, 0));
    EXPECT_NEAR(s->x, 800, 1e-3);
    EXPECT_NEAR(s->y, 969, 1e-3);
    tick(*s);
    EXPECT_FLOAT_EQ(s->radius, 370.5f);
    EXPECT_FLOAT_EQ(s->Angle, 91);
    tick(*s);
    EXPECT_FLOAT_EQ(s->radius, 370.5f);
    EXPECT_NEAR(std::hypot(s->x - 800, s->y - 600), 370.5f, 1e-2);
    EXPECT_FLOAT_EQ(s->collrect.w, 20);
    EXPECT_NEAR(s->collrect.x, s->x - 10, 1e-3);

    auto inner = spawn(spinner12a::Create(50, 600, "grunt2", -1.2f, 0, 0));
    for (int t = 0; t < 300; ++t) tick(*inner);
    // 50 + 1.5 × 213 = 369.5 is still below 370, so tick 214 reaches 371 and growth stops there.
    // Over 300 ticks, a turn of -1.2 a tick brings Angle to -360.
    EXPECT_FLOAT_EQ(inner->radius, 371) << "50 + 1.5 a tick passes 370 once";
    EXPECT_NEAR(inner->Angle, -360, 1e-2);
    s->Free();
    inner->Free();
}

TEST_F(RingSpinnerTest, TheKillingShotReleasesTheBurstOfItsTypeOnce) {
    struct Case {
        float type;
        std::size_t shots;
        float spread;
    };
    const std::vector<Case> cases = {{0, 1, 10}, {1, 1, 10}, {2, 6, 90}, {3, 10, 90}, {4, 0, 0}, {-1, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        enemies.clear();
        auto s = spawn(spinner12a::Create(200, 0, "", -1.2f, 30, c.type));
        tick(*s);
        EXPECT_EQ(s->damage(1, shraps, enemies, sparks), 1);
        // A second damage call on the dead spinner still returns 1, but bulletsFrom(0) must show
        // only the first burst.
        EXPECT_EQ(s->damage(1, shraps, enemies, sparks), 1) << "a second kill adds nothing";
        const auto shots = bulletsFrom(0);
        ASSERT_EQ(shots.size(), c.shots);
        for (const auto& b : shots) {
            EXPECT_EQ(b->m, 3) << "ball shots";
            // -0.6 is half the spinner's -1.2 turn. Each ball lives 250 ticks and starts within 50
            // of the spinner's x.
            EXPECT_FLOAT_EQ(b->anglemod, -0.6f) << "half the spinner's turn";
            EXPECT_EQ(b->life, 250);
            EXPECT_LE(std::fabs(b->Angle - (s->Angle + 270)), c.spread + 1e-3f);
            EXPECT_LE(std::fabs(b->x - s->x), 30 + 20 + 1e-3f);
        }
        s->Free();
    }
}

TEST_F(RingSpinnerTest, OnlyTypesZeroAndOneTrailSparksEveryFourthTick) {
    struct Case {
        float type;
        float green, red;
        std::size_t sparksIn8;
    };
    // In 8 ticks, types 0 and 1 leave 2 sparks each, all green 255, with red 255 only for type 1.
    // Types 2, 3 and 5 leave none.
    for (const Case& c : std::vector<Case>{{0, 255, 0, 2}, {1, 255, 255, 2}, {2, 0, 0, 0}, {3, 0, 0, 0}, {5, 0, 0, 0}}) {
        SCOPED_TRACE(c.type);
        sparks.clear();
        auto s = spawn(spinner12a::Create(100, 0, "", 1, 0, c.type));
        for (int t = 0; t < 8; ++t) {
            tick(*s);
            s->addeffects(shraps, sparks);
        }
        ASSERT_EQ(sparks.count(), c.sparksIn8);
        for (const auto& p : sparks) {
            EXPECT_FLOAT_EQ(p->g, c.green);
            EXPECT_FLOAT_EQ(p->r, c.red);
        }
        s->Free();
    }
}

}  // namespace
