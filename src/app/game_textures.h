#pragma once
// The game's 3D textures, brushes and the particle atlas, loaded once during resource loading
// from the "res" folder. Game objects never load files: they texture copies of the template
// meshes (app/template_meshes.h) with these. A file that is missing or cannot be decoded is
// logged and replaced by a blank texture, so no global is ever left empty.
#include <array>
#include <memory>

#include "engine3d/brush.h"
#include "engine3d/texture.h"
#include "platform/pixmap.h"

// X(global, file under res/, flags), in loading order; the two arrays load between brushedtex
// and urltex, and starstex after the template meshes.
#define BLORPTIDE_TEXTURES_BEFORE_ARRAYS(X)            \
    X(newlogo3tex, "images/newlogo3.png", 1)           \
    X(collecttex, "images/collect.png", 1)             \
    X(arrowtex, "images/arrow.png", 1)                 \
    X(winbackdroptex, "images/winbackdrop.png", 1)     \
    X(astex, "images/astex.png", 1)                    \
    X(blobtex, "images/blob.bmp", 1)                   \
    X(newtex, "images/new.png", 10)                    \
    X(bullettex, "images/bullet.png", 1)               \
    X(exitringtex, "images/exitring.bmp", 1)           \
    X(p1bgtex, "images/p1bgtex.png", 2)                \
    X(spacesky1tex, "images/spacesky1.png", 1)         \
    X(sky1tex, "images/sky1.png", 1)                   \
    X(sky2tex, "images/sky2.png", 1)                   \
    X(sky4tex, "images/sky4.png", 1)                   \
    X(sky5tex, "images/sky5.png", 1)                   \
    X(sky6tex, "images/sky6.png", 1)                   \
    X(sky7tex, "images/sky7.png", 1)                   \
    X(sky8tex, "images/sky8.png", 1)                   \
    X(ripplebg1tex, "images/ripplebg1.png", 1)         \
    X(metaltex, "images/metaltex.png", 64)             \
    X(metaltex2tex, "images/metaltex2.png", 64)        \
    X(brushedtex, "images/brushedtex.png", 64)

#define BLORPTIDE_TEXTURES_AFTER_ARRAYS(X)             \
    X(urltex, "images/url.png", 1)                     \
    X(kioskcreditstex, "images/kioskcredits.png", 1)

using TextureRef = std::shared_ptr<TTexture>;
using BrushRef = std::shared_ptr<TBrush>;

#define BLORPTIDE_DECLARE_TEXTURE(name, file, flags) extern TextureRef name;
BLORPTIDE_TEXTURES_BEFORE_ARRAYS(BLORPTIDE_DECLARE_TEXTURE)
BLORPTIDE_TEXTURES_AFTER_ARRAYS(BLORPTIDE_DECLARE_TEXTURE)
#undef BLORPTIDE_DECLARE_TEXTURE
extern TextureRef starstex;

// "images/ripplebg1.png" … "images/ripplebg12.png" with flags 65.
inline constexpr int kRippleTextureCount = 12;
extern std::array<TextureRef, kRippleTextureCount> ripplebgtex;
// "images/frame_0001.png" … "images/frame_0024.png" with flags 1.
inline constexpr int kFrameTextureCount = 24;
extern std::array<TextureRef, kFrameTextureCount> frametex;

// White, blend 3, alpha 0.4, blobtex on layer 0.
extern BrushRef starsbrush;
// "images/note.jpg" with flags 1.
extern BrushRef notebrush;

// The OpenGL texture of "images/particletextures.png" for the raw-GL effects (0 without GL),
// and the pixel map it was made from.
extern int particletexid;
extern platform::Pixmap particlepixmap;

// The file names of the two arrays' elements (index from 0).
const char* rippleTextureFile(int index);
const char* frameTextureFile(int index);

// Loads a texture from resFolder; a missing or undecodable file gives a blank texture with
// the same flags, and the replacement is logged.
TextureRef loadGameTexture(const char* file, int flags);

// Loads every texture, template mesh, border mesh and brush, and uploads the particle atlas,
// from resFolder. The two texture arrays and bordermeshes must exist (they always do: they are
// fixed-size tables).
void loadGameTextures();

// Empties every texture and brush global and the particle atlas (tests).
void clearGameTextureGlobals();
