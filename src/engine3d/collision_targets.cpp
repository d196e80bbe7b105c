#include "engine3d/collision_targets.h"

namespace engine3d {

// Until meshes exist no entity has polygons.
const CMeshTree* collisionTree(TEntity* /*ent*/) { return nullptr; }
TSurface* meshSurface(TEntity* /*ent*/, int /*n*/) { return nullptr; }

}  // namespace engine3d
