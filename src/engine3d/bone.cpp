/*
 * Creates, copies and detaches skeleton bones, and keeps a two-way link between a mesh's bones
 * array and each bone's listed_by_ list. ListBone writes one slot and updates both sides.
 * UnlistBones empties a mesh's array and takes the mesh out of each listed bone. RemoveFromWorld
 * blanks every slot holding the bone in the meshes that list it. These methods keep a mesh in a
 * bone's listed_by_ exactly while its array holds that bone at least once.
 */
#include "engine3d/bone.h"

#include <algorithm>

#include "engine3d/mesh.h"

TBone* TBone::CreateBone(TEntity* parent) {
    auto* bone = new TBone();
    bone->class_name = "Bone";
    bone->AddToWorld(parent);
    return bone;
}

TBone* TBone::CopyEntity(TEntity* parent) {
    auto* copy = new TBone();
    CopyCommon(*copy, parent);
    copy->n_px = n_px;
    copy->n_py = n_py;
    copy->n_pz = n_pz;
    copy->n_sx = n_sx;
    copy->n_sy = n_sy;
    copy->n_sz = n_sz;
    copy->n_rx = n_rx;
    copy->n_ry = n_ry;
    copy->n_rz = n_rz;
    copy->n_qw = n_qw;
    copy->n_qx = n_qx;
    copy->n_qy = n_qy;
    copy->n_qz = n_qz;
    if (keys != nullptr) {
        // The keys are duplicated through Copy rather than shared with the source.
        copy->keys = keys->Copy();
    }
    copy->kx = kx;
    copy->ky = ky;
    copy->kz = kz;
    copy->kqw = kqw;
    copy->kqx = kqx;
    copy->kqy = kqy;
    copy->kqz = kqz;
    copy->mat2 = mat2;
    copy->inv_mat = inv_mat;
    copy->tform_mat = tform_mat;
    // Placed as the source is, relative to the new parent.
    if (parent != nullptr) {
        // The source's matrix is applied after the new parent's matrix; with no parent it is taken
        // as it is.
        copy->mat = parent->mat.Copy();
        copy->mat.Multiply(mat);
    } else {
        copy->mat = mat;
    }
    return copy;
}

void TBone::ListBone(TMesh& mesh, size_t index, TBone* bone) {
    if (mesh.bones.size() <= index) {
        // New slots are filled with null; for example, index 3 on a size-1 array gives size 4,
        // with slots 1 and 2 empty.
        mesh.bones.resize(index + 1, nullptr);
    }
    TBone*& slot = mesh.bones[index];
    if (slot == bone) {
        return;
    }
    TBone* old = slot;
    slot = bone;
    // The old bone may still occupy another index of this mesh, so the mesh leaves its list only
    // when no slot holds it.
    if (old != nullptr && std::find(mesh.bones.begin(), mesh.bones.end(), old) == mesh.bones.end()) {
        auto& links = old->listed_by_;
        links.erase(std::remove(links.begin(), links.end(), &mesh), links.end());
    }
    // The duplicate check records a mesh once even if it lists the bone at several indices.
    if (bone != nullptr && std::find(bone->listed_by_.begin(), bone->listed_by_.end(), &mesh) ==
                               bone->listed_by_.end()) {
        bone->listed_by_.push_back(&mesh);
    }
}

void TBone::UnlistBones(TMesh& mesh) {
    for (TBone* bone : mesh.bones) {
        if (bone != nullptr) {
            auto& links = bone->listed_by_;
            links.erase(std::remove(links.begin(), links.end(), &mesh), links.end());
        }
    }
    mesh.bones.clear();
}

void TBone::RemoveFromWorld() {
    TEntity::RemoveFromWorld();
    for (TMesh* mesh : listed_by_) {
        // Slots are nulled rather than erased, so the array keeps its length and the other bones
        // keep their indices.
        std::replace(mesh->bones.begin(), mesh->bones.end(), static_cast<TBone*>(this), static_cast<TBone*>(nullptr));
    }
    listed_by_.clear();
    keys.reset();
}
