// TTexture: power-of-two sizes, mipmap levels, alpha from brightness and the mask, and handing
// frames and cube faces to the render backend.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine3d/texture.h"
#include "platform/log.h"
#include "platform/pixmap_convert.h"
#include "platform/pixmap_resize.h"

using engine3d::renderBackend;
using engine3d::TextureTarget;

int TTexture::Pow2Size(int n) {
    int size = 1;
    // Examples: 300 gives 512, 256 stays 256, 0 or any negative gives 1; stopping at 1 << 30 keeps
    // the doubling from overflowing an int.
    while (size < n && size < (1 << 30)) {
        size *= 2;
    }
    return size;
}

platform::Pixmap TTexture::AdjustPixmap(const platform::Pixmap& map, bool blank) {
    const int w = Pow2Size(map.width());
    const int h = Pow2Size(map.height());
    // An empty map comes back unchanged; 256 × 128 is kept as it is, while 300 × 200 is resized to
    // 512 × 256.
    if (map.empty() || (w == map.width() && h == map.height())) {
        return map;
    }
    return ResizePixmap(map, w, h, blank);
}

platform::Pixmap TTexture::ResizePixmap(const platform::Pixmap& map, int width, int height, bool blank) {
    if (!blank) return platform::resizePixmap(map, width, height);
    // The size check comes before the allocation, so an oversized blank request gives an empty
    // map, not a failed create.
    if (map.empty() || !platform::pixmapSizeAllowed(width, height)) return {};
    return platform::Pixmap::create(width, height, map.format());
}

platform::Pixmap TTexture::ApplyAlpha(const platform::Pixmap& rgba) {
    if (rgba.empty() || rgba.format() != platform::PixelFormat::RGBA8888) {
        return rgba;
    }
    for (int y = 0; y < rgba.height(); ++y) {
        // The pixels are written through row() even though the map is passed as const;
        // ApplyLoadRules ignores the returned map and counts on this change reaching rgba's own
        // pixels.
        std::uint8_t* p = rgba.row(y);
        for (int x = 0; x < rgba.width(); ++x, p += 4) {
            // Example: (255, 0, 0) gives alpha 85; the sum is at most 765, so the average always
            // fits a byte.
            p[3] = static_cast<std::uint8_t>((p[0] + p[1] + p[2]) / 3);
        }
    }
    return rgba;
}

void TTexture::ApplyLoadRules(platform::Pixmap& rgba, int flags, bool source_alpha) {
    if ((flags & kAlpha) != 0 && !source_alpha) {
        ApplyAlpha(rgba);
    }
    // The mask runs after the alpha rule, so pure black ends fully transparent whatever alpha the
    // brightness rule gave it.
    if ((flags & kMasked) != 0) {
        platform::applyMaskColour(rgba, 0, 0, 0);
    }
}

void TTexture::ResetNames(size_t count) {
    for (unsigned name : gltex) {
        if (name != 0) {
            // Name 0 marks no texture and is never passed to the backend.
            renderBackend().deleteTexture(name);
        }
    }
    gltex.assign(count, 0);
}

namespace {

// The levels of a mipmap chain from width × height down to 1 × 1, each side halved (never
// below 1) from one level to the next.
int texturePixmapLevelCount(int width, int height) {
    // Example: 256 × 64 halves to 128 × 32, 64 × 16, 32 × 8, 16 × 4, 8 × 2, 4 × 1, 2 × 1, 1 × 1,
    // giving 9 levels.
    int levels = 1;
    while (width > 1 || height > 1) {
        width = std::max(1, width / 2);
        height = std::max(1, height / 2);
        ++levels;
    }
    return levels;
}

}  // namespace

std::vector<platform::Pixmap> TTexture::FrameLevels(const platform::Pixmap& frame_map, int flags, bool blank) {
    std::vector<platform::Pixmap> levels;
    platform::Pixmap level = AdjustPixmap(frame_map, blank);
    // A frame that cannot be adjusted gives no levels, which UploadLevels logs as an upload error.
    if (level.empty()) {
        return levels;
    }
    levels.push_back(level);
    if ((flags & kMipmapped) != 0) {
        int w = level.width();
        int h = level.height();
        while (w > 1 || h > 1) {
            w = std::max(1, w / 2);
            h = std::max(1, h / 2);
            // Each level is resized from the previous one, not from the base, with the same
            // halving as texturePixmapLevelCount.
            level = ResizePixmap(level, w, h, blank);
            if (level.empty()) {
                break;
            }
            levels.push_back(level);
        }
    }
    return levels;
}

void TTexture::UploadFrame(const platform::Pixmap& frame_map, size_t frame, bool blank) {
    UploadLevels(FrameLevels(frame_map, flags, blank), frame);
}

void TTexture::UploadLevels(const std::vector<platform::Pixmap>& levels, size_t frame) {
    if (levels.empty() || frame >= gltex.size()) {
        platform::debugLog("ERROR: Cannot upload texture frame: " + file);
        return;
    }
    // width and height become the adjusted base size, so a 300-wide frame reports 512 through
    // TextureWidth.
    width = levels.front().width();
    height = levels.front().height();
    auto& backend = renderBackend();
    const unsigned name = backend.createTexture(false);
    // The texture is told its full chain's length even when a level could not be made.
    const int level_count = (flags & kMipmapped) != 0 ? texturePixmapLevelCount(width, height) : 1;
    for (size_t i = 0; i < levels.size(); ++i) {
        backend.uploadPixmapTexture(name, TextureTarget::Texture2D, static_cast<int>(i), level_count, levels[i]);
    }
    // no_mipmaps is shared by all frames and reflects only the last frame uploaded, counting
    // levels actually made.
    no_mipmaps = static_cast<int>(levels.size()) - 1;
    gltex[frame] = name;
}

void TTexture::UploadCubeFaces(const platform::Pixmap& faces_map, bool blank) {
    static constexpr TextureTarget kFaces[6] = {TextureTarget::CubeNegativeX, TextureTarget::CubePositiveZ,
                                                TextureTarget::CubePositiveX, TextureTarget::CubeNegativeZ,
                                                TextureTarget::CubePositiveY, TextureTarget::CubeNegativeY};
    ResetNames(1);
    // The face width is rounded down: a 1540-wide strip gives 256-wide faces and its last 4
    // columns are ignored.
    const int face_width = faces_map.width() / 6;
    auto& backend = renderBackend();
    const unsigned name = backend.createTexture(true);
    // Blank faces are alike: the first one adjusted serves them all.
    platform::Pixmap blank_face;
    for (int i = 0; i < 6; ++i) {
        const platform::Pixmap window = faces_map.window(i * face_width, 0, face_width, faces_map.height());
        if (blank && blank_face.empty()) blank_face = AdjustPixmap(window, true);
        const platform::Pixmap face = blank ? blank_face : AdjustPixmap(window);
        if (face.empty()) {
            platform::debugLog("ERROR: Cannot cut cube face " + std::to_string(i) + " of texture: " + file);
            continue;
        }
        // width and height follow the last face that was uploaded.
        width = face.width();
        height = face.height();
        backend.uploadPixmapTexture(name, kFaces[i], 0, 1, face);
    }
    // The name is stored even when some faces failed, so the texture keeps it and the failed faces
    // stay empty.
    gltex[0] = name;
}
