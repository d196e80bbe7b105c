// B3D reader: animation length, bones with their vertex weights, and keys.
#include "engine3d/b3d_reader.h"
#include "engine3d/bone.h"
#include "engine3d/mesh.h"
#include "engine3d/quaternion.h"
#include "engine3d/surface.h"

namespace engine3d {

namespace {

// Enters one bone weight for vertex i of an animated buffer, keeping its four slots in falling
// weight order; a weight smaller than all four is dropped.
void enterWeight(TSurface& buffer, size_t i, int bone_no, float weight) {
    // The slots are reached through pointers so that one loop can shift bone numbers and weights
    // together. ReadAnim starts every weight at 0, so a weight of 0 or less never enters a slot.
    // For example, weights {0.5, 0.2, 0, 0} with a new 0.3 become {0.5, 0.3, 0.2, 0}.
    std::array<int*, 4> bone = {&buffer.vert_bone1_no[i], &buffer.vert_bone2_no[i], &buffer.vert_bone3_no[i],
                                &buffer.vert_bone4_no[i]};
    std::array<float*, 4> w = {&buffer.vert_weight1[i], &buffer.vert_weight2[i], &buffer.vert_weight3[i],
                               &buffer.vert_weight4[i]};
    for (size_t slot = 0; slot < 4; ++slot) {
        // The comparison is strict, so a weight equal to one already stored goes after it.
        if (weight > *w[slot]) {
            // Shifting runs from the last slot down to the free one, so the fourth entry is
            // overwritten and lost when all four slots are full.
            for (size_t k = 3; k > slot; --k) {
                *bone[k] = *bone[k - 1];
                *w[k] = *w[k - 1];
            }
            *bone[slot] = bone_no;
            *w[slot] = weight;
            return;
        }
    }
}

}  // namespace

void B3dReader::ReadAnim() {
    ReadInt();  // flags, unused
    // The frame count bounds every key array built later, so it is checked to lie in 0..kMaxFrames
    // before it is stored.
    const int frames = ReadInt();
    ReadFloat();  // frames per second, unused
    if (frames < 0 || frames > kMaxFrames) {
        Fail(b3d_reason::kFrameCount);
    }
    // The count is kept even when there is no mesh, because ReadBone sizes each bone's keys from
    // it.
    anim_frames_ = frames;
    if (mesh_ == nullptr) {
        return;
    }
    mesh_->anim = 1;
    // Sequence 0 spans frames 0 through frames inclusive, which is anim_frames_ + 1 frames.
    mesh_->anim_seqs_first[0] = 0;
    mesh_->anim_seqs_last[0] = frames;
    // One animated buffer per surface, carrying the rest positions and four bone slots per
    // vertex. A repeated "ANIM" rebuilds them rather than adding a second set.
    mesh_->anim_surf_list.clear();
    for (const auto& surf : *mesh_->surf_list) {
        SpendVertices(surf->no_verts);
        auto buffer = std::make_unique<TSurface>();
        // Each array gets one entry more than the vertex count; ReadBone checks its index against
        // this size.
        const auto n = static_cast<size_t>(surf->no_verts) + 1;
        buffer->no_verts = surf->no_verts;
        buffer->vert_array_size = surf->vert_array_size;
        buffer->vert_coords = surf->vert_coords;
        for (auto* slots : {&buffer->vert_bone1_no, &buffer->vert_bone2_no, &buffer->vert_bone3_no,
                            &buffer->vert_bone4_no}) {
            slots->assign(n, 0);
        }
        for (auto* weights : {&buffer->vert_weight1, &buffer->vert_weight2, &buffer->vert_weight3,
                              &buffer->vert_weight4}) {
            weights->assign(n, 0.0f);
        }
        // The surface's vertex id range lets ReadBone map a file vertex id to a buffer index by
        // subtracting vmin.
        buffer->vmin = surf->vmin;
        buffer->vmax = surf->vmax;
        mesh_->anim_surf_list.push_back(std::move(buffer));
    }
}

void B3dReader::ReadBone() {
    // Each bone reserves anim_frames_ + 1 key slots against the budget; for example, 100 frames
    // charge 101. The 64-bit cast stops the running total from overflowing int.
    key_slots_ += static_cast<std::int64_t>(anim_frames_) + 1;
    if (key_slots_ > kMaxKeySlots) {
        Fail(b3d_reason::kKeyBudget);
    }
    // Bone numbers start at 1, the number the weight slots store. RegisterBone lists the bone at
    // bone_count_ - 1, so bone 1 sits at index 0.
    const int bone_no = ++bone_count_;
    while (MoreEntries()) {
        const int vid = in_.readInt();
        const float weight = in_.readFloat();
        CheckRead();
        // Without a mesh the entries are still read, which keeps the stream positioned past this
        // chunk.
        if (mesh_ == nullptr) {
            continue;
        }
        for (const auto& buffer : mesh_->anim_surf_list) {
            // Every buffer whose range holds the id receives the weight; for example, vmin 10 and
            // vid 12 give index 2.
            if (vid >= buffer->vmin && vid <= buffer->vmax) {
                const auto i = static_cast<size_t>(vid - buffer->vmin);
                if (i < buffer->vert_bone1_no.size()) {
                    enterWeight(*buffer, i, bone_no, weight);
                }
            }
        }
    }

    TBone* bone = TBone::CreateBone(ParentForNewEntity(false));
    NoteMade(bone);
    bone_ = bone;
    SetNodeFields(*bone);
    bone->class_name = "Bone";
    bone->n_px = node_.px;
    bone->n_py = node_.py;
    bone->n_pz = node_.pz;
    bone->n_sx = node_.sx;
    bone->n_sy = node_.sy;
    bone->n_sz = node_.sz;
    bone->n_rx = node_.rx;
    bone->n_ry = node_.ry;
    bone->n_rz = node_.rz;
    bone->n_qw = node_.qw;
    bone->n_qx = node_.qx;
    bone->n_qy = node_.qy;
    bone->n_qz = node_.qz;
    // The keys are sized from anim_frames_; ReadKeys drops any frame at or past their Count().
    bone->keys = TAnimationKeys::Make(anim_frames_);

    TMatrix local;
    // The w and z parts are negated, matching the negated z that the rest position and the keys
    // use.
    TQuaternion::QuatToMat(-node_.qw, node_.qx, node_.qy, -node_.qz, local);
    local.grid[3][0] = node_.px;
    local.grid[3][1] = node_.py;
    local.grid[3][2] = node_.pz;
    // Only a bone parent is composed in, so the matrix stays in skeleton space, and a bone under
    // any other entity starts from its own local matrix.
    if (dynamic_cast<TBone*>(bone->parent) != nullptr) {
        bone->mat = bone->parent->mat.Copy();
        bone->mat.Multiply(local);
    } else {
        bone->mat = local;
    }
    bone->inv_mat = bone->mat.Inverse();

    // When keys follow, registration waits so that bone_ stays set for ReadKeys. Otherwise the
    // bone is listed now.
    if (PeekTag() != "KEYS") {
        RegisterBone();
    }
}

void B3dReader::ReadKeys() {
    // The flags choose which of position, scale and rotation each entry carries, and so how many
    // floats are read per entry.
    const int flags = ReadInt();
    while (MoreEntries()) {
        const int frame = in_.readInt();
        float p[3] = {};
        float s[3] = {};
        float q[4] = {};
        if ((flags & TAnimationKeys::kPosition) != 0) {
            p[0] = in_.readFloat();
            p[1] = in_.readFloat();
            // Position z is negated, as for the rest pose.
            p[2] = -in_.readFloat();
        }
        if ((flags & TAnimationKeys::kScale) != 0) {
            s[0] = in_.readFloat();
            s[1] = in_.readFloat();
            s[2] = in_.readFloat();
        }
        if ((flags & TAnimationKeys::kRotation) != 0) {
            // Rotation w and z are negated, matching the rest quaternion in ReadBone.
            q[0] = -in_.readFloat();
            q[1] = in_.readFloat();
            q[2] = in_.readFloat();
            q[3] = -in_.readFloat();
        }
        // Every field is read before an entry is discarded, so a skipped key still leaves the
        // stream aligned.
        CheckRead();
        // Keys outside the animation's frames have no place to go.
        if (bone_ == nullptr || bone_->keys == nullptr || frame < 0 || frame > anim_frames_ ||
            frame >= bone_->keys->Count()) {
            continue;
        }
        TAnimationKeys& keys = *bone_->keys;
        const auto f = static_cast<size_t>(frame);
        // Flags are OR-ed, so several KEYS chunks can each add components to the same frame
        // without clearing earlier ones.
        keys.flags[f] |= flags;
        if ((flags & TAnimationKeys::kPosition) != 0) {
            keys.px[f] = p[0];
            keys.py[f] = p[1];
            keys.pz[f] = p[2];
        }
        if ((flags & TAnimationKeys::kScale) != 0) {
            keys.sx[f] = s[0];
            keys.sy[f] = s[1];
            keys.sz[f] = s[2];
        }
        if ((flags & TAnimationKeys::kRotation) != 0) {
            keys.qw[f] = q[0];
            keys.qx[f] = q[1];
            keys.qy[f] = q[2];
            keys.qz[f] = q[3];
        }
    }
    // Consecutive KEYS chunks all feed the same bone, which is registered after the last of them.
    if (PeekTag() != "KEYS") {
        RegisterBone();
    }
}

void B3dReader::RegisterBone() {
    if (bone_ == nullptr) {
        return;
    }
    if (mesh_ != nullptr) {
        // The index matches the bone number minus 1 that vertex weights use.
        TBone::ListBone(*mesh_, static_cast<size_t>(bone_count_) - 1, bone_);
    }
    last_made_ = bone_;
    // Stray "KEYS" later in the file have no bone to go to.
    bone_ = nullptr;
}

}  // namespace engine3d
