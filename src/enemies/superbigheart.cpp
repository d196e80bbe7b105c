/*
 * Runs the black heart boss. Update moves it on the ellipse, shows a hit flash, poses the model,
 * rebuilds a 70 x 70 box and advances three counters, then hands over to attack once time is above
 * 100. attack dispatches on attackpattern: patterns 1 to 4 move on when attackphasetimer reaches
 * their length and reset it, and any value from 5 up falls to the default case, which never moves
 * on. damage sets flash for the next Update and reports the kill. Every bullet goes out through
 * addFresh.
 */
#include "enemies/superbigheart.h"

#include "app/degree_trig.h"
#include "app/template_meshes.h"
#include "enemies/enemy_moves.h"
#include "enemies/enemybullet.h"
#include "enemies/heart_boss.h"
#include "engine3d/commands.h"
#include "platform/random.h"
#include "session/effects/glshrap.h"
#include "session/player.h"

using platform::Rand;

namespace {

constexpr float kSuperbigheartCentreX = 800, kSuperbigheartCentreY = 450;
constexpr float kSuperbigheartRadius = 50, kRadius2 = 20;
constexpr float kSuperbigheartModelZ = -80, kStartScale = 40;
constexpr float kSuperbigheartBox = 70;
constexpr int kSuperbigheartEnergy = 600, kSuperbigheartValue = 5000;
constexpr int kSuperbigheartQuietUntil = 100;  // no attack until time is above this
constexpr std::array<float, 3> kBlack = {0, 0, 0};
constexpr int kSuperbigheartBlastCount = 100;
constexpr float kSuperbigheartBulletStart = 20;

// Pattern 1: bursts of 35 rings every 5 ticks while the switch is on; it flips every 30.
constexpr int kPatternOneLength = 400;
constexpr int kBurstSwitchEvery = 30, kSuperbigheartBurstEvery = 5, kSuperbigheartBurstCount = 35;
constexpr float kSuperbigheartBurstSpeed = 6, kBurstSwing = 33, kSuperbigheartBurstStep = 18, kBurstDrop = 10;
// Patterns 2 to 4 last 600 ticks each.
constexpr int kSuperbigheartPatternLength = 600;
// Pattern 2: the cross from the arena centre every tick, turning 41 a tick; aimed pairs.
constexpr float kCentreCrossSpeed = 4, kCentreCrossTurn = 41;
constexpr int kPairEveryTwo = 60;
// The aimed pair: two balls at a +- 5, each turned by a whole number from -20 to 20.
constexpr float kPairSpeed = 4, kPairStart = 50, kPairSplit = 5;
constexpr int kPairScatter = 20;
// Pattern 3: the wild cross every other tick.
constexpr float kWildSpeed = 5, kWildSwing = 360;
// Pattern 4: the rosette every 20 ticks, the slow cross from the heart every tick.
constexpr int kRosetteEvery = 20;
constexpr float kSlowCrossSpeed = 3, kSlowCrossTurn = 1;
// Pattern 5: the counter-turning fans every 4 ticks, aimed pairs every 30.
constexpr int kFansEvery = 4, kPairEveryFive = 30;
constexpr float kSuperbigheartFanSpeed = 3, kSuperbigheartFanTurn = 3.9f;

// A bullet whose tick counter starts from 0.
void addFresh(EnemyList& enemylist, float x, float y, const char* look, float speed, float heading, float start) {
    auto bullet = enemybullet::Create(x, y, look, speed, heading, start);
    bullet->thedist = 0;
    enemylist.addLast(bullet);
}

}  // namespace

std::shared_ptr<superbigheart> superbigheart::Create(float x, float y, const std::string&, float speed, float angle,
                                                     float) {
    auto h = std::make_shared<superbigheart>();
    h->orbit = Rand(0, 359);
    h->speed = speed;
    h->x = x;
    h->y = y;
    h->collrect = rect{0, 0, 0, 0};
    h->Angle = angle;
    h->value = kSuperbigheartValue;
    h->radius = kSuperbigheartRadius;
    h->radius2 = kRadius2;
    h->canHitTraps = 1;
    h->isbigheart = 1;
    h->energy = kSuperbigheartEnergy;
    return h;
}

int superbigheart::createEnt() {
    if (bigheartmesh == nullptr) return 0;
    entity = CopyMesh(bigheartmesh);
    ScaleEntity(entity, kStartScale, kStartScale, kStartScale);
    EntityColor(entity, 0, 0, 0);
    PositionEntity(entity, x, -y, 0);
    EntityShininess(entity, 0.3f);
    return 0;
}

int superbigheart::Update(player& p1, EnemyList& enemylist, float, RescuableList&) {
    circleHeart(*this, kSuperbigheartCentreX, ypos, radius2);
    showHeartFlash(entity, flash, kBlack);
    poseHeart(entity, x, y, kSuperbigheartModelZ, orbit, kHeartBeat60);
    collrect = rect{x - kSuperbigheartBox / 2, y - kSuperbigheartBox / 2, kSuperbigheartBox, kSuperbigheartBox};
    ++time;
    // attacktimer and attackphasetimer also count during the quiet ticks, so pattern 1's 400-tick
    // length includes them.
    ++attacktimer;
    ++attackphasetimer;
    if (time > kSuperbigheartQuietUntil) attack(p1, enemylist);
    return Kill == 1 ? 1 : 0;
}

void superbigheart::attack(const player& p1, EnemyList& enemylist) {
    switch (attackpattern) {
        case 1:
            ringBursts(enemylist);
            // Checked after the burst, so a tick that ends the pattern still fires if due. The
            // switch to 2 resets the phase counter but not attacktimer.
            if (attackphasetimer >= kPatternOneLength) {
                attackphasetimer = 0;
                attackpattern = 2;
            }
            break;
        case 2:
            fireHeartCross(enemylist, kSuperbigheartCentreX, kSuperbigheartCentreY, kCentreCrossSpeed, laserangle);
            // time, not attacktimer, picks the pair ticks: one pair on each multiple of 60.
            if (time % kPairEveryTwo == 0) aimedPair(p1, enemylist);
            // laserangle carries over, so pattern 4's cross starts from wherever pattern 2 left
            // it.
            laserangle += kCentreCrossTurn;
            nextPatternAfter(kSuperbigheartPatternLength);
            break;
        case 3:
            if (attacktimer % 2 == 0) {
                // sinDeg of the raw time swings w between -360 and 360. For example, time 90 gives
                // w = 360, so the four balls head 360, 450, 540 and 630.
                const float w = kWildSwing * sinDeg(static_cast<float>(time));
                for (int k = 0; k < 4; ++k)
                    addFresh(enemylist, x, y + kBurstDrop, "ball", kWildSpeed, w + 90 * static_cast<float>(k),
                             kSuperbigheartBulletStart);
            }
            nextPatternAfter(kSuperbigheartPatternLength);
            break;
        case 4:
            if (time % kRosetteEvery == 0) fireHeartRosette(enemylist, x, y, static_cast<float>(time));
            fireHeartCross(enemylist, x, y, kSlowCrossSpeed, laserangle);
            laserangle += kSlowCrossTurn;
            nextPatternAfter(kSuperbigheartPatternLength);
            break;
        default:
            // There is no nextPatternAfter here: once reached, this pattern runs until the heart
            // dies.
            if (attacktimer % kFansEvery == 0)
                fireCounterTurningFans(enemylist, x, y, "ring", kSuperbigheartFanSpeed, kSuperbigheartFanTurn, attacktimer);
            if (time % kPairEveryFive == 0) aimedPair(p1, enemylist);
            break;
    }
}

void superbigheart::ringBursts(EnemyList& enemylist) {
    // shooting8 starts at 0 and flips on each multiple of 30. Bursts fire at attacktimer 30, 35,
    // ... 55, none from 60 to 85, then again from 90.
    if (attacktimer % kBurstSwitchEvery == 0) shooting8 = shooting8 == 1 ? 0 : 1;
    if (shooting8 != 1 || attacktimer % kSuperbigheartBurstEvery != 0) return;
    // With attacktimer 45 the swing is 33 * sin 90 = 33, so the 35 rings head 33, 51, ... 645
    // degrees, 18 apart, going round nearly twice.
    const float swing = kBurstSwing * sinDeg(2 * static_cast<float>(attacktimer));
    for (int i = 0; i < kSuperbigheartBurstCount; ++i)
        addFresh(enemylist, x, y + kBurstDrop, "ring", kSuperbigheartBurstSpeed, swing + kSuperbigheartBurstStep * static_cast<float>(i),
                 kSuperbigheartBulletStart);
}

void superbigheart::aimedPair(const player& p1, EnemyList& enemylist) {
    // The ship's y is used negated, matching the negated y the models are placed at.
    const float a = headingTo(x, y, p1.x, -p1.y);
    // Each ball gets its own draw, so the two spread independently: a + 5 + 20 and a - 5 - 20 open
    // a gap of 50 degrees.
    const auto r1 = static_cast<float>(Rand(-kPairScatter, kPairScatter));
    addFresh(enemylist, x, y, "ball", kPairSpeed, a + kPairSplit + r1, kPairStart);
    const auto r2 = static_cast<float>(Rand(-kPairScatter, kPairScatter));
    addFresh(enemylist, x, y, "ball", kPairSpeed, a - kPairSplit + r2, kPairStart);
}

void superbigheart::nextPatternAfter(int ticks) {
    // With >=, a phase ends on the tick its counter reaches the length. Resetting to 0 gives the
    // next pattern a full run.
    if (attackphasetimer < ticks) return;
    attackphasetimer = 0;
    ++attackpattern;
}

int superbigheart::damage(float amount, ShrapList&, EnemyList&, GlShrapList&) {
    // flash is set on every hit, fatal or not, and any energy at or below 0 counts as the kill.
    energy -= amount;
    flash = 1;
    return energy <= 0 ? 1 : 0;
}

int superbigheart::makeExplosions(ExplosionList& explosionlist, ShrapList&, GlShrapList& glshriplist) {
    heartBlast(explosionlist, glshriplist, x, y, kSuperbigheartBlastCount);
    return 0;
}

int superbigheart::addeffects(ShrapList&, GlShrapList& glshriplist) {
    // Effects are added only on ticks whose time is a multiple of 4, one glshrap each, placed at
    // the scene y.
    if (time % 4 != 0) return 0;
    glshriplist.addLast(glshrap::Create(x, -y, static_cast<float>(Rand(0, 359)), 1, 0, 1, 18, 4, 0, 0));
    return 0;
}
