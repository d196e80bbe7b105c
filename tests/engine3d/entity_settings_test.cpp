// Appearance, collision, pick and animation settings of an entity.
#include <gtest/gtest.h>

#include <algorithm>

#include "world_fixture.h"
#include "entity_list_contains.h"

namespace {

using engine3dtest::WorldTest;

using testsupport::contains;

// EntityColor takes components from 0 to 255 and stores them divided by 255, so 127.5 becomes 0.5.
TEST_F(WorldTest, AppearanceCommandsWriteTheEntityBrush) {
    TPivot* p = CreatePivot();
    EntityColor(p, 255, 127.5f, 0);
    EntityAlpha(p, 0.3f);
    EntityShininess(p, 0.8f);
    EntityBlend(p, 3);
    EntityFX(p, 33);
    EntityAutoFade(p, 10, 20);
    EXPECT_FLOAT_EQ(p->brush.red, 1);
    EXPECT_FLOAT_EQ(p->brush.green, 0.5f);
    EXPECT_FLOAT_EQ(p->brush.blue, 0);
    EXPECT_FLOAT_EQ(p->brush.alpha, 0.3f);
    EXPECT_FLOAT_EQ(p->brush.shine, 0.8f);
    EXPECT_EQ(p->brush.blend, 3);
    EXPECT_EQ(p->brush.fx, 33);
    // EntityAutoFade switches auto_fade on and keeps its second argument as fade_far.
    EXPECT_EQ(p->auto_fade, 1);
    EXPECT_FLOAT_EQ(p->fade_far, 20);

    // PaintEntity copies the given brush over the entity's brush. red, alpha, no_texs and name
    // follow the new brush, but the entity's tex_frame stays.
    auto brush = std::make_shared<TBrush>();
    brush->red = 0.25f;
    brush->no_texs = 2;
    brush->tex_frame = 4;
    brush->name = "painted";
    p->brush.tex_frame = 1;
    PaintEntity(p, brush);
    EXPECT_FLOAT_EQ(p->brush.red, 0.25f);
    EXPECT_FLOAT_EQ(p->brush.alpha, 1);
    EXPECT_EQ(p->brush.no_texs, 2);
    EXPECT_EQ(p->brush.name, "painted");
    EXPECT_EQ(p->brush.tex_frame, 1);  // the frame is not painted
}

TEST_F(WorldTest, CollisionShapeSettings) {
    TPivot* p = CreatePivot();
    // With one argument EntityRadius sets both radii. The second call's extra argument changes
    // radius_y to 2.
    EntityRadius(p, 4);
    EXPECT_FLOAT_EQ(p->radius_x, 4);
    EXPECT_FLOAT_EQ(p->radius_y, 4);
    EntityRadius(p, 4, 2);
    EXPECT_FLOAT_EQ(p->radius_y, 2);
    EntityBox(p, 1, 2, 3, 4, 5, 6);
    EXPECT_FLOAT_EQ(p->box_x, 1);
    EXPECT_FLOAT_EQ(p->box_h, 5);
    EXPECT_FLOAT_EQ(p->box_d, 6);
}

TEST_F(WorldTest, EntityTypeMovesEntitiesBetweenTypeLists) {
    TPivot* parent = CreatePivot();
    TPivot* child = CreatePivot(parent);
    TPivot* grandchild = CreatePivot(child);
    PositionEntity(parent, 1, 2, 3);
    // The recursive flag puts the parent and its whole subtree in type 1's list in tree order.
    // Each one's current world z is recorded as old_z.
    EntityType(parent, 1, 1);
    EXPECT_EQ(*collision_type_lists[1], (EntityList{parent, child, grandchild}));
    EXPECT_EQ(GetEntityType(grandchild), 1);
    EXPECT_FLOAT_EQ(grandchild->old_z, 3);  // the next sweep starts where it stands

    EntityType(parent, 1);  // the same type again changes no membership
    EXPECT_EQ(collision_type_lists[1]->size(), 3u);
    // A non-recursive change affects only the named entity: type 0 takes parent out of list 1 and
    // leaves its descendants there.
    EntityType(parent, 0);
    EXPECT_EQ(*collision_type_lists[1], (EntityList{child, grandchild}));
    // Changing child to type 2 moves it from list 1 to list 2.
    EntityType(child, 2);
    EXPECT_EQ(*collision_type_lists[1], (EntityList{grandchild}));
    EXPECT_EQ(*collision_type_lists[2], (EntityList{child}));

    EntityType(child, 100);  // only types 0..99 exist
    EXPECT_EQ(GetEntityType(child), 2);
    // A negative type is rejected the same way, so the type stays 2.
    EntityType(child, -1);
    EXPECT_EQ(GetEntityType(child), 2);
}

// EntityCollided first looks at the entity's own impacts. After that it looks at impacts recorded
// on members of the asked type that name it.
TEST_F(WorldTest, EntityCollidedLooksAtOwnImpactsFirst) {
    TPivot* bullet = CreatePivot();
    TPivot* wallA = CreatePivot();
    TPivot* wallB = CreatePivot();
    EntityType(bullet, 1);
    EntityType(wallA, 2);
    EntityType(wallB, 2);
    EXPECT_EQ(EntityCollided(bullet, 2), nullptr);

    // wallA (first in type 2's list) names the bullet, but the bullet's own impact wins.
    wallA->collision.push_back(TCollisionImpact{0, 0, 0, 0, 0, 0, 0, bullet, nullptr, 0});
    wallA->no_collisions = 1;
    bullet->collision.push_back(TCollisionImpact{1, 2, 3, 0, 1, 0, 0.5f, wallB, nullptr, 7});
    bullet->no_collisions = 1;
    EXPECT_EQ(EntityCollided(bullet, 2), wallB);
    // No impact involves type 5, so the result is null.
    EXPECT_EQ(EntityCollided(bullet, 5), nullptr);
    // ResetEntity clears the bullet's own impacts, so wallA's record that names the bullet is
    // found next.
    ResetEntity(bullet);
    EXPECT_EQ(EntityCollided(bullet, 2), wallA);
    EXPECT_EQ(CountCollisions(bullet), 0);
}

// Indices run from 1 to no_collisions. 0, indices past the end and negative ones give zero or
// null.
TEST_F(WorldTest, CollisionAccessorsCountFromOne) {
    TPivot* p = CreatePivot();
    TPivot* hit = CreatePivot();
    p->collision.push_back(TCollisionImpact{1, 2, 3, 0, 1, 0, 0.25f, hit, nullptr, 5});
    p->collision.push_back(TCollisionImpact{4, 5, 6, 1, 0, 0, 0.75f, nullptr, nullptr, 9});
    p->no_collisions = 2;
    EXPECT_EQ(CountCollisions(p), 2);
    EXPECT_FLOAT_EQ(CollisionX(p, 1), 1);
    EXPECT_FLOAT_EQ(CollisionZ(p, 2), 6);
    EXPECT_FLOAT_EQ(CollisionNY(p, 1), 1);
    EXPECT_FLOAT_EQ(CollisionNX(p, 2), 1);
    EXPECT_FLOAT_EQ(CollisionTime(p, 2), 0.75f);
    EXPECT_EQ(CollisionEntity(p, 1), hit);
    EXPECT_EQ(CollisionTriangle(p, 2), 9);
    for (int outside : {0, 3, -1}) {
        EXPECT_FLOAT_EQ(CollisionX(p, outside), 0);
        EXPECT_EQ(CollisionEntity(p, outside), nullptr);
        EXPECT_EQ(CollisionSurface(p, outside), nullptr);
        EXPECT_EQ(CollisionTriangle(p, outside), 0);
    }
}

// A Collisions call for a source and target pair already present replaces its method and response
// rather than adding a pair. The two rules are still there after ClearCollisions.
TEST_F(WorldTest, CollisionRulesAreReplacedAndNeverCleared) {
    Collisions(1, 2, 2, 2);
    Collisions(2, 1, 2, 2);
    Collisions(1, 2, 3, 1);
    ClearCollisions();
    ASSERT_EQ(TCollisionPair::collision_pairs.size(), 2u);
    const TCollisionPair& first = TCollisionPair::collision_pairs.front();
    EXPECT_EQ(first.src_type, 1);
    EXPECT_EQ(first.col_method, 3);
    EXPECT_EQ(first.response, 1);
}

// An entity joins the pick list only once. A second non-zero mode only updates pick_mode, keeping
// the order b, a, and mode 0 takes the entity out.
TEST_F(WorldTest, PickModeJoinsAndLeavesThePickList) {
    TPivot* a = CreatePivot();
    TPivot* b = CreatePivot();
    EntityPickMode(b, 1);
    EntityPickMode(a, 2, 0);
    EntityPickMode(a, 3);  // already listed
    EXPECT_EQ(TPick::pick_list, (EntityList{b, a}));
    EXPECT_EQ(a->pick_mode, 3);
    EntityPickMode(b, 0);
    EXPECT_EQ(TPick::pick_list, (EntityList{a}));
    EXPECT_FALSE(contains(TPick::pick_list, b));
}

TEST_F(WorldTest, AnimationSequencesAndState) {
    TPivot* p = CreatePivot();
    p->anim_seqs_last[0] = 100;
    // New sequences are numbered from 1.
    EXPECT_EQ(ExtractAnimSeq(p, 10, 20), 1);
    // Frames 2 to 5 of sequence 1 (frames 10 to 20) become frames 12 to 15.
    EXPECT_EQ(ExtractAnimSeq(p, 2, 5, 1), 2);  // offset by the first frame of sequence 1
    EXPECT_EQ(p->anim_seqs_first[2], 12);
    EXPECT_EQ(p->anim_seqs_last[2], 15);

    // Starting sequence 2 puts anim_time at its first frame, 12. AnimTime reports 0 relative to
    // that frame, and AnimLength is 15 - 12 = 3.
    Animate(p, 1, 0.5f, 2, 0);
    EXPECT_EQ(AnimSeq(p), 2);
    EXPECT_EQ(AnimLength(p), 3);
    EXPECT_FLOAT_EQ(p->anim_time, 12);
    EXPECT_FLOAT_EQ(AnimTime(p), 0);
    EXPECT_EQ(Animating(p), 1);
    EXPECT_EQ(p->anim_update, 1);

    Animate(p, 3, 1, 1, 8);  // a transition counts from 0
    EXPECT_FLOAT_EQ(p->anim_time, 0);
    EXPECT_FLOAT_EQ(AnimTime(p), 0);
    // Mode 0 stops the animation.
    Animate(p, 0, 1, 0, 0);
    EXPECT_EQ(Animating(p), 0);
    Animate(p, 1, 1, 9, 0);  // no such sequence: ignored
    EXPECT_EQ(AnimSeq(p), 0);
}

}  // namespace
