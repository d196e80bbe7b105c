#pragma once
// Every model the game loads (res/models and res/borders), with the function that builds it.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "file_set.h"
#include "mesh.h"

namespace assetgen {

// The neon look of a model the game textures with a plain grey metal: the model's surface is
// tinted in a neon colour, and a slightly larger shell of the same shape glows round it in that
// colour, drawn additively at a low alpha (it comes last, as every surface after a blended one
// is blended too).
struct NeonLook {
    float red = 1, green = 1, blue = 1;
    float glowAlpha = 0.35f;
    float glowGrow = 1.08f;  // the shell's size against the model's, about its middle
};

struct ModelAsset {
    std::string path;  // below res/
    std::function<MeshBuilder()> build;
    std::optional<NeonLook> look = std::nullopt;
};

const std::vector<ModelAsset>& modelAssets();
Bytes encodeModel(const std::string& name, const MeshBuilder& mesh, const std::optional<NeonLook>& look = std::nullopt);

// Families, appended in this order.
void addCharacterModels(std::vector<ModelAsset>& out);  // ship, enemies, bosses
void addPropModels(std::vector<ModelAsset>& out);       // food, menu icons, backdrops
void addBorderModels(std::vector<ModelAsset>& out);     // arena walls made to measure

}  // namespace assetgen
