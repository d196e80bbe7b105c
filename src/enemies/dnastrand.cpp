#include "enemies/dnastrand.h"

// STAND-IN: the strand's body is not built yet.

std::shared_ptr<dnastrand> dnastrand::Create(float x, float y, const std::string&, float speed, float, float) {
    auto e = std::make_shared<dnastrand>();
    e->x = x;
    e->y = y;
    e->speed = speed;
    return e;
}

int dnastrand::Update(player&, EnemyList&, float, RescuableList&) { return 0; }
