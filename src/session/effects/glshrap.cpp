/*
 * Implements the glow pieces drawn through the shared quad batch. glshrap is the general spark,
 * and flameexplosion is an animated fireball with an optional ring. bigexplosion and bossexplosion
 * are emitters that add explosions to the session's explosion list. Each piece reports 1 from its
 * update when finished. The shared missilesoundplayed flag, while set, keeps later explosions from
 * playing their sounds.
 */
#include "session/effects/glshrap.h"

#include <algorithm>

#include "app/degree_trig.h"
#include "app/excoords.h"
#include "app/sound_helpers.h"
#include "session/effects/explosion.h"
#include "session/player.h"
#include "session/quad_batch.h"
#include "session/session_globals.h"

using platform::Rand;
using platform::Rnd;

std::shared_ptr<glshrap> glshrap::Create(float x, float y, float angle, float r, float g, float b, float scale,
                                         float speed, float texoffsetx, float texoffsety) {
    auto p = std::make_shared<glshrap>();
    p->x = p->oldx = x;
    p->y = p->oldy = y;
    p->Angle = angle;
    p->r = r;
    p->g = g;
    p->b = b;
    p->scale = scale;
    // The speed is drawn from speed - 2 to speed, so 5 gives 3..5 and 0 gives -2..0.
    p->speed = Rnd(speed - 2, speed);
    p->setCell(texoffsetx, texoffsety);
    return p;
}

int glshrap::updateTimers() {
    if (gamePaused == 0) {
        if (constantalpha != 1) Alpha -= alphamod;
        // An accelerating piece gains speedmod every tick, and radius, its step length, follows
        // speed.
        if (moving == 1 && constantspeed == 0 && locked == 0) {
            speed += speedmod;
            radius = speed;
        }
        if (constantspeed == 1) radius = speed;
        z += zmod;
        if (grow == 1) scale += growmod;
        if (shrink == 1) {
            scale -= growmod;
            Alpha = 0.5f;
        }
        if (rotating == 1) rot += 4;
        if (moving == 1) {
            x += cosDeg(Angle) * radius;
            y += sinDeg(Angle) * radius;
            if (rotating == 1) rot += 7;
        } else if (positioned == 0) {
            // A stationary piece takes its place once; later speed changes never move it.
            x = oldx + cosDeg(Angle) * radius;
            y = oldy + sinDeg(Angle) * radius;
            positioned = 1;
        }
    }
    // A shrinking piece has Alpha held at 0.5 and ends only when scale drops below 0.
    if (shrink == 1) return scale < 0 ? 1 : 0;
    return (Alpha <= 0 || scale < 0) ? 1 : 0;
}

int glshrap::Update(ExplosionList&) {
    quadbatch::colour(r, g, b, Alpha);
    const quadbatch::QuadUV uv = quadbatch::cellUV(texoffsetx, texoffsety, texwidth, texheight);
    const auto spin = static_cast<float>(rot);
    // speedmod 0.1 and 0.2 select special shapes that change scale on every drawn frame; other
    // values such as 0.15 or 0.8 take the default quad.
    if (speedmod == 0.1f) {
        scale += 0.05f;
        quadbatch::quad(x, y, 5 * scale, z, uv, spin);
    } else if (speedmod == 0.2f) {
        scale -= 0.05f;
        quadbatch::quadRadii(x, y, 10 * scale, 5 * scale, z, uv, spin);
    } else {
        // The default quad adds Angle to its spin, so it faces its heading.
        quadbatch::quad(x, y, 10 * scale, z, uv, spin + Angle);
    }
    return 0;
}

int glshrap::Free() { return 0; }

int glshrap::getEntity() { return 1; }

int glshrap::checkcollisions(const player& p1) {
    // Boxes are in arena coordinates (y negated): 20 × 20 for collsize 0, 20 × 90 for collsize 30
    // but only beyond x 3300, otherwise 4 × 4 while Alpha is over 0.5.
    if (collsize == 0) return rectOverlapsRect(rect{x - 10, -y - 10, 20, 20}, p1.collrect);
    if (collsize == 30) return x > 3300 ? rectOverlapsRect(rect{x - 10, -y - 45, 20, 90}, p1.collrect) : 0;
    return Alpha > 0.5f ? rectOverlapsRect(rect{x - 2, -y - 2, 4, 4}, p1.collrect) : 0;
}

// ---- flameexplosion ----------------------------------------------------------------------

std::shared_ptr<flameexplosion> flameexplosion::Create(float x, float y, float mode, float, float, float, float size,
                                                       float, float, float) {
    auto f = std::make_shared<flameexplosion>();
    f->x = f->oldx = x;
    f->y = f->oldy = y;
    // Mode 0 is a fixed 170. Other modes double size and shrink by size / 33.333332 per tick: size
    // 30 becomes 60 and loses 0.9 a tick. Mode 2 is excluded from shrinking.
    if (mode == 0) {
        f->size = 170;
    } else {
        f->size = 2 * size;
        f->sizemod = size / 33.333332f;
        if (mode != 2) f->shrink = 1;
    }
    // The ring starts at 10 to 25 percent of the fireball's size.
    f->rsize = f->size * Rnd(0.1f, 0.25f);
    f->Angle = static_cast<float>(Rand(0, 359));
    return f;
}

int flameexplosion::updateTimers() {
    // index counts ticks and index2 rises on every second one, picking the animation frame; index2
    // reaches 15 on the 30th tick, which ends the flame.
    ++index;
    if (played == 0 && domain == 1) {
        // The fireball stands for this tick's explosion sound: later hits of the tick stay quiet.
        played = 1;
        missilesoundplayed = 1;
    }
    if (index % 2 == 0) ++index2;
    if (shrink == 1) size -= sizemod;
    return index2 > 14 ? 1 : 0;
}

int flameexplosion::Update(ExplosionList&) {
    if (domain == 1) {
        quadbatch::colour(r, g, b, Alpha);
        // index2 is clamped into the frame table, and a missing frame uses offset (0, 0).
        const auto& frame = excoords[static_cast<std::size_t>(std::clamp(index2, 0, kExplosionFrameCount - 1))];
        const float u = frame ? frame->xoffset : 0, v = frame ? frame->yoffset : 0;
        quadbatch::quad(x, y, size, z, quadbatch::cellUV(u, v, texwidth, texheight), Angle);
    }
    if (doring != 1) return 0;
    rsize += rsizemod;
    ralpha -= 0.08f;
    // A flame with domain 0 reports 1 once its Alpha is spent, and flamering then drops it.
    if (Alpha <= 0 && domain == 0) return 1;
    quadbatch::colour(1, Rnd(0.0f, 0.6f), 0, ralpha);
    quadbatch::quad(x, y, rsize, z, quadbatch::atlasCell(2, 0), Angle);
    return 0;
}

// ---- bigexplosion ------------------------------------------------------------------------

namespace {
// One explosion of an emitter near arena (x, y): spread ± spread, orange to yellow, no ring.
void addEmitterExplosion(ExplosionList& explosionlist, float x, float y, int spread, float size) {
    const float ex = x + static_cast<float>(Rand(-spread, spread));
    const float ey = y + static_cast<float>(Rand(-spread, spread));
    const float green = Rnd(0.7f, 1.0f);
    auto e = explosion::Create(ex, ey, 1, green, 0, 0, size, 0, 0, 0);
    e->doring = 0;
    explosionlist.addLast(e);
}
}  // namespace

std::shared_ptr<bigexplosion> bigexplosion::Create(float x, float y, float, float, float, float, float size, float,
                                                   float, float) {
    auto e = std::make_shared<bigexplosion>();
    e->x = e->oldx = x;
    e->y = e->oldy = y;
    // Size is at least 70: size 30 gives 70 and size 100 gives 110.
    e->size = std::max(size + 10, 70.0f);
    e->isbigex = 1;
    e->moving = 0;
    if (missilesoundplayed == 0) {
        missilesoundplayed = 1;
        playSound(flameex2snd, 1, 0.4f);
        playSound(explosionchorussnd, 1, 0.4f);
    }
    return e;
}

int bigexplosion::Update(ExplosionList& explosionlist) {
    ++time;
    if (moving == 1) {  // thrown by the attack blast
        x += cosDeg(Angle) * radius;
        y += sinDeg(Angle) * radius;
    }
    // Three explosions, on ticks 5, 10 and 15, within ±10 and of size 7; the emitter ends on tick
    // 20.
    if (time == 5 || time == 10 || time == 15) addEmitterExplosion(explosionlist, x, y, 10, 7);
    return time >= 20 ? 1 : 0;
}

// ---- bossexplosion -----------------------------------------------------------------------

std::shared_ptr<bossexplosion> bossexplosion::Create(float x, float y, float, float, float, float, float, float, float,
                                                     float) {
    auto e = std::make_shared<bossexplosion>();
    e->x = e->oldx = x;
    e->y = e->oldy = y;
    e->isbossex = 1;
    return e;
}

int bossexplosion::Update(ExplosionList& explosionlist) {
    ++time;
    // One explosion per tick within ±70 for ticks 1 to 119. The sound is retried every tick, so it
    // plays on the first tick the flag is clear.
    if (time < 120) {
        addEmitterExplosion(explosionlist, x, y, 70, 10);
        if (missilesoundplayed == 0) {
            missilesoundplayed = 1;
            playSound(flameex2snd, 1, 0.4f);
            playSound(explosionchorussnd, 1, 0.75f);
        }
    }
    return time >= 120 ? 1 : 0;
}
