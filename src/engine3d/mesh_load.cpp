// TMesh: loading models and collecting the bones of a copied hierarchy.
#include "engine3d/bone.h"
#include "engine3d/mesh.h"
#include "engine3d/model.h"

namespace {

bool endsWith(const std::string& s, const std::string& tail) {
    // The size check comes first so the subtraction cannot wrap when tail is longer than s.
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

}  // namespace

TMesh* TMesh::LoadAnimMesh(const std::string& file, TEntity* parent) {
    std::string name = file;
    if (endsWith(name, ".3ds")) {
        // Once the name ends in .3ds, every occurrence is replaced, not only the last: "a.3ds.3ds"
        // becomes "a.b3d.b3d".
        for (size_t at = name.find(".3ds"); at != std::string::npos; at = name.find(".3ds", at + 4)) {
            name.replace(at, 4, ".b3d");
        }
    }
    if (TMesh* mesh = TModel::LoadAnimB3D(name, parent)) {
        return mesh;
    }
    // The game never checks a load: it always gets something to copy and place.
    return CreateCube();
}

TMesh* TMesh::LoadMesh(const std::string& file, TEntity* parent) {
    TMesh* loaded = LoadAnimMesh(file);
    loaded->HideEntity();
    // The hidden animated copy is collapsed into a new mesh and then freed, so only the collapsed
    // mesh is placed under parent.
    TMesh* collapsed = loaded->CollapseAnimMesh();
    loaded->FreeEntity();
    collapsed->class_name = "Mesh";
    collapsed->AddToWorld(parent);
    return collapsed;
}

int TMesh::CopyBonesList(TEntity* ent, TMesh& owner, int& counter) {
    for (TEntity* child : ent->child_list) {
        if (auto* bone = dynamic_cast<TBone*>(child)) {
            // The counter is raised before listing, so bones take slots 0, 1, 2… in depth-first
            // order, each parent before its own descendants.
            ++counter;
            TBone::ListBone(owner, static_cast<size_t>(counter) - 1, bone);
        }
        CopyBonesList(child, owner, counter);
    }
    return 0;
}
