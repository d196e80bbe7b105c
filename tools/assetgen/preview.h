#pragma once
// Contact sheets of every picture and every model, for reviewing the whole set at a glance.
#include <map>
#include <string>

#include "image.h"
#include "image_assets.h"
#include "mesh.h"

namespace assetgen {

void writePreviewSheets(const std::string& dir, const std::map<std::string, Image>& images,
                        const std::map<std::string, MeshBuilder>& models);

}  // namespace assetgen
