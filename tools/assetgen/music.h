#pragma once
// The ten music tracks: synthesised drums, bass, leads, arpeggios and pads, each track with
// its own tempo, key, scale and arrangement; the looping tracks end exactly where they begin.
#include <string>
#include <vector>

#include "file_set.h"

namespace assetgen {

const std::vector<std::string>& musicNames();  // embedded names, registration order
Bytes makeMusic(const std::string& name);

}  // namespace assetgen
