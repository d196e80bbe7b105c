#include "enemies/timed_spinner.h"

// STAND-IN: made at its point, finished on its first update.
std::shared_ptr<timedSpinner> timedSpinner::Create(float x, float y, const std::string&, float speed, float, float) {
    auto e = std::make_shared<timedSpinner>();
    e->x = x;
    e->y = y;
    e->speed = speed;
    return e;
}

int timedSpinner::Update(player&, EnemyList&, float, RescuableList&) { return 1; }
