#pragma once
// The animation step of UpdateWorld. Posing a mesh at a frame of its keyframe animation is
// supplied by the animation code through hooks that do nothing until set.
class TEntity;

namespace engine3d {

struct WorldStepHooks {
    // Poses the entity at frame time within the sequence first..last.
    void (*animate_mesh)(TEntity* ent, float time, int first, int last) = nullptr;
    // Poses the entity part of the way (time 0..1) from its current pose into the sequence.
    void (*animate_mesh_blend)(TEntity* ent, float time, int first, int last) = nullptr;
};

WorldStepHooks& worldStepHooks();

// The animation step of UpdateWorld for one entity: poses it and advances its time by its
// mode at anim_speed × speed.
void advanceAnimation(TEntity* ent, float speed);

}  // namespace engine3d
