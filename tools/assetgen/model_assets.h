#pragma once
// Every model the game loads (res/models and res/borders), with the function that builds it.
#include <functional>
#include <string>
#include <vector>

#include "file_set.h"
#include "mesh.h"

namespace assetgen {

struct ModelAsset {
    std::string path;  // below res/
    std::function<MeshBuilder()> build;
};

const std::vector<ModelAsset>& modelAssets();
Bytes encodeModel(const std::string& name, const MeshBuilder& mesh);

// Families, appended in this order.
void addCharacterModels(std::vector<ModelAsset>& out);  // ship, enemies, bosses
void addPropModels(std::vector<ModelAsset>& out);       // food, menu icons, backdrops
void addBorderModels(std::vector<ModelAsset>& out);     // arena walls made to measure

}  // namespace assetgen
