#include "enemies/spreader.h"

// STAND-IN: the spreader's body is not built yet.

std::shared_ptr<spreader> spreader::Create(float x, float y, const std::string&, float speed, float, float) {
    auto e = std::make_shared<spreader>();
    e->x = x;
    e->y = y;
    e->speed = speed;
    return e;
}

int spreader::Update(player&, EnemyList&, float, RescuableList&) { return 0; }
