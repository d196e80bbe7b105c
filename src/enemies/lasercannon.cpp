#include "enemies/lasercannon.h"

// STAND-IN: made at its point, finished on its first update.
std::shared_ptr<lasercannon> lasercannon::Create(float x, float y, const std::string&, float speed, float, float) {
    auto e = std::make_shared<lasercannon>();
    e->x = x;
    e->y = y;
    e->speed = speed;
    return e;
}

int lasercannon::Update(player&, EnemyList&, float, RescuableList&) { return 1; }
