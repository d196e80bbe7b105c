#pragma once
// TBone: a node of a model's skeleton, made by the B3D reader. It carries the rest pose read
// from the file, its keyframes, and the matrices the bone animation fills in; it is never
// drawn.
//
// A mesh lists the bones that deform it in its `bones` array (vertices name them by position,
// from 1). The bone remembers which meshes list it, so that freeing a bone on its own leaves
// an empty entry (skipped by the animation) rather than a dangling one.
#include <memory>
#include <vector>

#include "engine3d/animation_keys.h"
#include "engine3d/entity.h"

class TMesh;

class TBone : public TEntity {
public:
    float n_px = 0, n_py = 0, n_pz = 0;  // rest position (z negated)
    float n_sx = 0, n_sy = 0, n_sz = 0;  // rest scale
    float n_rx = 0, n_ry = 0, n_rz = 0;  // rest rotation as stored pitch, yaw, roll
    float n_qw = 0, n_qx = 0, n_qy = 0, n_qz = 0;  // rest rotation quaternion as read from the file
    std::unique_ptr<TAnimationKeys> keys;
    TMatrix mat2;       // current matrix through the bone ancestors only (skeleton space)
    TMatrix inv_mat;    // inverse of the skeleton-space matrix at rest, set by the reader
    TMatrix tform_mat;  // mat2 × inv_mat: carries rest-pose vertices to the current pose
    float kx = 0, ky = 0, kz = 0;  // position of the last pose
    float kqw = 0, kqx = 0, kqy = 0, kqz = 0;  // rotation of the last pose

    // A bone ("Bone") attached to parent (or a root), in entity_list.
    static TBone* CreateBone(TEntity* parent = nullptr);

    // The copy takes the rest pose, keys, pose and matrices; it joins no collision or pick
    // list and keeps the default brush.
    TBone* CopyEntity(TEntity* parent = nullptr) override;
    // Bones draw nothing.
    int Update() override { return 0; }
    static int UpdateBoneChildren(TEntity* /*ent*/) { return 0; }

    // Stores bone (or none) at index of mesh's bones array, growing it as needed.
    static void ListBone(TMesh& mesh, size_t index, TBone* bone);
    // Empties mesh's bones array.
    static void UnlistBones(TMesh& mesh);

protected:
    TBone() = default;
    // Leaves the world's lists and every mesh's bones array; drops the keys.
    void RemoveFromWorld() override;

private:
    std::vector<TMesh*> listed_by_;  // meshes whose bones array holds this bone
};
