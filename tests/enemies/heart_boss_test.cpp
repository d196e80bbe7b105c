// What the heart bosses share: the circling path, the beat rows, the one-tick red flash, the
// boss blast and the counter-turning fan volley.
#include "enemies/heart_boss.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "app/template_meshes.h"
#include "enemies/bigheart.h"
#include "enemies/enemybullet.h"
#include "engine3d/commands.h"
#include "session/effects/explosion.h"
#include "session/effects/glshrap.h"
#include "template_models.h"

namespace {

// Each call adds speed to Angle (87 + 3 = 90) and twice speed to orbit (10 + 6 = 16). It places
// the heart on an ellipse of 50 across and 20 up: at 90 degrees (800, 450 + 20); after 30 more
// calls Angle is 180, giving (800 - 50, 450).
TEST(HeartBoss, CirclingAdvancesAngleAndPhaseAndPlacesOnTheEllipse) {
    bigheart h;
    h.speed = 3;
    h.radius = 50;
    h.Angle = 87;
    h.orbit = 10;
    circleHeart(h, 800, 450, 20);
    EXPECT_FLOAT_EQ(h.Angle, 90);
    EXPECT_EQ(h.orbit, 16);
    EXPECT_NEAR(h.x, 800, 1e-3);
    EXPECT_NEAR(h.y, 470, 1e-3);
    for (int k = 0; k < 30; ++k) circleHeart(h, 800, 450, 20);
    EXPECT_NEAR(h.x, 750, 1e-3);
    EXPECT_NEAR(h.y, 450, 1e-3);
}

// Each expected axis is a base plus an amplitude times a cosine or sine of an angle taken from
// orbit. kHeartBeat60 at orbit 90 expects 60 + 10 cos 135 on the y axis and 60 + 10 cos 45 at
// orbit 0, so y runs 45 degrees ahead of orbit; kHeartBeat80 at orbit 90 gives flat values.
TEST(HeartBoss, BeatRowsScaleEachAxisFromTheOrbitPhase) {
    struct Case {
        HeartBeat beat;
        int orbit;
        std::array<float, 3> scale;
    };
    // At orbit 45 this row expects x as 40 + 10 sin 45, y a steady 50 and z a steady 40.
    const HeartBeat crowned = {40, 10, 45, true, 0, false};
    for (const Case& c : {Case{kHeartBeat60, 90, {70, 60 + 10 * std::cos(135 * M_PI / 180.0f), 70}},
                          Case{kHeartBeat60, 0, {60, 60 + 10 * std::cos(45 * M_PI / 180.0f), 60}},
                          Case{kHeartBeat80, 90, {100, 60, 90}},
                          Case{crowned, 45, {40 + 10 * std::sin(45 * M_PI / 180.0f), 50, 40}}}) {
        const auto s = heartBeatScale(c.beat, c.orbit);
        for (int i = 0; i < 3; ++i) EXPECT_NEAR(s[i], c.scale[i], 1e-3) << "orbit " << c.orbit << " axis " << i;
    }
}

// The flash flag set to 1 paints the brush pure red once and drops to 0. The next call restores
// the given colour (green 33 / 255), and a null model still clears the flag.
TEST(HeartBoss, AFlashShowsRedOnceThenTheHeartsOwnColour) {
    testsupport::TemplateModels templates{&bigheartmesh};
    TMesh* model = CopyMesh(bigheartmesh);
    int flash = 1;
    showHeartFlash(model, flash, {255, 33, 221});
    EXPECT_EQ(flash, 0);
    EXPECT_FLOAT_EQ(model->brush.red, 1);
    EXPECT_FLOAT_EQ(model->brush.green, 0);
    showHeartFlash(model, flash, {255, 33, 221});
    EXPECT_NEAR(model->brush.green, 33.0f / 255, 1e-4);
    flash = 1;
    showHeartFlash(nullptr, flash, {0, 0, 0});
    EXPECT_EQ(flash, 0) << "the flag clears without a model too";
}

// One fire explosion lands at the given point, and one bossexplosion goes into the sparks list.
TEST(HeartBoss, TheBlastIsAFireExplosionAndABossRunAtTheHeart) {
    ExplosionList explosions;
    GlShrapList sparks;
    heartBlast(explosions, sparks, 810, 455, 100);
    ASSERT_EQ(explosions.count(), 1u);
    ASSERT_EQ(sparks.count(), 1u);
    EXPECT_FLOAT_EQ(explosions.first()->x, 810);
    EXPECT_FLOAT_EQ(explosions.first()->y, 455);
    EXPECT_NE(std::dynamic_pointer_cast<bossexplosion>(sparks.first()), nullptr);
}

// 32 balls come as 8 clusters of 4. Within a cluster the headings step down by 1 from base + 3 to
// base (123 to 120), and clusters sit 45 apart, so the last ball heads 120 + 7 * 45 = 435.
TEST(HeartBoss, TheRosetteIsEightClustersOfFourBallsAndTheCrossFourPlainBullets) {
    EnemyList bullets;
    fireHeartRosette(bullets, 700, 400, 120);
    ASSERT_EQ(bullets.count(), 32u);
    std::vector<float> headings;
    for (const auto& b : bullets) {
        auto ball = std::dynamic_pointer_cast<enemybullet>(b);
        EXPECT_EQ(ball->m, 3);
        EXPECT_FLOAT_EQ(ball->speed, 3.5f);
        EXPECT_FLOAT_EQ(ball->radius, 50);
        headings.push_back(ball->Angle);
    }
    EXPECT_FLOAT_EQ(headings[0], 123);
    EXPECT_FLOAT_EQ(headings[3], 120);
    EXPECT_FLOAT_EQ(headings[31], 120 + 315);
    EnemyList cross;
    // The cross is four plain bullets at radius 40, a quarter turn apart from 45: 45, 135, 225,
    // 315.
    fireHeartCross(cross, 800, 450, 4, 45);
    ASSERT_EQ(cross.count(), 4u);
    float expected = 45;
    for (const auto& b : cross) {
        auto bullet = std::dynamic_pointer_cast<enemybullet>(b);
        EXPECT_EQ(bullet->m, 0);
        EXPECT_FLOAT_EQ(bullet->radius, 40);
        EXPECT_FLOAT_EQ(bullet->Angle, expected);
        expected += 90;
    }
}

// Bullets alternate between the two fans. Even ones head a + 8j and odd ones -a + 8j, where a =
// turn * tick; for 3.9 at tick 40 the pairs start at 156 and -156 and rise by 8.
TEST(HeartBoss, TwoFansOfNineTurnOppositeWaysAVolley) {
    struct Case {
        float turn, speed;
        int tick;
    };
    for (const Case& c : {Case{3.9f, 3, 40}, Case{3.9f, 4, 2}, Case{9.9f, 5, 17}}) {
        EnemyList bullets;
        fireCounterTurningFans(bullets, 800, 450, "ring", c.speed, c.turn, c.tick);
        ASSERT_EQ(bullets.count(), 18u);
        std::vector<float> headings;
        for (const auto& b : bullets) {
            auto bullet = std::dynamic_pointer_cast<enemybullet>(b);
            ASSERT_NE(bullet, nullptr);
            EXPECT_EQ(bullet->m, 2) << "a ring";
            EXPECT_FLOAT_EQ(bullet->speed, c.speed);
            EXPECT_FLOAT_EQ(bullet->x, 800);
            EXPECT_FLOAT_EQ(bullet->radius, 20) << "starts 20 out";
            headings.push_back(bullet->Angle);
        }
        // a is computed in float, as the volley is, so EXPECT_FLOAT_EQ matches it.
        const float a = c.turn * static_cast<float>(c.tick);
        for (int j = 0; j < 9; ++j) {
            EXPECT_FLOAT_EQ(headings[2 * j], a + 8.0f * static_cast<float>(j));
            EXPECT_FLOAT_EQ(headings[2 * j + 1], -a + 8.0f * static_cast<float>(j));
        }
    }
}

}  // namespace
