#pragma once
// The two embedded fonts (free fonts from Debian packages) and their licence texts.
#include <string>
#include <vector>

#include "file_set.h"

namespace assetgen {

struct FontFile {
    std::string embeddedName;  // "QG01.TTF", "pType.TTF"
    std::string source;        // font file on this system
    std::string licence;       // copyright file of its package
};

const std::vector<FontFile>& fontFiles();  // registration order: pType.TTF, QG01.TTF

}  // namespace assetgen
