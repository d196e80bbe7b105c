/*
 * Runs the pulsers and their wave. pulser::Update drives a throb from Angle and a rocking from
 * orbit, both stepped 6 degrees a tick, and applies them to the copied mesh. pulser2 reuses that
 * Update, then counts attacktimer up to firerate to add a pulsewave to the enemy list and raise
 * shot. Its own addeffects consumes shot for a spark burst. pulsewave grows each Update, fades
 * once dist passes 300 and asks for removal when its alpha falls below 0; its collision checks let
 * shots through but test the ship against its disc.
 */
#include "enemies/pulsers.h"

#include "app/degree_trig.h"
#include "app/geometry.h"
#include "app/template_meshes.h"
#include "enemies/enemy_moves.h"
#include "engine3d/commands.h"
#include "platform/random.h"
#include "session/effects/glshrap.h"

using platform::Rand;
using platform::Rnd;

namespace {

constexpr float kBaseScale = 12;
constexpr float kThrob = 5;        // the scale swings this much either way
constexpr int kPulsersPhaseStep = 6;      // degrees a tick of the throb and of the rocking
constexpr float kPulsersRock = 1.5f;      // degrees of the rocking pitch
constexpr float kPulsersBox = 20;

constexpr int kWaveGrowth = 2;     // dist and scale per tick
constexpr int kWaveFadeAbove = 300;
constexpr float kWaveFade = 0.1f;
constexpr float kWaveHarmlessAtOrBelow = 0.2f;
constexpr float kWaveReach = 1.5f; // disc radius per scale unit
constexpr int kWaveSparkTicks = 10;  // its first ten updates throw sparks: 100 in all
constexpr int kWaveSparksPerTick = 10;

constexpr int kPulsersGlowEvery = 4;
constexpr int kBurstPairs = 40;

}  // namespace

std::shared_ptr<pulser> pulser::Create(float x, float y, const std::string&, float, float, float rate) {
    auto p = std::make_shared<pulser>();
    p->x = x;
    p->y = y;
    p->firerate = rate;
    p->collrect = rect{0, 0, 0, 0};
    p->value = 30;
    p->energy = 3;
    p->canNudge = 0;
    p->nomissiles = 1;
    p->ispulser = 1;
    return p;
}

int pulser::Update(player&, EnemyList&, float, RescuableList&) {
    Angle += kPulsersPhaseStep;
    time += 1;
    attacktimer += 1;
    // A 6-degree step gives a 60-tick cycle: at Angle 90 the throb is +5 and the model scale 17;
    // at 270 it is -5 and the scale 7.
    scale = kThrob * sinDeg(Angle);
    orbit += kPulsersPhaseStep;
    if (entity != nullptr) {
        RotateEntity(entity, kPulsersRock * sinDeg(static_cast<float>(orbit)), 0, 0);
        const float s = kBaseScale + scale;
        ScaleEntity(entity, s, s, s);
        // The model's y is the arena y negated, because arena y grows downward.
        PositionEntity(entity, x, -y, 0);
    }
    collrect = centredBox(x, y, kPulsersBox);
    return 0;
}

int pulser::createEnt() {
    // Without the shared mesh no entity is made, and Update then skips every model call.
    if (pulsermesh == nullptr) return 0;
    entity = CopyMesh(pulsermesh);
    PositionEntity(entity, x, -y, 0);
    ScaleEntity(entity, kBaseScale, kBaseScale, kBaseScale);
    EntityShininess(entity, 1);
    return 0;
}

std::shared_ptr<pulser2> pulser2::Create(float x, float y, const std::string&, float, float, float rate) {
    auto p = std::make_shared<pulser2>();
    p->x = x;
    p->y = y;
    p->firerate = rate;
    p->collrect = rect{0, 0, 0, 0};
    p->value = 30;
    p->energy = 3;
    p->canNudge = 0;
    p->nomissiles = 1;
    return p;
}

int pulser2::Update(player& p1, EnemyList& enemylist, float levelEnemyFactor, RescuableList& rescuablelist) {
    pulser::Update(p1, enemylist, levelEnemyFactor, rescuablelist);
    // A firerate of 0 or less never fires. The timer is reset rather than taken modulo, so each
    // wave waits a full firerate ticks after the last.
    if (firerate > 0 && static_cast<float>(attacktimer) >= firerate) {
        attacktimer = 0;
        enemylist.addLast(pulsewave::Create(x, y, "", 0, 0, 0));
        // shot stays 1 until addeffects next runs and clears it, so each wave gets exactly one
        // burst.
        shot = 1;
    }
    return 0;
}

int pulser2::addeffects(ShrapList&, GlShrapList& glshriplist) {
    // time counts Update calls, so the glow comes every fourth tick whether or not a wave is sent.
    if (time % kPulsersGlowEvery == 0) {
        const auto angle = static_cast<float>(Rand(0, 359));
        auto glow = glshrap::Create(x, -y, angle, 1, 0, 0, 3, 0, 0, 0.8f);
        glow->moving = 0;
        glow->grow = 1;
        glow->growmod = 0.4f;
        glshriplist.addLast(glow);
    }
    if (shot != 1) return 0;
    shot = 0;
    for (int i = 0; i < kBurstPairs; ++i) {
        // The draws in argument order: angle, scale, speed.
        const auto redAngle = static_cast<float>(Rand(0, 359));
        const float redScale = Rnd(1, 4);
        const float redSpeed = Rnd(0, 6);
        glshriplist.addLast(glshrap::Create(x, -y, redAngle, 1, 0, 0, redScale, redSpeed, 0, 0));
        const auto whiteAngle = static_cast<float>(Rand(0, 359));
        const float whiteScale = Rnd(0.2f, 2);
        const float whiteSpeed = Rnd(0, 3);
        glshriplist.addLast(glshrap::Create(x, -y, whiteAngle, 1, 1, 1, whiteScale, whiteSpeed, 0, 0));
    }
    return 0;
}

std::shared_ptr<pulsewave> pulsewave::Create(float x, float y, const std::string&, float, float angle, float) {
    auto w = std::make_shared<pulsewave>();
    w->collrect = rect{0, 0, 0, 0};
    w->energy = 0;
    w->value = 0;
    w->Angle = angle;
    w->x = x;
    w->y = y;
    w->time = 0;
    w->isbullet = 1;
    w->canNudge = 0;
    w->nomissiles = 1;
    return w;
}

int pulsewave::Update(player&, EnemyList&, float, RescuableList&) {
    time += 1;
    dist += kWaveGrowth;
    // dist first exceeds 300 at 302, on the 151st tick; from then on each tick takes 0.1 off
    // Alpha.
    if (dist > kWaveFadeAbove) Alpha -= kWaveFade;
    scale += kWaveGrowth;
    if (entity != nullptr) {
        PositionEntity(entity, x, -y, 0);
        ScaleEntity(entity, scale, scale, scale);
        EntityAlpha(entity, Alpha);
    }
    return Alpha < 0 ? 1 : 0;
}

int pulsewave::checkplayercollisions(const rect& r) {
    if (Alpha <= kWaveHarmlessAtOrBelow) return 0;
    // Both the ship's box and the disc centre have y negated, so the test runs in engine
    // coordinates. At scale 100 (tick 50) the disc reaches 150 units.
    return circleOverlapsRect(r.x, -r.y, r.w, r.h, x, -y, kWaveReach * scale) == 1 ? 1 : 0;
}

int pulsewave::checkcollisions(const rect&) { return 0; }

int pulsewave::damage(float, ShrapList&, EnemyList&, GlShrapList&) { return 0; }

int pulsewave::makeExplosions(ExplosionList&, ShrapList&, GlShrapList&) { return 0; }

int pulsewave::addeffects(ShrapList&, GlShrapList& glshriplist) {
    // From the 11th update on, time is above 10 and no sparks are thrown.
    if (time > kWaveSparkTicks) return 0;
    for (int i = 0; i < kWaveSparksPerTick; ++i) {
        const auto angle = static_cast<float>(Rand(0, 359));
        const float size = Rnd(3, 6);
        glshriplist.addLast(glshrap::Create(x, -y, angle, 1, 0, 0, size, 12, 0, 0));
    }
    return 0;
}

int pulsewave::skippause() { return 0; }

int pulsewave::createEnt() {
    if (pulsewavemesh == nullptr) return 0;
    entity = CopyMesh(pulsewavemesh);
    // Scale 0 keeps the disc invisible until the first Update sets its scale to 2.
    ScaleEntity(entity, 0, 0, 0);
    EntityColor(entity, 255, 0, 0);
    PositionEntity(entity, x, -y, 0);
    ShowEntity(entity);
    EntityFX(entity, 1);
    EntityAlpha(entity, 0.8f);
    return 0;
}
