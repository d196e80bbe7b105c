// The scene inspector's selection and markers (without a display: its text goes nowhere).
#include <gtest/gtest.h>

#include "engine3d/debug.h"
#include "null_platform.h"
#include "platform/keyboard.h"
#include "world_fixture.h"

namespace {

using engine3dtest::WorldTest;

// Each test starts from the same inspector state: entity 0 selected, surface 0, page 1 and markers
// on. TDebug keeps these in statics, so without this reset a selection or toggle would carry over
// from an earlier test.
class DebugTest : public WorldTest {
protected:
    testsupport::NullPlatform null_platform;
    void SetUp() override {
        WorldTest::SetUp();
        TDebug::debug_entity_no = 0;
        TDebug::debug_surface_no = 0;
        TDebug::debug_page = 1;
        TDebug::debug_markers = 1;
    }
    // The key is pressed and released before DebugEntity runs, so the call reacts to exactly one
    // key. The return value is the entity selected after that key.
    static TEntity* press(int key, TEntity* root, TCamera* cam = nullptr) {
        platform::pressKey(key);
        platform::releaseKey(key);
        return TDebug::DebugEntity(root, cam);
    }
};

// The walk visits the tree in pre-order: root is 0, a is 1, b is 2. debug_entity_no is clamped at
// both ends, so extra presses at an end keep the same entity. A null root gives null.
TEST_F(DebugTest, NumpadPlusAndMinusWalkTheTreeWithinItsEnds) {
    EXPECT_EQ(TDebug::DebugEntity(nullptr, nullptr), nullptr);
    TPivot* root = CreatePivot();
    TPivot* a = CreatePivot(root);
    TMesh* b = CreateCube(a);
    EXPECT_EQ(TDebug::DebugEntity(root, nullptr), root);
    // Key 107 steps forward through the walk and key 109 steps back.
    EXPECT_EQ(press(107, root), a);
    EXPECT_EQ(press(107, root), b);
    EXPECT_EQ(press(107, root), b) << "the last descendant stays selected";
    EXPECT_EQ(TDebug::debug_entity_no, 2);
    EXPECT_EQ(TDebug::debug_surface_no, 1) << "a mesh selects its first surface";
    EXPECT_EQ(press(109, root), a);
    // Leaving the mesh for a pivot resets the surface index to 0.
    EXPECT_EQ(TDebug::debug_surface_no, 0);
    EXPECT_EQ(press(109, root), root);
    EXPECT_EQ(press(109, root), root);
}

TEST_F(DebugTest, MarkersFollowTheSelectedMeshAndHideWhenToggledOff) {
    TMesh* cube = CreateCube();
    PositionEntity(cube, 5, 0, 0);
    // Counting the list before the call shows DebugEntity adding exactly two entities for a mesh
    // selection.
    const std::size_t before = TEntity::entity_list.size();
    TDebug::DebugEntity(cube, nullptr);
    EXPECT_EQ(TEntity::entity_list.size(), before + 2) << "the marker sphere and the surface highlight";
    TMesh* highlight = nullptr;
    TMesh* sphere = nullptr;
    // The highlight is told apart by its order of -99. Any other entity that is not the cube must
    // be the sphere.
    for (TEntity* e : TEntity::entity_list) {
        if (e->order == -99) highlight = dynamic_cast<TMesh*>(e);
        else if (e != cube) sphere = dynamic_cast<TMesh*>(e);
    }
    ASSERT_NE(highlight, nullptr);
    ASSERT_NE(sphere, nullptr);
    EXPECT_EQ(highlight->CountTriangles(), cube->CountTriangles());
    // The sphere sits at the cube's world x of 5.
    EXPECT_NEAR(EntityX(sphere, 1), 5.0f, 1e-5f);
    EXPECT_EQ(highlight->Hidden(), 0);
    // Key 96 toggles debug_markers from 1 to 0, and both markers are then reported hidden.
    press(96, cube);
    EXPECT_EQ(TDebug::debug_markers, 0);
    EXPECT_EQ(highlight->Hidden(), 1);
    EXPECT_EQ(sphere->Hidden(), 1);
    // Clearing the world frees the markers; the next call makes new ones.
    ClearWorld(1, 0, 0);
    TPivot* root = CreatePivot();
    EXPECT_EQ(TDebug::DebugEntity(root, nullptr), root);
    // Three entries means the new root plus two new markers. DebugEntity made fresh ones after the
    // clear rather than keeping the freed ones.
    EXPECT_EQ(TEntity::entity_list.size(), 3u);
}

TEST_F(DebugTest, PagesAreChosenWithNumpadOneToFive) {
    TPivot* root = CreatePivot();
    // Counting down from 5 changes the page on every press, so each check sees a real change. The
    // key for a page is 96 plus the page.
    for (int page = 5; page >= 1; --page) {
        press(96 + page, root);
        EXPECT_EQ(TDebug::debug_page, page);
    }
}

}  // namespace
