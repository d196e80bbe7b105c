// Lights and their eight slots, and pivots.
#include <gtest/gtest.h>

#include <vector>

#include "world_fixture.h"

namespace {

using engine3dtest::globalPosition;
using engine3dtest::WorldTest;

// What a camera render does with the lights: each binds the next slot in list order.
void bindLightsForOneCamera() {
    for (TLight* light : TLight::light_list) {
        light->Update();
    }
}

// Eight lights fill the eight slots, and each enables its slot. A ninth CreateLight returns
// nullptr and adds nothing to any of the three counts.
TEST_F(WorldTest, EightLightsAtMost) {
    std::vector<TLight*> lights;
    for (int i = 0; i < 8; ++i) {
        lights.push_back(CreateLight(1));
        ASSERT_NE(lights.back(), nullptr);
        EXPECT_EQ(TLight::slots[i].enabled, 1);
    }
    EXPECT_EQ(CreateLight(2), nullptr);
    EXPECT_EQ(TLight::lights_in_use, 8);
    EXPECT_EQ(TLight::light_list.size(), 8u);
    EXPECT_EQ(TEntity::entity_list.size(), 8u);
    EXPECT_EQ(EntityClass(lights[0]), "Light");
}

// Three calls stand for three cameras. Each starts binding again at slot 0, so a and b always land
// in slots 0 and 1.
TEST_F(WorldTest, LightsBindSlotsByListOrderInEveryRender) {
    TLight* a = CreateLight();
    TLight* b = CreateLight();
    for (int camera = 0; camera < 3; ++camera) {
        bindLightsForOneCamera();
        EXPECT_EQ(TLight::slots[0].bound, a);
        EXPECT_EQ(TLight::slots[1].bound, b);
    }
    FreeEntity(a);
    // Freeing a light switches its slot off at once, before the next bind moves b down to slot 0.
    EXPECT_EQ(TLight::lights_in_use, 1);
    EXPECT_EQ(TLight::slots[1].enabled, 0);
    bindLightsForOneCamera();
    EXPECT_EQ(TLight::slots[0].bound, b);
    EXPECT_EQ(TLight::slots[0].enabled, 1);
    EXPECT_EQ(TLight::slots[1].enabled, 0);
}

// The light is hidden only through its parent pivot. Hiding the pivot turns the slot off for that
// bind, and showing it turns the slot back on.
TEST_F(WorldTest, AHiddenLightSwitchesItsSlotOffForTheRender) {
    TPivot* holder = CreatePivot();
    TLight* light = CreateLight(1, holder);
    HideEntity(holder);
    bindLightsForOneCamera();
    EXPECT_EQ(TLight::slots[0].enabled, 0);
    ShowEntity(holder);
    bindLightsForOneCamera();
    EXPECT_EQ(TLight::slots[0].enabled, 1);
    EXPECT_EQ(TLight::slots[0].bound, light);
}

// Three lights of types 1, 2 and 3 take slots 0, 1 and 2 in creation order.
TEST_F(WorldTest, LightSlotsCarryWhatEachTypeUses) {
    TLight* sun = CreateLight(1);
    TLight* bulb = CreateLight(2);
    TLight* spot = CreateLight(3);
    LightRange(sun, 50);
    LightRange(bulb, 50);
    LightColor(bulb, 255, 0, 51);
    LightConeAngles(spot, 20, 60);
    PositionEntity(sun, 1, 2, 3);
    bindLightsForOneCamera();

    const LightSlot& s = TLight::slots[0];
    // Type 1 stores a direction (w = 0) instead of a point. Its entity z of 3 appears negated in
    // the placement matrix.
    EXPECT_FLOAT_EQ(s.position[2], 1);  // a direction along the light's own +z
    EXPECT_FLOAT_EQ(s.position[3], 0);
    EXPECT_FLOAT_EQ(s.linear_attenuation, 0);  // range has no effect on a directional light
    EXPECT_FLOAT_EQ(s.constant_attenuation, 1);
    EXPECT_FLOAT_EQ(s.specular[0], 1);
    EXPECT_FLOAT_EQ(s.placement.grid[3][2], -3);

    const LightSlot& b = TLight::slots[1];
    EXPECT_FLOAT_EQ(b.position[3], 1);
    // The bulb's range of 50 gives a linear attenuation of 1/50 = 0.02. Its blue of 51 scales to
    // 51/255 = 0.2.
    EXPECT_FLOAT_EQ(b.linear_attenuation, 0.02f);
    EXPECT_FLOAT_EQ(b.constant_attenuation, 0);
    EXPECT_FLOAT_EQ(b.diffuse[0], 1);
    EXPECT_FLOAT_EQ(b.diffuse[2], 0.2f);

    const LightSlot& sp = TLight::slots[2];
    // Cone angles of 20 and 60 give a cutoff of 30 and an inner angle of 10, each half the given
    // angle.
    EXPECT_FLOAT_EQ(sp.spot_cutoff, 30);
    EXPECT_FLOAT_EQ(sp.spot_exponent, 10);
    EXPECT_FLOAT_EQ(sp.spot_direction[2], -1);
    EXPECT_FLOAT_EQ(spot->inner_ang, 10);
}

// The copy takes the next free slot (slot 1) and keeps the light type and colour. Green 255
// becomes 1.0.
TEST_F(WorldTest, LightCopiesTakeAFreeSlot) {
    TLight* a = CreateLight(2);
    LightColor(a, 0, 255, 0);
    auto* copy = static_cast<TLight*>(CopyEntity(a));
    EXPECT_EQ(TLight::lights_in_use, 2);
    EXPECT_EQ(copy->light_type, 2);
    EXPECT_FLOAT_EQ(copy->green, 1);
    EXPECT_FLOAT_EQ(copy->red, 0);
    bindLightsForOneCamera();
    EXPECT_EQ(TLight::slots[1].bound, copy);
    FreeEntity(copy);
    EXPECT_EQ(TLight::lights_in_use, 1);
}

// The pivot is at (1, 1, 1) and yawed by 180°, which flips the child's local z of 5. The child
// lands at z 1 − 5 = −4.
TEST_F(WorldTest, PivotsCarryTheirChildren) {
    TPivot* pivot = CreatePivot();
    EXPECT_EQ(EntityClass(pivot), "Pivot");
    TPivot* child = CreatePivot(pivot);
    PositionEntity(child, 0, 0, 5);
    PositionEntity(pivot, 1, 1, 1);
    TurnEntity(pivot, 0, 180, 0);
    EXPECT_VEC3_NEAR(globalPosition(child), 1, 1, -4, 1e-5f);
    HideEntity(pivot);
    EXPECT_EQ(child->Hidden(), 1);
    // Hiding the pivot hides its child too. Update returns 0 for the hidden pivot.
    EXPECT_EQ(pivot->Update(), 0);
}

}  // namespace
