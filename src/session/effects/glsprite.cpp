/*
 * Creates glow sprites and advances them one drawn frame at a time into the open quad batch.
 * Create fixes the spawn point and a scale that shrinks with speed, and setup switches a sprite to
 * the spiral mode. Update then moves, tints and emits the sprite, and returns 1 once it is
 * finished: in behaviour 1 when life is spent, in behaviour 2 when radius is spent.
 */
#include "session/effects/glsprite.h"

#include <algorithm>

#include "app/degree_trig.h"
#include "session/quad_batch.h"

using platform::Rand;
using platform::Rnd;

std::shared_ptr<glsprite> glsprite::Create(float x, float y, int tex, float angle, float speed, float scale,
                                           float texoffsetx, float texoffsety) {
    auto s = std::make_shared<glsprite>();
    s->x = s->oldx = x;
    s->y = s->oldy = y;
    s->tex = tex;
    s->angle = angle;
    s->speed = speed;
    s->texoffsetx = texoffsetx;
    s->texoffsety = texoffsety;
    // Faster sprites start smaller: scale 4 with speed 7 gives 4 - 2 = 2.
    s->xscale = s->yscale = scale - speed / 3.5f;
    return s;
}

int glsprite::setup() {
    angle = static_cast<float>(Rand(0, 359));
    radius = static_cast<float>(Rand(100, 800));
    behaviour = 2;
    xscale = yscale = 5;
    life = 1.0f;
    rot = 0;
    return 0;
}

int glsprite::Update() {
    if (behaviour == 1) {
        // Speed drops by 3 each frame but radius sums it, so the step grows and then holds once
        // speed reaches 0. Speed 10 gives radius 7, 11, 12, 12 and so on, and the sprite keeps
        // moving 12 units per frame.
        speed = std::max(speed - 3, 0.0f);
        if (modifyangle == 1) angle += speed;
        if (modifyangle == -1) angle -= speed;
        life -= 0.04f;
        radius += speed;
        x += cosDeg(angle) * radius;
        y += sinDeg(angle) * radius;
        xscale -= 0.05f;
        yscale -= 0.05f;
        rot += 10;
    } else {
        angle += 3;
        // In this mode radius shrinks by 10 per frame and is the only end condition, because life
        // is not touched. A radius of 800 ends on the 80th frame.
        radius -= 10;
        xscale -= 0.05f;
        yscale -= 0.05f;
        x = 800 + cosDeg(angle) * radius;
        y = -600 + sinDeg(angle) * radius;
        rot += 10;
        if (radius < 10) return 1;
    }

    const auto fr = static_cast<float>(r), fg = static_cast<float>(g), fb = static_cast<float>(b);
    if (canbudge == 1) quadbatch::colour(fr, fg, fb, life);
    else quadbatch::colour(fr, fg, fb, life * 0.1f + Rnd(0.1f, 0.5f));
    // The thump tint replaces the colour chosen above; red uses twice life as its alpha.
    if (isthump == 1) {
        if (thumpcol == 0) {
            const float red = Rnd(0.1f, 0.25f);
            const float green = Rnd(0.1f, 0.25f);
            quadbatch::colour(red, green, 1, life);
        } else {
            quadbatch::colour(1, 0, 0, 2 * life);
        }
    }
    const quadbatch::QuadUV cell = quadbatch::cellUV(texoffsetx, texoffsety, texwidth, texheight);
    // The main quad is left out while radius is at or below radiusthreshold, but the thump quad
    // below is still drawn.
    if (radius > static_cast<float>(radiusthreshold))
        quadbatch::quadRadii(x, y, 2.5f * xscale, 2.5f * yscale, z, cell, rot);
    if (isthump == 1) {
        quadbatch::colour(1, 1, 1, life);
        quadbatch::quadRadii(x, y, 20.5f, 40.5f, z, cell, rot);
    }
    // From the default life of 1.5, at 0.04 per frame, behaviour 1 ends on the 38th frame.
    return life < 0 ? 1 : 0;
}
