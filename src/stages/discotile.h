#pragma once
// discotile: one tile of the 4b challenge's dance floor. The stage lays 24 of them, owns them
// and calls every operation: a tile lights when the ship's box overlaps its own and goes dark
// when an enemy's does; its glowing centre grows to full size while lit and shrinks to nothing
// while dark, pulsing from red to yellow since the ship last stepped on it.
#include <memory>

#include "app/geometry.h"

class TMesh;
class player;
class enemybase;

class discotile {
public:
    static constexpr float kBox = 70;  // collision box, centred on the tile

    float x = 0, y = 0;  // arena centre
    float Scale = 0;     // how far the lit centre has grown, 0 .. 1
    int growing = 0;     // 1 lit, 0 dark
    rect collrect;
    TMesh* rim = nullptr;
    TMesh* middle = nullptr;
    int r = 0, g = 0, b = 0;  // unused by the tile's behaviour
    int timer = 0;            // ticks since the ship last stepped on it

    static std::shared_ptr<discotile> Create(float x, float y);

    int hide();
    int checkplayercollisions(const player& p1);  // lights the tile under the ship; 0
    int checkenemycollisions(const enemybase& enemy);  // darkens the tile under the enemy; 0
    int createent();
    int Update();  // one animation step; 0
    int Free();
};
