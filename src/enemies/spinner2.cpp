#include "enemies/spinner2.h"

// STAND-IN: the steering spinner's body is not built yet.

std::shared_ptr<spinner2> spinner2::Create(float x, float y, const std::string&, float speed, float, float) {
    auto e = std::make_shared<spinner2>();
    e->x = x;
    e->y = y;
    e->speed = speed;
    return e;
}

int spinner2::Update(player&, EnemyList&, float, RescuableList&) { return 0; }
