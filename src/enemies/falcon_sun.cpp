#include "enemies/falcon_sun.h"

// STAND-IN: made at its point, finished on its first update.
std::shared_ptr<sun8b> sun8b::Create(float x, float y, const std::string&, float speed, float, float) {
    auto e = std::make_shared<sun8b>();
    e->x = x;
    e->y = y;
    e->speed = speed;
    return e;
}

int sun8b::Update(player&, EnemyList&, float, RescuableList&) { return 1; }
