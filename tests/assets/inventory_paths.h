#pragma once
// The asset inventory as plain lists, checked against what the generator made.
#include <string>
#include <vector>

namespace assettest {

// Paths below res/ (371 files: pictures, models, the certificate bundle).
const std::vector<std::string>& resourcePaths();
// The 113 embedded names in the registration order (10 tracks, 101 sounds, 2 fonts).
const std::vector<std::string>& embeddedNames();

// The pictures drawn by the 2D layer with black as the mask colour (68 of the paths above).
const std::vector<std::string>& twoDImagePaths();

}  // namespace assettest
