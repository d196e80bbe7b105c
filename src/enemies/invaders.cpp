/*
 * Drives the sinking invader1 and the bolts that invaders drop. Create picks a kind row by look,
 * which sets energy and the first attacktimer, and for grunt2 a faster fire range. Update sways
 * the invader sideways, sinks it 0.3 a tick, refreshes its box and calls dropInvaderBolt, which
 * invader5b shares. A bolt appears whenever the counted attacktimer is a whole multiple of
 * firerate. It falls 3 a tick, spinning with its height, until it passes 950.
 */
#include "enemies/invaders.h"

#include <array>
#include <cmath>

#include "app/degree_trig.h"
#include "app/game_textures.h"
#include "app/template_meshes.h"
#include "enemies/enemy_moves.h"
#include "engine3d/commands.h"
#include "platform/random.h"
#include "session/effects/explosion.h"

using platform::Rand;

namespace {

// The kinds of invader1, by m.
struct InvaderKind {
    TMesh* const* mesh;
    float energy;
    int firstAttacktimer;
    int fireLo, fireHi;
    float sway;   // radius: x moves sway * sin(Angle) a tick
    float roll;   // of the model
};
const std::array<InvaderKind, 3> kInvadersKinds = {{
    {&newinvader1mesh, 1, 0, 200, 300, 4, -90},
    {&newinvader2mesh, 2, 100, 200, 300, 4, -90},
    {&newinvader3mesh, 3, 0, 40, 90, 6, 0},
}};
constexpr float kSink = 0.3f;
constexpr float kInvadersTilt = 33;
constexpr float kInvaderBox = 20;
constexpr float kSunkBelow = 750;

constexpr float kBoltFall = 3;
constexpr float kBoltSpin = 10;
constexpr float kBoltBox = 6;
constexpr float kBoltGoneBelow = 950;

int invadersKindOf(const std::string& look) { return look == "grunt1" ? 1 : look == "grunt2" ? 2 : 0; }

}  // namespace

void dropInvaderBolt(enemybase& e, EnemyList& enemylist) {
    // The timer is counted before the test. A timer started at 0 with firerate 250 therefore first
    // fires on the 250th call, and one started at 100 on the 150th. A firerate of 0 or below never
    // fires, which also avoids fmod by zero.
    e.attacktimer += 1;
    if (e.firerate > 0 && std::fmod(static_cast<float>(e.attacktimer), e.firerate) == 0)
        enemylist.addLast(invaderBullet::Create(e.x, e.y, "", 0, 0, 0));
}

std::shared_ptr<invader1> invader1::Create(float x, float y, const std::string& look, float speed, float, float) {
    auto v = std::make_shared<invader1>();
    v->x = x;
    v->y = y;
    v->collrect = rect{0, 0, 0, 0};
    v->canNudge = 0;
    v->energy = 1;
    v->value = 10;
    // Every kind draws from 200..300 here; only grunt2 draws again, from its row's 40..90.
    v->firerate = static_cast<float>(Rand(200, 300));
    v->speed = speed;
    v->m = invadersKindOf(look);
    const InvaderKind& kind = kInvadersKinds[static_cast<std::size_t>(v->m)];
    v->energy = kind.energy;
    v->attacktimer = kind.firstAttacktimer;
    if (v->m == 2) v->firerate = static_cast<float>(Rand(kind.fireLo, kind.fireHi));
    return v;
}

int invader1::createEnt() {
    const InvaderKind& kind = kInvadersKinds[static_cast<std::size_t>(m)];
    entity = buildModel({.mesh = kind.mesh, .scale = {12, 12, 12}, .texture = &metaltex2tex}, x, y);
    return 0;
}

int invader1::Update(player&, EnemyList& enemylist, float, RescuableList&) {
    const InvaderKind& kind = kInvadersKinds[static_cast<std::size_t>(m)];
    radius = kind.sway;
    Angle += speed;
    // x moves by a step, not to a point, so the invader sways about a drifting centre. With speed
    // 90 the steps are +4, 0, -4, 0, which cancel over each full turn of Angle.
    x += radius * sinDeg(Angle);
    y += kSink;
    if (entity != nullptr) {
        RotateEntity(entity, 0, kInvadersTilt * sinDeg(Angle), kind.roll);
        PositionEntity(entity, x, -y, 0);
    }
    collrect = centredBox(x, y, kInvaderBox);
    dropInvaderBolt(*this, enemylist);
    // A 1 ends the invader once it has sunk below 750.
    return y > kSunkBelow ? 1 : 0;
}

std::shared_ptr<invaderBullet> invaderBullet::Create(float x, float y, const std::string&, float, float, float) {
    auto b = std::make_shared<invaderBullet>();
    b->x = x;
    b->y = y;
    b->isbullet = 1;
    b->canNudge = 0;
    b->collrect = rect{0, 0, 0, 0};
    b->energy = 0;
    b->value = 0;
    return b;
}

int invaderBullet::createEnt() {
    // Without zapmesh the bolt has no model, but it still falls and keeps its box.
    if (zapmesh == nullptr) return 0;
    entity = CopyMesh(zapmesh);
    ScaleEntity(entity, 14, 20, 14);
    EntityBlend(entity, 3);
    RotateEntity(entity, 0, 0, 90);
    PositionEntity(entity, x, -y, 0);
    return 0;
}

int invaderBullet::Update(player&, EnemyList&, float, RescuableList&) {
    y += kBoltFall;
    if (entity != nullptr) {
        // The spin angle is tied to height: 30 degrees for each 3-unit fall.
        RotateEntity(entity, 0, kBoltSpin * y, 90);
        PositionEntity(entity, x, -y, 0);
    }
    collrect = centredBox(x, y, kBoltBox);
    return y > kBoltGoneBelow ? 1 : 0;
}

int invaderBullet::checkcollisions(const rect&) { return 0; }

int invaderBullet::makeExplosions(ExplosionList& explosionlist, ShrapList&, GlShrapList&) {
    // The burst uses the model's position, with its world y negated back into arena y.
    explosionlist.addLast(explosion::Create(getentityx(), -getentityy(), 255, 255, 0, 4, 7, 1, 0, 0));
    return 0;
}
