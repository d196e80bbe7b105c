// TAnimation: posing bones from their keys, blending into a sequence, skinning, and the
// per-update advance of every running animation.
#include "engine3d/animation.h"

#include <algorithm>
#include <cmath>

#include "engine3d/bone.h"
#include "engine3d/mesh.h"
#include "engine3d/quaternion.h"
#include "engine3d/surface.h"

namespace {

// The default pose is a zero position with the identity rotation.
struct Pose {
    float x = 0, y = 0, z = 0;
    float qw = 1, qx = 0, qy = 0, qz = 0;
};

// The rest pose in the form keys are kept in: position as stored, rotation converted from the
// file's convention the way key rotations and the bind matrix are.
void restPosition(const TBone& bone, Pose& pose) {
    pose.x = bone.n_px;
    pose.y = bone.n_py;
    pose.z = bone.n_pz;
}

void restRotation(const TBone& bone, Pose& pose) {
    pose.qw = -bone.n_qw;
    pose.qx = bone.n_qx;
    pose.qy = bone.n_qy;
    pose.qz = -bone.n_qz;
}

// The nearest key frame with the bit at or below from, down to first; failing that, from last
// down to first. -1 when there is none.
int previousKey(const TAnimationKeys& keys, int bit, int from, int first, int last) {
    // previousKey scans down from `from`, then wraps to scan down from `last`. For example, with
    // keys at 2 and 8 between 0 and 10, from = 5 gives 2. From = 1 finds nothing in 0..1 and then
    // gives 8.
    const int lowest = std::max(first, 0);
    for (int f = std::min(from, keys.Count() - 1); f >= lowest; --f) {
        if ((keys.FlagsAt(f) & bit) != 0) {
            return f;
        }
    }
    for (int f = std::min(last, keys.Count() - 1); f >= lowest; --f) {
        if ((keys.FlagsAt(f) & bit) != 0) {
            return f;
        }
    }
    return -1;
}

// The first key frame with the bit in from .. last; failing that, in first .. last.
int firstKeyFrom(const TAnimationKeys& keys, int bit, int from, int last) {
    // The scan is capped at the key count. It returns -1 when no frame from `from` to `last` has
    // the bit.
    const int highest = std::min(last, keys.Count() - 1);
    for (int f = std::max(from, 0); f <= highest; ++f) {
        if ((keys.FlagsAt(f) & bit) != 0) {
            return f;
        }
    }
    return -1;
}

int nextKey(const TAnimationKeys& keys, int bit, int after, int first, int last) {
    // Past `last` the search wraps to `first`, and if nothing follows `after` it takes the first
    // key of the range. For example, with keys at 2 and 8, after = 8 and last = 10, the scan of
    // 9..10 finds nothing and the result is 2.
    const int start = after + 1 > last ? first : after + 1;
    const int found = firstKeyFrom(keys, bit, start, last);
    return found >= 0 ? found : firstKeyFrom(keys, bit, first, last);
}

// The pose of a bone at time, with f the key frame at or below it.
Pose interpolate(const TBone& bone, float time, int f, int first, int last) {
    Pose pose;
    const TAnimationKeys* keys = bone.keys.get();
    const int p = keys != nullptr ? previousKey(*keys, TAnimationKeys::kPosition, f, first, last) : -1;
    const int q = keys != nullptr ? nextKey(*keys, TAnimationKeys::kPosition, f, first, last) : -1;
    // A bone with no keys of this kind, or none in the range, falls back to its rest position.
    if (p < 0 || q < 0) {
        restPosition(bone, pose);
    } else {
        const auto pi = static_cast<size_t>(p);
        const auto qi = static_cast<size_t>(q);
        // The blend fraction is a / (a + b). For example, with p = 2, q = 8 and time 5, a = 3 and
        // b = 3, so the result lies halfway between the two keys.
        const float a = time - static_cast<float>(p);
        const float b = static_cast<float>(q) - time;
        pose.x = keys->px[pi];
        pose.y = keys->py[pi];
        pose.z = keys->pz[pi];
        // a + b is 0 only when p, q and time all coincide. The key's own position is then used and
        // no division happens.
        if (a + b != 0.0f) {
            pose.x += a * (keys->px[qi] - keys->px[pi]) / (a + b);
            pose.y += a * (keys->py[qi] - keys->py[pi]) / (a + b);
            pose.z += a * (keys->pz[qi] - keys->pz[pi]) / (a + b);
        }
    }

    const int pr = keys != nullptr ? previousKey(*keys, TAnimationKeys::kRotation, f, first, last) : -1;
    const int qr = keys != nullptr ? nextKey(*keys, TAnimationKeys::kRotation, f, first, last) : -1;
    if (pr < 0 || qr < 0) {
        restRotation(bone, pose);
    } else {
        const auto pi = static_cast<size_t>(pr);
        const auto qi = static_cast<size_t>(qr);
        const float a = time - static_cast<float>(pr);
        const float b = static_cast<float>(qr) - time;
        // The rotation follows the same rule as the position, using a spherical blend by a / (a +
        // b) and copying the key when a + b is 0.
        if (a + b != 0.0f) {
            TQuaternion::Slerp(keys->qx[pi], keys->qy[pi], keys->qz[pi], keys->qw[pi], keys->qx[qi], keys->qy[qi],
                               keys->qz[qi], keys->qw[qi], pose.qx, pose.qy, pose.qz, pose.qw, a * (1.0f / (a + b)));
        } else {
            pose.qw = keys->qw[pi];
            pose.qx = keys->qx[pi];
            pose.qy = keys->qy[pi];
            pose.qz = keys->qz[pi];
        }
    }
    return pose;
}

// Puts the bone in the pose: its local values and matrix, its matrices through the skeleton,
// and its children's world matrices.
void applyPose(TBone& bone, const Pose& pose) {
    TMatrix local;
    // The translation goes in row 3. This matches VertexDeform, which adds g[3][r] as the offset
    // of a row-vector transform.
    TQuaternion::QuatToMat(pose.qw, pose.qx, pose.qy, pose.qz, local);
    local.grid[3][0] = pose.x;
    local.grid[3][1] = pose.y;
    local.grid[3][2] = pose.z;
    float pitch = 0;
    float yaw = 0;
    float roll = 0;
    // The pose is also written back as Euler angles and position fields, with the pitch negated.
    TQuaternion::QuatToEuler(pose.qw, pose.qx, pose.qy, pose.qz, pitch, yaw, roll);
    bone.rx = -pitch;
    bone.ry = yaw;
    bone.rz = roll;
    bone.px = pose.x;
    bone.py = pose.y;
    bone.pz = pose.z;

    bone.mat2 = local;
    // mat chains through any parent entity, while mat2 chains only through parent bones. For a
    // root bone, mat2 therefore stays the local matrix.
    if (bone.parent != nullptr) {
        bone.mat = bone.parent->mat.Copy();
        bone.mat.Multiply(local);
    } else {
        bone.mat = local;
    }
    if (const auto* parent_bone = dynamic_cast<const TBone*>(bone.parent)) {
        // The parent's mat2 is used as it stands. A parent that comes later in mesh->bones would
        // hand its child the previous update's matrix.
        bone.mat2 = parent_bone->mat2.Copy();
        bone.mat2.Multiply(local);
    }
    // tform_mat is the bone's current matrix times its inverse bind matrix, which is the matrix
    // VertexDeform applies to rest vertices.
    bone.tform_mat = bone.mat2.Copy();
    bone.tform_mat.Multiply(bone.inv_mat);
    if (!bone.child_list.empty()) {
        TEntity::UpdateChildren(&bone);
    }
}

TMesh* animatedMesh(TEntity* ent) {
    auto* mesh = dynamic_cast<TMesh*>(ent);
    // Only meshes with anim set are animated, and any other entity leaves both AnimateMesh
    // functions without doing anything.
    return mesh != nullptr && mesh->anim != 0 ? mesh : nullptr;
}

}  // namespace

void TAnimation::AnimateMesh(TEntity* ent, float time, int first, int last) {
    TMesh* mesh = animatedMesh(ent);
    if (mesh == nullptr) {
        return;
    }
    mesh->anim_render = 1;
    // A NaN or infinite time becomes `first`, and every time is then clamped into [first, last].
    // For example, with first 10 and last 40, a time of 45 becomes 40 and f becomes 40.
    if (!std::isfinite(time)) {
        time = static_cast<float>(first);
    }
    time = std::max(time, static_cast<float>(first));
    time = std::min(time, static_cast<float>(last));
    const int f = static_cast<int>(time);
    for (TBone* bone : mesh->bones) {
        if (bone != nullptr) {
            const Pose pose = interpolate(*bone, time, f, first, last);
            // The interpolated pose is kept in the k fields so that AnimateMesh2 can later blend
            // from it into another sequence.
            bone->kx = pose.x;
            bone->ky = pose.y;
            bone->kz = pose.z;
            bone->kqw = pose.qw;
            bone->kqx = pose.qx;
            bone->kqy = pose.qy;
            bone->kqz = pose.qz;
            applyPose(*bone, pose);
        }
    }
    // Skinning runs once, after every bone is posed, because each vertex may read several bones'
    // tform_mat.
    VertexDeform(mesh);
}

void TAnimation::AnimateMesh2(TEntity* ent, float fraction, int first, int last) {
    TMesh* mesh = animatedMesh(ent);
    if (mesh == nullptr) {
        return;
    }
    mesh->anim_render = 1;
    for (TBone* bone : mesh->bones) {
        if (bone == nullptr) {
            continue;
        }
        const TAnimationKeys* keys = bone->keys.get();
        Pose pose;
        const int p = keys != nullptr ? firstKeyFrom(*keys, TAnimationKeys::kPosition, first, last) : -1;
        if (p < 0) {
            restPosition(*bone, pose);
        } else {
            const auto i = static_cast<size_t>(p);
            // The blend runs from the stored k pose toward the sequence's first key. A fraction of
            // 0 keeps the stored pose and 1 reaches the key.
            pose.x = bone->kx + fraction * (keys->px[i] - bone->kx);
            pose.y = bone->ky + fraction * (keys->py[i] - bone->ky);
            pose.z = bone->kz + fraction * (keys->pz[i] - bone->kz);
        }
        const int r = keys != nullptr ? firstKeyFrom(*keys, TAnimationKeys::kRotation, first, last) : -1;
        if (r < 0) {
            // With no rotation key in range, the rest rotation is taken outright and not blended.
            restRotation(*bone, pose);
        } else {
            const auto i = static_cast<size_t>(r);
            TQuaternion::Slerp(bone->kqx, bone->kqy, bone->kqz, bone->kqw, keys->qx[i], keys->qy[i], keys->qz[i],
                               keys->qw[i], pose.qx, pose.qy, pose.qz, pose.qw, fraction);
        }
        applyPose(*bone, pose);
    }
    VertexDeform(mesh);
}

void TAnimation::VertexDeform(TMesh* mesh) {
    const SurfaceList& base = *mesh->surf_list;
    // Both the surface count and the vertex count are capped at the shortest of the arrays, so
    // mismatched sizes are never read past.
    const size_t surfaces = std::min(base.size(), mesh->anim_surf_list.size());
    const auto bone_count = static_cast<int>(mesh->bones.size());
    auto boneAt = [&](int no) -> const TBone* {
        // Bone numbers start at 1 and 0 means no bone. A number out of range gives null, and that
        // slot adds nothing.
        return no >= 1 && no <= bone_count ? mesh->bones[static_cast<size_t>(no - 1)] : nullptr;
    };
    for (size_t k = 0; k < surfaces; ++k) {
        const TSurface& rest = *base[k];
        TSurface& anim = *mesh->anim_surf_list[k];
        anim.reset_vbo |= TSurface::kPositions;
        const int count = std::min({anim.no_verts, rest.no_verts, static_cast<int>(anim.vert_bone1_no.size()),
                                    static_cast<int>(anim.vert_coords.size() / 3)});
        const std::vector<int>* numbers[4] = {&anim.vert_bone1_no, &anim.vert_bone2_no, &anim.vert_bone3_no,
                                              &anim.vert_bone4_no};
        const std::vector<float>* weights[4] = {&anim.vert_weight1, &anim.vert_weight2, &anim.vert_weight3,
                                                &anim.vert_weight4};
        for (int v = 0; v < count; ++v) {
            const auto i = static_cast<size_t>(v);
            if ((*numbers[0])[i] == 0) {
                continue;  // not weighted: keeps its position
            }
            const float* p = &rest.vert_coords[i * 3];
            float out[3] = {0, 0, 0};
            // The slots stop at the first zero bone number. Each bone adds its weight times the
            // rest point transformed by tform_mat.
            for (int slot = 0; slot < 4 && (*numbers[slot])[i] != 0; ++slot) {
                const TBone* bone = boneAt((*numbers[slot])[i]);
                if (bone == nullptr) {
                    continue;
                }
                const float w = (*weights[slot])[i];
                const auto& g = bone->tform_mat.grid;
                for (int r = 0; r < 3; ++r) {
                    out[r] += w * (g[0][r] * p[0] + g[1][r] * p[1] + g[2][r] * p[2] + g[3][r]);
                }
            }
            float* q = &anim.vert_coords[i * 3];
            q[0] = out[0];
            q[1] = out[1];
            q[2] = out[2];
        }
    }
}

void TAnimation::AdvanceAnimation(TEntity* ent, float speed) {
    const auto seq = static_cast<size_t>(ent->anim_seq);
    // A negative or out-of-range sequence index leaves the entity untouched.
    if (ent->anim_seq < 0 || seq >= ent->anim_seqs_first.size() || seq >= ent->anim_seqs_last.size()) {
        return;
    }
    const int first = ent->anim_seqs_first[seq];
    const int last = ent->anim_seqs_last[seq];

    // During a transition, anim_time serves as the blend fraction and moves 1/anim_trans of the
    // way to 1 each call. For example, entering with anim_trans 4 and anim_time 0 gives 0.333,
    // then 0.667, then 1.0. At that last step anim_time is reset to `first`, and the next call
    // falls through to normal playback.
    if (ent->anim_trans >= 1) {
        --ent->anim_trans;
        const bool ends = ent->anim_trans == 1;
        if (ent->anim_trans >= 1) {
            ent->anim_time += (1.0f - ent->anim_time) / static_cast<float>(ent->anim_trans);
            AnimateMesh2(ent, ent->anim_time, first, last);
            if (ends) {
                ent->anim_time = static_cast<float>(first);
            }
            return;
        }
    }

    // The pose is shown at the current time before the time advances, so a fresh sequence shows
    // its starting frame first.
    AnimateMesh(ent, ent->anim_time, first, last);
    const float step = ent->anim_speed * speed;
    const auto first_f = static_cast<float>(first);
    const auto last_f = static_cast<float>(last);
    switch (ent->anim_mode) {
    case 0:
        // Mode 0 turns off further updates, so UpdateAnimations skips the entity from then on.
        ent->anim_update = 0;
        break;
    case 1:
        ent->anim_time += step;
        if (ent->anim_time > last_f) {
            // Looping carries the overshoot. For example, with first 0, last 20, time 19.5 and a
            // step of 1, the time becomes 20.5 and then 0.5.
            ent->anim_time = first_f + (ent->anim_time - last_f);
        }
        break;
    case 2:
        if (ent->anim_dir == 1) {
            ent->anim_time += step;
            if (ent->anim_time > last_f) {
                // Ping-pong steps back on overshoot and reverses, and the reverse branch runs in
                // the same call. For example, with last 20, time 19.5 and a step of 1, the time
                // goes to 20.5, back to 19.5, and then down to 18.5.
                ent->anim_time -= step;
                ent->anim_dir = -1;
            }
        }
        if (ent->anim_dir == -1) {
            ent->anim_time -= step;
            if (ent->anim_time < first_f) {
                ent->anim_time += step;
                ent->anim_dir = 1;
            }
        }
        break;
    case 3:
        ent->anim_time += step;
        if (ent->anim_time > last_f) {
            // Play-once holds the last frame and switches to mode 0, so the next advance shows
            // that frame and stops updating.
            ent->anim_time = last_f;
            ent->anim_mode = 0;
        }
        break;
    default:
        break;
    }
}

void TAnimation::UpdateAnimations(float speed) {
    for (TEntity* ent : TEntity::entity_list) {
        // Only animated entities still marked for update advance, and speed scales each entity's
        // own anim_speed.
        if (ent->anim != 0 && ent->anim_update == 1) {
            AdvanceAnimation(ent, speed);
        }
    }
}
