#pragma once
// Texture-coordinate origins of the 15 frames of the flame-explosion animation: cells of
// 0.2 × 0.2 in the particle atlas, each origin set in by 0.002. The flame explosions and the
// menu's explosions read them by frame number.
#include <array>
#include <memory>

class excoord {
public:
    float xoffset = 0;
    float yoffset = 0;

    static std::shared_ptr<excoord> Create(float x, float y);
};

inline constexpr int kExplosionFrameCount = 15;
extern std::array<std::shared_ptr<excoord>, kExplosionFrameCount> excoords;

// Fills excoords in index order.
void createExcoords();
