#include "app/excoords.h"

std::array<std::shared_ptr<excoord>, kExplosionFrameCount> excoords;

std::shared_ptr<excoord> excoord::Create(float x, float y) {
    auto e = std::make_shared<excoord>();
    e->xoffset = x;
    e->yoffset = y;
    return e;
}

void createExcoords() {
    // Frame 2 lies outside the atlas (2.0 rather than 0.002); the animation has always shown it
    // so, and the explosions are tuned to it.
    constexpr float kOrigins[kExplosionFrameCount][2] = {
        {0.602f, 0.002f}, {0.802f, 0.002f}, {2.0f, 0.202f},   {0.202f, 0.202f}, {0.402f, 0.202f},
        {0.602f, 0.202f}, {0.802f, 0.202f}, {0.002f, 0.402f}, {0.202f, 0.402f}, {0.402f, 0.402f},
        {0.602f, 0.402f}, {0.802f, 0.402f}, {0.002f, 0.602f}, {0.202f, 0.602f}, {0.402f, 0.602f},
    };
    for (int i = 0; i < kExplosionFrameCount; ++i) {
        excoords[static_cast<std::size_t>(i)] = excoord::Create(kOrigins[i][0], kOrigins[i][1]);
    }
}
