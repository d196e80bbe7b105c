#pragma once
// Names of the embedded files in the registration order, and where the generator puts them.
#include <string>
#include <vector>

namespace assetgen {

// The 113 embedded names: 10 tracks, 101 sounds, 2 fonts.
std::vector<std::string> embeddedNames();
// File name below the embedded folder for an embedded name (spaces and quotes become '_').
std::string embeddedFileName(const std::string& name);

}  // namespace assetgen
