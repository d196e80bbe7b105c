#pragma once
// TAnimation: posing animated meshes. Each bone's position and rotation are interpolated from
// its keys at the entity's animation time, the bones' matrices are chained, and the mesh's
// animated surfaces are rebuilt from the rest vertices by the weighted bone transforms.
//
// UpdateAnimations is the animation step of UpdateWorld: every entity of entity_list whose
// animation runs is posed and its time advanced by its mode (1 loop, 2 ping-pong, 3 once,
// 0 stop after this pose), or, during a transition, blended from its last pose towards the
// first frame of its sequence.
//
// Frame ranges and key arrays are not trusted: frames outside a bone's keys count as having no
// key, times that are not finite pose the first frame, and missing bones are skipped.
class TEntity;
class TMesh;

struct TAnimation {
    // Poses every bone at time (clamped into first .. last), then deforms. Nothing happens
    // unless ent is a mesh with animation.
    static void AnimateMesh(TEntity* ent, float time, int first, int last);
    // Blends every bone from its last pose towards the first keys of first .. last by fraction
    // (0 .. 1), then deforms; the last pose itself is not changed.
    static void AnimateMesh2(TEntity* ent, float fraction, int first, int last);
    // Rebuilds the animated surfaces' vertex positions from the rest vertices and the bones.
    static void VertexDeform(TMesh* mesh);

    // The animation step of UpdateWorld for one entity, at anim_speed × speed frames.
    static void AdvanceAnimation(TEntity* ent, float speed);
    // The animation step of UpdateWorld: AdvanceAnimation for every entity of entity_list, in
    // list order, whose anim is nonzero and anim_update is 1.
    static void UpdateAnimations(float speed);
};
