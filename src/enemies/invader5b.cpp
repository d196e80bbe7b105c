/*
 * Runs the three-generation invader. Create picks a kind row from the look and a generation from
 * its last argument; createEnt colours the model and hides later generations. Update swings it and
 * drops bolts, and a lethal damage appends the next generation. invtime ties these together: it
 * starts at 120 or 0, Update shows the model from 120, addeffects bursts at exactly 120, and
 * damage ignores hits until invtime passes 120.
 */
#include "enemies/invader5b.h"

#include <array>

#include "app/degree_trig.h"
#include "app/game_textures.h"
#include "app/template_meshes.h"
#include "enemies/enemy_moves.h"
#include "enemies/invaders.h"
#include "engine3d/commands.h"
#include "platform/random.h"
#include "session/effects/explosion.h"
#include "session/effects/glshrap.h"

using platform::Rand;
using platform::Rnd;

namespace {

struct Invader5bKind {
    const char* look;
    TMesh* const* mesh;
    float scale;
    float energy;
    int firstAttacktimer;  // -1: Rand(0, 700)
    float roll;
};
const std::array<Invader5bKind, 3> kInvader5bKinds = {{
    {"", &newinvader1mesh, 16, 1, -1, -90},
    {"grunt1", &newinvader2mesh, 12, 2, 100, -90},
    {"grunt2", &newinvader3mesh, 16, 3, -1, 0},
}};

struct Generation {
    std::array<int, 3> rgb;
    float firerate;
};
// Rows are indexed by colour. Only the red row's firerate is applied, in createEnt; the other
// generations keep the 900 that Create sets.
const std::array<Generation, 3> kGenerations = {{{{255, 255, 255}, 900}, {{0, 255, 255}, 900}, {{255, 0, 0}, 450}}};

constexpr int kShowAt = 120;  // invtime: shown from here, hurt above it
constexpr int kLastGeneration = 2;
constexpr float kInvader5bSwing = 10;
constexpr float kInvader5bTilt = 33;
constexpr float kInvader5bBox = 20;
constexpr int kInvader5bBurstSparks = 40;

// The flame ring of the base death burst.
std::shared_ptr<flameexplosion> flameRing(float x, float y) {
    auto ring = flameexplosion::Create(x, -y, 0, 255, 255, 0, 0.5f, 8, 0, 0);
    ring->domain = 0;
    ring->doring = 1;
    return ring;
}

}  // namespace

std::shared_ptr<invader5b> invader5b::Create(float x, float y, const std::string& look, float speed, float,
                                             float generation) {
    auto v = std::make_shared<invader5b>();
    // The spawn point is also the fixed centre of the swing.
    v->x = v->oldx = x;
    v->y = v->oldy = y;
    v->collrect = rect{0, 0, 0, 0};
    v->canNudge = 0;
    v->energy = 1;
    v->value = 10;
    v->Angle = static_cast<float>(Rand(0, 359));
    v->firerate = kGenerations[0].firerate;
    v->attacktimer = Rand(0, 700);
    v->speed = speed;
    // colour must come out as 0, 1 or 2, since createEnt indexes kGenerations with it.
    v->colour = static_cast<int>(generation);
    v->m = look == "grunt1" ? 1 : look == "grunt2" ? 2 : 0;
    const Invader5bKind& kind = kInvader5bKinds[static_cast<std::size_t>(v->m)];
    v->energy = kind.energy;
    v->attacktimer = kind.firstAttacktimer >= 0 ? kind.firstAttacktimer : Rand(0, 700);
    return v;
}

int invader5b::createEnt() {
    const Invader5bKind& kind = kInvader5bKinds[static_cast<std::size_t>(m)];
    const Generation& gen = kGenerations[static_cast<std::size_t>(colour)];
    entity = buildModel({.mesh = kind.mesh, .scale = {kind.scale, kind.scale, kind.scale}, .texture = &metaltex2tex,
                         .fx = 1},
                        x, y);
    if (entity != nullptr)
        EntityColor(entity, static_cast<float>(gen.rgb[0]), static_cast<float>(gen.rgb[1]),
                    static_cast<float>(gen.rgb[2]));
    if (colour == 0) {
        // Generation 0 starts at the threshold, so its first Update makes invtime 121: shown and
        // hurtable at once. Later generations wait 120 Updates hidden.
        invtime = kShowAt;
    } else {
        if (entity != nullptr) HideEntity(entity);
        invtime = 0;
    }
    if (colour == kLastGeneration) firerate = gen.firerate;
    return 0;
}

int invader5b::Update(player&, EnemyList& enemylist, float, RescuableList&) {
    invtime += 1;
    if (invtime >= kShowAt && entity != nullptr) ShowEntity(entity);
    radius = kInvader5bSwing;
    Angle += speed;
    // The swing is a figure eight: x follows sin(Angle) over 10 either side, and y follows cos(2
    // Angle) over 5. At Angle 0 the invader sits at (oldx, oldy + 5); at Angle 90 it sits at (oldx
    // + 10, oldy - 5).
    x = oldx + radius * sinDeg(Angle);
    y = oldy + radius * 0.5f * cosDeg(2 * Angle);
    if (entity != nullptr) {
        RotateEntity(entity, 0, kInvader5bTilt * sinDeg(Angle), kInvader5bKinds[static_cast<std::size_t>(m)].roll);
        PositionEntity(entity, x, -y, 0);
    }
    // The box and the bolt timer run whatever invtime is, hidden or not.
    collrect = centredBox(x, y, kInvader5bBox);
    dropInvaderBolt(*this, enemylist);
    return 0;
}

int invader5b::damage(float amount, ShrapList&, EnemyList& enemylist, GlShrapList&) {
    if (invtime > kShowAt) energy -= amount;
    if (energy > 0) return 0;
    // spawned stops a second lethal call from appending another invader. The new one starts at the
    // current swing position and keeps the kind and speed. It draws a fresh phase, because Create
    // does not read the Angle passed.
    if (spawned == 0) {
        spawned = 1;
        if (colour < kLastGeneration)
            enemylist.addLast(invader5b::Create(x, y, kInvader5bKinds[static_cast<std::size_t>(m)].look, speed, Angle,
                                                static_cast<float>(colour + 1)));
    }
    return 1;
}

int invader5b::makeExplosions(ExplosionList& explosionlist, ShrapList&, GlShrapList& glshriplist) {
    // The burst sits at the stored arena position with a random size of 8 to 10.
    explosionlist.addLast(explosion::Create(x, y, 255, 255, 255, 16, static_cast<float>(Rand(8, 10)), 1, 0, 0));
    glshriplist.addLast(flameRing(x, y));
    return 0;
}

int invader5b::addeffects(ShrapList&, GlShrapList& glshriplist) {
    // The burst fires only on the tick invtime equals 120. The sparks start at the model's world
    // position and the ring at the stored one.
    if (invtime != kShowAt) return 0;
    const float wx = getentityx(), wy = getentityy();
    for (int i = 0; i < kInvader5bBurstSparks; ++i) {
        const auto angle = static_cast<float>(Rand(0, 359));
        const float scale = Rnd(0.25f, 3);
        const float sparkSpeed = Rnd(1, 8);
        glshriplist.addLast(glshrap::Create(wx, wy, angle, 1, 1, 1, scale, sparkSpeed, 0, 0));
    }
    glshriplist.addLast(flameRing(x, y));
    return 0;
}
