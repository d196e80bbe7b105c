// Parenting, lookups, the entity list order, freeing and copying.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "world_fixture.h"
#include "entity_list_contains.h"

namespace {

using engine3dtest::globalPosition;
using engine3dtest::WorldTest;

using testsupport::contains;

// Global parenting (third argument 1) keeps the world matrix, so the local values are rewritten to
// match. For example, yaw -20 under the parent's 30 becomes -50, and scale 1 under scale 2 becomes
// 0.5.
TEST_F(WorldTest, EntityParentGlobalKeepsTheWorldPlacement) {
    TPivot* parent = CreatePivot();
    PositionEntity(parent, 10, 5, -2);
    RotateEntity(parent, 0, 30, 0);
    ScaleEntity(parent, 2, 2, 2);
    TPivot* e = CreatePivot();
    PositionEntity(e, 1, 2, 3);
    RotateEntity(e, 0, -20, 0);
    const TMatrix before = e->mat;

    EntityParent(e, parent, 1);
    EXPECT_EQ(GetParent(e), parent);
    EXPECT_MATRIX_NEAR(e->mat, before, 1e-4f);
    EXPECT_NEAR(EntityYaw(e, 0), -50, 1e-3f);
    EXPECT_NEAR(EntityScaleX(e, 0), 0.5f, 1e-6f);

    // A null parent turns the entity into a root. Its world values become its local ones, so x is
    // 1 again, and the former parent has no children left.
    EntityParent(e, nullptr);
    EXPECT_EQ(GetParent(e), nullptr);
    EXPECT_EQ(CountChildren(parent), 0);
    EXPECT_MATRIX_NEAR(e->mat, before, 1e-4f);
    EXPECT_NEAR(EntityX(e, 0), 1, 1e-4f);
}

// With the third argument 0 the local values stay as they were. The world position therefore
// becomes the parent's 10 plus the local 5, which is 15.
TEST_F(WorldTest, EntityParentLocalTurnsGlobalValuesIntoLocalOnes) {
    TPivot* parent = CreatePivot();
    PositionEntity(parent, 10, 0, 0);
    TPivot* e = CreatePivot();
    PositionEntity(e, 5, 0, 0);
    TPivot* child = CreatePivot(e);
    PositionEntity(child, 0, 1, 0);

    EntityParent(e, parent, 0);
    EXPECT_FLOAT_EQ(EntityX(e, 0), 5);
    EXPECT_VEC3_NEAR(globalPosition(e), 15, 0, 0, 1e-5f);
    // The entity's own children move with it.
    EXPECT_VEC3_NEAR(globalPosition(child), 15, 1, 0, 1e-5f);
}

// c is a's grandchild, so giving a the parent c would make a loop. EntityParent leaves every link
// unchanged in that case, and also when a is made its own parent.
TEST_F(WorldTest, EntityParentRefusesToMakeACycle) {
    TPivot* a = CreatePivot();
    TPivot* b = CreatePivot(a);
    TPivot* c = CreatePivot(b);
    EntityParent(a, c);
    EntityParent(a, a);
    EXPECT_EQ(GetParent(a), nullptr);
    EXPECT_EQ(GetParent(c), b);
    PositionEntity(a, 1, 0, 0);  // would recurse forever with a cycle
    // c follows a's move through b, which shows the chain still ends at the root a.
    EXPECT_FLOAT_EQ(EntityX(c, 1), 1);
}

// GetChild counts direct children from 1, and 0 or an index past the end gives null. FindChild and
// GetChildFromAll search all descendants depth-first, visiting each parent before its children.
TEST_F(WorldTest, ChildLookupsCountFromOneInPreOrder) {
    TPivot* root = CreatePivot();
    TPivot* a = CreatePivot(root);
    TPivot* a1 = CreatePivot(a);
    TPivot* b = CreatePivot(root);
    TPivot* b1 = CreatePivot(b);
    TPivot* b2 = CreatePivot(b);
    NameEntity(a1, "target");
    NameEntity(b, "target");
    NameEntity(b2, "deep");

    EXPECT_EQ(CountChildren(root), 2);
    EXPECT_EQ(GetChild(root, 1), a);
    EXPECT_EQ(GetChild(root, 2), b);
    EXPECT_EQ(GetChild(root, 3), nullptr);
    EXPECT_EQ(GetChild(root, 0), nullptr);
    EXPECT_EQ(FindChild(root, "target"), a1);  // a's subtree is searched before b
    EXPECT_EQ(FindChild(root, "deep"), b2);
    EXPECT_EQ(FindChild(root, "none"), nullptr);
    EXPECT_EQ(TEntity::CountAllChildren(root), 5);
    const std::vector<TEntity*> preOrder = {a, a1, b, b1, b2};
    for (int n = 1; n <= 5; ++n) {
        int count = 0;
        // count is passed as a variable and reset to 0 before each lookup, so one lookup's tally
        // does not shift the next.
        EXPECT_EQ(root->GetChildFromAll(n, count), preOrder[static_cast<size_t>(n - 1)]) << n;
    }
    int count = 0;
    EXPECT_EQ(root->GetChildFromAll(6, count), nullptr);
}

// Hidden() takes the ancestors into account, but the grandchild's own hide flag stays 0. Showing
// the parent therefore makes it visible again with no change to the grandchild.
TEST_F(WorldTest, HidingAParentHidesItsDescendantsWithoutTouchingThem) {
    TPivot* parent = CreatePivot();
    TPivot* child = CreatePivot(parent);
    TPivot* grandchild = CreatePivot(child);
    HideEntity(parent);
    EXPECT_EQ(grandchild->Hidden(), 1);
    EXPECT_EQ(grandchild->hide, 0);
    ShowEntity(parent);
    EXPECT_EQ(grandchild->Hidden(), 0);
}

TEST_F(WorldTest, EntityListAddOrdersByOrder) {
    // Positive orders lead (highest first, a newcomer before equal ones), order 0 keeps
    // creation order, negative orders end the list (−1 before −2, equal ones in creation order).
    struct Item {
        const char* label;
        int order;
    };
    const std::vector<Item> items = {{"0a", 0}, {"2a", 2}, {"0b", 0}, {"-1a", -1}, {"5", 5},
                                     {"-2", -2}, {"2b", 2}, {"-1b", -1}, {"0c", 0}};
    // A local list is used so that the pivots' own entries in the global entity_list don't affect
    // the order checked.
    EntityList list;
    std::vector<std::pair<TEntity*, const char*>> labels;
    for (const Item& item : items) {
        TPivot* p = CreatePivot();
        p->order = item.order;
        // EntityListAdd puts each pivot in place by its order field rather than appending it.
        p->EntityListAdd(list);
        labels.emplace_back(p, item.label);
    }
    std::vector<std::string> actual;
    // Each entity is mapped back to its label by pointer, so the expected order can be written as
    // names.
    for (TEntity* e : list) {
        for (auto& [p, label] : labels) {
            if (p == e) {
                actual.emplace_back(label);
            }
        }
    }
    // "5" leads. "2b" comes before "2a" because a newcomer goes ahead of equal positive orders.
    // The zeros keep their arrival order, and -1a and -1b come before -2.
    EXPECT_EQ(actual, (std::vector<std::string>{"5", "2b", "2a", "0a", "0b", "0c", "-1a", "-1b", "-2"}));
}

// Creators append whatever the parent is, so b, a child of a, is still last.
TEST_F(WorldTest, CreatorsAppendToTheEntityListInCreationOrder) {
    TPivot* a = CreatePivot();
    TCamera* cam = CreateCamera();
    TLight* light = CreateLight();
    TPivot* b = CreatePivot(a);
    EXPECT_EQ(TEntity::entity_list, (EntityList{a, cam, light, b}));
}

// Freeing parent also frees its camera, the light under that camera and the pivot child. keep
// remains alone in the entity list and the pick list.
TEST_F(WorldTest, FreeEntityRemovesTheWholeSubtreeFromEveryList) {
    TPivot* keep = CreatePivot();
    TPivot* parent = CreatePivot();
    TCamera* cam = CreateCamera(parent);
    TLight* light = CreateLight(2, cam);
    TPivot* child = CreatePivot(parent);
    EntityType(parent, 3, 1);
    EntityPickMode(child, 1);
    EntityPickMode(keep, 2);
    // With the recursive flag, EntityType puts all four members of the subtree into type list 3.
    ASSERT_EQ(collision_type_lists[3]->size(), 4u);

    FreeEntity(parent);
    EXPECT_EQ(TEntity::entity_list, (EntityList{keep}));
    EXPECT_TRUE(collision_type_lists[3]->empty());
    EXPECT_EQ(TPick::pick_list, (EntityList{keep}));
    EXPECT_TRUE(TCamera::camera_list.empty());
    EXPECT_TRUE(TLight::light_list.empty());
    // The freed light was the only one, so lights_in_use falls back to 0.
    EXPECT_EQ(TLight::lights_in_use, 0);
    (void)light;
}

// Besides freeing the entities, ClearWorld(1, 0, 0) resets picked_ent, which would otherwise still
// point at the freed pivot.
TEST_F(WorldTest, ClearWorldFreesEverythingAndForgetsThePick) {
    TPivot* a = CreatePivot();
    CreatePivot(a);
    CreateCamera();
    CreateLight();
    EntityPickMode(a, 1);
    TPick::picked_ent = a;
    ClearWorld(1, 0, 0);
    EXPECT_TRUE(TEntity::entity_list.empty());
    EXPECT_TRUE(TCamera::camera_list.empty());
    EXPECT_TRUE(TLight::light_list.empty());
    EXPECT_TRUE(TPick::pick_list.empty());
    EXPECT_EQ(TPick::picked_ent, nullptr);
    ClearWorld(0, 1, 1);  // nothing to do, nothing breaks
    ClearWorld();
}

// The copy's matrix is rebuilt from the copied local values and its new parent, not taken from the
// source's matrix.
TEST_F(WorldTest, CopyComputesItsMatrixFromTheCopiedLocalValues) {
    TPivot* parent = CreatePivot();
    PositionEntity(parent, 10, 0, 0);
    RotateEntity(parent, 0, 90, 0);
    TPivot* source = CreatePivot(parent);
    PositionEntity(source, 1, 2, 3);
    RotateEntity(source, 10, 20, 30);
    ScaleEntity(source, 2, 2, 2);
    TPivot* sourceChild = CreatePivot(source);
    PositionEntity(sourceChild, 0, 0, 4);

    // Under the same parent the copy lies exactly on the source (the parent applied once).
    TEntity* copy = CopyEntity(source, parent);
    EXPECT_MATRIX_NEAR(copy->mat, source->mat, 1e-5f);
    ASSERT_EQ(CountChildren(copy), 1);
    // The copied child is rebuilt under the copy and must match the source child's world matrix
    // too.
    EXPECT_MATRIX_NEAR(GetChild(copy, 1)->mat, sourceChild->mat, 1e-5f);

    // As a root, the local values become world values.
    TEntity* rootCopy = CopyEntity(source);
    EXPECT_VEC3_NEAR(globalPosition(rootCopy), 1, 2, 3, 1e-5f);
    EXPECT_NEAR(EntityYaw(rootCopy, 1), 20, 1e-3f);
    TEntity* rootCopyChild = GetChild(rootCopy, 1);
    // The copied child must sit at its local offset (0, 0, 4) carried through rootCopy's matrix.
    EXPECT_VEC3_NEAR(globalPosition(rootCopyChild), engine3dtest::tformedPoint(0, 0, 4, rootCopy, nullptr).x,
                     engine3dtest::tformedPoint(0, 0, 4, rootCopy, nullptr).y,
                     engine3dtest::tformedPoint(0, 0, 4, rootCopy, nullptr).z, 1e-5f);
}

// The copy takes over the name, class, shape, type, pick mode and lists, but it starts shown
// although the source is hidden.
TEST_F(WorldTest, CopyTakesSettingsAndListsButIsShown) {
    TPivot* source = CreatePivot();
    NameEntity(source, "src");
    EntityRadius(source, 3, 4);
    EntityBox(source, 1, 2, 3, 4, 5, 6);
    EntityType(source, 7);
    EntityPickMode(source, 3, 0);
    MeshCullRadius(source, 9);
    EntityAlpha(source, 0.25f);
    HideEntity(source);
    source->qw = 0.5f;

    TEntity* copy = CopyEntity(source);
    EXPECT_EQ(EntityName(copy), "src");
    EXPECT_EQ(EntityClass(copy), "Pivot");
    EXPECT_EQ(copy->Hidden(), 0);
    EXPECT_FLOAT_EQ(copy->radius_y, 4);
    EXPECT_FLOAT_EQ(copy->box_d, 6);
    // MeshCullRadius(9) left -9 in cull_radius, and the copy keeps that stored value.
    EXPECT_FLOAT_EQ(copy->cull_radius, -9);
    EXPECT_FLOAT_EQ(copy->qw, 0.5f);
    EXPECT_EQ(GetEntityType(copy), 7);
    EXPECT_EQ(copy->pick_mode, 3);
    // The third argument 0 to EntityPickMode on the source leaves obscurer at 0 on the copy.
    EXPECT_EQ(copy->obscurer, 0);
    EXPECT_TRUE(contains(*collision_type_lists[7], copy));
    EXPECT_TRUE(contains(TPick::pick_list, copy));
    EXPECT_FLOAT_EQ(copy->brush.alpha, 1);  // pivots do not copy their brush
    // Freeing the copy takes it out of the type and pick lists it joined, while the source keeps
    // its own entries.
    FreeEntity(copy);
    EXPECT_FALSE(contains(*collision_type_lists[7], copy));
    EXPECT_EQ(TPick::pick_list, (EntityList{source}));
}

}  // namespace
