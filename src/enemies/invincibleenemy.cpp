#include "enemies/invincibleenemy.h"

#include "app/game_textures.h"
#include "engine3d/commands.h"
#include "session/effects/glshrap.h"
#include "session/player.h"

namespace {

constexpr float kInvincibleenemySphereScale = 10, kHaloScale = 13;
constexpr int kSegments = 16;
constexpr float kHaloZ = 5;

// The column: 10 wide, 600 high, its top 50 above the sphere; its left edge 10 left of the
// sphere while the emitter stands at or right of the ship, 30 left of it otherwise.
constexpr float kColumnWidth = 10, kColumnHeight = 600, kColumnRise = 50;
constexpr float kColumnLeftOfShip = 10, kColumnRightOfShip = 30;

constexpr float kDriftX = 0.5f, kDriftY = 0.02f;
constexpr int kDriftAfter = 60;  // skippause's time: the drift starts on the second tick
constexpr float kMiddleWorldY = -600;

constexpr int kBeamEvery = 6, kBeamAfter = 600;
constexpr float kBeamSpeed = 5;

}  // namespace

std::shared_ptr<invincibleenemy> invincibleenemy::Create(float x, float y, const std::string&, float speed, float,
                                                         float) {
    auto e = std::make_shared<invincibleenemy>();
    e->x = x;
    e->y = y;
    e->speed = speed;
    e->collrect = rect{0, 0, 0, 0};
    e->energy = 10000;
    e->value = 0;
    e->isbullet = 1;
    e->isinv = 1;
    e->bulletinv = 1;
    e->clearable = 0;
    return e;
}

int invincibleenemy::createEnt() {
    entity = CreateSphere(kSegments);
    ScaleEntity(entity, kInvincibleenemySphereScale, kInvincibleenemySphereScale, kInvincibleenemySphereScale);
    EntityColor(entity, 80, 80, 80);
    PositionEntity(entity, x, -y, 0);
    EntityShininess(entity, 1);
    EntityFX(entity, 1);
    EntityTexture(entity, metaltex2tex);
    RotateEntity(entity, 0, 0, 0);
    e = CreateSphere(kSegments);
    ScaleEntity(e, kHaloScale, kHaloScale, kHaloScale);
    EntityColor(e, 50, 50, 255);
    EntityAlpha(e, 0.3f);
    PositionEntity(e, x, -y, kHaloZ);
    return 0;
}

int invincibleenemy::Update(player& p1, EnemyList&, float, RescuableList&) {
    if (p1.canmove != 1) return 0;
    canNudge = 0;
    const float mx = getentityx(), my = getentityy();
    // The side test reads the creation x, not the drifting model.
    const float left = x >= p1.x ? mx - kColumnLeftOfShip : mx - kColumnRightOfShip;
    collrect = rect{left, -my - kColumnRise, kColumnWidth, kColumnHeight};
    if (time > kDriftAfter && Stop == 0 && entity != nullptr)
        MoveEntity(entity, kDriftX, my > kMiddleWorldY ? -kDriftY : kDriftY, 0);
    if (e != nullptr) PositionEntity(e, getentityx(), getentityy(), kHaloZ);
    return 0;
}

int invincibleenemy::checkcollisions(const rect&) { return 0; }

int invincibleenemy::damage(float, ShrapList&, EnemyList&, GlShrapList&) { return 0; }

int invincibleenemy::addeffects(ShrapList&, GlShrapList& glshriplist) {
    time += 1;
    if (time % kBeamEvery != 0 || time <= kBeamAfter) return 0;
    const float mx = getentityx(), my = getentityy();
    // Towards the middle: down the screen from the upper half, up from the lower.
    const float heading = my > kMiddleWorldY ? 270.0f : 90.0f;
    auto spark = glshrap::Create(mx, my, heading, 1, 0, 0, 3, 6, 0.4f, 0.8f);
    spark->texwidth = 0.1f;
    spark->texheight = 0.1f;
    spark->constantalpha = 1;
    spark->boundscheck5a = 1;
    spark->constantspeed = 1;
    spark->rotating = 0;
    spark->rot = -90;
    spark->speed = kBeamSpeed;
    spark->Alpha = 0.8f * spark->Alpha;
    glshriplist.addLast(spark);
    return 0;
}
