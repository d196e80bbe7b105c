#include "enemies/flower.h"

#include <algorithm>
#include <cmath>

#include "app/degree_trig.h"
#include "app/entity_refs.h"
#include "app/game_textures.h"
#include "app/template_meshes.h"
#include "engine3d/commands.h"
#include "platform/random.h"
#include "session/effects/explosion.h"
#include "session/effects/glshrap.h"
#include "session/effects/tstreak.h"

namespace {

// Where the flower stands, by Position (world y).
struct FlowerPlace {
    float petalY, rootY, headY, stalkY;  // the parts as built
    float swayY;                         // the head's sway centre
    float arenaY;                        // the box's centre line (arena y)
    float stalkSign;                     // the stalk and roots hang upside down from the top
};
constexpr FlowerPlace kFlowerTop = {-300, -180, -300, -180, -350, 350, -1};
constexpr FlowerPlace kFlowerBottom = {-900, -1020, -900, -1020, -850, 850, 1};
const FlowerPlace& placeOf(int position) { return position == 0 ? kFlowerTop : kFlowerBottom; }

constexpr float kFlowerCentreX = 800;
constexpr float kFlowerFullSize = 40;
constexpr float kRootGrowth = 0.25f;
constexpr float kStemGrowth = 0.2f;
constexpr float kHeadGrowth = 0.2f;
constexpr float kPetalGrowth = 0.2f;
constexpr float kPetalFull = 30;
constexpr float kPetalStagger = -0.2f;  // petal i starts at this times i
constexpr float kThrownPetal = -20;
constexpr float kSwayX = 40, kSwayXLead = 100, kSwayY = 5;
constexpr float kFlowerHeadZ = -70;
constexpr float kNodPitch = 13, kNodYaw = 33;
constexpr float kFlowerBox = 80;
constexpr int kThrowEvery = 10;
constexpr int kPetalsPerVolley = 8;
constexpr float kPetalSpeed = 1.5f;
constexpr float kPetalFan = 45;
constexpr int kPopSparks = 21;
constexpr int kPopSpread = 20;
constexpr float kPopHalfSize = 20;

constexpr float kPetalTurnAcceleration = 0.8f;
constexpr int kPetalStraightTicks = 30;
constexpr int kPetalHarmlessTicks = 10;
constexpr float kPetalBox = 30;
constexpr int kPetalTrail = 20;

void flowerColourAll(TMesh* m, float r, float g, float b) {
    if (m != nullptr) EntityColor(m, r, g, b);
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// flower

std::shared_ptr<flower> flower::Create(float x, float, const std::string&, float, float, float rate) {
    auto f = std::make_shared<flower>();
    f->Position = x != 0 ? 1 : 0;
    f->firerate = rate;
    f->collrect = rect{0, 0, 0, 0};
    f->value = 2000;
    f->energy = 200;
    f->originalenergy = 200;
    f->x = 800;
    f->y = 400;
    f->isflower = 1;
    return f;
}

int flower::createEnt() {
    const FlowerPlace& at = placeOf(Position);
    for (std::size_t i = 0; i < petals.size(); ++i) {
        petalsize[i] = kPetalStagger * static_cast<float>(i);
        if (petalmesh == nullptr) continue;
        TMesh* petal = CopyMesh(petalmesh);
        ScaleEntity(petal, 0, 0, 0);
        PositionEntity(petal, kFlowerCentreX, at.petalY, -5);
        RotateEntity(petal, 0, 0, 45 * static_cast<float>(i));
        EntityColor(petal, 241, 171, 240);
        EntityShininess(petal, 1);
        petals[i] = petal;
    }
    auto part = [](TMesh* source, float y, float z) -> TMesh* {
        if (source == nullptr) return nullptr;
        TMesh* m = CopyMesh(source);
        ScaleEntity(m, 0, 0, 0);
        PositionEntity(m, kFlowerCentreX, y, z);
        EntityFX(m, 1);
        EntityShininess(m, 1);
        return m;
    };
    ent3 = part(newflowerrootsmesh, at.rootY, -50);
    if (ent3 != nullptr) {
        EntityColor(ent3, 0, 255, 0);
        EntityTexture(ent3, metaltex);
    }
    e = part(newflowerheadmesh, at.headY, -10);
    entity = part(newflowerstalkmesh, at.stalkY, 0);
    if (entity != nullptr) {
        EntityColor(entity, 0, 255, 0);
        EntityTexture(entity, metaltex);
    }
    return 0;
}

int flower::Free() {
    enemybase::Free();
    freeEntityRef(ent3);
    for (TMesh*& petal : petals) freeEntityRef(petal);
    return 0;
}

void flower::grow() {
    const float sign = placeOf(Position).stalkSign;
    rootsize = std::min(rootsize + kRootGrowth, kFlowerFullSize);
    // From the top the roots and the stalk hang upside down.
    const float flip = sign < 0 ? -1.0f : 1.0f;
    if (ent3 != nullptr) ScaleEntity(ent3, rootsize, flip * rootsize, rootsize);
    if (entity != nullptr) ScaleEntity(entity, stemsize, flip * stemsize, stemsize);
    if (rootsize >= kFlowerFullSize) stemsize = std::min(stemsize + kStemGrowth, kFlowerFullSize);
    if (stemsize >= kFlowerFullSize) headsize = std::min(headsize + kHeadGrowth, kFlowerFullSize);
    if (e != nullptr) ScaleEntity(e, headsize, headsize, headsize);
}

void flower::placeHeadAndPetals() {
    const FlowerPlace& at = placeOf(Position);
    const float hx = kFlowerCentreX + kSwayX * sinDeg(Angle + kSwayXLead);
    const float hy = at.swayY + kSwayY * sinDeg(Angle);
    const float pitch = kNodPitch * cosDeg(Angle);
    const float yaw = kNodYaw * cosDeg(Angle);
    if (e != nullptr) {
        PositionEntity(e, hx, hy, kFlowerHeadZ);
        RotateEntity(e, pitch, yaw, 0);
    }
    for (std::size_t i = 0; i < petals.size(); ++i) {
        if (headsize >= kFlowerFullSize) petalsize[i] = std::min(petalsize[i] + kPetalGrowth, kPetalFull);
        TMesh* petal = petals[i];
        if (petal == nullptr) continue;
        if (petalsize[i] < 0) {
            HideEntity(petal);
        } else {
            ShowEntity(petal);
        }
        ScaleEntity(petal, petalsize[i], petalsize[i], petalsize[i]);
        PositionEntity(petal, hx, hy, kFlowerHeadZ);
        RotateEntity(petal, pitch, yaw, Angle + 45 * static_cast<float>(i));
    }
}

void flower::throwPetals(EnemyList& enemylist) {
    if (firerate > 0 && std::fmod(static_cast<float>(attacktimer), firerate) == 1 && firing == 0 && ready == 1) {
        firing = 1;
        shotcount = 0;
    }
    if (firing != 1) return;
    ready = 0;
    if (attacktimer % kThrowEvery != 0) return;
    petalsize[static_cast<std::size_t>(shotcount)] = kThrownPetal;
    shotcount += 1;
    if (shotcount >= kPetalsPerVolley) firing = 0;
    const float heading = -Angle + kPetalFan * static_cast<float>(shotcount - 1);
    enemylist.addLast(petalshot::Create(x, y, "", kPetalSpeed, heading, 0));
}

int flower::Update(player&, EnemyList& enemylist, float, RescuableList&) {
    Angle += 1;
    attacktimer += 1;
    grow();
    if (flash == 1) {
        flash = 0;
        flowerColourAll(e, 255, 0, 0);
    } else {
        flowerColourAll(e, 255, 255, 255);
    }
    if (entity != nullptr) RotateEntity(entity, 0, Angle, 0);
    placeHeadAndPetals();
    if (petalsize[7] >= kPetalFull) ready = 1;
    x = kFlowerCentreX + kSwayX * sinDeg(Angle + kSwayXLead);
    y = placeOf(Position).arenaY + kSwayY * sinDeg(Angle);
    collrect = rect{x - kFlowerBox / 2, y - kFlowerBox / 2, kFlowerBox, kFlowerBox};
    throwPetals(enemylist);
    return 0;
}

int flower::checkplayercollisions(const rect& r) {
    return headsize < kFlowerFullSize ? 0 : enemybase::checkcollisions(r);
}

int flower::checkcollisions(const rect& r) { return headsize < kFlowerFullSize ? 0 : enemybase::checkcollisions(r); }

int flower::damage(float amount, ShrapList&, EnemyList&, GlShrapList&) {
    energy -= amount;
    flash = 1;
    return energy <= 0 ? 1 : 0;
}

int flower::makeExplosions(ExplosionList&, ShrapList&, GlShrapList& glshriplist) {
    glshriplist.addLast(bossexplosion::Create(x, y, 0, 0, 0, 0, 1, 0, 0, 0));
    return 0;
}

int flower::addeffects(ShrapList&, GlShrapList& glshriplist) {
    if (headpop != 0 || stemsize < kFlowerFullSize) return 0;
    for (int i = 0; i < kPopSparks; ++i) {
        const auto dx = static_cast<float>(platform::Rand(-kPopSpread, kPopSpread));
        const auto angle = static_cast<float>(platform::Rand(0, 359));
        auto spark = glshrap::Create(x + dx, -y, angle, 0, 255, 0, 2, 1, 0, 0);
        spark->z = 100;
        spark->speedmod = 0.1f;
        glshriplist.addLast(spark);
    }
    if (headsize >= kPopHalfSize) headpop = 1;
    return 0;
}

// ---------------------------------------------------------------------------------------------
// petalshot

std::shared_ptr<petalshot> petalshot::Create(float x, float y, const std::string& colour, float speed,
                                             float direction, float) {
    auto p = std::make_shared<petalshot>();
    p->startChase(x, y, speed, direction);
    p->TurnAcceleration = kPetalTurnAcceleration;
    if (colour == "r") {
        p->r = 255;
    } else if (colour == "b") {
        p->b = 255;
    } else {
        p->r = 255;
        p->g = 255;
        p->b = 255;
    }
    p->tail = tstreak::Create(x, -y, 255, 255, 255);
    p->tail->maxpoints = kPetalTrail;
    p->energy = 2;
    p->value = 20;
    return p;
}

int petalshot::createEnt() {
    if (petalmesh == nullptr) return 0;
    entity = CopyMesh(petalmesh);
    ScaleEntity(entity, 20, 20, 20);
    EntityShininess(entity, 1);
    PositionEntity(entity, x, -y, -10);
    RotateEntity(entity, 0, 0, direction);
    EntityColor(entity, 241, 171, 240);
    return 0;
}

int petalshot::Update(player& p1, EnemyList&, float, RescuableList&) {
    time += 1;
    tail->add(x, -y);
    // The petal's Angle is its own (a knock-back reads it); the chase does not aim it.
    const float keptAngle = Angle;
    steerAfterLaunch(*this, p1, kPetalStraightTicks);
    Angle = keptAngle;
    spin += 13;
    if (entity != nullptr) {
        RotateEntity(entity, 6 * static_cast<float>(time), 0, 90 - direction);
        PositionEntity(entity, x, -y, 0);
    }
    collrect = rect{x - kPetalBox / 2, y - kPetalBox / 2, kPetalBox, kPetalBox};
    return 0;
}

int petalshot::checkplayercollisions(const rect& r) {
    return time <= kPetalHarmlessTicks ? 0 : enemybase::checkplayercollisions(r);
}

int petalshot::checkcollisions(const rect& r) {
    return time <= kPetalHarmlessTicks ? 0 : enemybase::checkcollisions(r);
}

int petalshot::makeExplosions(ExplosionList& explosionlist, ShrapList&, GlShrapList&) {
    explosionlist.addLast(explosion::Create(x, y, 100, 50, 0, 4, 7, 0, 0, 0));
    return 0;
}

int petalshot::drawlines(ShrapList&) {
    if (tail) tail->draw();
    return 0;
}
