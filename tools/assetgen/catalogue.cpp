/*
 * Lists the embedded names in order (music, then sounds, then fonts) and maps each name to a file
 * name the generator writes.
 */
#include "catalogue.h"

#include "fonts.h"
#include "music.h"
#include "sounds.h"

namespace assetgen {

std::vector<std::string> embeddedNames() {
    std::vector<std::string> n = musicNames();
    n.insert(n.end(), soundNames().begin(), soundNames().end());
    for (const auto& f : fontFiles()) n.push_back(f.embeddedName);
    return n;
}

std::string embeddedFileName(const std::string& name) {
    std::string out;
    for (char c : name) {
        // Anything outside ASCII letters, digits and . - _ / becomes '_'. Example: "a b'c.ogg"
        // becomes "a_b_c.ogg".
        bool keep = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '-' || c == '_' || c == '/';
        out += keep ? c : '_';
    }
    return out;
}

}  // namespace assetgen
