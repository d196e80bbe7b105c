/*
 * A heart pick-up: each Update steps it 3 units along a heading taken from its own position and
 * the ship's, and draw renders it as one translucent quad.
 */
#include "session/pickups/love_heart.h"

#include <cmath>

#include "app/degree_trig.h"
#include "session/player.h"
#include "session/quad_batch.h"

std::shared_ptr<loveHeart> loveHeart::Create(float x, float y) {
    auto heart = std::make_shared<loveHeart>();
    heart->x = x;
    heart->y = std::fabs(y);
    return heart;
}

int loveHeart::createent() { return 0; }

int loveHeart::Update(const player& p1) {
    radius = 3;
    Angle = angleBetween(x, y, p1.x, -p1.y) - 90;
    x += cosDeg(Angle) * radius;
    y += sinDeg(Angle) * radius;
    ang2 += 5;
    // A 40 by 40 box centred on (x, y).
    collrect = rect{x - 20, y - 20, 40, 40};
    return 0;
}

int loveHeart::draw() const {
    quadbatch::colour(1, 1, 1, 0.4f);
    // Corners at 225, 315, 45 and 135 degrees; the width beats with ang2.
    const float width = 5 * (1 + 0.5f * sinDeg(2 * ang2));
    // The width swings between 2.5 and 7.5, and the quad stands at (x, -y), with the heart's y
    // flipped.
    quadbatch::quadRadii(x, -y, width, 10, 5, quadbatch::cellUV(0.6f, 0.8f, 0.2f, 0.2f), 90);
    return 0;
}
