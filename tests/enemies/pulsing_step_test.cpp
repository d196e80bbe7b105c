// The pulsing step of the tanker family: its length over a pulse, the rocking pitch it turns the
// model to, the move along the heading, and the model pulled back into the arena plane.
#include <gtest/gtest.h>

#include <cmath>

#include "app/degree_trig.h"
#include "enemies/enemy_moves.h"
#include "engine3d/commands.h"
#include "template_models.h"
#include "test_enemy.h"

namespace {

class PulsingStepTest : public ::testing::Test {
protected:
    // A chaser with a model at arena (400, 300), heading `angle`, at phase `orbit`.
    std::shared_ptr<testsupport::TestEnemy> chaser(float speed, int orbit, float angle = 0) {
        auto e = testsupport::TestEnemy::Create(400, 300, 30);
        e->createEnt();
        e->speed = speed;
        e->orbit = orbit;
        e->Angle = angle;
        return e;
    }
    testsupport::TemplateModels world_{};
};

TEST_F(PulsingStepTest, TheStepPulsesFromNothingToTheSpeedAndThePhaseMovesOn) {
    struct Case {
        int orbit, orbitStep;
        float radius;  // this tick's step
        float pitch;   // the rocking pitch at the new phase
    };
    for (const Case& c : {Case{270, 2, 0, -18.5256f}, Case{90, 6, 4, -1.5153f}, Case{0, 8, 2, -8.8041f},
                          Case{358, 2, 2 - 4 * 0.0349f / 2, -10}, Case{-90, 2, 0, -18.5256f}}) {
        auto e = chaser(4, c.orbit);
        pulsingStep(*e, c.orbitStep);
        EXPECT_NEAR(e->radius, c.radius, 1e-5) << "orbit " << c.orbit;
        EXPECT_EQ(e->orbit, c.orbit + c.orbitStep);
        EXPECT_NEAR(EntityPitch(e->entity, 1), c.pitch, 1e-3) << "orbit " << c.orbit;
        e->Free();
    }
}

TEST_F(PulsingStepTest, TheRockingPitchSwingsBetweenAboutMinusEighteenAndAHalfAndMinusOneAndAHalf) {
    float lo = 0, hi = -100;
    for (int orbit = 0; orbit < 360; ++orbit) {
        lo = std::min(lo, rockingPitch(orbit));
        hi = std::max(hi, rockingPitch(orbit));
        EXPECT_NEAR(rockingPitch(orbit), std::atan(0.15 * std::sin(orbit * kRadiansPerDegree)) / kRadiansPerDegree - 10,
                    1e-4);
    }
    EXPECT_NEAR(hi, -1.47f, 0.01f);
    EXPECT_NEAR(lo, -18.53f, 0.01f);
}

TEST_F(PulsingStepTest, TheModelStepsAlongTheHeadingNeverFurtherThanTheSpeed) {
    for (float angle : {0.0f, 90.0f, -135.0f, 30.0f}) {
        auto e = chaser(0.1f, 0, angle);
        for (int t = 0; t < 400; ++t) {
            const float x0 = EntityX(e->entity, 1), y0 = -EntityY(e->entity, 1);
            pulsingStep(*e, 2);
            followModel(*e, 30);
            const float dx = e->x - x0, dy = e->y - y0;
            const float moved = std::hypot(dx, dy);
            // (positions near 400 are whole only to 3e-5)
            ASSERT_LE(moved, 0.1f + 1e-4f) << "heading " << angle << " tick " << t;
            if (moved > 1e-4f) {
                // Along the heading; the vertical part shortened by at most cos(18.53)
                EXPECT_NEAR(dx, e->radius * cosDeg(angle), 1e-4);
                EXPECT_GE(dy * sinDeg(angle), e->radius * 0.948f * sinDeg(angle) * sinDeg(angle) - 1e-4f);
            }
        }
        e->Free();
    }
}

TEST_F(PulsingStepTest, AModelOutOfThePlaneGoesBackAndThePositionAndBoxFollowIt) {
    auto e = chaser(2, 0);
    PositionEntity(e->entity, 120, -80, 7);
    followModel(*e, 30);
    EXPECT_FLOAT_EQ(EntityZ(e->entity, 1), 0);
    EXPECT_FLOAT_EQ(e->x, 120);
    EXPECT_FLOAT_EQ(e->y, 80);
    EXPECT_FLOAT_EQ(e->collrect.x, 105);
    EXPECT_FLOAT_EQ(e->collrect.y, 65);
    EXPECT_FLOAT_EQ(e->collrect.w, 30);
    EXPECT_FLOAT_EQ(e->collrect.h, 30);
    e->Free();
}

}  // namespace
