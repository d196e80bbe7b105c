// The timed spinner: its row, its cross of four bullets that turns with its spin, the creep,
// its immunity to player shots and its life of 1000 ticks, alone and in a running session.
#include "enemies/timed_spinner.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "app/game_textures.h"
#include "app/template_meshes.h"
#include "enemies/enemybullet.h"
#include "engine3d/brush.h"
#include "engine3d/commands.h"
#include "headless_session.h"
#include "platform/random.h"
#include "session/effects/explosion.h"
#include "session/effects/glshrap.h"
#include "session/player.h"
#include "session/shots/bullet.h"
#include "stages/stage_params.h"
#include "template_models.h"
#include "enemy_geometry.h"

namespace {

using testsupport::angleApart;

// Each test gets a fresh ship, empty lists and a fixed random seed, so tick counts and bullet
// angles come out the same on every run.
class TimedSpinnerTest : public ::testing::Test {
protected:
    // Registering newspinmesh lets createEnt find the spinner's model. The 4x4 texture gives
    // metaltex2tex a real value to compare the brush against. The ship sits at (400, -300), away
    // from the spinners placed at (100, 300).
    TimedSpinnerTest() : templates_({&newspinmesh}) {
        metaltex2tex = CreateTexture(4, 4);
        platform::seedRnd(5);
        ship->x = 400;
        ship->y = -300;
    }
    // The texture and the stage parameters are shared, so they are reset here so the next test
    // does not see them.
    ~TimedSpinnerTest() override {
        metaltex2tex.reset();
        resetStageParams();
    }
    // A spinner as the session gets it on its first tick: with its model, time 60.
    std::shared_ptr<timedSpinner> spawn(float x, float y, float speed, float firerate) {
        auto s = timedSpinner::Create(x, y, "", speed, 0, firerate);
        s->createEnt();
        s->skippause();
        return s;
    }
    // Returns what Update returns; the lifetime tests read 1 as the enemy being finished. The
    // default levelEnemyFactor of 3 is what sets bullet speed to 3.
    int tick(enemybase& e, float levelEnemyFactor = 3) { return e.Update(*ship, enemies, levelEnemyFactor, rescuables); }
    // Skips entries before index from and any entry that is not an enemybullet, so only bullets
    // added after a known count are returned.
    std::vector<std::shared_ptr<enemybullet>> bulletsFrom(std::size_t from) {
        std::vector<std::shared_ptr<enemybullet>> found;
        for (std::size_t i = from; i < enemies.count(); ++i)
            if (auto b = std::dynamic_pointer_cast<enemybullet>(enemies.at(i))) found.push_back(b);
        return found;
    }

    testsupport::TemplateModels templates_;
    std::shared_ptr<player> ship = player::Create(0, 0);
    EnemyList enemies;
    RescuableList rescuables;
    ShrapList shraps;
    GlShrapList sparks;
    ExplosionList explosions;
};

TEST_F(TimedSpinnerTest, IsBuiltAsAToughGreySpinnerThatScriptsCanFind) {
    auto s = timedSpinner::Create(535, 600, "", 0, 0, 5);
    EXPECT_FLOAT_EQ(s->energy, 40);
    EXPECT_EQ(s->value, 400);
    EXPECT_FLOAT_EQ(s->firerate, 5);
    EXPECT_EQ(s->life, 1000);
    EXPECT_EQ(s->istimedspinner, 1);
    EXPECT_FLOAT_EQ(s->spinspeed, 3);
    EXPECT_EQ(s->entity, nullptr) << "no model before its first tick";
    s->createEnt();
    ASSERT_NE(s->entity, nullptr);
    // The model is scaled by 15, and its position equals the spinner's x with y negated (600
    // becomes -600).
    EXPECT_FLOAT_EQ(EntityScaleX(s->entity), 15);
    EXPECT_FLOAT_EQ(EntityX(s->entity, 1), 535);
    EXPECT_FLOAT_EQ(EntityY(s->entity, 1), -600);
    const auto brush = GetEntityBrush(s->entity);
    EXPECT_EQ(brush->tex[0], metaltex2tex);
    EXPECT_EQ(brush->fx, 1);
    EXPECT_NEAR(brush->red, 150 / 255.0f, 1e-6);

    // Only one explosion is made, which the session test later finds by its size of 25.
    s->makeExplosions(explosions, shraps, sparks);
    ASSERT_EQ(explosions.count(), 1u);
    EXPECT_FLOAT_EQ(explosions.first()->size, 25);
    EXPECT_FLOAT_EQ(explosions.first()->g, 0.4f) << "the fire-coloured burst";
    s->Free();
}

TEST_F(TimedSpinnerTest, FiresATurningCrossFromItsThirtyFifthTickAtRateFive) {
    auto s = spawn(100, 300, 0, 5);
    std::vector<int> shotTicks;
    // A tick counts as a shot tick when the enemy list grows during it, because bullets go into
    // the same list as enemies.
    for (int t = 1; t <= 50; ++t) {
        const std::size_t before = enemies.count();
        tick(*s);
        if (enemies.count() > before) shotTicks.push_back(t);
    }
    // The first volley comes on tick 35, then one every 5 ticks, matching firerate 5.
    EXPECT_EQ(shotTicks, (std::vector<int>{35, 40, 45, 50}));
    const auto bullets = bulletsFrom(0);
    // Four volleys of four bullets each make 16.
    ASSERT_EQ(bullets.size(), 16u);
    // ang is 3 per tick: 105 on tick 35, then 15 degrees on per volley.
    const float firstCross[] = {105, 375, 285, 195};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_FLOAT_EQ(bullets[i]->Angle, firstCross[i]) << i;
        // The next volley comes 5 ticks later, so ang has moved on 5 x 3 = 15 degrees.
        EXPECT_FLOAT_EQ(bullets[i + 4]->Angle, firstCross[i] + 15) << i << ": the cross turns 5 x spinspeed";
    }
    for (const auto& b : bullets) {
        EXPECT_FLOAT_EQ(b->radius, 60);
        EXPECT_EQ(b->life, 180);
        EXPECT_FLOAT_EQ(b->speed, 3) << "levelEnemyFactor";
        EXPECT_EQ(b->m, 0);
        EXPECT_FLOAT_EQ(b->oldx, 100);
    }
    // After 50 ticks ang is 150, and the entity's roll is its negative; angleApart compares the
    // two modulo a full turn.
    EXPECT_NEAR(angleApart(EntityRoll(s->entity), -150), 0, 1e-3) << "the roll shows the spin";
    EXPECT_FLOAT_EQ(s->x, 100) << "speed 0 never moves";

    s->spinspeed = -0.25f;  // as one script sets it
    tick(*s);
    // From 150 after the earlier ticks, one tick adds the negative spinspeed: 150 - 0.25 = 149.75,
    // so ang moves by spinspeed each tick whatever its sign.
    EXPECT_FLOAT_EQ(s->ang, 149.75f);
    s->Free();
}

TEST_F(TimedSpinnerTest, CreepsAtTheShipFromTheFirstTickWithATwentyUnitBox) {
    // With speed 2 the first tick already moves the spinner: x goes from 100 to 102 and y stays
    // 300.
    auto s = spawn(100, 300, 2, 0);
    tick(*s);
    EXPECT_NEAR(s->x, 102, 1e-4);
    EXPECT_NEAR(s->y, 300, 1e-4);
    // The collision box is 20 wide and centred on x, so its left edge is x - 10.
    EXPECT_FLOAT_EQ(s->collrect.x, s->x - 10);
    EXPECT_FLOAT_EQ(s->collrect.w, 20);
    EXPECT_FLOAT_EQ(EntityX(s->entity, 1), s->x);
    EXPECT_EQ(s->checkplayercollisions(s->collrect), 1) << "it still kills the ship on contact";
    s->Free();
}

TEST_F(TimedSpinnerTest, CannotBeShotAndEndsOnItsThousandAndFirstUpdate) {
    auto s = spawn(100, 300, 0, 0);
    // This box covers the spinner's centre, yet the check returns 0, and damage returns 0 as well.
    EXPECT_EQ(s->checkcollisions(rect{90, 290, 20, 20}), 0);
    EXPECT_EQ(s->damage(1000, shraps, enemies, sparks), 0);
    EXPECT_FLOAT_EQ(s->energy, 40) << "damage changes nothing";
    int endedOn = 0;
    // The loop stops at the first update that returns 1. With a life of 1000, that is update 1001.
    for (int t = 1; t <= 1100 && endedOn == 0; ++t)
        if (tick(*s) == 1) endedOn = t;
    EXPECT_EQ(endedOn, 1001);
    s->Free();
}

TEST_F(TimedSpinnerTest, LeavesACyanGlowEveryFourthTick) {
    auto s = spawn(100, 300, 0, 0);
    // Effects are added after every tick. Over 16 ticks, one glow every fourth tick gives 4
    // sparks.
    for (int t = 0; t < 16; ++t) {
        tick(*s);
        s->addeffects(shraps, sparks);
    }
    ASSERT_EQ(sparks.count(), 4u);
    const glshrap& glow = *sparks.first();
    EXPECT_FLOAT_EQ(glow.r, 0);
    EXPECT_FLOAT_EQ(glow.g, 1);
    EXPECT_FLOAT_EQ(glow.b, 1);
    EXPECT_EQ(glow.moving, 0);
    EXPECT_EQ(glow.grow, 1);
    EXPECT_FLOAT_EQ(glow.growmod, 0.5f);
    s->Free();
}

TEST(TimedSpinnerInSession, OutlivesPlayerShotsAndLeavesWithItsBurstAfterAThousandTicks) {
    testsupport::HeadlessSession session;
    testsupport::ExtraTemplates models{{&newspinmesh}};
    std::shared_ptr<timedSpinner> spinner;
    // On schedule entry 5, the wave callback creates the spinner and adds it to the wave's enemy
    // list, keeping a pointer so the test can follow it.
    session.stage().schedule.push_back({5, [&spinner](testsupport::TestStage&, testsupport::WaveCall& w) {
                                            spinner = timedSpinner::Create(700, 150, "", 0, 0, 0);
                                            w.enemylist.addLast(spinner);
                                        }});
    session.tickUntilWave();
    newgame& game = session.game();
    int removedAt = 0;
    for (int t = 0; t < 1300 && removedAt == 0; ++t) {
        // a shot on the spinner every tick it lives
        if (spinner && game.enemylist.contains(spinner))
            game.bulletlist.addLast(bullet::Create(spinner->x, -spinner->y, 0, 0, 0));
        session.tick();
        // Subtracting 60, the time a spinner has on its first tick, turns its time into a count of
        // its own updates.
        if (spinner && !game.enemylist.contains(spinner)) removedAt = spinner->time - 60;
    }
    ASSERT_TRUE(spinner);
    // Being shot every tick does not change the removal update: it matches the 1001 seen in the
    // fixture test.
    EXPECT_EQ(removedAt, 1001) << "its own ticks, shots or none";
    EXPECT_FLOAT_EQ(spinner->energy, 40);
    bool burst = false;
    // A size of 25 marks the burst from makeExplosions.
    for (auto& e : game.explosionlist)
        if (e->size == 25) burst = true;
    EXPECT_TRUE(burst);
}

}  // namespace
