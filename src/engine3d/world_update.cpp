// The world step: the collision update, then every running animation.
#include "engine3d/world_update.h"

#include "engine3d/entity.h"
#include "engine3d/global.h"

namespace engine3d {

WorldStepHooks& worldStepHooks() {
    static WorldStepHooks hooks;
    return hooks;
}

namespace {

void pose(TEntity* ent, float time, int first, int last) {
    if (auto* f = worldStepHooks().animate_mesh) f(ent, time, first, last);
}

void poseBlend(TEntity* ent, float time, int first, int last) {
    if (auto* f = worldStepHooks().animate_mesh_blend) f(ent, time, first, last);
}

}  // namespace

void advanceAnimation(TEntity* ent, float speed) {
    const auto seq = static_cast<std::size_t>(ent->anim_seq);
    if (seq >= ent->anim_seqs_first.size() || seq >= ent->anim_seqs_last.size()) return;
    const auto first = static_cast<float>(ent->anim_seqs_first[seq]);
    const auto last = static_cast<float>(ent->anim_seqs_last[seq]);
    const int first_frame = ent->anim_seqs_first[seq];
    const int last_frame = ent->anim_seqs_last[seq];

    if (ent->anim_trans > 0) {
        --ent->anim_trans;
        const bool ends = ent->anim_trans == 1;
        if (ent->anim_trans > 0) {
            ent->anim_time += (1.0f - ent->anim_time) / static_cast<float>(ent->anim_trans);
            poseBlend(ent, ent->anim_time, first_frame, last_frame);
            if (ends) ent->anim_time = first;
            return;
        }
        // The transition was on its last step: the sequence plays from here on.
    }

    pose(ent, ent->anim_time, first_frame, last_frame);
    const float s = ent->anim_speed * speed;
    switch (ent->anim_mode) {
    case 0:
        ent->anim_update = 0;
        break;
    case 1:
        ent->anim_time += s;
        if (ent->anim_time > last) ent->anim_time = first + (ent->anim_time - last);
        break;
    case 2:
        if (ent->anim_dir == 1) {
            ent->anim_time += s;
            if (ent->anim_time > last) {
                ent->anim_time -= s;
                ent->anim_dir = -1;
            }
        }
        if (ent->anim_dir == -1) {
            ent->anim_time -= s;
            if (ent->anim_time < first) {
                ent->anim_time += s;
                ent->anim_dir = 1;
            }
        }
        break;
    case 3:
        ent->anim_time += s;
        if (ent->anim_time > last) {
            ent->anim_time = last;
            ent->anim_mode = 0;
        }
        break;
    default:
        break;
    }
}

}  // namespace engine3d

int TGlobal::UpdateWorld(float anim_speed) {
    UpdateCollisions();
    for (TEntity* ent : TEntity::entity_list) {
        if (ent->anim != 0 && ent->anim_update == 1) {
            engine3d::advanceAnimation(ent, anim_speed);
        }
    }
    return 0;
}
