#pragma once
// What the collision and pick code needs from meshes: a mesh's collision tree, brought up to
// date on request, and its surfaces by number.
struct CMeshTree;
class TEntity;
class TSurface;

namespace engine3d {

// The up-to-date collision tree of ent when it is a mesh, else none.
const CMeshTree* collisionTree(TEntity* ent);
// Surface number n (from 1) of ent when it is a mesh, else none.
TSurface* meshSurface(TEntity* ent, int n);

}  // namespace engine3d
