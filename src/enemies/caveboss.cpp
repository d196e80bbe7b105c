/*
 * Runs the cave's heart boss. It descends to its hover height, waits, then steps through attack
 * patterns on a fixed period while a crown and two orbs follow it. Update orders each tick as
 * descent, heart pose, crown, orbs, box, timers and then attack. The orbs ease towards targets
 * that moveOrbs picks by orbaction, and both their meshes and addeffects place them through
 * orbWorld. damage sets flash for showHeartFlash, and Free releases the crown and orb meshes after
 * the base entity.
 */
#include "enemies/caveboss.h"

#include <cmath>

#include "app/degree_trig.h"
#include "app/entity_refs.h"
#include "app/game_textures.h"
#include "app/template_meshes.h"
#include "enemies/heart_boss.h"
#include "engine3d/commands.h"
#include "platform/random.h"
#include "session/effects/glshrap.h"
#include "session/player.h"

using platform::Rand;

namespace {

constexpr float kCavebossCentreX = 5000;
constexpr float kCavebossHoverY = 350;
constexpr float kCavebossDescentStep = 2;
constexpr int kCavebossWaitTicks = 120;
constexpr int kPeriod = 1200;
constexpr float kCavebossRadius = 30;
constexpr float kCavebossEnergy = 1080;
constexpr int kCavebossValue = 50000;
constexpr float kCrownZ = -50;
constexpr float kCavebossHeartRaise = 10;
constexpr std::array<float, 3> kCavebossPink = {255, 33, 221};
// The heart beats on x and y (y a quarter turn later, on the sine), not in depth.
constexpr HeartBeat kCaveBeat = {40, 10, 45, true, 0, false};

// The orbs.
constexpr float kOrbBeside = 175;
// The orbs' resting points lie kOrbBeside either side of the centre: 5000 - 175 and 5000 + 175.
constexpr float kCavebossOrbLeftX = 4825, kCavebossOrbRightX = 5175, kOrbY = 350;
constexpr float kCavebossOrbCircle = 100;
constexpr int kOrbRest = 120;
constexpr float kOrbArrived = 10;
constexpr float kOrbFollow = 0.1f;
constexpr float kOrbSpin = 2;
constexpr float kCavebossOrbWobble = 5;
constexpr float kCavebossOrbScale = 12;
constexpr int kCavebossGlowEvery = 4;

}  // namespace

std::shared_ptr<caveboss> caveboss::Create(float x, float y, const std::string&, float speed, float angle, float) {
    auto b = std::make_shared<caveboss>();
    // A random start angle, so the heartbeat and the crown's turn begin at a random phase.
    b->orbit = Rand(0, 359);
    b->speed = speed;
    b->x = x;
    b->y = y;
    b->collrect = rect{0, 0, 0, 0};
    b->energy = kCavebossEnergy;
    b->Angle = angle;
    b->value = kCavebossValue;
    b->radius = kCavebossRadius;
    b->radius2 = kCavebossRadius;
    b->canHitTraps = 1;
    b->isbigheart = 1;
    return b;
}

int caveboss::createEnt() {
    if (bigheartmesh != nullptr) {
        entity = CopyMesh(bigheartmesh);
        ScaleEntity(entity, 40, 40, 40);
        PositionEntity(entity, x, -y, 0);
        EntityShininess(entity, 1);
        EntityColor(entity, kCavebossPink[0], kCavebossPink[1], kCavebossPink[2]);
    }
    crown.build(x, y, false);
    // Without the bomb mesh no orbs are made; moveOrbs skips any orb left null.
    for (TMesh*& orb : Orbs) {
        if (mesh14cbomb == nullptr) continue;
        orb = CopyMesh(mesh14cbomb);
        ScaleEntity(orb, kCavebossOrbScale, kCavebossOrbScale, kCavebossOrbScale);
        EntityTexture(orb, metaltex);
        EntityColor(orb, 255, 100, 100);
        EntityShininess(orb, 1);
    }
    return 0;
}

std::array<float, 2> caveboss::orbWorld(int k) const {
    const auto i = static_cast<std::size_t>(k);
    // Gives world coordinates: the arena y is negated, then the orb is offset on a circle of
    // orbradius by its spin angle.
    return {orbx[i] + orbradius[i] * sinDeg(orbangle[i]), -orby[i] + orbradius[i] * cosDeg(orbangle[i])};
}

void caveboss::moveOrbs() {
    const auto t = static_cast<float>(time);
    if (orbaction == 0) {
        // In action 0 the targets are re-aimed every tick at 175 units either side of the boss, so
        // the orbs trail it.
        orbtargetx = {x - kOrbBeside, x + kOrbBeside};
        orbtargety = {y, y};
    } else if (orbaction == 1 && dotargets1 == 1) {
        dotargets1 = 0;
        orbtargetx = {kCavebossOrbLeftX, kCavebossOrbRightX};
        orbtargety = {kOrbY, kOrbY};
    } else if (orbaction == 2) {
        // The targets are opposite points of a 100-unit circle round (5000, 350); at 2 degrees a
        // tick the pair goes round every 180 ticks.
        orbtargetx = {kCavebossCentreX + kCavebossOrbCircle * sinDeg(2 * t), kCavebossCentreX + kCavebossOrbCircle * sinDeg(2 * t + 180)};
        orbtargety = {kOrbY + kCavebossOrbCircle * cosDeg(2 * t), kOrbY + kCavebossOrbCircle * cosDeg(2 * t + 180)};
    }
    for (std::size_t k = 0; k < 2; ++k) {
        // Each orb closes a tenth of its gap per tick: a gap of 100 gives steps of 10, then 9,
        // then 8.1.
        orbDX[k] = kOrbFollow * (orbtargetx[k] - orbx[k]);
        orbx[k] += orbDX[k];
        orbdy[k] = kOrbFollow * (orbtargety[k] - orby[k]);
        orby[k] += orbdy[k];
    }
    if (orbaction == 1) {
        // Only orb 0's arrival starts the rest. The timer is set to 120 and counted down the same
        // tick, so it reaches 1, and the orbs trade sides, 118 ticks later. It must fall below 0
        // before another arrival counts, and by then the new targets are 350 units away.
        if (orbpausetime < 0 && std::fabs(orbx[0] - orbtargetx[0]) < kOrbArrived &&
            std::fabs(orby[0] - orbtargety[0]) < kOrbArrived)
            orbpausetime = kOrbRest;
        orbpausetime -= 1;
        if (orbpausetime == 1) {
            if (orbtargetx[0] == kCavebossOrbLeftX) orbtargetx = {kCavebossOrbRightX, kCavebossOrbLeftX};
            else orbtargetx = {kCavebossOrbLeftX, kCavebossOrbRightX};
        }
    }
    orbangle[0] += kOrbSpin;
    orbangle[1] -= kOrbSpin;
    orbradius = {kCavebossOrbWobble, kCavebossOrbWobble};
    for (int k = 0; k < 2; ++k) {
        TMesh* orb = Orbs[static_cast<std::size_t>(k)];
        if (orb == nullptr) continue;
        const auto at = orbWorld(k);
        const float spin = orbangle[static_cast<std::size_t>(k)];
        PositionEntity(orb, at[0], at[1], kCrownZ);
        RotateEntity(orb, spin, spin, spin);
    }
}

int caveboss::Update(player& p1, EnemyList& enemylist, float, RescuableList&) {
    // ypos descends 2 units a tick until it reaches 350; startstuff then marks the hover as
    // reached.
    if (ypos < kCavebossHoverY && startstuff == 0) ypos += kCavebossDescentStep;
    if (ypos >= kCavebossHoverY && startstuff == 0) startstuff = 1;
    circleHeart(*this, kCavebossCentreX, ypos, radius2);
    if (startstuff == 1) {
        begintimer += 1;
        // After 120 ticks of hovering the attack begins, and a pattern of 0 is raised to 1.
        if (begintimer >= kCavebossWaitTicks) {
            beginattack = 1;
            if (attackpattern == 0) attackpattern = 1;
        }
    }
    if (startstuff == 1 && beginattack == 1) crown.stepWings();
    poseHeart(entity, x, y - kCavebossHeartRaise, 0, orbit, kCaveBeat);
    showHeartFlash(entity, flash, kCavebossPink);
    crown.place(x, y, kCrownZ, static_cast<float>(orbit));
    moveOrbs();
    // The box spans x ± 30 and from y - 30 to y + 20.
    collrect = rect{x - 30, y - 30, 60, 50};
    time += 1;
    if (beginattack == 1) {
        attacktimer += 1;
        // Every 1200 attacking ticks the pattern advances by one.
        if (attacktimer >= kPeriod) {
            attackpattern += 1;
            attacktimer = 0;
        }
    }
    attack(enemylist, p1.x, -p1.y);
    return 0;
}

int caveboss::damage(float amount, ShrapList&, EnemyList&, GlShrapList&) {
    energy -= amount;
    flash = 1;
    // flash is read by showHeartFlash in Update.
    return energy <= 0 ? 1 : 0;
}

int caveboss::makeExplosions(ExplosionList& explosionlist, ShrapList&, GlShrapList& glshriplist) {
    heartBlast(explosionlist, glshriplist, x, y, 100);
    return 0;
}

int caveboss::addeffects(ShrapList&, GlShrapList& glshriplist) {
    // Every fourth tick, each orb leaves a glow at its world position with a random heading.
    if (time % kCavebossGlowEvery != 0) return 0;
    for (int k = 0; k < 2; ++k) {
        const auto at = orbWorld(k);
        auto glow = glshrap::Create(at[0], at[1], static_cast<float>(Rand(0, 359)), 255, 100, 0, 3, 0, 0, 0);
        glow->speedmod = 0;
        glshriplist.addLast(glow);
    }
    return 0;
}

int caveboss::gettex(const std::shared_ptr<TTexture>& tex) {
    crown.showEnvironment(tex);
    return 0;
}

int caveboss::Free() {
    // The base entity goes first, then the crown's meshes, then each orb through freeEntityRef.
    enemybase::Free();
    crown.free();
    for (TMesh*& orb : Orbs) freeEntityRef(orb);
    return 0;
}
