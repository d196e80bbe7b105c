// crveg, the pushable vegetable: what Create sets whatever it is given, the model of each kind,
// the resting vegetable that never moves, the push's own movement convention (sin for x, cos
// for y), the wall it dies on (collision type 2), and its glints and flame trail.
#include "enemies/crveg.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "app/degree_trig.h"
#include "app/game_textures.h"
#include "app/template_meshes.h"
#include "engine3d/commands.h"
#include "engine3d/entity.h"
#include "platform/random.h"
#include "session/effects/glshrap.h"
#include "session/player.h"
#include "template_models.h"

namespace {

class CrvegTest : public ::testing::Test {
protected:
    // The four vegetable templates are cubes stretched on x by 1 .. 4, so a model's width tells
    // which template it copies.
    CrvegTest() {
        TMesh* kinds[] = {carrotmesh, caulimesh, onionmesh, mayomesh};
        for (std::size_t i = 0; i < 4; ++i) ScaleMesh(kinds[i], static_cast<float>(i + 1), 1, 1);
        brushedtex = CreateTexture(4, 4);
        platform::seedRnd(5);
    }
    ~CrvegTest() override { brushedtex.reset(); }

    std::shared_ptr<crveg> spawn(float x, float y, int kind) {
        auto veg = crveg::Create(x, y, "grunt5", 7, 45, static_cast<float>(kind));
        veg->createEnt();
        return veg;
    }
    int tick(crveg& veg) { return veg.Update(*ship, enemies, 2, rescuables); }

    testsupport::TemplateModels templates_{&carrotmesh, &caulimesh, &onionmesh, &mayomesh, &broccollimesh};
    std::shared_ptr<player> ship = player::Create(0, 0);
    EnemyList enemies;
    RescuableList rescuables;
    ShrapList shraps;
    GlShrapList sparks;
};

TEST_F(CrvegTest, CreateRestsItWhateverSpeedAndAngleArePassedAndFlagsItAVegetable) {
    auto veg = crveg::Create(650, 345, "grunt5", 7, 45, 2.9f);
    EXPECT_EQ(veg->vegtype, 2) << "the kind is truncated";
    EXPECT_FLOAT_EQ(veg->speed, 0);
    EXPECT_FLOAT_EQ(veg->Angle, 0);
    EXPECT_EQ(veg->iscrveg, 1);
    EXPECT_EQ(veg->canHitTraps, 1);
    EXPECT_EQ(veg->isbullet, 1);
    EXPECT_FLOAT_EQ(veg->energy, 1);
    EXPECT_EQ(veg->value, 10);
    EXPECT_GE(veg->ang, 0);
    EXPECT_LE(veg->ang, 359);
    EXPECT_FLOAT_EQ(veg->ang, std::floor(veg->ang));
    EXPECT_EQ(veg->entity, nullptr) << "no model before the session's first tick";
}

TEST_F(CrvegTest, EachKindGetsItsOwnModelScaleAndCollisionType) {
    // kind 0 carrot 20, 1 cauliflower 13, 2 onion 13, 3 mayonnaise 13
    const float scales[] = {20, 13, 13, 13};
    for (int kind = 0; kind < 4; ++kind) {
        auto veg = spawn(576, 500, kind);
        ASSERT_NE(veg->entity, nullptr);
        EXPECT_NEAR(MeshWidth(veg->entity), 2.0f * static_cast<float>(kind + 1), 1e-4) << kind;
        EXPECT_NEAR(EntityScaleX(veg->entity, 1), scales[kind], 1e-3) << kind;
        EXPECT_EQ(GetEntityType(veg->entity), 1) << kind;
        EXPECT_FLOAT_EQ(EntityX(veg->entity), 576);
        EXPECT_FLOAT_EQ(EntityY(veg->entity), -500);
        veg->Free();
    }
}

TEST_F(CrvegTest, ARestingVegetableNeverMovesAndKeepsA40UnitBox) {
    auto veg = spawn(650, 855, 3);
    for (int t = 0; t < 100; ++t) ASSERT_EQ(tick(*veg), 0);
    EXPECT_FLOAT_EQ(veg->x, 650);
    EXPECT_FLOAT_EQ(veg->y, 855);
    EXPECT_EQ(veg->time, 100);
    EXPECT_FLOAT_EQ(veg->collrect.x, 630);
    EXPECT_FLOAT_EQ(veg->collrect.y, 835);
    EXPECT_FLOAT_EQ(veg->collrect.w, 40);
    EXPECT_FLOAT_EQ(veg->collrect.h, 40);
}

TEST_F(CrvegTest, APushMovesItBySinForXAndCosForY) {
    struct Case {
        float angle, dx, dy;
    };
    // Angle 0 is down the screen (+y), 90 to the right: not the other enemies' convention.
    for (const Case& c : {Case{0, 0, 15}, Case{90, 15, 0}, Case{180, 0, -15}, Case{-90, -15, 0}, Case{30, 7.5f, 12.99f}}) {
        auto veg = spawn(800, 600, 0);
        veg->speed = 15;
        veg->Angle = c.angle;
        ASSERT_EQ(tick(*veg), 0);
        EXPECT_NEAR(veg->x, 800 + c.dx, 0.01f) << c.angle;
        EXPECT_NEAR(veg->y, 600 + c.dy, 0.01f) << c.angle;
        EXPECT_FLOAT_EQ(EntityX(veg->entity), veg->x) << "the model follows";
        EXPECT_FLOAT_EQ(EntityY(veg->entity), -veg->y);
        EXPECT_FLOAT_EQ(veg->collrect.x, veg->x - 20);
        ASSERT_EQ(tick(*veg), 0);
        EXPECT_NEAR(veg->x, 800 + 2 * c.dx, 0.02f) << "it keeps its speed";
        veg->Free();
    }
}

TEST_F(CrvegTest, ItReportsTheTickItsModelMeetsAWallOfType2) {
    // A wall of type 2 across the vegetable's path, 60 units to its right.
    TMesh* wall = CreateCube();
    ScaleEntity(wall, 5, 200, 50);
    PositionEntity(wall, 860, -600, 0);
    EntityType(wall, 2);
    Collisions(1, 2, 2, 2);
    auto veg = spawn(800, 600, 1);
    EntityRadius(veg->entity, 1);
    UpdateWorld(1);
    ASSERT_EQ(tick(*veg), 0) << "resting, nothing met";
    veg->speed = 15;
    veg->Angle = 90;
    int hitOn = 0;
    for (int t = 1; t <= 10 && hitOn == 0; ++t) {
        const int result = tick(*veg);
        UpdateWorld(1);
        if (result == 1) hitOn = t;
    }
    // The model passes x 855 (the wall's face) on the fourth step; the collision is reported
    // by the step after the world update that found it.
    EXPECT_GE(hitOn, 4);
    EXPECT_LE(hitOn, 5);
}

TEST_F(CrvegTest, RestingItGlintsEveryFourthTickAndPushedItTrailsAFaintFlameEveryTick) {
    auto veg = spawn(576, 700, 2);
    for (int t = 1; t <= 8; ++t) {
        tick(*veg);
        veg->addeffects(shraps, sparks);
    }
    ASSERT_EQ(sparks.count(), 2u) << "ticks 4 and 8";
    for (const auto& glint : sparks) {
        EXPECT_EQ(glint->moving, 0);
        EXPECT_FLOAT_EQ(glint->z, 20);
        EXPECT_LE(std::fabs(glint->x - 576), 20);
        EXPECT_LE(std::fabs(glint->y + 700), 20);
        EXPECT_EQ(dynamic_cast<flameexplosion*>(glint.get()), nullptr);
    }
    sparks.clear();
    veg->speed = 15;
    for (int t = 1; t <= 3; ++t) {
        tick(*veg);
        veg->addeffects(shraps, sparks);
    }
    ASSERT_EQ(sparks.count(), 3u);
    for (const auto& piece : sparks) {
        auto* flame = dynamic_cast<flameexplosion*>(piece.get());
        ASSERT_NE(flame, nullptr);
        EXPECT_FLOAT_EQ(flame->Alpha, 0.4f);
    }
}

}  // namespace
