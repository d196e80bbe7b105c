#include "enemies/splitter.h"

// STAND-IN: the splitter's bodies are not built yet.

std::shared_ptr<splitter> splitter::Create(float x, float y, const std::string&, float speed, float, float) {
    auto e = std::make_shared<splitter>();
    e->x = x;
    e->y = y;
    e->speed = speed;
    return e;
}

int splitter::Update(player&, EnemyList&, float, RescuableList&) { return 0; }

std::shared_ptr<splitsphere> splitsphere::Create(float x, float y, const std::string&, float speed, float, float) {
    auto e = std::make_shared<splitsphere>();
    e->x = x;
    e->y = y;
    e->speed = speed;
    return e;
}

int splitsphere::Update(player&, EnemyList&, float, RescuableList&) { return 0; }
