#include "enemies/spiker.h"

// STAND-IN: made at its point, finished on its first update.
std::shared_ptr<spiker> spiker::Create(float x, float y, const std::string&, float speed, float, float) {
    auto e = std::make_shared<spiker>();
    e->x = x;
    e->y = y;
    e->speed = speed;
    return e;
}

int spiker::Update(player&, EnemyList&, float, RescuableList&) { return 1; }
