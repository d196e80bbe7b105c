#pragma once
// The 101 sound effects, in the registration order, each synthesised from its parameters or
// spoken; written as WAV or Ogg Vorbis as its name says.
#include <string>
#include <vector>

#include "file_set.h"

namespace assetgen {

// Embedded names ("sfx/...") in the registration order.
const std::vector<std::string>& soundNames();
// Encoded file for one sound by its embedded name.
Bytes makeSound(const std::string& name);

}  // namespace assetgen
