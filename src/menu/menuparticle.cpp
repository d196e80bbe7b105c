/*
 * Runs the map's particles. Create builds one and copies its launch values through set, Update
 * calls grow and then age on each step, and draw sends one textured quad to the open batch through
 * emitQuad. menuexplosion reuses grow and age but adds a counter that moves to the next atlas cell
 * every second step.
 */
#include "menu/menuparticle.h"

#include "app/degree_trig.h"
#include "app/excoords.h"
#include "session/quad_batch.h"

void menuparticle::set(float x_, float y_, float z_, float angle_, float spinspeed_, float size_, float speed_,
                       float growmod_, float life_, float angmod_, float texoffsetx_, float texoffsety_, float r_,
                       float g_, float b_) {
    x = x_;
    y = y_;
    z = z_;
    angle = angle_;
    spinspeed = spinspeed_;
    size = size_;
    speed = speed_;
    growmod = growmod_;
    life = life_;
    angmod = angmod_;
    texoffsetx = texoffsetx_;
    texoffsety = texoffsety_;
    r = r_;
    g = g_;
    b = b_;
}

std::shared_ptr<menuparticle> menuparticle::Create(float x, float y, float z, float angle, float spinspeed,
                                                   float size, float speed, float growmod, float life, float angmod,
                                                   float texoffsetx, float texoffsety, float r, float g, float b) {
    auto p = std::make_shared<menuparticle>();
    p->set(x, y, z, angle, spinspeed, size, speed, growmod, life, angmod, texoffsetx, texoffsety, r, g, b);
    return p;
}

int menuparticle::grow() {
    radius = speed;
    angle += angmod;
    size += growmod;
    // The negated test ends the particle when its size is zero, negative or NaN, and it returns
    // before the particle turns or moves.
    if (!(size > 0)) return 1;
    if (spinspeed != 0) rot += spinspeed;
    else rot = rotmod;
    return 0;
}

int menuparticle::age() {
    x += cosDeg(angle) * radius;
    y += sinDeg(angle) * radius;
    life -= 1;
    // Without constant alpha, the fade follows the remaining life: a life of 50 before this step
    // becomes 49 and draws at 0.49.
    Alpha = constantalpha != 0 ? 0.9f : life * 0.01f;
    return life > 0 ? 0 : 1;
}

int menuparticle::Update() {
    if (grow() == 1) return 1;
    return age();
}

void menuparticle::emitQuad(float u, float v) const {
    quadbatch::colour(r, g, b, Alpha);
    // The quad turns by its spin plus its direction of travel, so a moving particle faces along
    // its path.
    quadbatch::quad(x, y, size, z, quadbatch::cellUV(u, v, texwidth, texheight), rot + angle);
}

int menuparticle::draw() {
    emitQuad(texoffsetx, texoffsety);
    return 0;
}

std::shared_ptr<menuexplosion> menuexplosion::Create(float x, float y, float z, float angle, float spinspeed,
                                                     float size, float speed, float growmod, float life,
                                                     float angmod, float texoffsetx, float texoffsety, float r,
                                                     float g, float b) {
    auto p = std::make_shared<menuexplosion>();
    p->set(x, y, z, angle, spinspeed, size, speed, growmod, life, angmod, texoffsetx, texoffsety, r, g, b);
    return p;
}

int menuexplosion::Update() {
    if (grow() == 1) return 1;
    time += 1;
    // Frame advances only on even counts: time 2 gives frame 1, and with 15 frames, time 30
    // reaches frame 15 and ends the explosion.
    if (time % 2 == 0) Frame += 1;
    if (Frame >= kExplosionFrameCount) return 1;
    return age();
}

int menuexplosion::draw() {
    const auto& cell = excoords[static_cast<std::size_t>(Frame)];
    // A missing atlas cell falls back to the offset 0, 0 instead of skipping the quad.
    emitQuad(cell ? cell->xoffset : 0.0f, cell ? cell->yoffset : 0.0f);
    return 0;
}
