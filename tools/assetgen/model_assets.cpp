#include "model_assets.h"

#include <algorithm>
#include <stdexcept>

namespace assetgen {

const std::vector<ModelAsset>& modelAssets() {
    static const std::vector<ModelAsset> all = [] {
        std::vector<ModelAsset> v;
        addCharacterModels(v);
        addPropModels(v);
        addBorderModels(v);
        return v;
    }();
    return all;
}

Bytes encodeModel(const std::string& name, const MeshBuilder& mesh) {
    if (mesh.empty()) throw std::runtime_error("model has no triangles: " + name);
    b3d::File f = b3d::singleMesh(name, mesh.toMesh());
    return b3d::write(f);
}

}  // namespace assetgen
