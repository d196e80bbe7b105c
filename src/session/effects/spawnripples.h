#pragma once
// spawnripples: up to twenty exit-ring sprites that start one every 10 ticks at a world point
// (the player's start), grow and fade; the session makes one when a session starts, a wave is
// set up or the ship is lost. The owner calls createent once, then Update every tick, and
// Free when Update reports 1 (tick 240).
#include <array>
#include <memory>

class TSprite;

class spawnripples {
public:
    static constexpr int kRings = 30;  // only the first 20 ever start

    std::array<TSprite*, kRings> rings{};
    int Timer = 0;
    float x = 0, y = 0;  // world position
    std::array<float, kRings> size{};
    std::array<int, kRings> grow{};  // 1 once the ring has started
    int count = 0;                   // newest started ring
    std::array<float, kRings> Alpha{};

    static std::shared_ptr<spawnripples> Create(float x, float y);
    int createent();
    int Update();
    int Free();
};
