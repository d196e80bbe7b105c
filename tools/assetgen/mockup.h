#pragma once
// A mock-up of a menu screen drawn the way the game's 2D layer draws the pictures (centred,
// scaled, black masked, alpha or additive blending), to judge the interface set together.
#include <map>
#include <string>

#include "image.h"

namespace assetgen {

Image menuMockup(const std::map<std::string, Image>& images);

}  // namespace assetgen
