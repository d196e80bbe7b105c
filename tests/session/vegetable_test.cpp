// The vegetable pick-up: the model of each kind, the drift that bounces inside its box (a
// vegetable dropped outside it snaps to the bound it crossed), the spin, the held one, and its
// pick-up box.
#include "session/props/vegetable.h"

#include <gtest/gtest.h>

#include <vector>

#include "app/game_textures.h"
#include "app/template_meshes.h"
#include "engine3d/brush.h"
#include "engine3d/commands.h"
#include "platform/random.h"
#include "template_models.h"

namespace {

// The templates as cubes, each stretched on x by its place here, so a model's width tells which
// template it copies.
const std::vector<TMesh**> kTemplates = {&broccollimesh, &carrotmesh, &caulimesh, &onionmesh, &tomatomesh, &mayomesh};

class Vegetable : public ::testing::Test {
protected:
    Vegetable() : templates_(kTemplates) {
        for (std::size_t i = 0; i < kTemplates.size(); ++i) ScaleMesh(*kTemplates[i], static_cast<float>(i + 1), 1, 1);
        brushedtex = CreateTexture(4, 4);
        platform::seedRnd(9);
    }
    ~Vegetable() override { brushedtex.reset(); }

    // A vegetable at (x, y) drifting by (xvel, yvel).
    static std::shared_ptr<vegetable> drifting(float x, float y, float xvel, float yvel) {
        auto v = vegetable::Create(x, y);
        v->xvel = xvel;
        v->yvel = yvel;
        return v;
    }

    testsupport::TemplateModels templates_;
};

TEST_F(Vegetable, EachKindHasItsModel) {
    const float scales[] = {20, 20, 13, 13, 13};
    for (int kind = 0; kind < 5; ++kind) {
        auto v = vegetable::Create(700, 400);
        v->vegtype = kind;
        v->ang = 30;
        v->createent();
        ASSERT_NE(v->entity, nullptr) << kind;
        EXPECT_FLOAT_EQ(MeshWidth(v->entity), 2.0f * static_cast<float>(kind + 1)) << kind << ": template";
        EXPECT_FLOAT_EQ(EntityScaleX(v->entity), scales[kind]) << kind;
        EXPECT_EQ(GetEntityBrush(v->entity)->tex[0], brushedtex) << kind;
        EXPECT_EQ(GetEntityBrush(v->entity)->fx, 1) << kind;
        EXPECT_FLOAT_EQ(EntityX(v->entity, 1), 700) << kind;
        EXPECT_FLOAT_EQ(EntityY(v->entity, 1), -400) << kind;
        EXPECT_NEAR(EntityPitch(v->entity), 30, 1e-3) << kind;
        v->Free();
        EXPECT_EQ(v->entity, nullptr);
    }
    auto mayo = buildVegetableModel(VegetableKind::Mayonnaise, 0, 0, 0);
    EXPECT_FLOAT_EQ(MeshWidth(mayo), 12) << "the sixth model serves the pushable vegetables";
    FreeEntity(mayo);
}

TEST_F(Vegetable, ADropOutsideTheBoxSnapsToTheBoundItCrossedAndBouncesBack) {
    struct Case {
        float x, y, xvel, yvel;
        float snappedX, snappedY, nextX, nextY;  // after the first update and after the second
    };
    const std::vector<Case> cases = {
        {500, 600, -0.5f, 0, 600, 600, 600.5f, 600},      // left of the box
        {1100, 600, 0.5f, 0, 1000, 600, 999.5f, 600},     // right
        {800, 100, 0, -1, 800, 260, 800, 261},            // above
        {800, 990, 0, 1, 800, 940, 800, 939},             // below
        // a corner, both axes; drifting inwards on x, it is turned out and at once back in
        {400, 1000, 0.25f, 0.5f, 600, 940, 600, 939.5f},
        {999.5f, 600, 1, 0, 1000, 600, 999, 600},         // drifting out
        {800, 600, 0.5f, -0.5f, 800.5f, 599.5f, 801, 599},  // inside: plain drift
    };
    for (const Case& c : cases) {
        auto v = drifting(c.x, c.y, c.xvel, c.yvel);
        v->Update();
        EXPECT_FLOAT_EQ(v->x, c.snappedX) << c.x << ", " << c.y;
        EXPECT_FLOAT_EQ(v->y, c.snappedY) << c.x << ", " << c.y;
        v->Update();
        EXPECT_FLOAT_EQ(v->x, c.nextX) << c.x << ", " << c.y;
        EXPECT_FLOAT_EQ(v->y, c.nextY) << c.x << ", " << c.y;
    }
}

TEST_F(Vegetable, SpinsAndCarriesItsModelAndBoxWhileAHeldOneStaysPut) {
    auto v = drifting(700, 500, 1, 1);
    v->vegtype = 1;
    v->ang = 10;
    v->createent();
    v->Update();
    EXPECT_FLOAT_EQ(v->ang, 13);
    EXPECT_FLOAT_EQ(EntityX(v->entity, 1), 701);
    EXPECT_FLOAT_EQ(EntityY(v->entity, 1), -501);
    EXPECT_FLOAT_EQ(EntityZ(v->entity, 1), 10);
    EXPECT_FLOAT_EQ(v->collrect.x, 681);
    EXPECT_FLOAT_EQ(v->collrect.w, 40);
    EXPECT_EQ(v->checkcollisions(rect{719, 519, 5, 5}), 1);
    EXPECT_EQ(v->checkcollisions(rect{722, 500, 5, 5}), 0);

    v->behaviour = 1;
    v->Update();
    EXPECT_FLOAT_EQ(v->x, 701) << "held";
    EXPECT_FLOAT_EQ(v->ang, 16) << "still spinning";
    v->Free();
}

TEST_F(Vegetable, DropsDriftAtMostOneUnitAnAxisInEveryDirection) {
    bool left = false, right = false, up = false, down = false;
    for (int i = 0; i < 200; ++i) {
        auto v = vegetable::Create(800, 600);
        EXPECT_GE(v->vegtype, 0);
        EXPECT_LE(v->vegtype, 4);
        EXPECT_LE(std::abs(v->xvel), 1.0f);
        EXPECT_LE(std::abs(v->yvel), 1.0f);
        left |= v->xvel < -0.5f;
        right |= v->xvel > 0.5f;
        up |= v->yvel < -0.5f;
        down |= v->yvel > 0.5f;
    }
    EXPECT_TRUE(left && right && up && down);
}

}  // namespace
