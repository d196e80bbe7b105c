#include "enemies/bouncers.h"

// STAND-IN: each is made at its point and finished on its first update.
namespace {
template <typename T>
std::shared_ptr<T> placed(float x, float y, float speed) {
    auto e = std::make_shared<T>();
    e->x = x;
    e->y = y;
    e->speed = speed;
    return e;
}
}  // namespace

std::shared_ptr<bouncer> bouncer::Create(float x, float y, const std::string&, float speed, float, float) {
    return placed<bouncer>(x, y, speed);
}
std::shared_ptr<asteroid1> asteroid1::Create(float x, float y, const std::string&, float speed, float, float) {
    return placed<asteroid1>(x, y, speed);
}
std::shared_ptr<asteroid2> asteroid2::Create(float x, float y, const std::string&, float speed, float, float) {
    return placed<asteroid2>(x, y, speed);
}

int bouncer::Update(player&, EnemyList&, float, RescuableList&) { return 1; }
int asteroid1::Update(player&, EnemyList&, float, RescuableList&) { return 1; }
int asteroid2::Update(player&, EnemyList&, float, RescuableList&) { return 1; }
