#include "app/game_textures.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "app/pixmap_texture.h"
#include "app/startup_state.h"
#include "app/template_meshes.h"
#include "engine3d/commands.h"
#include "engine3d/texture.h"
#include "platform/log.h"
#include "platform/parallel.h"
#include "platform/paths.h"
#include "platform/pixmap_convert.h"
#include "platform/pixmap_decode.h"
#include "session/quad_batch.h"

#define BLORPTIDE_DEFINE_TEXTURE(name, file, flags) TextureRef name;
BLORPTIDE_TEXTURES_BEFORE_ARRAYS(BLORPTIDE_DEFINE_TEXTURE)
BLORPTIDE_TEXTURES_AFTER_ARRAYS(BLORPTIDE_DEFINE_TEXTURE)
#undef BLORPTIDE_DEFINE_TEXTURE
TextureRef starstex;
std::array<TextureRef, kRippleTextureCount> ripplebgtex;
std::array<TextureRef, kFrameTextureCount> frametex;
BrushRef starsbrush;
BrushRef notebrush;
int particletexid = 0;
platform::Pixmap particlepixmap;

namespace {

constexpr int kRippleFlags = 65;
constexpr int kFrameFlags = 1;
constexpr int kBlankSize = 4;
constexpr std::size_t kGameTexturesBatch = 4;
constexpr const char* kParticleFile = "images/particletextures.png";
constexpr const char* kNoteFile = "images/note.jpg";
constexpr const char* kStarsFile = "images/stars.png";

std::string resPath(const char* file) { return platform::joinPath(resFolder, file); }

template <std::size_t N>
std::array<std::string, N> numberedFiles(const char* pattern) {
    std::array<std::string, N> files;
    for (std::size_t i = 0; i < N; ++i) {
        char name[64];
        std::snprintf(name, sizeof name, pattern, static_cast<int>(i) + 1);
        files[i] = name;
    }
    return files;
}

const std::array<std::string, kRippleTextureCount>& rippleFiles() {
    static const auto files = numberedFiles<kRippleTextureCount>("images/ripplebg%d.png");
    return files;
}

const std::array<std::string, kFrameTextureCount>& frameFiles() {
    static const auto files = numberedFiles<kFrameTextureCount>("images/frame_%04d.png");
    return files;
}

void uploadParticleAtlas() {
    // Decoded as RGBA, the decoded map is kept as the atlas itself rather than copied.
    platform::PixmapResult loaded = platform::loadPixmap(resPath(kParticleFile), {.rgba = true});
    if (!loaded.ok()) {
        platform::debugLog("ERROR: Cannot load " + std::string(kParticleFile) + " (" + loaded.error +
                           "); using a blank particle texture");
        loaded.pixmap = platform::Pixmap::create(kBlankSize, kBlankSize);
    }
    particlepixmap = platform::toRgba(std::move(loaded.pixmap));
    particletexid = uploadPixmapTexture(particlepixmap, 1);
    quadbatch::setCornerCuts(particletexid, quadbatch::atlasCornerCuts(particlepixmap));
}

// Every user of a texture global expects a texture: a file that did not load (the texture
// module has logged why) is replaced by a blank one.
TextureRef blankTextureFor(const char* file, int flags) {
    platform::debugLog(std::string("using a blank texture for ") + file);
    return CreateTexture(kBlankSize, kBlankSize, flags);
}

// One texture global and what it is loaded from.
struct GameTextureLoad {
    TextureRef* texture;
    const char* file;
    int flags;
};

// The texture globals loaded before the meshes, in their order.
std::vector<GameTextureLoad> gameTextureLoads() {
    std::vector<GameTextureLoad> loads;
#define BLORPTIDE_LIST_TEXTURE(name, file, flags) loads.push_back({&name, file, flags});
    BLORPTIDE_TEXTURES_BEFORE_ARRAYS(BLORPTIDE_LIST_TEXTURE)
    for (int i = 0; i < kRippleTextureCount; ++i)
        loads.push_back({&ripplebgtex[static_cast<std::size_t>(i)], rippleTextureFile(i), kRippleFlags});
    for (int i = 0; i < kFrameTextureCount; ++i)
        loads.push_back({&frametex[static_cast<std::size_t>(i)], frameTextureFile(i), kFrameFlags});
    BLORPTIDE_TEXTURES_AFTER_ARRAYS(BLORPTIDE_LIST_TEXTURE)
#undef BLORPTIDE_LIST_TEXTURE
    return loads;
}

}  // namespace

const char* rippleTextureFile(int index) {
    return index >= 0 && index < kRippleTextureCount ? rippleFiles()[static_cast<std::size_t>(index)].c_str() : "";
}

const char* frameTextureFile(int index) {
    return index >= 0 && index < kFrameTextureCount ? frameFiles()[static_cast<std::size_t>(index)].c_str() : "";
}

TextureRef loadGameTexture(const char* file, int flags) {
    TextureRef tex = LoadTexture(resPath(file), flags);
    return tex != nullptr ? tex : blankTextureFor(file, flags);
}

void loadGameTextures() {
    // A batch of files is decoded together on the loading threads, each with its mipmap levels
    // made there, while this thread uploads the batch before it (the first batch while it
    // uploads the particle atlas); its textures are then made one by one, in this order, on
    // this thread, which only uploads them. Two batches at most are held at once, and a batch's
    // pixels, freed once uploaded, are the memory the batch after next is decoded into:
    // decoding every file first kept all their pixels at once, every page of them new to the
    // process.
    const std::vector<GameTextureLoad> loads = gameTextureLoads();
    const auto batchFrom = [&loads](std::size_t first) {
        std::vector<TTexture::PrefetchLoad> batch;
        for (std::size_t i = first; i < std::min(loads.size(), first + kGameTexturesBatch); ++i)
            batch.push_back({resPath(loads[i].file), loads[i].flags});
        return batch;
    };
    std::vector<TTexture::Prefetched> next;
    platform::BackgroundWork preparing;
    const auto prepareFrom = [&](std::size_t first) {
        if (first >= loads.size()) return;
        preparing.start([&next, batch = batchFrom(first)] { next = TTexture::PrepareFiles(batch); });
    };
    prepareFrom(0);
    uploadParticleAtlas();
    for (std::size_t first = 0; first < loads.size(); first += kGameTexturesBatch) {
        preparing.wait();
        TTexture::AddPrefetched(std::move(next));
        next.clear();
        prepareFrom(first + kGameTexturesBatch);
        const std::size_t end = std::min(loads.size(), first + kGameTexturesBatch);
        for (std::size_t i = first; i < end; ++i) *loads[i].texture = loadGameTexture(loads[i].file, loads[i].flags);
    }

    // The two textures loaded after the meshes are prepared while the meshes load.
    std::vector<TTexture::PrefetchLoad> afterMeshes{{resPath(kStarsFile), 1}, {resPath(kNoteFile), 1}};
    preparing.start([&next, batch = std::move(afterMeshes)] { next = TTexture::PrepareFiles(batch); });
    loadTemplateMeshes();
    loadBorderMeshes();
    preparing.wait();
    TTexture::AddPrefetched(std::move(next));

    starstex = loadGameTexture(kStarsFile, 1);
    starsbrush = CreateBrush(255, 255, 255);
    BrushBlend(starsbrush, 3);
    BrushAlpha(starsbrush, 0.4f);
    BrushTexture(starsbrush, blobtex, 0, 0);
    notebrush = LoadBrush(resPath(kNoteFile), 1, 1.0f, 1.0f);
    if (GetBrushTexture(notebrush, 0) == nullptr) BrushTexture(notebrush, blankTextureFor(kNoteFile, 1), 0, 0);
    TTexture::DropPrefetched();
}

void clearGameTextureGlobals() {
#define BLORPTIDE_CLEAR_TEXTURE(name, file, flags) name.reset();
    BLORPTIDE_TEXTURES_BEFORE_ARRAYS(BLORPTIDE_CLEAR_TEXTURE)
    BLORPTIDE_TEXTURES_AFTER_ARRAYS(BLORPTIDE_CLEAR_TEXTURE)
#undef BLORPTIDE_CLEAR_TEXTURE
    starstex.reset();
    ripplebgtex.fill(nullptr);
    frametex.fill(nullptr);
    starsbrush.reset();
    notebrush.reset();
    particletexid = 0;
    particlepixmap = {};
    quadbatch::setCornerCuts(0, {});
}
