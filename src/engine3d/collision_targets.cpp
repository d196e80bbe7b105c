/*
 * Gives collision code what it needs from meshes. Non-mesh entities and meshes without a col_tree
 * give none, and a mesh's tree goes through TreeCheck before it is handed out.
 */
#include "engine3d/collision_targets.h"

#include "engine3d/mesh.h"

namespace engine3d {

const CMeshTree* collisionTree(TEntity* ent) {
    auto* mesh = dynamic_cast<TMesh*>(ent);
    if (mesh == nullptr || !mesh->col_tree) {
        return nullptr;
    }
    mesh->col_tree->TreeCheck(*mesh);
    return mesh->col_tree->c_col_tree.get();
}

TSurface* meshSurface(TEntity* ent, int n) {
    const auto* mesh = dynamic_cast<const TMesh*>(ent);
    return mesh != nullptr ? mesh->GetSurface(n) : nullptr;
}

}  // namespace engine3d
