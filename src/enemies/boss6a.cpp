/*
 * Runs a boss that never moves. Create sets its post, and createEnt copies three template meshes
 * into entity, e and ent3. Each Update launches rockets, turns the cannon and the top, moves every
 * part to (x, -y) and sets the 40 x 40 box. damage, addeffects and makeExplosions handle hits,
 * per-tick sparks and death.
 */
#include "enemies/boss6a.h"

#include "app/entity_refs.h"
#include "app/game_textures.h"
#include "app/template_meshes.h"
#include "enemies/enemy_moves.h"
#include "enemies/spinner2.h"
#include "engine3d/commands.h"
#include "platform/random.h"
#include "session/effects/explosion.h"
#include "session/effects/glshrap.h"

namespace {

constexpr float kPostX = 1700, kPostY = 600;  // arena
constexpr float kBoss6aScale = 65;

struct Boss6aPartLook {
    TMesh* const* mesh;
    float z;
    float alpha;  // 1: left alone
};
const Boss6aPartLook kBoss6aBody = {&boss6abodymesh, 0, 1};
const Boss6aPartLook kCannon = {&boss6acannonmesh, -130, 1};
const Boss6aPartLook kBoss6aTop = {&boss6atopmesh, -150, 0.8f};
constexpr float kPartsZ = -30;  // where Update keeps the cannon and the top
constexpr float kPartTurn = 5;  // degrees per tick of time

constexpr int kRocketEvery = 8;
constexpr float kRocketSpeed = 2;
constexpr int kRocketSpread = 20;  // heading within this of 0
constexpr int kBoss6aLifetime = 800;     // time after which it blows up by itself
constexpr float kBoss6aCore = 20;        // half the side of the hit box

constexpr float kBoss6aSparkScale = 8, kBoss6aSparkSpeed = 2, kBoss6aSparkZ = 80;

TMesh* buildPart(const Boss6aPartLook& look, float x, float y) {
    // Returns nullptr when the template mesh is not loaded, and Update checks each part before
    // moving it.
    if (*look.mesh == nullptr) return nullptr;
    TMesh* part = CopyMesh(*look.mesh);
    ScaleEntity(part, kBoss6aScale, kBoss6aScale, kBoss6aScale);
    EntityShininess(part, 1);
    EntityFX(part, 1);
    EntityTexture(part, metaltex);
    PositionEntity(part, x, -y, look.z);
    // Alpha is set only for parts below 1, which here is the top at 0.8.
    if (look.alpha != 1) EntityAlpha(part, look.alpha);
    return part;
}

}  // namespace

// x and y are ignored, so the boss always starts at (1700, 600).
std::shared_ptr<boss6a> boss6a::Create(float, float, const std::string&, float speed, float, float firerate) {
    auto b = std::make_shared<boss6a>();
    b->canNudge = 0;
    b->x = kPostX;
    b->y = kPostY;
    b->speed = speed;
    b->firerate = firerate;
    b->Angle = 180;
    b->value = 10000;
    b->energy = 300;
    b->isboss = 1;
    b->collrect = rect{0, 0, 0, 0};
    return b;
}

int boss6a::createEnt() {
    entity = buildPart(kBoss6aBody, x, y);
    // The cannon and top are built at z -130 and -150, and the first Update moves them to -30.
    e = buildPart(kCannon, x, y);
    ent3 = buildPart(kBoss6aTop, x, y);
    return 0;
}

int boss6a::Free() {
    freeEntityRef(ent3);
    return enemybase::Free();
}

int boss6a::Update(player&, EnemyList& enemylist, float, RescuableList&) {
    time += 1;
    attacktimer += 1;
    // Every 8th tick a spinner2 rocket leaves the centre on a heading drawn from -20 to 20.
    if (time % kRocketEvery == 0)
        enemylist.addLast(spinner2::Create(x, y, "rocket", kRocketSpeed,
                                           static_cast<float>(platform::Rand(-kRocketSpread, kRocketSpread)), 0));
    showHitFlash(*this, flash);  // only the body flashes
    // 5 degrees a tick, so by time 72 the parts have turned 360. The cannon turns about its first
    // axis and the top about its third.
    const auto turn = kPartTurn * static_cast<float>(time);
    if (entity != nullptr) PositionEntity(entity, x, -y, 0);
    if (e != nullptr) {
        RotateEntity(e, turn, 0, 0);
        PositionEntity(e, x, -y, kPartsZ);
    }
    if (ent3 != nullptr) {
        RotateEntity(ent3, 0, 0, turn);
        PositionEntity(ent3, x, -y, kPartsZ);
    }
    collrect = rect{x - kBoss6aCore, y - kBoss6aCore, 2 * kBoss6aCore, 2 * kBoss6aCore};
    // Returns 1 once time passes 800, so the boss leaves even if it is never killed.
    return time > kBoss6aLifetime ? 1 : 0;
}

int boss6a::damage(float amount, ShrapList&, EnemyList&, GlShrapList&) {
    energy -= amount;
    flash = 1;
    return energy <= 0 ? 1 : 0;
}

int boss6a::addeffects(ShrapList&, GlShrapList& glshriplist) {
    auto spark = glshrap::Create(x, -y, static_cast<float>(platform::Rand(0, 359)), 255, 255, 255, kBoss6aSparkScale,
                                 kBoss6aSparkSpeed, 0.2f, 0);
    spark->z = kBoss6aSparkZ;
    glshriplist.addLast(spark);
    return 0;
}

int boss6a::makeExplosions(ExplosionList& explosionlist, ShrapList&, GlShrapList& glshriplist) {
    explosionlist.addLast(explosion::Create(x, y, 255, 255, 255, 16, 60, 0, 0, 0));
    glshriplist.addLast(bossexplosion::Create(x, y, 0, 255, 255, 255, 50, 0, 0, 0));
    return 0;
}
