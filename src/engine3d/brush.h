#pragma once
// TBrush: a material (colour, alpha, shininess, blend mode, FX flags and up to eight texture
// layers). Every entity owns one (the entity's appearance commands write it) and every surface
// owns one; the mesh draw combines the two. Brushes are plain values: a copy is independent
// except for the textures, which copies share.
#include <array>
#include <memory>
#include <string>

class TEntity;
class TSurface;
class TTexture;

struct TBrush {
    // Blend modes (`blend`): 0 and 1 alpha, 2 multiply, 3 additive.
    // FX bits (`fx`): 1 full-bright, 2 vertex colours, 4 flat shading, 8 no fog, 16 both
    // sides, 32 forced blending. Any nonzero fx on an entity brush also exempts a mesh from
    // frustum culling.
    int no_texs = 0;  // texture layers in use: highest used slot + 1
    std::string name;
    float red = 1, green = 1, blue = 1;  // 0..1
    float alpha = 1;
    float shine = 0;
    int blend = 0;
    int fx = 0;
    int tex_frame = 0;  // frame drawn of the brush's textures
    std::array<std::shared_ptr<TTexture>, 8> tex;

    // A new brush with every field copied; the slots share the textures.
    std::shared_ptr<TBrush> Copy() const { return std::make_shared<TBrush>(*this); }
    // Brushes are released by their last holder; nothing to do.
    int FreeBrush() { return 0; }
    // A new brush of colour (red, green, blue), each 0..255.
    static std::shared_ptr<TBrush> CreateBrush(float red = 255, float green = 255, float blue = 255);
    // A new brush whose layer 0 is LoadTexture (file, flags) (none when the file cannot be
    // loaded) and no_texs 1. The scales are not used.
    static std::shared_ptr<TBrush> LoadBrush(const std::string& file, int flags = 1, float u_scale = 1,
                                             float v_scale = 1);
    int BrushColor(float new_red, float new_green, float new_blue);  // 0..255 each
    int BrushAlpha(float new_alpha);
    int BrushShininess(float new_shine);
    // Puts texture (or none, which empties the layer) into slot 0..7 and raises no_texs to
    // slot + 1; the frame is clamped into the texture's frames. A slot outside 0..7 is
    // ignored.
    int BrushTexture(const std::shared_ptr<TTexture>& texture, int frame = 0, int slot = 0);
    int BrushBlend(int mode);
    int BrushFX(int flags);
    // Copies of an entity's or a surface's brush.
    static std::shared_ptr<TBrush> GetEntityBrush(const TEntity* ent);
    static std::shared_ptr<TBrush> GetSurfaceBrush(const TSurface* surf);
    // 1 when both are none, or both exist with equal counts, colours, alpha, shine, blend, fx
    // (floats compared exactly) and the same texture object in every slot; else 0. The name
    // and the frame are not compared.
    static int CompareBrushes(const TBrush* a, const TBrush* b);
    // The material properties and textures of source (not tex_frame), as PaintEntity,
    // PaintSurface and PaintMesh copy them.
    void PaintFrom(const TBrush& source);
};
