// Feeds the B3D model reader arbitrary bytes. A model that loads is then animated, copied and
// collapsed the way the game and the engine use models; every surface must keep its triangles
// within its vertices. A model that does not load must leave nothing behind.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine3d/animation.h"
#include "engine3d/commands.h"
#include "engine3d/model.h"
#include "platform/embedded_files.h"

namespace {

void check(bool ok) {
    if (!ok) std::abort();
}

void checkSurfaces(const TMesh* mesh) {
    for (const auto& surf : *mesh->surf_list) {
        check(surf->no_verts >= 0 && surf->no_tris >= 0);
        check(surf->tris.size() >= static_cast<std::size_t>(surf->no_tris) * 3);
        check(surf->vert_coords.size() >= static_cast<std::size_t>(surf->no_verts) * 3);
        for (int i = 0; i < surf->no_tris * 3; ++i) {
            check(surf->tris[static_cast<std::size_t>(i)] < surf->no_verts);
        }
    }
    for (const TEntity* child : mesh->child_list) {
        if (const auto* m = dynamic_cast<const TMesh*>(child)) checkSurfaces(m);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    platform::registerEmbeddedFile("fuzz.b3d", data, size);
    std::string error;
    TMesh* mesh = TModel::LoadAnimB3D("incbin::fuzz.b3d", nullptr, &error);
    if (mesh == nullptr) {
        check(!error.empty());
        check(TEntity::entity_list.empty());
    } else {
        checkSurfaces(mesh);
        if (mesh->anim != 0) {
            SetAnimTime(mesh, 1.5f);
            ExtractAnimSeq(mesh, -2, 7);
            Animate(mesh, 2, 0.75f, 1, 3);
            for (int i = 0; i < 6; ++i) TAnimation::UpdateAnimations(1);
        }
        TMesh* copy = mesh->CopyEntity();
        Animate(copy, 1, 2.5f, 0, 0);
        TAnimation::UpdateAnimations(1);
        FreeEntity(mesh);
        TAnimation::UpdateAnimations(1);
        FreeEntity(copy);
        TMesh* flat = LoadMesh("incbin::fuzz.b3d");
        checkSurfaces(flat);
        FreeEntity(flat);
        check(TEntity::entity_list.empty());
    }
    ClearWorld(1, 0, 1);
    return 0;
}
