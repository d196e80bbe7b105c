// The spreader: a seven-hit turret that turns on the spot, rocks, and fires fans of five
// bullets along its aim (sweeping with wibble); it is never pushed, by enemies or by hits.
#include "enemies/spreader.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "app/game_textures.h"
#include "app/template_meshes.h"
#include "enemies/enemybullet.h"
#include "engine3d/brush.h"
#include "engine3d/commands.h"
#include "platform/random.h"
#include "session/effects/explosion.h"
#include "session/effects/glshrap.h"
#include "session/player.h"
#include "template_models.h"
#include "test_enemy.h"

namespace {

// Each test gets a fresh fixture: the spreader mesh is registered as a template so createEnt can
// build the model, metaltex2tex is given a 4x4 texture so the brush check has a known pointer to
// compare, and the random generator is reseeded with 5 so every run sees the same numbers.
class SpreaderTest : public ::testing::Test {
protected:
    SpreaderTest() : templates_({&newspreadermesh}) {
        metaltex2tex = CreateTexture(4, 4);
        platform::seedRnd(5);
    }
    // Resetting the shared texture here keeps one test's texture from being seen by the next
    // fixture, which makes its own.
    ~SpreaderTest() override { metaltex2tex.reset(); }

    // Places a spreader at arena (200, 100) with turn in the speed slot and rate as the fire rate,
    // then builds its model and skips the pause so the first tick already updates it.
    std::shared_ptr<spreader> spawn(float turn, float rate) {
        auto s = spreader::Create(200, 100, "", turn, 0, rate);
        s->createEnt();
        s->skippause();
        return s;
    }
    // Returns Update's result; the spreader tests expect 0, so it never finishes on its own.
    int tick(spreader& s, float levelEnemyFactor = 2) { return s.Update(*ship, enemies, levelEnemyFactor, rescuables); }
    // The headings of the bullets added by the next n ticks, one fan per entry.
    std::vector<std::vector<float>> fans(spreader& s, int n, float levelEnemyFactor = 2) {
        std::vector<std::vector<float>> found;
        for (int t = 0; t < n; ++t) {
            // Bullets are appended to the end of enemies, so the entries from this count onwards
            // are exactly the ones this tick added; a tick that adds none is skipped, so the
            // result holds one entry per volley, not per tick.
            const std::size_t before = enemies.count();
            tick(s, levelEnemyFactor);
            if (enemies.count() == before) continue;
            std::vector<float> fan;
            for (std::size_t i = before; i < enemies.count(); ++i) {
                auto b = std::dynamic_pointer_cast<enemybullet>(enemies.at(i));
                EXPECT_TRUE(b);
                // A bullet's speed equals the level factor passed to Update, so the wibble test,
                // which passes 3, checks for 3 here.
                EXPECT_FLOAT_EQ(b->speed, levelEnemyFactor);
                EXPECT_FLOAT_EQ(b->radius, 20);
                EXPECT_EQ(b->m, 0) << "plain";
                fan.push_back(b->Angle);
            }
            found.push_back(fan);
        }
        return found;
    }

    testsupport::TemplateModels templates_;
    std::shared_ptr<player> ship = player::Create(600, -500);
    EnemyList enemies;
    RescuableList rescuables;
    ShrapList shraps;
    GlShrapList sparks;
    ExplosionList explosions;
};

// The heading argument (99) is not kept, since ang starts at 0, and the speed argument 4 becomes
// spinspeed.
TEST_F(SpreaderTest, CreateMakesASevenHitTurretWhoseSpeedIsItsTurnRate) {
    auto s = spreader::Create(200, 100, "x", 4, 99, 12);
    EXPECT_FLOAT_EQ(s->energy, 7);
    EXPECT_EQ(s->value, 70);
    EXPECT_FLOAT_EQ(s->firerate, 12);
    EXPECT_FLOAT_EQ(s->spinspeed, 4);
    EXPECT_FLOAT_EQ(s->ang, 0);
    EXPECT_EQ(s->wibble, 0);
    s->createEnt();
    ASSERT_NE(s->entity, nullptr);
    EXPECT_FLOAT_EQ(EntityScaleY(s->entity), 12);
    const std::shared_ptr<TBrush> brush = GetEntityBrush(s->entity);
    EXPECT_EQ(brush->tex[0], metaltex2tex);
    EXPECT_EQ(brush->fx, 1);
    EXPECT_FLOAT_EQ(brush->shine, 1);
    // Its death gives one fire-coloured explosion of size 12 and no sparks; shraps is passed in
    // but not checked.
    s->makeExplosions(explosions, shraps, sparks);
    ASSERT_EQ(explosions.count(), 1u);
    EXPECT_FLOAT_EQ(explosions.first()->size, 12);
    EXPECT_FLOAT_EQ(explosions.first()->g, 0.4f) << "the fire-coloured burst";
    EXPECT_EQ(sparks.count(), 0u) << "no flame ring";
    s->Free();
}

TEST_F(SpreaderTest, TurnsRocksAndFiresItsFixedFanAlongItsAim) {
    auto s = spawn(3, 15);
    // With turn 3 the aim is 3 x tick: 135 at tick 45 and 180 at tick 60. Each fan lists the
    // centre first, then offsets -15, -30, +15, +30, so 135 gives 120, 105, 150, 165. No volley
    // comes at ticks 15 or 30.
    const auto found = fans(*s, 60);
    ASSERT_EQ(found.size(), 2u) << "ticks 45 and 60";
    EXPECT_EQ(found[0], (std::vector<float>{135, 120, 105, 150, 165}));
    EXPECT_EQ(found[1], (std::vector<float>{180, 165, 150, 195, 210}));
    EXPECT_FLOAT_EQ(s->x, 200) << "it never moves";
    // The hit box is 40 wide and starts 20 left of x; the model stands at world y -100, the
    // negated arena y.
    EXPECT_FLOAT_EQ(s->collrect.x, 180);
    EXPECT_FLOAT_EQ(s->collrect.w, 40);
    EXPECT_FLOAT_EQ(EntityX(s->entity, 1), 200);
    EXPECT_FLOAT_EQ(EntityY(s->entity, 1), -100);
    EXPECT_EQ(s->orbit, 360);
    EXPECT_EQ(tick(*s), 0);
    s->Free();
}

TEST_F(SpreaderTest, NeverFiresWithARateOfZeroOrLessButStillTurnsAndGlows) {
    // Both rates share the fixture's lists, so enemies and sparks add up across the two runs: no
    // bullets in total, and 100 sparks over 2 x 200 ticks is one glow every 4th tick. ang 400 is
    // 200 ticks x turn 2.
    for (float rate : {0.0f, -3.0f}) {
        auto s = spawn(2, rate);
        for (int t = 0; t < 200; ++t) {
            tick(*s);
            s->addeffects(shraps, sparks);
        }
        EXPECT_EQ(enemies.count(), 0u) << rate;
        EXPECT_FLOAT_EQ(s->ang, 400) << rate;
        s->Free();
    }
    EXPECT_EQ(sparks.count(), 100u) << "a glow every 4th tick";
    const glshrap& glow = *sparks.first();
    EXPECT_FLOAT_EQ(glow.scale, 1.5f);
    EXPECT_FLOAT_EQ(glow.y, -100);
    EXPECT_EQ(glow.moving, 0);
    EXPECT_EQ(glow.grow, 1);
}

TEST_F(SpreaderTest, WithWibbleTheSideBulletsSweepAcrossTheNearlyStillCentre) {
    // Turn 0 keeps ang at the 90 set by hand, so every change in a fan's headings comes from
    // wibble; at s = 0 the fan is 90, 75, 60, 105, 120.
    auto s = spawn(0, 5);
    s->wibble = 1;
    s->ang = 90;
    const auto found = fans(*s, 150, 3);  // volleys on attacktimer 35, 40, ..., 150: a whole sweep
    ASSERT_EQ(found.size(), 24u);
    float sideLo = 1000, sideHi = -1000, centreLo = 1000, centreHi = -1000;
    for (const auto& fan : found) {
        ASSERT_EQ(fan.size(), 5u);
        centreLo = std::min(centreLo, fan[0]);
        centreHi = std::max(centreHi, fan[0]);
        // fan[1] - 75 is the first side bullet's offset from its fixed heading of 90 - 15.
        sideLo = std::min(sideLo, fan[1] - 75);
        sideHi = std::max(sideHi, fan[1] - 75);
        EXPECT_FLOAT_EQ(fan[2] - fan[1], -15) << "the sides keep their spacing";
        EXPECT_FLOAT_EQ(fan[3] - fan[1], 30);
        EXPECT_FLOAT_EQ(fan[4] - fan[1], 45);
    }
    EXPECT_LT(centreHi - centreLo, 1.01f) << "the centre moves by half a degree each way at most";
    EXPECT_NEAR(sideHi - sideLo, 30, 0.01f) << "the sides sweep by 15 degrees each way";
    // attacktimer 45: s = sin(270) = -1; attacktimer 60: s = sin(360) = 0, the fixed fan
    EXPECT_NEAR(found[2][0], 89.5f, 1e-4);
    EXPECT_NEAR(found[2][1], 60, 1e-4);
    EXPECT_NEAR(found[5][1], 75, 1e-4);
    EXPECT_NEAR(found[5][4], 120, 1e-4);
    s->Free();
}

TEST_F(SpreaderTest, IsNeverPushedByEnemiesOrByHits) {
    // Rate 0 keeps bullets out of enemies, so the list holds only the spreader and the other
    // enemy, placed on the same point so the two overlap.
    auto s = spawn(3, 0);
    tick(*s);
    auto other = testsupport::TestEnemy::Create(200, 100, 40);
    enemies.addLast(s);
    enemies.addLast(other);
    for (int t = 0; t < 10; ++t) s->checkselfcollisions(enemies);
    // A heading and a large radius are set before nudge so that any push it applied would show in
    // x or y.
    s->Angle = 45;
    s->radius = 100;
    s->nudge();
    EXPECT_FLOAT_EQ(s->x, 200);
    EXPECT_FLOAT_EQ(s->y, 100);
    EXPECT_FLOAT_EQ(other->x, 200);
    s->Free();
}

}  // namespace
