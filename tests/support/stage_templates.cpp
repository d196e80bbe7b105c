#include "stage_templates.h"

#include "app/template_meshes.h"
#include "engine3d/commands.h"

namespace testsupport {

namespace {
void emptyWorld() {
    ClearWorld(1, 0, 0);
    TCollisionPair::collision_pairs.clear();
    clearTemplateMeshGlobals();
}
}  // namespace

StageTemplates::StageTemplates() {
    emptyWorld();
    for (int i = 0; i < kBorderMeshCount; ++i) {
        TMesh* cube = CreateCube();
        HideEntity(cube);
        bordermeshes[static_cast<std::size_t>(i)] = cube;
    }
}

StageTemplates::~StageTemplates() { emptyWorld(); }

}  // namespace testsupport
