#pragma once
// The steps of UpdateWorld that other parts of the engine supply: the collision update and
// the pose of a keyframe animation. Each is a hook that does nothing until set.
class TEntity;

namespace engine3d {

struct WorldStepHooks {
    // Sweeps every registered collision pair (runs first in UpdateWorld).
    void (*collision_update)() = nullptr;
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
