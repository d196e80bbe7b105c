/*
 * Creates and animates the spiralling motes. Create fixes the centre, the sizes and a random
 * turning direction. update moves the mote around that centre, emits its two quads and returns 1
 * once it has faded out.
 */
#include "session/effects/particle.h"

#include "app/degree_trig.h"
#include "platform/random.h"
#include "session/quad_batch.h"

std::shared_ptr<particle> particle::Create(float x, float y, float angle, float radius, int size, int col) {
    auto p = std::make_shared<particle>();
    p->x = x;
    p->y = y;
    p->angle = angle;
    // The mote starts 60 units beyond the radius it is given.
    p->radius = radius + 60;
    p->oldx = x;
    p->oldy = -y;
    p->rot = static_cast<float>(platform::Rand(0, 359));
    p->size = static_cast<float>(size) * 0.5f;
    p->size2 = static_cast<float>(size) * 1.5f;
    p->dir = platform::Rand(0, 1) == 0 ? -1.0f : 1.0f;
    p->col = col;
    return p;
}

int particle::update() {
    if (fade == 0) {
        Alpha += 0.03f;
        // Fading in: alpha rises 0.03 per frame, so it reaches 1 on the 34th frame. The angle term
        // speeds the inward pull for positive angles and slows it for negative ones.
        radius -= 1.2f + angle / 500;
        angle += 2 * dir;
    } else {
        Alpha -= 0.1f;
        radius -= 0.6f + angle / 500;
        angle += dir;
        size -= 0.1f;
        size2 -= 0.1f;
    }
    rot += 3;
    x = oldx + cosDeg(angle) * radius;
    y = oldy + sinDeg(angle) * radius;
    size += 0.011f;
    size2 += 0.02f;

    const quadbatch::QuadUV cell = quadbatch::atlasCell(0, 0);
    quadbatch::colour(255, 255, 255, Alpha);
    quadbatch::quad(x, y, size * 10, 0, cell, rot);
    // The outer quad is tinted red or blue at three quarters of the inner quad's alpha.
    if (col == 0) quadbatch::colour(1, 0, 0, Alpha * 0.75f);
    else quadbatch::colour(0.3f, 0.3f, 1, Alpha * 0.75f);
    quadbatch::quad(x, y, size2 * 10, 0, cell, rot);

    // The fade starts once alpha reaches 1. At 0.1 per frame it lasts 11 more frames, so the mote
    // ends on its 45th update.
    if (Alpha >= 1 && fade == 0) fade = 1;
    return (fade == 1 && Alpha <= 0) ? 1 : 0;
}
