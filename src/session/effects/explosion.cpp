/*
 * Drives an explosion emitter. Each Update first drifts it along angle at speed. On the first tick
 * it adds a growing flash and, for a full explosion with doring set, a shock ring. Every tick it
 * adds a white spark, a tinted glow and a growing fragment at a random point around it; a full
 * explosion adds three fast white sparks too. Pieces use world y, the negated arena y, and the
 * emitter reports done after 10 ticks, or 3 for a small one.
 */
#include "session/effects/explosion.h"

#include "app/degree_trig.h"
#include "platform/random.h"
#include "session/effects/glshrap.h"

using platform::Rand;
using platform::Rnd;

std::shared_ptr<explosion> explosion::Create(float x, float y, float r, float g, float b, int, float size, int mini,
                                             float, float) {
    auto e = std::make_shared<explosion>();
    e->x = x;
    e->y = y;
    e->size = size;
    e->mini = mini;
    // Only exactly (255, 255, 255) is remapped; any other colour, including values in 0..1, is
    // kept as given.
    if (r == 255 && g == 255 && b == 255) {
        e->r = 1, e->g = 0.4f, e->b = 0.1f;
    } else {
        e->r = r, e->g = g, e->b = b;
    }
    return e;
}

int explosion::Update(GlShrapList& glshriplist) {
    // angle and speed start at 0, so the emitter stays put unless a caller sets them.
    x += sinDeg(angle) * speed;
    y += cosDeg(angle) * speed;
    const float wy = -y;  // the pieces live in world orientation
    if (time == 0) {
        // Flash scale is 0.7 for a small explosion and 5 for a full one; the ring is 0.65 of it,
        // 3.25.
        const float s = mini == 1 ? 0.7f : 5.0f;
        const float flashGreen = Rnd(0.4f, 0.8f);
        auto flash = glshrap::Create(x, wy, 0, 1, flashGreen, 0, s, 0, 0, 0);
        flash->moving = 0;
        flash->grow = 1;
        flash->alphamod = 0.035f;
        glshriplist.addLast(flash);
        if (mini != 1 && doring == 1) {
            auto ring = glshrap::Create(x, wy, 0, 1, 1, 1, 0.65f * s, 0, 0.4f, 0);
            ring->moving = 0;
            ring->grow = 1;
            ring->growmod = 0.4f;
            ring->Alpha = 1.5f;
            ring->alphamod = 0.2f;
            glshriplist.addLast(ring);
        }
    }
    ++time;

    const int d = Rand(0, 359);
    // Spread radius: a full explosion of size 20 picks 0..63 and a small one 0..43.
    const int e = Rand(0, static_cast<int>((mini == 1 ? 23 : 43) + size));
    // Piece scale: size 20 gives 0.1..2, cut by 0.8 for a small explosion.
    float o = Rnd(0.1f, 0.1f * size);
    if (mini == 1) o *= 0.8f;
    const float px = x + sinDeg(static_cast<float>(d)) * static_cast<float>(e);
    const float py = wy + cosDeg(static_cast<float>(d)) * static_cast<float>(e);
    const auto heading = static_cast<float>(90 - d);  // outwards
    auto white = glshrap::Create(px, py, heading, 1, 1, 1, o, 0, 0, 0);
    white->speedmod = 0.15f;
    glshriplist.addLast(white);
    auto tinted = glshrap::Create(px, py, heading, r, g, b, 3 * o, 0, 0, 0);
    tinted->z = 120;
    tinted->speedmod = 0.15f;
    glshriplist.addLast(tinted);
    auto fragment = glshrap::Create(px, py, heading, r, g, b, o, 0, 0.4f, 0);
    fragment->moving = 0;
    fragment->grow = 1;
    fragment->Alpha = 0.5f;
    fragment->growmod = 0.2f;
    glshriplist.addLast(fragment);

    if (mini != 1) {
        for (int i = 0; i < 3; ++i) {
            const int d2 = Rand(0, 359);
            const int e2 = Rand(0, static_cast<int>(43 + size));
            auto spark = glshrap::Create(x + sinDeg(static_cast<float>(d2)) * static_cast<float>(e2),
                                         wy + cosDeg(static_cast<float>(d2)) * static_cast<float>(e2),
                                         static_cast<float>(90 - d2), 1, 1, 1, 2 * o, 5, 0, 0);
            spark->speedmod = 0.8f;
            spark->shrink = 1;
            spark->constantalpha = 1;
            glshriplist.addLast(spark);
        }
    }
    // time is raised before this test, so a full explosion returns 1 on its 10th Update and a
    // small one on its 3rd; done then stays 1.
    if (time >= (mini == 1 ? 3 : 10)) done = 1;
    return done;
}
