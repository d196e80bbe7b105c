// Keyframe and bone animation: poses between keys, skinning, the play modes, transitions,
// holding a pose, copies, sequences from other files, and bones freed on their own.
#include <gtest/gtest.h>

#include <cmath>

#include "b3d_fixture.h"
#include "point3.h"

namespace {

using engine3dtest::B3dTest;
using engine3dtest::quadMesh;

// The key has unit scale and the identity rotation, written w first as {1, 0, 0, 0}.
b3d::Key positionKey(int frame, float x, float y, float z) { return b3d::Key{frame, {x, y, z}, {1, 1, 1}, {1, 0, 0, 0}}; }

// Only the rotation varies. The position is zero and the scale is unit.
b3d::Key rotationKey(int frame, std::array<float, 4> q) { return b3d::Key{frame, {0, 0, 0}, {1, 1, 1}, q}; }

// A key set is added only when there are keys, so a bone built without keys has no key set at all.
// The flags default to 1 for position keys; the rotation test passes 4.
b3d::Node boneNode(const std::string& name, std::vector<b3d::BoneWeight> weights, std::vector<b3d::Key> keys = {},
                   int flags = 1) {
    b3d::Node bone;
    bone.name = name;
    bone.bone = std::move(weights);
    if (!keys.empty()) {
        bone.keys.push_back(b3d::KeySet{flags, std::move(keys)});
    }
    return bone;
}

// Every vertex of the quad fully weighted to one bone.
std::vector<b3d::BoneWeight> wholeQuad(float weight = 1) { return {{0, weight}, {1, weight}, {2, weight}, {3, weight}}; }

// The quad mesh "body" with frames 0 .. frames and the given bones below it.
b3d::File rigged(int frames, std::vector<b3d::Node> bones) {
    b3d::File file = b3d::singleMesh("body", quadMesh());
    // The root's animation covers frames 0 to frames; the bones are attached under the root as its
    // children.
    file.root.animation = b3d::Animation{0, frames, 30};
    file.root.children = std::move(bones);
    return file;
}

// The arm moves from (0, 0, 0) at frame 0 to (10, 0, 0) at 10 and (20, 20, 0) at 20.
b3d::File walkingArm() {
    return rigged(20, {boneNode("arm", wholeQuad(),
                                {positionKey(0, 0, 0, 0), positionKey(10, 10, 0, 0), positionKey(20, 20, 20, 0)})});
}

using testsupport::Point3;

// Vertex v of the mesh's first animated surface, in user-facing coordinates.
Point3 posed(const TMesh* mesh, int v) {
    // The coordinates are stored as x, y, z per vertex. The sign of z is flipped to give
    // user-facing coordinates.
    const std::vector<float>& c = mesh->anim_surf_list.at(0)->vert_coords;
    const auto i = static_cast<size_t>(v) * 3;
    return {c.at(i), c.at(i + 1), -c.at(i + 2)};
}

// How far vertex 0 (at the origin at rest) has been carried.
Point3 offset(const TMesh* mesh) { return posed(mesh, 0); }

TEST_F(B3dTest, PositionsInterpolateBetweenKeys) {
    TMesh* mesh = load(walkingArm());
    ASSERT_NE(mesh, nullptr);
    EXPECT_EQ(mesh->anim_render, 0);
    struct Case {
        float time;
        Point3 at;
    };
    // At 12.5 the time is a quarter of the way from key 10 (10, 0, 0) to key 20 (20, 20, 0),
    // giving (12.5, 5, 0). Times before the first key (-4) or after the last (31) hold the end
    // poses.
    for (const Case& c : {Case{0, {0, 0, 0}}, Case{5, {5, 0, 0}}, Case{10, {10, 0, 0}}, Case{12.5f, {12.5f, 5, 0}},
                          Case{20, {20, 20, 0}}, Case{-4, {0, 0, 0}}, Case{31, {20, 20, 0}}}) {
        SCOPED_TRACE(c.time);
        TAnimation::AnimateMesh(mesh, c.time, 0, 20);
        EXPECT_NEAR(offset(mesh).x, c.at.x, 1e-5);
        EXPECT_NEAR(offset(mesh).y, c.at.y, 1e-5);
        EXPECT_NEAR(mesh->bones[0]->EntityX(), c.at.x, 1e-5);
        // The other corners move along.
        EXPECT_NEAR(posed(mesh, 2).x, c.at.x + 1, 1e-5);
    }
    // After animating, the mesh renders from its animated surface and has its positions marked for
    // a vertex buffer upload.
    EXPECT_EQ(mesh->anim_render, 1);
    EXPECT_NE(mesh->anim_surf_list[0]->reset_vbo & TSurface::kPositions, 0);
}

TEST_F(B3dTest, OneKeyHoldsThroughTheRange) {
    // A single key at frame 5 poses the bone at (3, 4, 0) both before and after that frame.
    TMesh* mesh = load(rigged(10, {boneNode("arm", wholeQuad(), {positionKey(5, 3, 4, 0)})}));
    ASSERT_NE(mesh, nullptr);
    for (float t : {0.0f, 5.0f, 9.5f}) {
        TAnimation::AnimateMesh(mesh, t, 0, 10);
        EXPECT_FLOAT_EQ(offset(mesh).x, 3) << t;
        EXPECT_FLOAT_EQ(offset(mesh).y, 4) << t;
    }
}

TEST_F(B3dTest, RotationsTurnAlongTheShorterArc) {
    const float h = std::sqrt(0.5f);
    // The rotation goes from the identity to {h, 0, 0, h}, a quarter turn about z, so at time 5
    // the bone has turned 45 degrees. The y checks use fabs because they only test the size of the
    // turn, not its sign.
    TMesh* mesh = load(rigged(10, {boneNode("arm", wholeQuad(), {rotationKey(0, {1, 0, 0, 0}), rotationKey(10, {h, 0, 0, h})},
                                            4)}));
    ASSERT_NE(mesh, nullptr);
    // Vertex 3 rests at (1, 0, 0): a quarter turn about z carries it to the y axis.
    TAnimation::AnimateMesh(mesh, 5, 0, 10);
    EXPECT_NEAR(posed(mesh, 3).x, h, 1e-5);
    EXPECT_NEAR(std::fabs(posed(mesh, 3).y), h, 1e-5);
    TAnimation::AnimateMesh(mesh, 10, 0, 10);
    EXPECT_NEAR(posed(mesh, 3).x, 0, 1e-5);
    EXPECT_NEAR(std::fabs(posed(mesh, 3).y), 1, 1e-5);
    EXPECT_NEAR(std::fabs(EntityRoll(mesh->bones[0])), 90, 1e-3);
}

TEST_F(B3dTest, BonesWithoutKeysKeepTheirRestPose) {
    // A turned and moved bone with a turned child, no keys at all: posing must not move a
    // single vertex.
    const float h = std::sqrt(0.5f);
    // upper weights vertices 0 and 1 fully. lower weights vertex 2 by 0.5 and vertex 3 fully.
    b3d::Node parent = boneNode("upper", {{0, 1}, {1, 1}});
    parent.position = {0, 2, 1};
    parent.rotation = {h, h, 0, 0};
    b3d::Node child = boneNode("lower", {{2, 0.5f}, {3, 1}});
    child.position = {1, 0, 0};
    child.rotation = {h, 0, h, 0};
    parent.children.push_back(child);
    TMesh* mesh = load(rigged(10, {parent}));
    ASSERT_NE(mesh, nullptr);
    ASSERT_EQ(mesh->bones.size(), 2u);
    EXPECT_EQ(GetParent(mesh->bones[1]), mesh->bones[0]);

    // Surface 1 holds the rest coordinates. Each posed vertex must equal its weight times its rest
    // position, so vertex 2 ends up at half of it.
    TSurface* rest = GetSurface(mesh, 1);
    for (float t : {0.0f, 7.0f}) {
        TAnimation::AnimateMesh(mesh, t, 0, 10);
        for (int v = 0; v < 4; ++v) {
            const float weight = v == 2 ? 0.5f : 1.0f;
            EXPECT_NEAR(posed(mesh, v).x, weight * VertexX(rest, v), 1e-5) << v;
            EXPECT_NEAR(posed(mesh, v).y, weight * VertexY(rest, v), 1e-5) << v;
            EXPECT_NEAR(posed(mesh, v).z, weight * VertexZ(rest, v), 1e-5) << v;
        }
    }
}

TEST_F(B3dTest, AVertexHalfOnTwoBonesTakesTheAverage) {
    // Vertex 0 is half on each bone: 0.5 x (2, 0, 0) + 0.5 x (0, 4, 6) = (1, 2, 3).
    TMesh* mesh = load(rigged(1, {boneNode("a", {{0, 0.5f}}, {positionKey(0, 2, 0, 0)}),
                                  boneNode("b", {{0, 0.5f}}, {positionKey(0, 0, 4, 6)})}));
    ASSERT_NE(mesh, nullptr);
    TAnimation::AnimateMesh(mesh, 0, 0, 1);
    EXPECT_FLOAT_EQ(offset(mesh).x, 1);
    EXPECT_FLOAT_EQ(offset(mesh).y, 2);
    EXPECT_FLOAT_EQ(offset(mesh).z, 3);
    // Unweighted vertices keep their animated position.
    EXPECT_FLOAT_EQ(posed(mesh, 2).x, 1);
    EXPECT_FLOAT_EQ(posed(mesh, 2).y, 1);
}

TEST_F(B3dTest, PlayModesAdvanceTheTime) {
    struct Case {
        const char* what;
        int mode;
        float speed;
        int first, last;
        float start;
        int start_dir;
        int updates;
        float time;
        int dir;
        int mode_after;
        int update_after;
    };
    // Columns: mode, speed, first and last frame of the sequence, start time and direction, number
    // of updates, then the expected time, direction, mode and anim_update. In loop mode, going
    // past frame 10 wraps by the length of 9: 10 + 1 = 11, so 2. In ping-pong, a step that would
    // pass the top reverses and is taken downward from where it was: 9 - 3 = 6. At the bottom, a
    // step below frame 0 holds time 1 and only flips the direction. In once mode, 8 + 4 is held at
    // 10 with mode 0, and one more update clears anim_update.
    const Case cases[] = {
        {"loop wraps past the last frame", 1, 1, 1, 10, 10, 1, 1, 2, 1, 1, 1},
        {"loop runs on", 1, 0.5f, 1, 10, 1, 1, 4, 3, 1, 1, 1},
        {"ping-pong turns in the same update", 2, 3, 0, 10, 9, 1, 1, 6, -1, 2, 1},
        {"ping-pong at the top steps down at once", 2, 1, 0, 10, 10, 1, 1, 9, -1, 2, 1},
        {"ping-pong waits a step at the bottom", 2, 2, 0, 10, 1, -1, 1, 1, 1, 2, 1},
        {"ping-pong then rises", 2, 2, 0, 10, 1, -1, 2, 3, 1, 2, 1},
        {"once stops at the last frame", 3, 4, 0, 10, 8, 1, 1, 10, 1, 0, 1},
        {"once then poses the last frame and rests", 3, 4, 0, 10, 8, 1, 2, 10, 1, 0, 0},
        {"stopped poses once", 0, 1, 0, 10, 3, 1, 1, 3, 1, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TMesh* mesh = load(walkingArm());
        ASSERT_NE(mesh, nullptr);
        // The new sequence's index is passed to Animate, and the start time and direction are then
        // set directly on the mesh.
        const int seq = ExtractAnimSeq(mesh, c.first, c.last);
        Animate(mesh, c.mode, c.speed, seq, 0);
        mesh->anim_time = c.start;
        mesh->anim_dir = c.start_dir;
        for (int i = 0; i < c.updates; ++i) {
            TAnimation::UpdateAnimations(1);
        }
        EXPECT_FLOAT_EQ(mesh->anim_time, c.time);
        EXPECT_EQ(mesh->anim_dir, c.dir);
        EXPECT_EQ(mesh->anim_mode, c.mode_after);
        EXPECT_EQ(mesh->anim_update, c.update_after);
        // Animating reports 1 exactly when the mode after the updates is above 0.
        EXPECT_EQ(Animating(mesh), c.mode_after > 0 ? 1 : 0);
        FreeEntity(mesh);
    }
}

TEST_F(B3dTest, TheWorldSpeedScalesTheStep) {
    TMesh* mesh = load(walkingArm());
    ASSERT_NE(mesh, nullptr);
    Animate(mesh, 1, 2, 0, 0);
    // The step is the entity's speed times the world speed: 2 x 0.25 = 0.5.
    TAnimation::UpdateAnimations(0.25f);
    EXPECT_FLOAT_EQ(mesh->anim_time, 0.5f);
    EXPECT_FLOAT_EQ(AnimTime(mesh), 0.5f);
    // Entities that are not animated, or no longer advance, are left alone.
    TPivot* pivot = CreatePivot();
    // A pivot that was never given an animation is not advanced even with anim_update set, and a
    // mesh with anim_update 0 is not advanced either.
    pivot->anim_update = 1;
    mesh->anim_update = 0;
    TAnimation::UpdateAnimations(1);
    EXPECT_FLOAT_EQ(mesh->anim_time, 0.5f);
    EXPECT_FLOAT_EQ(pivot->anim_time, 0);
}

TEST_F(B3dTest, ATransitionBlendsIntoTheSequence) {
    TMesh* mesh = load(walkingArm());
    ASSERT_NE(mesh, nullptr);
    // SetAnimTime poses the mesh at once, so the blend starts from x = 10.
    SetAnimTime(mesh, 10);
    ASSERT_FLOAT_EQ(offset(mesh).x, 10);

    // Five transition updates blend over four, from the held pose to the first keys (0, 0, 0),
    // then the sequence plays from its first frame.
    Animate(mesh, 1, 1, 0, 5);
    EXPECT_EQ(Animating(mesh), 1);
    // x goes from 10 to 0 in steps of 2.5. anim_time holds the blend fraction, a quarter per
    // update, while AnimTime reports 0.
    const float blend_x[] = {7.5f, 5, 2.5f, 0};
    const float blend_time[] = {0.25f, 0.5f, 0.75f, 0};
    for (int i = 0; i < 4; ++i) {
        TAnimation::UpdateAnimations(1);
        EXPECT_NEAR(offset(mesh).x, blend_x[i], 1e-5) << i;
        EXPECT_FLOAT_EQ(mesh->anim_time, blend_time[i]) << i;
        EXPECT_FLOAT_EQ(AnimTime(mesh), 0) << i;
    }
    // The held pose is where the blend started from.
    EXPECT_FLOAT_EQ(mesh->bones[0]->kx, 10);
    // The fifth update ends the transition at the first frame, with anim_time at 1. The update
    // after that poses frame 1 (x = 1).
    TAnimation::UpdateAnimations(1);
    EXPECT_EQ(mesh->anim_trans, 0);
    EXPECT_FLOAT_EQ(offset(mesh).x, 0);
    EXPECT_FLOAT_EQ(mesh->anim_time, 1);
    TAnimation::UpdateAnimations(1);
    EXPECT_FLOAT_EQ(offset(mesh).x, 1);
}

TEST_F(B3dTest, ATransitionIntoAnotherSequenceStartsAtItsFirstFrame) {
    TMesh* mesh = load(walkingArm());
    ASSERT_NE(mesh, nullptr);
    const int second_half = ExtractAnimSeq(mesh, 10, 20);
    SetAnimTime(mesh, 0);
    // Three transition updates blend over two steps, from x = 0 to the sequence's first frame 10:
    // 5, then 10. anim_time then counts in the file's own frame numbers.
    Animate(mesh, 3, 2, second_half, 3);
    TAnimation::UpdateAnimations(1);
    EXPECT_FLOAT_EQ(offset(mesh).x, 5);
    TAnimation::UpdateAnimations(1);
    EXPECT_FLOAT_EQ(offset(mesh).x, 10);
    EXPECT_FLOAT_EQ(mesh->anim_time, 10);
    // At speed 2, x climbs by 2 and y by 4 each update until frame 20. Once mode then holds the
    // last pose and stops.
    const float xs[] = {10, 12, 14, 16, 18, 20, 20};
    const float ys[] = {0, 4, 8, 12, 16, 20, 20};
    for (int i = 0; i < 7; ++i) {
        TAnimation::UpdateAnimations(1);
        EXPECT_FLOAT_EQ(offset(mesh).x, xs[i]) << i;
        EXPECT_FLOAT_EQ(offset(mesh).y, ys[i]) << i;
    }
    EXPECT_EQ(Animating(mesh), 0);
    EXPECT_EQ(AnimSeq(mesh), second_half);
    EXPECT_EQ(AnimLength(mesh), 10);
}

TEST_F(B3dTest, ATransitionOfOneBlendsNothing) {
    TMesh* mesh = load(walkingArm());
    ASSERT_NE(mesh, nullptr);
    const int late = ExtractAnimSeq(mesh, 10, 20);
    SetAnimTime(mesh, 5);
    Animate(mesh, 1, 4, late, 1);
    // The time counts from 0, so the first frame shows until the time passes it.
    for (int i = 0; i < 3; ++i) {
        TAnimation::UpdateAnimations(1);
        EXPECT_FLOAT_EQ(offset(mesh).x, 10) << i;
    }
    TAnimation::UpdateAnimations(1);
    EXPECT_FLOAT_EQ(offset(mesh).x, 12);
}

TEST_F(B3dTest, SetAnimTimeWrapsIntoTheSequenceAndHolds) {
    TMesh* mesh = load(walkingArm());
    ASSERT_NE(mesh, nullptr);
    const int seq = ExtractAnimSeq(mesh, 0, 10);
    struct Case {
        float time;
        float wrapped;
    };
    // For the sequence 0 to 10, times wrap by its length of 10: 25 becomes 5 and -3 becomes 7. The
    // end, 10, stays 10.
    for (const Case& c : {Case{25, 5}, Case{-3, 7}, Case{10, 10}, Case{4.5f, 4.5f}}) {
        SetAnimTime(mesh, c.time, seq);
        EXPECT_FLOAT_EQ(AnimTime(mesh), c.wrapped) << c.time;
        EXPECT_FLOAT_EQ(offset(mesh).x, c.wrapped) << c.time;
    }
    // SetAnimTime leaves the mesh in mode -1, not animating and not updating.
    EXPECT_EQ(mesh->anim_mode, -1);
    EXPECT_EQ(Animating(mesh), 0);
    EXPECT_EQ(mesh->anim_update, 0);
    // Huge and undefined times still end up inside the sequence at once.
    for (float t : {1e30f, -1e30f, INFINITY, NAN}) {
        SetAnimTime(mesh, t, seq);
        EXPECT_TRUE(mesh->anim_time >= 0 && mesh->anim_time <= 10) << t;
        EXPECT_TRUE(std::isfinite(offset(mesh).x)) << t;
    }
    // A sequence that does not exist changes nothing.
    SetAnimTime(mesh, 3, 9);
    EXPECT_EQ(AnimSeq(mesh), seq);
}

TEST_F(B3dTest, CopiesAnimateOnTheirOwn) {
    TMesh* source = load(walkingArm());
    ASSERT_NE(source, nullptr);
    // The copy gets its own bone with the same name, parented to the copy. That bone has 21 keys,
    // one for each frame from 0 to 20.
    auto* copy = static_cast<TMesh*>(CopyEntity(source));
    ASSERT_EQ(copy->bones.size(), 1u);
    ASSERT_NE(copy->bones[0], nullptr);
    EXPECT_NE(copy->bones[0], source->bones[0]);
    EXPECT_EQ(copy->bones[0]->name, "arm");
    EXPECT_EQ(GetParent(copy->bones[0]), copy);
    EXPECT_EQ(copy->bones[0]->keys->Count(), 21);

    SetAnimTime(copy, 10);
    SetAnimTime(source, 20);
    EXPECT_FLOAT_EQ(offset(copy).x, 10);
    EXPECT_FLOAT_EQ(offset(source).x, 20);

    // Freeing the source leaves the copy whole.
    FreeEntity(source);
    SetAnimTime(copy, 5);
    EXPECT_FLOAT_EQ(offset(copy).x, 5);
}

TEST_F(B3dTest, ABoneFreedOnItsOwnLeavesAGap) {
    TMesh* mesh = load(rigged(10, {boneNode("a", wholeQuad(0.5f), {positionKey(0, 2, 0, 0)}),
                                   boneNode("b", wholeQuad(0.5f), {positionKey(0, 0, 2, 0)})}));
    ASSERT_NE(mesh, nullptr);
    // CopyMesh gives a mesh with no bones, unlike CopyEntity above.
    TMesh* copy = CopyMesh(mesh);  // geometry only: no bones
    EXPECT_TRUE(copy->bones.empty());
    // The freed bone's slot stays in the list as a null entry. Only bone b still poses vertex 0:
    // 0.5 x (0, 2, 0) = (0, 1).
    FreeEntity(mesh->bones[0]);
    ASSERT_EQ(mesh->bones.size(), 2u);
    EXPECT_EQ(mesh->bones[0], nullptr);
    Animate(mesh, 1, 1, 0, 0);
    TAnimation::UpdateAnimations(1);
    EXPECT_FLOAT_EQ(offset(mesh).x, 0);
    EXPECT_FLOAT_EQ(offset(mesh).y, 1);
    FreeEntity(mesh);
    EXPECT_EQ(TEntity::entity_list.size(), 1u);
}

TEST_F(B3dTest, LoadAnimSeqAppendsAnotherFilesAnimation) {
    TMesh* mesh = load(walkingArm());
    ASSERT_NE(mesh, nullptr);
    // The bone "other" has no match in the loaded mesh.
    save(rigged(5, {boneNode("arm", wholeQuad(), {positionKey(0, 100, 0, 0), positionKey(5, 105, 0, 0)}),
                    boneNode("other", {}, {positionKey(0, 1, 1, 1)})}),
         "wave.b3d");
    const size_t entities = TEntity::entity_list.size();

    EXPECT_EQ(LoadAnimSeq(mesh, "wave.b3d"), 1);
    // Loading a sequence adds no entities.
    EXPECT_EQ(TEntity::entity_list.size(), entities);
    // The new keys are appended after frame 20 as frames 20 to 25, and sequence 0's end is
    // extended to 25. That gives 26 keys.
    EXPECT_EQ(mesh->anim_seqs_first[1], 20);
    EXPECT_EQ(mesh->anim_seqs_last[1], 25);
    EXPECT_EQ(mesh->anim_seqs_last[0], 25);
    EXPECT_EQ(mesh->bones[0]->keys->Count(), 26);
    EXPECT_EQ(mesh->bones[0]->keys->frames, 25);

    // In sequence 1, time 0 maps to frame 20, where the appended arm key is 100, and time 2.5
    // lands halfway to 105.
    SetAnimTime(mesh, 0, 1);
    EXPECT_FLOAT_EQ(offset(mesh).x, 100);
    SetAnimTime(mesh, 2.5f, 1);
    EXPECT_FLOAT_EQ(offset(mesh).x, 102.5f);
    SetAnimTime(mesh, 10, 0);
    EXPECT_FLOAT_EQ(offset(mesh).x, 10);

    // Nothing to append: a missing file, a file without animation, an entity without it.
    EXPECT_EQ(LoadAnimSeq(mesh, "none.b3d"), 0);
    save(b3d::singleMesh("still", quadMesh()), "still.b3d");
    EXPECT_EQ(LoadAnimSeq(mesh, "still.b3d"), 0);
    EXPECT_EQ(LoadAnimSeq(CreatePivot(), "wave.b3d"), 0);
    EXPECT_EQ(mesh->no_seqs, 1);
    EXPECT_EQ(TEntity::entity_list.size(), entities + 1);
}

}  // namespace
