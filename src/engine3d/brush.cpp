/*
 * Builds and edits TBrush materials and compares or copies them. The setters write fields in
 * place, converting 0..255 colours to 0..1 and tracking the highest texture slot in use.
 * GetEntityBrush and GetSurfaceBrush hand out independent copies whose texture slots share the
 * same textures. CompareBrushes and PaintFrom both work on the material fields and texture slots
 * but leave out tex_frame.
 */
#include "engine3d/brush.h"

#include <algorithm>

#include "engine3d/entity.h"
#include "engine3d/surface.h"
#include "engine3d/texture.h"

std::shared_ptr<TBrush> TBrush::CreateBrush(float red, float green, float blue) {
    auto brush = std::make_shared<TBrush>();
    brush->BrushColor(red, green, blue);
    return brush;
}

std::shared_ptr<TBrush> TBrush::LoadBrush(const std::string& file, int flags, float /*u_scale*/, float /*v_scale*/) {
    auto brush = std::make_shared<TBrush>();
    brush->tex[0] = TTexture::LoadTexture(file, flags);
    brush->no_texs = 1;
    return brush;
}

int TBrush::BrushColor(float new_red, float new_green, float new_blue) {
    // For example, 128 becomes about 0.502.
    red = new_red / 255.0f;
    green = new_green / 255.0f;
    blue = new_blue / 255.0f;
    return 0;
}

int TBrush::BrushAlpha(float new_alpha) {
    alpha = new_alpha;
    return 0;
}

int TBrush::BrushShininess(float new_shine) {
    shine = new_shine;
    return 0;
}

int TBrush::BrushTexture(const std::shared_ptr<TTexture>& texture, int frame, int slot) {
    if (slot < 0 || slot >= static_cast<int>(tex.size())) {
        return 0;
    }
    tex[static_cast<size_t>(slot)] = texture;
    // no_texs only grows: setting slot 2 with no_texs 1 gives 3, and emptying a slot never lowers
    // it.
    no_texs = std::max(no_texs, slot + 1);
    // All layers share one tex_frame, so the most recent BrushTexture call decides the frame
    // drawn.
    tex_frame = TTexture::ClampFrame(texture.get(), frame);
    return 0;
}

int TBrush::BrushBlend(int mode) {
    blend = mode;
    return 0;
}

int TBrush::BrushFX(int flags) {
    fx = flags;
    return 0;
}

// Editing the returned copy does not change the entity's brush, though its textures are the same
// objects.
std::shared_ptr<TBrush> TBrush::GetEntityBrush(const TEntity* ent) { return ent->brush.Copy(); }

std::shared_ptr<TBrush> TBrush::GetSurfaceBrush(const TSurface* surf) { return surf->brush.Copy(); }

int TBrush::CompareBrushes(const TBrush* a, const TBrush* b) {
    if (a == nullptr || b == nullptr) {
        // A null brush matches only another null.
        return a == b ? 1 : 0;
    }
    if (a->no_texs != b->no_texs || a->red != b->red || a->green != b->green || a->blue != b->blue ||
        a->alpha != b->alpha || a->shine != b->shine || a->blend != b->blend || a->fx != b->fx) {
        return 0;
    }
    // Each texture object owns its own array of frame names, so two layers match only when
    // they hold the very same texture (whose blend and coordinate set are then equal too).
    for (size_t i = 0; i < a->tex.size(); ++i) {
        if (a->tex[i] != b->tex[i]) {
            return 0;
        }
    }
    return 1;
}

void TBrush::PaintFrom(const TBrush& source) {
    no_texs = source.no_texs;
    name = source.name;
    red = source.red;
    green = source.green;
    blue = source.blue;
    alpha = source.alpha;
    shine = source.shine;
    blend = source.blend;
    fx = source.fx;
    // The array copy shares the textures; tex_frame is left unchanged.
    tex = source.tex;
}
