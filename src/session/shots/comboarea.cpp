/*
 * Creates the square and ages it; collisions test an arena rect against its fixed box.
 */
#include "session/shots/comboarea.h"

std::shared_ptr<comboarea> comboarea::Create(float x, float y) {
    auto a = std::make_shared<comboarea>();
    a->x = x;
    a->y = y;
    a->collrect = rect::Create(x - 25, y - 25, 50, 50);
    return a;
}

int comboarea::update() {
    Life += 1;
    // From tick 20 on it reports 1.
    return Life >= 20 ? 1 : 0;
}

int comboarea::checkcollisions(const rect& r) const { return rectOverlapsRect(r, collrect); }
