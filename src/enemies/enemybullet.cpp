/*
 * Moves, tints and draws the common enemy projectile from a small table of kinds. Create maps the
 * script's look to a kind code m. Update, drawGL and makeExplosions each look the row up again by
 * m, so the row's path picks the motion, its cell, size and rotation pick the quad, and its tint
 * and burst pick the colours. Ray and ring paths place the bullet radius away from the spawn point
 * (oldx, oldy), and radius grows by speed every tick.
 */
#include "enemies/enemybullet.h"

#include <array>

#include "app/degree_trig.h"
#include "app/sound_helpers.h"
#include "app/sounds.h"
#include "enemies/enemy_moves.h"
#include "platform/random.h"
#include "session/effects/explosion.h"
#include "session/quad_batch.h"
#include "session/session_globals.h"

namespace {

// Ray and Ring differ only while anglemod turns the heading: Ray then steps from where it is,
// while Ring keeps measuring from the spawn point.
enum class Path {
    Ray,   // straight out from the spawn point; stepping along the heading while it turns
    Ring,  // always at radius from the spawn point: a spiral while it turns
    Fall,  // a leftward drift that dies away, under gravity
};

enum class Tint {
    Flags,    // yellow, or red / green / (rd, gr, bl) by rdcol, gcol, multicol
    Custom,   // (rd, gr, bl)
    Flicker,  // red to yellow, the green drawn every frame
};

struct BulletKind {
    const char* look;
    int m;
    Path path;
    std::array<float, 4> cell;  // atlas u, v, w, h
    bool spins;                 // turned by orbit, else by rot
    float rot;
    float size;  // the quad's corners lie 5 x size from the centre
    Tint tint;
    std::array<float, 3> burst;  // explosion colour
};

constexpr std::array<float, 4> kDotCell = {0.396f, 0.8f, 0.1f, 0.1f};
constexpr std::array<float, 4> kOrbCell = {0.21f, 0.8f, 0.099f, 0.099f};
constexpr std::array<float, 3> kYellowBurst = {255, 255, 0};

// The first row is the plain bullet every other look makes.
constexpr std::array<BulletKind, 4> kEnemybulletKinds = {{
    {"", 0, Path::Ray, kDotCell, false, 270, 8, Tint::Flags, kYellowBurst},
    {"ring", 2, Path::Ring, kOrbCell, true, 0, 3.5f, Tint::Flicker, kYellowBurst},
    {"ball", 3, Path::Ray, kOrbCell, true, 0, 4.5f, Tint::Custom, {1, 1, 1}},
    {"fall", 5, Path::Fall, kDotCell, false, 270, 8, Tint::Flags, kYellowBurst},
}};

// Row 0's empty look matches only an empty string; any unknown look falls back to that plain row.
const BulletKind& kindOfLook(const std::string& look) {
    for (const BulletKind& k : kEnemybulletKinds)
        if (look == k.look) return k;
    return kEnemybulletKinds[0];
}

// An m outside the table, such as 1 or 4, moves and draws as the plain kind.
const BulletKind& enemybulletKindOf(int m) {
    for (const BulletKind& k : kEnemybulletKinds)
        if (m == k.m) return k;
    return kEnemybulletKinds[0];
}

constexpr float kFallDrag = 0.0075f;
constexpr float kFallGravity = 0.06f;

void moveOnRay(enemybullet& b) {
    b.x = b.oldx + b.radius * cosDeg(b.Angle);
    b.y = b.oldy + b.radius * sinDeg(b.Angle);
}

// The clamp lets the leftward drift only die away, so a positive xv becomes 0 on the first tick;
// xv -0.3 reaches 0 after 40 ticks, while yv gains 0.06 every tick without limit. The heading
// follows the velocity: xv 0 with yv 0.06 gives 90, straight down.
void fall(enemybullet& b) {
    b.xv += kFallDrag;
    if (b.xv >= 0) b.xv = 0;
    b.yv += kFallGravity;
    b.Angle = headingTo(0, 0, b.xv, b.yv);
    b.x += b.xv;
    b.y += b.yv;
}

std::array<float, 3> tintOf(const enemybullet& b, Tint tint) {
    switch (tint) {
        case Tint::Custom:
            return {b.rd, b.gr, b.bl};
        case Tint::Flicker:
            return {1, platform::Rnd(0.6f, 1.0f), 0};
        case Tint::Flags:
            break;
    }
    // The flags are applied in order, so multicol wins over gcol, and gcol wins over rdcol.
    std::array<float, 3> c = {1, 1, 0};
    if (b.rdcol == 1) c = {1, 0, 0};
    if (b.gcol == 1) c = {0, 1, 0};
    if (b.multicol == 1) c = {b.rd, b.gr, b.bl};
    return c;
}

}  // namespace

std::shared_ptr<enemybullet> enemybullet::Create(float x, float y, const std::string& look, float speed, float angle,
                                                 float radius) {
    // bulletsoundplayed is shared state: once it is set, every later bullet stays silent until
    // something else clears it.
    if (bulletsoundplayed == 0) {
        playSound(bshotsnd, 1, 1.0f);
        bulletsoundplayed = 1;
    }
    auto b = std::make_shared<enemybullet>();
    b->canNudge = 0;
    b->Angle = angle;
    b->energy = 0;
    b->value = 0;
    b->isbullet = 1;
    b->x = b->oldx = x;
    b->y = b->oldy = y;
    b->speed = speed;
    b->doboundscheck = 1;
    b->radius = radius;
    b->m = kindOfLook(look).m;
    return b;
}

int enemybullet::Update(player&, EnemyList&, float, RescuableList&) {
    radius += speed;
    orbit += 6;
    thedist += 1;
    // An accelerating bullet is clearable only once speed reaches 1: one starting at 0.5 passes 1
    // on its 47th tick.
    if (doaccell == 1) {
        speed *= 1.015f;
        clearable = speed >= 1 ? 1 : 0;
    }
    Angle += anglemod;
    switch (enemybulletKindOf(m).path) {
        case Path::Ray:
            // A turning ray steps from its current point, so radius and the spawn point stop
            // steering it. Without turning, radius grows first, so radius 10 with speed 2 puts the
            // bullet 12 from the spawn on the first tick.
            if (anglemod == 0)
                moveOnRay(*this);
            else
                stepAlong(*this, speed);
            break;
        case Path::Ring:
            moveOnRay(*this);
            break;
        case Path::Fall:
            fall(*this);
            break;
    }
    // The hit box is 6 by 6 round the centre for every kind, whatever its drawn size.
    collrect = rect{x - 3, y - 3, 6, 6};
    life -= 1;
    // life counts down after the move: a bullet with life 0 is removed after its first tick, and
    // one with life L after tick L + 1.
    return life < 0 ? 1 : 0;
}

int enemybullet::checkcollisions(const rect&) { return 0; }

int enemybullet::damage(float, ShrapList&, EnemyList&, GlShrapList&) { return 0; }

int enemybullet::makeExplosions(ExplosionList& explosionlist, ShrapList&, GlShrapList&) {
    const std::array<float, 3>& c = enemybulletKindOf(m).burst;
    explosionlist.addLast(explosion::Create(x, y, c[0], c[1], c[2], 16, 4, 1, 0, 0));
    return 0;
}

int enemybullet::getEntity() { return 1; }

float enemybullet::getentityx() { return x; }

float enemybullet::getentityy() { return -y; }

int enemybullet::drawGL() {
    const BulletKind& k = enemybulletKindOf(m);
    const std::array<float, 3> c = tintOf(*this, k.tint);
    quadbatch::colour(c[0], c[1], c[2], 1);
    // Spinning kinds turn with orbit, one full turn every 60 ticks; -Angle mirrors the heading
    // because world y points up.
    const float rot = k.spins ? static_cast<float>(orbit) : k.rot;
    quadbatch::quad(x, -y, 5 * k.size, 50, quadbatch::cellUV(k.cell[0], k.cell[1], k.cell[2], k.cell[3]), -Angle + rot);
    return 0;
}
