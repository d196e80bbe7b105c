// TTexture: decoding texture files ahead of their loading, on the loading threads.
#include <unordered_map>

#include "engine3d/texture.h"
#include "platform/parallel.h"

namespace {

// Textures go to GL as RGBA: decoded so, the decoded map is the one uploaded.
constexpr platform::PixmapDecodeLimits kPrefetchAsRgba{.rgba = true};

std::unordered_map<std::string, platform::PixmapResult>& prefetched() {
    static std::unordered_map<std::string, platform::PixmapResult> decoded;
    return decoded;
}

}  // namespace

void TTexture::PrefetchFiles(const std::vector<std::string>& files) {
    std::vector<platform::PixmapResult> decoded(files.size());
    platform::parallelFor(files.size(),
                          [&](std::size_t i) { decoded[i] = platform::loadPixmap(files[i], kPrefetchAsRgba); });
    for (std::size_t i = 0; i < files.size(); ++i) prefetched().insert_or_assign(files[i], std::move(decoded[i]));
}

void TTexture::DropPrefetched() { prefetched().clear(); }

platform::PixmapResult TTexture::DecodeFile(const std::string& file) {
    auto& decoded = prefetched();
    const auto it = decoded.find(file);
    if (it == decoded.end()) {
        return platform::loadPixmap(file, kPrefetchAsRgba);
    }
    platform::PixmapResult result = std::move(it->second);
    decoded.erase(it);
    return result;
}
