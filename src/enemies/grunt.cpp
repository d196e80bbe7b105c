// STAND-IN: the grunt's chase, looks and trails come with its issue.
#include "enemies/grunt.h"

std::shared_ptr<grunt> grunt::Create(float x, float y, const std::string&, float speed, float angle, float mode) {
    auto g = std::make_shared<grunt>();
    g->x = x;
    g->y = y;
    g->speed = speed;
    g->Angle = angle;
    g->behaviour = static_cast<int>(mode);
    return g;
}

int grunt::Update(player&, EnemyList&, float, RescuableList&) { return 0; }
