#pragma once
// The enemy gallery's 100 entries as data: the model each entry copies (or a sphere), how it
// is scaled, turned, textured and tinted, its glow, and the found test that reveals it (see
// stagesReached in bestiary.h). Entry k stands in cell [k mod 5][k div 5].
#include <array>

#include "app/game_textures.h"

class TMesh;

namespace gallery {

struct Vec3 {
    float x = 0, y = 0, z = 0;
};

struct Rgb {
    float r = -1, g = 0, b = 0;
    bool set() const { return r >= 0; }
};

// A model: a copy of *mesh (a sphere of 8 segments where mesh is null), scaled, turned to
// (pitch, yaw, roll), textured, additive when asked, tinted and faded when set.
struct Look {
    TMesh* const* mesh;
    Vec3 scale;
    Vec3 angles;
    const TextureRef* tex;
    bool additive = false;
    Rgb tint{};
    float alpha = -1;
};

struct Entry {
    Look look;
    float glow;  // glow sprite size; 0: none
    Rgb glowColour;
    const char* found;
};

inline constexpr int kEntries = 100;

const std::array<Entry, kEntries>& entries();
// The second part of entry k (wings, blades, a dome), or null.
const Look* secondPart(int k);

}  // namespace gallery
