#include "app/game_textures.h"

#include <cstdio>
#include <string>
#include <vector>

#include "app/pixmap_texture.h"
#include "app/startup_state.h"
#include "app/template_meshes.h"
#include "engine3d/commands.h"
#include "engine3d/texture.h"
#include "platform/log.h"
#include "platform/paths.h"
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
constexpr const char* kParticleFile = "images/particletextures.png";
constexpr const char* kNoteFile = "images/note.jpg";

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
    platform::PixmapResult loaded = platform::loadPixmap(resPath(kParticleFile));
    if (!loaded.ok()) {
        platform::debugLog("ERROR: Cannot load " + std::string(kParticleFile) + " (" + loaded.error +
                           "); using a blank particle texture");
        loaded.pixmap = platform::Pixmap::create(kBlankSize, kBlankSize);
    }
    particlepixmap = pixmapToRGBA(loaded.pixmap);
    particletexid = uploadPixmapTexture(particlepixmap, 1);
    quadbatch::setCornerCuts(particletexid, quadbatch::atlasCornerCuts(particlepixmap));
}

// Every user of a texture global expects a texture: a file that did not load (the texture
// module has logged why) is replaced by a blank one.
TextureRef blankTextureFor(const char* file, int flags) {
    platform::debugLog(std::string("using a blank texture for ") + file);
    return CreateTexture(kBlankSize, kBlankSize, flags);
}

// Every texture file loadGameTextures loads through loadGameTexture, in its order.
std::vector<std::string> gameTextureFiles() {
    std::vector<std::string> files;
#define BLORPTIDE_LIST_TEXTURE(name, file, flags) files.push_back(resPath(file));
    BLORPTIDE_TEXTURES_BEFORE_ARRAYS(BLORPTIDE_LIST_TEXTURE)
    for (const std::string& file : rippleFiles()) files.push_back(resPath(file.c_str()));
    for (const std::string& file : frameFiles()) files.push_back(resPath(file.c_str()));
    BLORPTIDE_TEXTURES_AFTER_ARRAYS(BLORPTIDE_LIST_TEXTURE)
#undef BLORPTIDE_LIST_TEXTURE
    files.push_back(resPath("images/stars.png"));
    return files;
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
    // The files are decoded together on the loading threads; the textures are still made
    // one by one, in this order, on this thread.
    TTexture::PrefetchFiles(gameTextureFiles());
    uploadParticleAtlas();

#define BLORPTIDE_LOAD_TEXTURE(name, file, flags) name = loadGameTexture(file, flags);
    BLORPTIDE_TEXTURES_BEFORE_ARRAYS(BLORPTIDE_LOAD_TEXTURE)
    for (int i = 0; i < kRippleTextureCount; ++i)
        ripplebgtex[static_cast<std::size_t>(i)] = loadGameTexture(rippleTextureFile(i), kRippleFlags);
    for (int i = 0; i < kFrameTextureCount; ++i)
        frametex[static_cast<std::size_t>(i)] = loadGameTexture(frameTextureFile(i), kFrameFlags);
    BLORPTIDE_TEXTURES_AFTER_ARRAYS(BLORPTIDE_LOAD_TEXTURE)
#undef BLORPTIDE_LOAD_TEXTURE

    loadTemplateMeshes();
    loadBorderMeshes();

    starstex = loadGameTexture("images/stars.png", 1);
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
