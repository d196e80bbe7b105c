#pragma once
// TBrush: a material (colour, alpha, shininess, blend mode, FX flags and up to eight texture
// layers). Every entity owns one (the entity's appearance commands write it) and every surface
// will own one; the mesh draw combines the two. Only the data lives here: the brush commands
// (CreateBrush, BrushColor, ...) come with textures.
#include <array>
#include <memory>
#include <string>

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
};
