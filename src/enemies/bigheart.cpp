/*
 * Runs the heart boss. Create sets stats and the variant flags; createEnt builds the heart and,
 * for lev 15, sets energy and makes the two spheres, so lev must be set before createEnt. Each
 * Update circles the heart about (800, ypos), poses the models, takes the box from the heart
 * model's position and, once time passes 100, calls attack. attack runs the level-10 volleys, or
 * for level 15 one of two patterns, switching every 400 attacktimer ticks and resetting time. The
 * spheres' model positions, read back through orbPoint, are the spawn points for grunts and rings.
 */
#include "enemies/bigheart.h"

#include <array>

#include "app/degree_trig.h"
#include "app/entity_refs.h"
#include "app/game_textures.h"
#include "app/template_meshes.h"
#include "enemies/enemy_moves.h"
#include "enemies/enemybullet.h"
#include "enemies/grunt.h"
#include "enemies/heart_boss.h"
#include "engine3d/commands.h"
#include "platform/random.h"
#include "session/effects/glshrap.h"

using platform::Rand;

namespace {

// The circle: (800, ypos), radius 50 each way.
constexpr float kBigheartCentreX = 800;
constexpr float kBigheartRadius = 50;
constexpr float kBigheartModelZ = -80;
constexpr float kBigheartBox = 100;

// For the level-15 form createEnt sets 300 and then doubles it, so that form has 600 energy
// whatever the variant.
constexpr int kBigheartEnergy = 500, kEnergyVariant2 = 1000, kEnergyLevel15 = 300;
constexpr int kBigheartValue = 5000;
constexpr int kBigheartQuietUntil = 100;  // no attack until time is above this

// How each form looks and beats.
struct HeartLook {
    std::array<float, 3> colour;
    HeartBeat beat;
};
constexpr HeartLook kLevel10 = {{0, 0, 0}, kHeartBeat60};
constexpr HeartLook kLevel15 = {{255, 33, 221}, kHeartBeat80};
constexpr float kHeartScale = 60;
constexpr int kBigheartBlastCount = 16;

// The level-10 volley: the rosette every 20 ticks, turning with time.
constexpr int kBigheartVolleyEvery = 20;
// The spinning stream: the four-way cross every 4 ticks, turning 0.5 a tick.
constexpr int kSpinEvery = 4;
// laserangle gains 0.5 a tick and a cross fires every 4 ticks, so successive crosses are 2 degrees
// apart.
constexpr float kSpinSpeed = 3, kSpinTurn = 0.5f;

// The level-15 form.
constexpr float kLevel15Y = 430;
constexpr int kBigheartPatternLength = 400;
constexpr int kBigheartGruntEvery = 30, kBigheartFanEvery = 6;
// The four fan headings are a - 67.5, a - 22.5, a + 22.5 and a + 67.5.
constexpr float kBigheartFanSpeed = 2, kFanStep = 45, kBigheartFanStart = -67.5f;
constexpr int kBigheartStreamEvery = 4, kBigheartRingEvery = 20;
constexpr float kBigheartStreamSpeed = 3, kStreamSwing = 120;
constexpr int kRingPairs = 18;
constexpr float kBigheartRingStep = 21.176f;  // 18 pairs reach 359.992 degrees: the last nearly covers the first
constexpr float kRingFast = 4, kRingSlow = 3;
constexpr float kBigheartBulletStart = 20;
// The spheres circle (450, 430) and (1150, 430) with radius 30, mirrored, at orbit / 4.
constexpr float kBigheartOrbLeftX = 450, kBigheartOrbRightX = 1150, kBigheartOrbCircle = 30;
// The spheres are created at 650 and 950 and move onto their circles at the first pose.
constexpr float kOrbStartLeftX = 650, kOrbStartRightX = 950;
constexpr float kBigheartOrbScale = 12;

// Only lev 15 selects that form; any other value gives the level-10 form.
bool isLevel15(const bigheart& h) { return h.lev == 15; }

TMesh* bigheartMakeOrb(float x, float y) {
    // Returns null without the template mesh; every user checks the sphere for null.
    if (mesh14cbomb == nullptr) return nullptr;
    TMesh* orb = CopyMesh(mesh14cbomb);
    ScaleEntity(orb, kBigheartOrbScale, kBigheartOrbScale, kBigheartOrbScale);
    EntityTexture(orb, metaltex);
    EntityColor(orb, 255, 100, 100);
    PositionEntity(orb, x, -y, 0);
    EntityShininess(orb, 1);
    return orb;
}

// Arena point of a sphere; without its model, the middle of its circle.
std::array<float, 2> orbPoint(TMesh* orb, float fallbackX) {
    if (orb == nullptr) return {fallbackX, kLevel15Y};
    // EntityY is negated back to arena y.
    return {EntityX(orb), -EntityY(orb)};
}

}  // namespace

std::shared_ptr<bigheart> bigheart::Create(float x, float y, const std::string&, float speed, float angle,
                                           float variant) {
    auto h = std::make_shared<bigheart>();
    h->orbit = Rand(0, 359);
    h->speed = speed;
    h->x = x;
    h->y = y;
    h->collrect = rect{0, 0, 0, 0};
    h->energy = kBigheartEnergy;
    h->Angle = angle;
    h->value = kBigheartValue;
    h->radius = kBigheartRadius;
    h->radius2 = kBigheartRadius;
    h->canHitTraps = 1;
    h->isbigheart = 1;
    // variant is truncated, so 1.7 acts as 1.
    const int form = static_cast<int>(variant);
    if (form == 1) h->dospin = 1;
    if (form == 2) {
        h->dospin = 1;
        h->energy = kEnergyVariant2;
        h->shraptype = 2;
    }
    return h;
}

int bigheart::createEnt() {
    // This replaces Create's energy, so variant 2 loses its 1000 in the level-15 form.
    if (isLevel15(*this)) energy = kEnergyLevel15;
    const HeartLook& look = isLevel15(*this) ? kLevel15 : kLevel10;
    if (bigheartmesh != nullptr) {
        entity = CopyMesh(bigheartmesh);
        ScaleEntity(entity, kHeartScale, kHeartScale, kHeartScale);
        EntityColor(entity, look.colour[0], look.colour[1], look.colour[2]);
        PositionEntity(entity, x, -y, 0);
        EntityShininess(entity, 0.3f);
        EntityTexture(entity, brushedtex, 0, 0);
    }
    if (isLevel15(*this)) {
        energy *= 2;
        // Both spheres start at the heart's own y.
        orb = bigheartMakeOrb(kOrbStartLeftX, y);
        orb2 = bigheartMakeOrb(kOrbStartRightX, y);
    }
    return 0;
}

int bigheart::Free() {
    enemybase::Free();
    freeEntityRef(orb);
    freeEntityRef(orb2);
    return 0;
}

int bigheart::Update(player&, EnemyList& enemylist, float, RescuableList&) {
    circleHeart(*this, kBigheartCentreX, ypos, radius2);
    pose();
    // The 100 x 100 box is centred on the model's arena position, with the model y negated back.
    collrect = rect{getentityx() - kBigheartBox / 2, -getentityy() - kBigheartBox / 2, kBigheartBox, kBigheartBox};
    ++time;
    ++attacktimer;
    // time rises before the test, so the first attack comes at time 101.
    if (time > kBigheartQuietUntil) attack(enemylist);
    // Only Kill ends the boss; damage never removes it here.
    return Kill == 1 ? 1 : 0;
}

void bigheart::pose() {
    const auto o = static_cast<float>(orbit);
    const HeartLook& look = isLevel15(*this) ? kLevel15 : kLevel10;
    showHeartFlash(entity, flash, look.colour);
    poseHeart(entity, x, y, kBigheartModelZ, orbit, look.beat);
    if (!isLevel15(*this)) return;
    // orb2 uses -q: sin(-q) = -sin(q) and cos(-q) = cos(q), so the two spheres stay mirrored about
    // x = 800 at the same height, arena y = 430 - 30 cos(q).
    const float q = o / 4;
    if (orb != nullptr) {
        PositionEntity(orb, kBigheartOrbLeftX + kBigheartOrbCircle * sinDeg(q), -kLevel15Y + kBigheartOrbCircle * cosDeg(q), 0);
        RotateEntity(orb, o, o, o);
    }
    if (orb2 != nullptr) {
        PositionEntity(orb2, kBigheartOrbRightX + kBigheartOrbCircle * sinDeg(-q), -kLevel15Y + kBigheartOrbCircle * cosDeg(-q), 0);
        RotateEntity(orb2, o, o, o);
    }
}

void bigheart::attack(EnemyList& enemylist) {
    if (!isLevel15(*this)) {
        levelTenVolleys(enemylist);
        return;
    }
    if (attackpattern == 1) {
        patternOne(enemylist);
    } else {
        patternTwo(enemylist);
    }
    // attacktimer keeps counting through the reset. Because time restarts at 0, attack is not
    // called again until time passes 100, which gives a quiet gap after each change.
    if (attacktimer % kBigheartPatternLength == 0) {
        attackpattern = attackpattern == 1 ? 2 : 1;
        time = 0;
    }
}

void bigheart::levelTenVolleys(EnemyList& enemylist) {
    // The rosette's turn is taken from time, so each volley comes at a new angle.
    if (time % kBigheartVolleyEvery == 0) fireHeartRosette(enemylist, x, y, static_cast<float>(time));
    if (dospin != 1) return;
    if (time % kSpinEvery == 0) fireHeartCross(enemylist, x, y, kSpinSpeed, laserangle);
    laserangle += kSpinTurn;
}

void bigheart::patternOne(EnemyList& enemylist) {
    if (attacktimer % kBigheartGruntEvery == 0) {
        for (const auto& [ox, oy] : {orbPoint(orb, kBigheartOrbLeftX), orbPoint(orb2, kBigheartOrbRightX)})
            enemylist.addLast(grunt::Create(ox, oy, "grunt1", 0.5f, 0, 0));
    }
    if (attacktimer % kBigheartFanEvery != 0) return;
    // a swings between 45 and 135, and the second fan uses 180 - a. At time 30, a is 135 and the
    // mirror is 45.
    const float a = 90 + 45 * sinDeg(3 * static_cast<float>(time));
    for (int i = 0; i < 4; ++i) {
        const float fan = kBigheartFanStart + kFanStep * static_cast<float>(i);
        enemylist.addLast(enemybullet::Create(kBigheartCentreX, kLevel15Y, "ball", kBigheartFanSpeed, a + fan, kBigheartBulletStart));
        enemylist.addLast(enemybullet::Create(kBigheartCentreX, kLevel15Y, "ball", kBigheartFanSpeed, (180 - a) + fan, kBigheartBulletStart));
    }
}

void bigheart::patternTwo(EnemyList& enemylist) {
    const float s = sinDeg(static_cast<float>(time));
    if (attacktimer % kBigheartStreamEvery == 0)
        fireHeadings(enemylist, x, y, "", kBigheartStreamSpeed, kBigheartBulletStart, {90 + kStreamSwing * s, 90 - kStreamSwing * s});
    if (attacktimer % kBigheartRingEvery != 0) return;
    // Rings alternate between the spheres: orbturn picks the source and then flips.
    const auto from = orbturn == 1 ? orbPoint(orb, kBigheartOrbLeftX) : orbPoint(orb2, kBigheartOrbRightX);
    orbturn = orbturn == 1 ? 2 : 1;
    for (int i = 0; i < kRingPairs; ++i) {
        const float a = kBigheartRingStep * static_cast<float>(i);
        fireHeadings(enemylist, from[0], from[1], "", kRingFast, kBigheartBulletStart, {a});
        // Each heading fires at speed 4 and at speed 3, giving two spreading layers of 18 bullets
        // each.
        fireHeadings(enemylist, from[0], from[1], "", kRingSlow, kBigheartBulletStart, {a});
    }
}

int bigheart::checkselfcollisions(EnemyList& enemylist) {
    modelSeparationPush(*this, enemylist);
    return 0;
}

int bigheart::damage(float amount, ShrapList&, EnemyList&, GlShrapList&) {
    energy -= amount;
    flash = 1;
    // No death effects here; makeExplosions adds the blast.
    return energy <= 0 ? 1 : 0;
}

int bigheart::makeExplosions(ExplosionList& explosionlist, ShrapList&, GlShrapList& glshriplist) {
    heartBlast(explosionlist, glshriplist, x, y, kBigheartBlastCount);
    return 0;
}

int bigheart::addeffects(ShrapList&, GlShrapList& glshriplist) {
    // Sparks are added only on every fourth tick.
    if (time % 4 != 0) return 0;
    const float wy = -y;
    // The lambda returns the piece, so a caller can adjust speedmod or Alpha afterwards.
    auto spark = [&](float sx, float sy, float r, float g, float b, float scale, float speed, float u, float v) {
        auto piece = glshrap::Create(sx, sy, static_cast<float>(Rand(0, 359)), r, g, b, scale, speed, u, v);
        glshriplist.addLast(piece);
        return piece;
    };
    if (shraptype == 1 && !isLevel15(*this)) spark(x, wy, 1, 0, 1, 25, 6, 0, 0);
    if (shraptype == 1 && isLevel15(*this)) {
        for (TMesh* sphere : {orb, orb2}) {
            // The sphere positions are world coordinates, already matching wy; without a sphere
            // the spark falls back to the heart.
            const float sx = sphere != nullptr ? EntityX(sphere) : x;
            const float sy = sphere != nullptr ? EntityY(sphere) : wy;
            spark(sx, sy, 255, 100, 0, 1, 0, 0, 0)->speedmod = 0;
        }
    }
    if (shraptype == 2) {
        for (int i = 0; i < 4; ++i) spark(x, wy, 1, 0, 1, 5, 8, 0.6f, 0.6f)->Alpha = 2;
    }
    // The level-15 form adds a green spark on top of its sphere sparks.
    if (isLevel15(*this)) spark(x, wy, 0.1f, 1, 0.1f, 20, 8, 0, 0);
    return 0;
}
