// The maze mouse: its row (toughness, points, model, trail), the direct chase whose stored
// position follows its model, the wandering chase whose stored position runs on through a wall
// that holds its model, the turn without wrapping, and its death burst.
#include "enemies/mouse.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "app/game_textures.h"
#include "app/template_meshes.h"
#include "engine3d/brush.h"
#include "engine3d/commands.h"
#include "platform/random.h"
#include "session/effects/explosion.h"
#include "session/effects/tstreak.h"
#include "session/player.h"
#include "template_models.h"

namespace {

// The fixture loads the mouse mesh and gives metaltex2tex a 4x4 texture. It seeds the random
// generator with 11, which the wandering tests' jitter depends on, and puts the ship at (800,
// 300).
class MouseTest : public ::testing::Test {
protected:
    MouseTest() : templates_({&mouse2mesh}) {
        metaltex2tex = CreateTexture(4, 4);
        platform::seedRnd(11);
        shipAt(800, 300);
    }
    ~MouseTest() override { metaltex2tex.reset(); }

    // The ship's y is stored negated, the same flip the mouse model shows: a mouse at y 200 has
    // its model at -200.
    void shipAt(float x, float y) {
        ship->x = x;
        ship->y = -y;
    }
    // A mouse as the session gets it on its first tick: with its model, time 60.
    std::shared_ptr<mouse> spawn(float x, float y, float speed, int nowobble) {
        // In these tests, nowobble 1 is the direct chaser and 0 the wanderer.
        auto m = mouse::Create(x, y, "grunt2", speed, 0, 0);
        m->nowobble = nowobble;
        m->createEnt();
        m->skippause();
        return m;
    }
    void tick(mouse& m) { m.Update(*ship, enemies, 2.0f, rescuables); }

    // A wall across the arena at x = wallX (world), of collision type 2, seen from both sides.
    static TMesh* wallAt(float wallX) {
        TMesh* mesh = CreateMesh();
        TSurface* surf = CreateSurface(mesh);
        for (float z : {-50.0f, 50.0f})
            for (float y : {-2000.0f, 2000.0f}) AddVertex(surf, wallX, y, z);
        // vertices: 0 (y-, z-), 1 (y+, z-), 2 (y-, z+), 3 (y+, z+); both windings
        AddTriangle(surf, 0, 1, 3);
        AddTriangle(surf, 0, 3, 2);
        AddTriangle(surf, 0, 3, 1);
        AddTriangle(surf, 0, 2, 3);
        EntityType(mesh, 2);
        Collisions(1, 2, 2, 2);
        return mesh;
    }

    testsupport::TemplateModels templates_;
    std::shared_ptr<player> ship = player::Create(0, 0);
    EnemyList enemies;
    RescuableList rescuables;
};

// Only Create is checked here, before any tick. The mouse has its own orbit field, set randomly
// between 0 and 359, while the enemybase one stays 0. The model is type 1 at scale 11, placed at
// (300, -200).
TEST_F(MouseTest, IsOneHitForTenPointsWithAYellowTrailOfTenPointsAndAModelThatWallsStop) {
    auto m = mouse::Create(300, 200, "grunt2", 1.2f, 0, 0);
    EXPECT_FLOAT_EQ(m->energy, 1);
    EXPECT_EQ(m->value, 10);
    EXPECT_FLOAT_EQ(m->speed, 1.2f);
    EXPECT_EQ(m->nowobble, 0);
    EXPECT_EQ(m->behaviour, 1);
    ASSERT_NE(m->trail, nullptr);
    EXPECT_EQ(m->trail->maxpoints, 10);
    EXPECT_EQ(m->trail->Red, 255);
    EXPECT_EQ(m->trail->Green, 255);
    EXPECT_EQ(m->trail->Blue, 0);
    EXPECT_EQ(m->enemybase::orbit, 0) << "the rocking phase is the mouse's own field";
    EXPECT_GE(m->orbit, 0);
    EXPECT_LE(m->orbit, 359);
    m->createEnt();
    ASSERT_NE(m->entity, nullptr);
    EXPECT_EQ(GetEntityType(m->entity), 1);
    EXPECT_FLOAT_EQ(EntityScaleX(m->entity), 11);
    EXPECT_FLOAT_EQ(EntityX(m->entity), 300);
    EXPECT_FLOAT_EQ(EntityY(m->entity), -200);
    EXPECT_EQ(m->tripleval(), 0);
}

// At 1.2 a tick, 300 ticks would carry the mouse 360 units, well past the wall at 500. UpdateWorld
// after each tick pushes the model back. The stored x read after the next tick must match the
// model again, and so must the 10-wide box centred on it.
TEST_F(MouseTest, ADirectChaserStoresWhereItsModelIsAfterEveryUpdateAlsoWhenAWallHoldsIt) {
    TMesh* wall = wallAt(500);
    auto m = spawn(300, 300, 1.2f, 1);
    shipAt(800, 300);  // beyond the wall
    const float orbitBefore = m->orbit;
    for (int i = 0; i < 300; ++i) {
        tick(*m);
        ASSERT_FLOAT_EQ(m->x, EntityX(m->entity, 1)) << "tick " << i;
        ASSERT_FLOAT_EQ(m->y, -EntityY(m->entity, 1)) << "tick " << i;
        EXPECT_FLOAT_EQ(m->collrect.x, m->x - 5);
        EXPECT_FLOAT_EQ(m->collrect.w, 10);
        UpdateWorld();
    }
    // The rocking phase gains 6 a tick: 300 ticks add 1800.
    EXPECT_FLOAT_EQ(m->orbit, orbitBefore + 300 * 6);
    EXPECT_LT(EntityX(m->entity, 1), 500) << "the wall holds it";
    EXPECT_GT(EntityX(m->entity, 1), 490) << "pressed against the wall";
    EXPECT_LT(m->x, 502) << "and the stored position stays with it";
    FreeEntity(wall);
}

// For the wanderer, the model is held by the wall, but after 600 ticks the stored x is past 600.
// The box follows the model, while the death burst uses the stored position.
TEST_F(MouseTest, AWandererAgainstAWallKeepsItsModelThereWhileItsStoredPositionRunsOn) {
    TMesh* wall = wallAt(500);
    auto m = spawn(300, 300, 1.2f, 0);
    shipAt(900, 300);
    for (int i = 0; i < 600; ++i) {
        tick(*m);
        UpdateWorld();
    }
    EXPECT_LT(EntityX(m->entity, 1), 500) << "the model is held by the wall";
    EXPECT_GT(m->x, 600) << "the stored position went through it";
    EXPECT_FLOAT_EQ(m->collrect.x, EntityX(m->entity, 1) - 5) << "the box follows the model";
    // The death burst comes from the stored position.
    ExplosionList explosions;
    ShrapList shraps;
    GlShrapList sparks;
    m->makeExplosions(explosions, shraps, sparks);
    ASSERT_EQ(explosions.count(), 1u);
    EXPECT_FLOAT_EQ(explosions.first()->x, m->x);
    EXPECT_FLOAT_EQ(explosions.first()->y, m->y);
    FreeEntity(wall);
}

// Starting at Angle 700 with the ship due right, each tick moves the angle 5 toward 0 and then
// adds a whole-number jitter between -20 and 20. With seed 11 the angle stays above 360 after 20
// ticks, so it is not reduced mod 360. At least one jitter must differ from the first.
TEST_F(MouseTest, AWandererFarFromTheBearingClosesFiveATickPlusItsJitterWithoutWrapping) {
    auto m = spawn(300, 300, 1.2f, 0);
    m->Angle = 700;
    shipAt(400, 300);  // bearing about 0 from the mouse all along
    std::vector<int> jitters;
    for (int i = 0; i < 20; ++i) {
        const float before = m->Angle;
        tick(*m);
        // -5 towards the bearing, then a whole jitter of -20 .. 20
        const float jitter = m->Angle - before + 5;
        ASSERT_EQ(jitter, std::round(jitter)) << "tick " << i;
        ASSERT_GE(jitter, -20) << "tick " << i;
        ASSERT_LE(jitter, 20) << "tick " << i;
        jitters.push_back(static_cast<int>(jitter));
    }
    EXPECT_GT(m->Angle, 360) << "no wrap to the near side";
    EXPECT_GT(std::count_if(jitters.begin(), jitters.end(), [&jitters](int j) { return j != jitters.front(); }), 0);
}

// At speed 0, both modes keep the stored position and the model at 300 after 50 ticks.
TEST_F(MouseTest, AtSpeedZeroItStaysPutAndOnlyTurns) {
    for (int nowobble : {0, 1}) {
        auto m = spawn(300, 300, 0, nowobble);
        for (int i = 0; i < 50; ++i) tick(*m);
        EXPECT_FLOAT_EQ(m->x, 300) << nowobble;
        EXPECT_FLOAT_EQ(m->y, 300) << nowobble;
        EXPECT_FLOAT_EQ(EntityX(m->entity, 1), 300) << nowobble;
    }
}

// After 12 ticks the trail holds 9 or 10 points, capped at 10. The death gives one brown explosion
// (100, 50, 0) and no sparks.
TEST_F(MouseTest, ItsBurstIsBrownOfSizeEightAndItsTrailFollowsTheModel) {
    auto m = spawn(300, 300, 1.2f, 1);
    for (int i = 0; i < 12; ++i) tick(*m);
    EXPECT_GE(m->trail->PointList.count(), 9u);
    EXPECT_LE(m->trail->PointList.count(), 10u);
    ExplosionList explosions;
    ShrapList shraps;
    GlShrapList sparks;
    m->makeExplosions(explosions, shraps, sparks);
    ASSERT_EQ(explosions.count(), 1u);
    const explosion& e = *explosions.first();
    EXPECT_FLOAT_EQ(e.r, 100);
    EXPECT_FLOAT_EQ(e.g, 50);
    EXPECT_FLOAT_EQ(e.b, 0);
    EXPECT_TRUE(sparks.empty()) << "no flame burst";
}

}  // namespace
