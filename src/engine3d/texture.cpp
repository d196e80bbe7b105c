// TTexture: loading, making and freeing textures, and their settings.
#include "engine3d/texture.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "engine3d/brush.h"
#include "engine3d/global.h"
#include "platform/log.h"
#include "platform/pixmap_convert.h"
#include "platform/pixmap_decode.h"

using engine3d::renderBackend;
using engine3d::TextureTarget;

namespace {

// Matches by pointer, not by TexInList's equality, so only this object's entries leave the list
// and an equal but separate texture stays listed.
void removeFromList(const TTexture* tex) {
    TTexture::texture_list.remove_if([tex](const std::shared_ptr<TTexture>& t) { return t.get() == tex; });
}

}  // namespace

TTexture::LoadStep TTexture::LoadImage(const std::string& file, int flags, std::shared_ptr<TTexture>& tex,
                                       int frame_width, int frame_height, int first_frame, int frame_count,
                                       std::vector<platform::Pixmap>* levels) {
    // A texture made here joins texture_list only after the reuse check below, so a file that is
    // not found leaves nothing in the list.
    if (tex == nullptr) {
        tex = std::make_shared<TTexture>();
    }
    std::string name = file;
    // FileFind may cut name down to its last path part; file, the filters and the reuse match
    // below all use that cut form.
    if (FileFind(name) == 0) {
        return LoadStep::Failed;
    }
    tex->file = name;
    tex->file_abs = FileAbs(ResolvedPath(name));
    tex->flags = flags;
    // Filters are or-ed in before the reuse check, so the match compares the final flags: with the
    // filter ("sky", 16), a load of "sky.png" with flags 1 ends with flags 17.
    tex->FilterFlags();
    tex->frame_width = frame_width;
    tex->frame_height = frame_height;
    tex->first_frame = first_frame;
    // A count of 0 or less becomes one frame; it must be stored before TexInList because no_frames
    // is part of the match.
    tex->no_frames = std::max(frame_count, 1);

    // Three cases: another equal texture gives Reused; tex itself already listed (a passed-in
    // texture loaded again) is decoded again without a second list entry; no match appends tex.
    std::shared_ptr<TTexture> found = tex->TexInList();
    if (found != nullptr && found != tex) {
        tex = found;
        return LoadStep::Reused;
    }
    if (found == nullptr) {
        texture_list.push_back(tex);
    }

    // DecodeFile gets the flags with the filters already added, so a file prepared ahead is taken
    // only when it was prepared for those final flags or decoded only.
    Prefetched file_read = DecodeFile(name, tex->flags);
    platform::PixmapResult& decoded = file_read.decoded;
    platform::Pixmap rgba;
    // Read before the pixmap is moved out below: whether the file carried its own alpha decides
    // whether ApplyLoadRules derives alpha from brightness.
    const bool decodedAlpha = decoded.ok() && decoded.sourceAlpha;
    if (decoded.ok()) {
        // The decoded map is ours alone and decoded as RGBA: it becomes the texture's pixels as
        // it is. A prepared one is RGBA already, and its levels may share its pixels.
        rgba = file_read.prepared ? std::move(decoded.pixmap) : platform::toRgba(std::move(decoded.pixmap));
    }
    if (rgba.empty()) {
        // The texture already joined the list; a failed one must not be offered for reuse.
        platform::debugLog("ERROR: Cannot load texture: " + name + " (" +
                           (decoded.ok() ? std::string("out of memory") : decoded.error) + ")");
        removeFromList(tex.get());
        return LoadStep::Failed;
    }
    // A prepared file had the alpha and mask rules applied when it was prepared, so they run here
    // only for a file decoded without preparation.
    if (file_read.prepared) {
        if (levels != nullptr) *levels = std::move(file_read.levels);
    } else {
        ApplyLoadRules(rgba, tex->flags, decodedAlpha);
    }
    tex->pixmap = rgba;
    return LoadStep::Decoded;
}

std::shared_ptr<TTexture> TTexture::LoadTexture(const std::string& file, int flags, std::shared_ptr<TTexture> tex) {
    return LoadAnimTexture(file, flags, 0, 0, 0, 1, std::move(tex));
}

std::shared_ptr<TTexture> TTexture::LoadAnimTexture(const std::string& file, int flags, int frame_width,
                                                    int frame_height, int first_frame, int frame_count,
                                                    std::shared_ptr<TTexture> tex) {
    // The cube map flag is checked first, so the frame arguments play no part in a cube map load.
    if ((flags & kCubeMap) != 0) {
        return LoadCubeMapTexture(file, flags, std::move(tex));
    }
    std::vector<platform::Pixmap> whole_levels;
    const LoadStep step =
        LoadImage(file, flags, tex, frame_width, frame_height, first_frame, frame_count, &whole_levels);
    if (step == LoadStep::Failed) {
        return nullptr;
    }
    if (step == LoadStep::Reused) {
        return tex;
    }
    const int image_width = tex->pixmap.width();
    const int image_height = tex->pixmap.height();
    if (frame_width == 0 && frame_height == 0) {
        frame_width = image_width;
        frame_height = image_height;
    }
    const int count = tex->no_frames;
    // Deletes any names a passed-in texture still held and leaves count zero entries, so a frame
    // skipped below keeps name 0 and draws untextured.
    tex->ResetNames(static_cast<size_t>(count));

    // Cells row by row; a frame outside the image gets no texture.
    const std::int64_t columns = frame_width > 0 ? image_width / frame_width : 0;
    // Example: a 256 × 128 image cut into 64 × 64 frames gives 4 columns and 2 rows; a frame size
    // of 0 on either side gives no cells, so every frame is skipped.
    const std::int64_t rows = frame_height > 0 ? image_height / frame_height : 0;
    for (int i = 0; i < count; ++i) {
        const std::int64_t cell = static_cast<std::int64_t>(first_frame) + i;
        platform::Pixmap window;
        // Continuing the example, cell 5 is column 1 and row 1, so its window starts at (64, 64);
        // cell 8 would be row 2, not below 2, so it is logged and skipped. The 64-bit cell keeps
        // first_frame + i from overflowing.
        if (columns > 0 && cell >= 0 && cell / columns < rows) {
            window = tex->pixmap.window(static_cast<int>(cell % columns) * frame_width,
                                        static_cast<int>(cell / columns) * frame_height, frame_width, frame_height);
        }
        if (window.empty()) {
            platform::debugLog("ERROR: Texture frame outside image: " + tex->file + " frame " + std::to_string(cell));
            continue;
        }
        // Prepared levels were built from the whole image, so only a single frame covering all of
        // it can use them; every other window gets its levels built by UploadFrame.
        const bool whole_image = count == 1 && window.width() == image_width && window.height() == image_height;
        if (whole_image && !whole_levels.empty()) {
            // Made ahead on a loading thread from these very pixels.
            tex->UploadLevels(whole_levels, static_cast<size_t>(i));
        } else {
            tex->UploadFrame(window, static_cast<size_t>(i));
        }
    }
    tex->pixmap = platform::Pixmap();  // GL holds the pixels now; nothing reads them again
    return tex;
}

std::shared_ptr<TTexture> TTexture::LoadCubeMapTexture(const std::string& file, int flags,
                                                       std::shared_ptr<TTexture> tex) {
    const LoadStep step = LoadImage(file, flags, tex);
    if (step == LoadStep::Failed) {
        return nullptr;
    }
    if (step == LoadStep::Reused) {
        return tex;
    }
    // All six faces share one texture name, so the count is fixed at one; the reuse match already
    // ran with LoadImage's default count of 1.
    tex->no_frames = 1;
    tex->UploadCubeFaces(tex->pixmap);
    tex->pixmap = platform::Pixmap();
    return tex;
}

std::shared_ptr<TTexture> TTexture::CreateTexture(int width, int height, int flags, int frames,
                                                  std::shared_ptr<TTexture> tex) {
    if ((flags & kCubeMap) != 0) {
        return CreateCubeMapTexture(width, height, flags, std::move(tex));
    }
    // Only a texture made here is appended to texture_list; one passed in keeps its settings and
    // is used as it stands, with no reuse check.
    if (tex == nullptr) {
        tex = std::make_shared<TTexture>();
        texture_list.push_back(tex);
    }
    const int count = std::max(frames, 1);
    tex->flags = flags;
    tex->no_frames = count;
    tex->ResetNames(static_cast<size_t>(count));
    // Frames lie side by side in one blank strip, e.g. width 128 with 4 frames gives a 512-wide
    // map; the 64-bit product and the size check turn a too-large strip into the logged error,
    // leaving every frame name 0.
    const std::int64_t strip_width = static_cast<std::int64_t>(width) * count;
    if (platform::pixmapSizeAllowed(strip_width, height)) {
        tex->pixmap = platform::Pixmap::create(static_cast<int>(strip_width), height);
    }
    if (tex->pixmap.empty()) {
        platform::debugLog("ERROR: Cannot create texture of " + std::to_string(width) + " x " +
                           std::to_string(height) + " x " + std::to_string(count));
        return tex;
    }
    for (int i = 0; i < count; ++i) {
        // Each offset i * width is below the strip width that passed the size check, so it fits an
        // int; true marks the map blank so levels are made without resampling.
        tex->UploadFrame(tex->pixmap.window(i * width, 0, width, height), static_cast<size_t>(i), true);
    }
    tex->pixmap = platform::Pixmap();
    return tex;
}

std::shared_ptr<TTexture> TTexture::CreateCubeMapTexture(int width, int height, int flags,
                                                         std::shared_ptr<TTexture> tex) {
    if (tex == nullptr) {
        tex = std::make_shared<TTexture>();
        texture_list.push_back(tex);
    }
    tex->flags = flags;
    tex->no_frames = 1;
    // Six faces side by side in one strip, checked for size as in CreateTexture.
    const std::int64_t strip_width = static_cast<std::int64_t>(width) * 6;
    if (platform::pixmapSizeAllowed(strip_width, height)) {
        tex->pixmap = platform::Pixmap::create(static_cast<int>(strip_width), height);
    }
    if (tex->pixmap.empty()) {
        platform::debugLog("ERROR: Cannot create cube map of " + std::to_string(width) + " x " +
                           std::to_string(height));
        // On failure the texture keeps exactly one name entry, 0, so it draws untextured instead
        // of with an old cube name.
        tex->ResetNames(1);
        return tex;
    }
    tex->UploadCubeFaces(tex->pixmap, true);
    tex->pixmap = platform::Pixmap();
    return tex;
}

int TTexture::FreeTexture() {
    // The list may hold the last reference: keep this texture alive until the end.
    std::shared_ptr<TTexture> keep;
    for (auto it = texture_list.begin(); it != texture_list.end(); ++it) {
        if (it->get() == this) {
            keep = *it;
            texture_list.erase(it);
            break;
        }
    }
    // Afterwards gltex is empty, so FrameName gives 0 for every frame, while holders of the shared
    // pointer still have a valid object.
    pixmap = platform::Pixmap();
    ResetNames(0);
    return 0;
}

int TTexture::TextureBlend(int mode) {
    // Blend, scales, positions and angle are part of TexInList's match, so setting them on a
    // texture later passed to a load changes which listed texture it can reuse.
    blend = mode;
    return 0;
}

int TTexture::TextureCoords(int coord_set) {
    coords = coord_set;
    return 0;
}

int TTexture::ScaleTexture(float u, float v) {
    u_scale = 1.0f / u;
    v_scale = 1.0f / v;
    return 0;
}

int TTexture::PositionTexture(float u, float v) {
    u_pos = -u;
    v_pos = -v;
    return 0;
}

int TTexture::RotateTexture(float new_angle) {
    angle = new_angle;
    return 0;
}

std::shared_ptr<TTexture> TTexture::GetBrushTexture(const TBrush& brush, int slot) {
    // A negative or too-large slot gives none instead of indexing past brush.tex.
    if (slot < 0 || slot >= static_cast<int>(brush.tex.size())) {
        return nullptr;
    }
    return brush.tex[static_cast<size_t>(slot)];
}

int TTexture::SetCubeFace(int face) {
    cube_face = face;
    return 0;
}

int TTexture::SetCubeMode(int mode) {
    cube_mode = mode;
    return 0;
}

int TTexture::BackBufferToTex(int mipmap_level, int frame) {
    TextureTarget target = TextureTarget::Texture2D;
    unsigned name = 0;
    if ((flags & kCubeMap) != 0) {
        // The two Y faces are swapped compared with loading.
        static constexpr TextureTarget kFaces[6] = {TextureTarget::CubeNegativeX, TextureTarget::CubePositiveZ,
                                                    TextureTarget::CubePositiveX, TextureTarget::CubeNegativeZ,
                                                    TextureTarget::CubeNegativeY, TextureTarget::CubePositiveY};
        // A face outside 0 .. 5 copies nothing and still returns 0.
        if (cube_face < 0 || cube_face > 5) {
            return 0;
        }
        target = kFaces[cube_face];
        // A cube map keeps its one name in entry 0, so the frame argument is not used for it.
        name = FrameName(0);
    } else {
        name = FrameName(frame);
    }
    // Name 0 (frame out of range, texture freed or a frame that failed) means nothing is copied.
    if (name != 0) {
        // The rectangle starts at x 0 and y TGlobal::height − height, which under GL's bottom-up
        // rows is the top edge of the back buffer; its size is the last uploaded frame's
        // power-of-two size.
        renderBackend().copyBackBufferToTexture(name, target, mipmap_level, 0, TGlobal::height - height, width,
                                                height);
    }
    return 0;
}

int TTexture::MipmapWidth(int level) const {
    // Example: width 256 gives 32 at level 3 and 1 at level 10 once the shift reaches 0; capping
    // the shift at 30 keeps it valid for an int.
    return level >= 0 && level <= no_mipmaps ? std::max(1, width >> std::min(level, 30)) : 0;
}

int TTexture::MipmapHeight(int level) const {
    return level >= 0 && level <= no_mipmaps ? std::max(1, height >> std::min(level, 30)) : 0;
}

int TTexture::ClampFrame(const TTexture* tex, int frame) {
    if (tex == nullptr) {
        return 0;
    }
    // Example: with 4 frames, 7 gives 3 and −2 gives 0; a texture with no frames also gives 0.
    return std::max(std::min(frame, tex->no_frames - 1), 0);
}

unsigned TTexture::FrameName(int frame) const {
    // After FreeTexture gltex is empty, so every frame falls outside and gives 0.
    if (frame < 0 || frame >= static_cast<int>(gltex.size())) {
        return 0;
    }
    return gltex[static_cast<size_t>(frame)];
}
