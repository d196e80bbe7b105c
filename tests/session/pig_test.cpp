// The pig: standing or circling its starting point, the tumble, the sparkles, the arrival burst
// that comes once, the pick-up box and freeing its model.
#include "session/props/pig.h"

#include <gtest/gtest.h>

#include <cmath>

#include "app/template_meshes.h"
#include "engine3d/commands.h"
#include "engine3d/entity.h"
#include "platform/random.h"
#include "session/effects/glshrap.h"
#include "template_models.h"

namespace {

// Fixture seeded with 9 so every random spark placement repeats run to run; the pig mesh template
// lets createent build a model.
class PigTest : public ::testing::Test {
protected:
    PigTest() { platform::seedRnd(9); }
    testsupport::TemplateModels templates_{&pigmesh};
    GlShrapList sparks;
};

// A standing pig keeps a 60-wide box centred on x 700 (670 to 730); a circling one stays 40 units
// from (700, 500), its model follows with y negated, and after 180 updates it is back where the
// first update put it.
TEST_F(PigTest, AStandingPigKeepsItsBoxACirclingOneLapsFortyRoundItsStartEvery180Ticks) {
    auto standing = pig::Create(700, 500, 0);
    auto circling = pig::Create(700, 500, 1);
    standing->createent();
    circling->createent();
    ASSERT_NE(standing->entity, nullptr);
    EXPECT_FLOAT_EQ(EntityScaleX(standing->entity), 15);
    float x0 = 0, y0 = 0;
    for (int n = 1; n <= 180; ++n) {
        standing->Update();
        circling->Update();
        ASSERT_FLOAT_EQ(standing->x, 700);
        ASSERT_FLOAT_EQ(standing->collrect.x, 670);
        ASSERT_FLOAT_EQ(standing->collrect.w, 60);
        ASSERT_NEAR(std::hypot(circling->x - 700, circling->y - 500), 40, 1e-3);
        ASSERT_FLOAT_EQ(circling->collrect.x, circling->x - 30);
        ASSERT_FLOAT_EQ(EntityX(circling->entity, 1), circling->x);
        ASSERT_FLOAT_EQ(EntityY(circling->entity, 1), -circling->y);
        if (n == 1) {
            x0 = circling->x;
            y0 = circling->y;
        }
    }
    circling->Update();
    EXPECT_NEAR(circling->x, x0, 1e-3) << "a lap every 180 ticks";
    EXPECT_NEAR(circling->y, y0, 1e-3);
    // The pig's box spans x 670 to 730, so a box from 725 overlaps it and one from 735 misses.
    EXPECT_EQ(standing->checkcollisions(rect{725, 525, 10, 10}), 1);
    EXPECT_EQ(standing->checkcollisions(rect{735, 535, 10, 10}), 0);
    standing->Free();
    circling->Free();
    // Free releases the model and leaves entity null.
    EXPECT_EQ(circling->entity, nullptr);
}

// The first update brings 40 sparks plus one ring-only flameexplosion, added last; after that,
// only every fourth update adds a single still sparkle at z 20 within 20 units of the pig.
TEST_F(PigTest, TheArrivalBurstComesOnceOnTheFirstTickThenASparkleEveryFourth) {
    auto p = pig::Create(800, 600, 0);
    p->createent();
    int bursts = 0;
    for (int n = 1; n <= 40; ++n) {
        p->Update();
        // Cleared each tick so the count holds only that tick's effects.
        sparks.clear();
        p->addeffects(sparks);
        int rings = 0;
        for (const auto& s : sparks) rings += std::dynamic_pointer_cast<flameexplosion>(s) ? 1 : 0;
        if (rings == 1) {
            ++bursts;
            EXPECT_EQ(n, 1);
            EXPECT_EQ(sparks.count(), 41u) << "40 sparks and the ring";
            auto ring = std::dynamic_pointer_cast<flameexplosion>(sparks.last());
            ASSERT_TRUE(ring);
            EXPECT_EQ(ring->domain, 0) << "its ring alone";
            EXPECT_EQ(ring->doring, 1);
        } else {
            EXPECT_EQ(sparks.count(), n % 4 == 0 ? 1u : 0u) << n;
            if (!sparks.empty()) {
                EXPECT_EQ(sparks.first()->moving, 0);
                EXPECT_FLOAT_EQ(sparks.first()->z, 20);
                EXPECT_NEAR(sparks.first()->x, 800, 20);
            }
        }
    }
    EXPECT_EQ(bursts, 1);
    p->Free();
}

}  // namespace
