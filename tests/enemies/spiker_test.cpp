// The spiker: it closes in on the ship one axis at a time from rest, each leg gaining 0.1 a tick
// up to 5, stops when level, and keeps its position in its model.
#include "enemies/spiker.h"

#include <gtest/gtest.h>

#include <memory>

#include "app/game_textures.h"
#include "app/template_meshes.h"
#include "engine3d/brush.h"
#include "engine3d/commands.h"
#include "platform/random.h"
#include "session/effects/explosion.h"
#include "session/effects/glshrap.h"
#include "session/player.h"
#include "template_models.h"

namespace {

class SpikerTest : public ::testing::Test {
protected:
    SpikerTest() : templates_({&newspikermesh}) {
        metaltex = CreateTexture(4, 4);
        platform::seedRnd(7);
    }
    ~SpikerTest() override { metaltex.reset(); }

    void shipAt(float x, float y) {
        ship->x = x;
        ship->y = -y;
    }
    // A spiker with its model, on the given leg (1: along x, 0: along y), from rest.
    std::shared_ptr<spiker> spawn(float x, float y, int alongX) {
        auto s = spiker::Create(x, y, "grunt12", 0, 90, 0);
        s->seekx = alongX;
        s->seeky = 1 - alongX;
        s->createEnt();
        return s;
    }
    void tick(spiker& s, int n = 1) {
        for (int i = 0; i < n; ++i) s.Update(*ship, enemies, 3.0f, rescuables);
    }

    testsupport::TemplateModels templates_;
    std::shared_ptr<player> ship = player::Create(0, 0);
    EnemyList enemies;
    RescuableList rescuables;
};

TEST_F(SpikerTest, CreateTakesOneLegAtRandomWithOneEnergyWorthTen) {
    int alongX = 0;
    for (int i = 0; i < 40; ++i) {
        auto s = spiker::Create(300, 400, "grunt12", 1.5f, 90, 0);
        EXPECT_EQ(s->seekx + s->seeky, 1);
        alongX += s->seekx;
        EXPECT_FLOAT_EQ(s->energy, 1);
        EXPECT_EQ(s->value, 10);
        EXPECT_FLOAT_EQ(s->speed, 1.5f);
        EXPECT_EQ(s->entity, nullptr) << "the model comes on the first tick";
    }
    EXPECT_GT(alongX, 0);
    EXPECT_LT(alongX, 40);
}

TEST_F(SpikerTest, ASpikerNearlyLevelWithTheShipStaysStillOnEitherLeg) {
    shipAt(505, 430);  // 5 from the spiker in x, 30 in y
    for (int leg : {0, 1}) {
        auto s = spawn(500, 400, leg);
        tick(*s, 30);
        EXPECT_FLOAT_EQ(s->speed, 0) << "leg " << leg;
        EXPECT_FLOAT_EQ(s->x, 500) << "leg " << leg;
        EXPECT_FLOAT_EQ(s->y, 400) << "leg " << leg;
    }
}

// Fifty single-precision steps of 0.1 come to 4.9999976; the next one is capped at 5 exactly.
TEST_F(SpikerTest, ALegGainsATenthATickAndReachesTheCapOfFiveAfterFiftyTicks) {
    shipAt(5000, 400);  // far to the right: the x leg never ends
    auto s = spawn(500, 400, 1);
    tick(*s, 49);
    EXPECT_NEAR(s->speed, 4.9f, 1e-4f);
    tick(*s);
    EXPECT_NEAR(s->speed, 5, 1e-5f);
    tick(*s);
    EXPECT_EQ(s->speed, 5.0f);
    const float before = s->x;
    tick(*s);
    EXPECT_FLOAT_EQ(s->speed, 5);
    EXPECT_NEAR(s->x - before, 5, 1e-3f) << "steps its speed towards the ship";
    EXPECT_FLOAT_EQ(s->Angle, 90);
    EXPECT_NEAR(s->y, 400, 1e-3f) << "an x leg keeps to its row";
}

TEST_F(SpikerTest, ItClosesInAlongXThenStopsAndClosesInAlongY) {
    shipAt(300, 700);  // left of the spiker and further down the arena
    auto s = spawn(500, 400, 1);
    tick(*s);
    EXPECT_FLOAT_EQ(s->Angle, 270) << "left";
    EXPECT_LT(s->x, 500);
    int ticks = 1;
    while (s->seekx == 1 && ticks < 200) {
        tick(*s);
        ++ticks;
    }
    ASSERT_EQ(s->seeky, 1);
    // the y leg starts from rest in the same tick
    EXPECT_FLOAT_EQ(s->speed, 0.1f);
    EXPECT_FLOAT_EQ(s->Angle, 180) << "down the arena";
    EXPECT_NEAR(s->x, 300, 10);
    tick(*s);
    EXPECT_GT(s->y, 400);
    while (s->seeky == 1 && ticks < 400) {
        tick(*s);
        ++ticks;
    }
    EXPECT_EQ(s->seekx, 1);
    EXPECT_NEAR(s->y, 700, 40);
}

TEST_F(SpikerTest, AShipExactlyLevelInXEndsTheXLegAndAWrittenPositionDoesNotLast) {
    shipAt(500, 100);  // level in x, up the arena
    auto s = spawn(500, 400, 1);
    tick(*s);
    EXPECT_EQ(s->seekx, 0);
    EXPECT_EQ(s->seeky, 1);
    EXPECT_FLOAT_EQ(s->Angle, 0) << "the y leg ran in the same tick: up the arena";
    const float y = s->y;
    s->x += 40;  // a knock-back between ticks
    tick(*s);
    EXPECT_NEAR(s->x, 500, 1e-3f) << "read back from the model";
    EXPECT_LT(s->y, y);
    EXPECT_FLOAT_EQ(s->collrect.w, 20);
    EXPECT_NEAR(s->collrect.x, s->x - 10, 1e-3f);
}

TEST_F(SpikerTest, SparksEverySecondTickAndAFireBurstWhereTheModelIs) {
    shipAt(5000, 400);
    auto s = spawn(500, 400, 1);
    GlShrapList sparks;
    ShrapList shraps;
    for (int t = 1; t <= 4; ++t) {
        tick(*s);
        s->addeffects(shraps, sparks);
        EXPECT_EQ(sparks.count(), static_cast<std::size_t>(2 * (t / 2))) << "tick " << t;
    }
    auto first = sparks.at(0);
    EXPECT_FLOAT_EQ(first->Angle, -90 - 90);
    EXPECT_FLOAT_EQ(first->r, 255);
    EXPECT_GE(first->speed, -4);
    EXPECT_LT(first->speed, -2);
    EXPECT_EQ(first->moving, 0);
    EXPECT_EQ(first->shrink, 1);
    EXPECT_FLOAT_EQ(sparks.at(1)->texoffsety, 0.8f);

    ExplosionList blasts;
    s->makeExplosions(blasts, shraps, sparks);
    ASSERT_EQ(blasts.count(), 1u);
    EXPECT_NEAR(blasts.at(0)->x, EntityX(s->entity), 1e-3f);
    EXPECT_NEAR(blasts.at(0)->y, -EntityY(s->entity), 1e-3f);
}

}  // namespace
