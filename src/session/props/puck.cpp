#include "session/props/puck.h"

#include <algorithm>

#include "app/game_textures.h"
#include "app/settings.h"
#include "app/template_meshes.h"
#include "engine3d/commands.h"
#include "engine3d/sprite.h"
#include "session/effects/glshrap.h"
#include "session/player.h"

namespace {

// The ball's box (arena): it turns at the walls and the ceiling and fails on the floor.
constexpr float kPuckLeft = 540, kPuckRight = 1050, kCeiling = 280, kPuckFloor = 950;
constexpr float kMaxRise = 10, kMaxSideways = 9;
constexpr float kPuckFriction = 0.02f, kFrictionBelow = 0.1f;  // no friction within ±0.1
constexpr float kPuckGravity = 0.05f;

// The chaser: its speed caps are multiples of maxspeed, its thrust of screenScaleX.
constexpr float kChaseTurnMax = 2.7f, kChaseCap = 3.3f, kPuckChaseThrust = 0.5f;
constexpr float kFleeTurnMax = 180, kFleeCap = 3, kPuckFleeThrust = 3;
constexpr float kChaserDepth = -30;
constexpr float kPuckDodgeBox = 140;
constexpr float kSpinPerTick = 6;

rect puckBoxAround(float cx, float cy, float size) { return rect{cx - size / 2, cy - size / 2, size, size}; }

// A glow that stays where it is made.
void addGlow(GlShrapList& list, float wx, float wy, float r, float g, float scale, float cellV, int shrink) {
    auto glow = glshrap::Create(wx, wy, 0, r, g, 0, scale, 0, 0, cellV);
    glow->speedmod = 0;
    glow->moving = 0;
    glow->shrink = shrink;
    list.addLast(glow);
}

}  // namespace

std::shared_ptr<puck> puck::Create(float x, float y) {
    auto p = std::make_shared<puck>();
    p->x = x;
    p->y = y;
    p->collrect = puckBoxAround(x, y, 30);
    p->steering.acceleration = kPuckChaseThrust * screenScaleX;
    p->steering.topSpeed = 0.7f;
    p->steering.TurnAcceleration = 3.9f;
    return p;
}

int puck::createent() {
    if (vortexmesh) {
        entity = CopyMesh(vortexmesh);
        ScaleEntity(entity, 10, 10, 10);
        EntityTexture(entity, metaltex2tex);
        EntityShininess(entity, 1);
        PositionEntity(entity, x, -y, 0);
    }
    spr = CreateSprite();
    EntityTexture(spr, p1bgtex);
    ScaleSprite(spr, 100, 100);
    HideEntity(spr);
    EntityAlpha(spr, 0.8f);
    return 0;
}

int puck::Reset() {
    x = 800;
    y = behaviour == 1 ? 0.0f : 600.0f;
    xvel = 0;
    yvel = 0;
    canmove = 0;
    for (TEntity* part : {static_cast<TEntity*>(entity), static_cast<TEntity*>(spr)}) {
        if (!part) continue;
        ShowEntity(part);
        PositionEntity(part, x, -y, 0);
    }
    return 0;
}

int puck::addeffects(GlShrapList& glshriplist) {
    if (time % 2 != 0) return 0;
    const float wx = entity ? EntityX(entity, 1) : x;
    const float wy = entity ? EntityY(entity, 1) : -y;
    const float green = behaviour == 0 ? 1.0f : 0.0f;  // yellow ball, red chaser
    addGlow(glshriplist, wx, wy, 1, green, 1.8f, 0.8f, 1);
    addGlow(glshriplist, wx, wy, 1, green, 1.5f, 0, 0);
    return 0;
}

int puck::Update(player& p1) {
    if (canmove == 1) {
        const int failed = behaviour == 0 ? updateBall() : updateChaser(p1);
        if (failed == 1) return 1;
    }
    time += 1;
    if (entity) RotateEntity(entity, 0, 0, kSpinPerTick * static_cast<float>(time));
    const float ax = entity ? EntityX(entity, 1) : x;
    const float ay = entity ? -EntityY(entity, 1) : y;
    collrect = puckBoxAround(ax, ay, behaviour == 0 ? 30.0f : 40.0f);
    return 0;
}

int puck::updateBall() {
    if (entity) {
        x = EntityX(entity, 1);
        y = -EntityY(entity, 1);
    }
    if (x < kPuckLeft) {
        x = kPuckLeft + 1;
        xvel = -xvel;
    }
    if (x > kPuckRight) {
        x = kPuckRight - 1;
        xvel = -xvel;
    }
    if (y > kPuckFloor) {
        y = kPuckFloor;
        yvel = 0;
        return 1;  // the ball stays where it fell, failing on every tick until a reset
    }
    if (y < kCeiling) {
        y = kCeiling;
        yvel = -yvel;
    }
    yvel = std::min(yvel, kMaxRise);
    xvel = std::clamp(xvel, -kMaxSideways, kMaxSideways);
    if (xvel > kFrictionBelow) xvel -= kPuckFriction;
    if (xvel < -kFrictionBelow) xvel += kPuckFriction;
    yvel -= kPuckGravity;
    // The ball stands where the walls put it before it moves, so a slow ball turned at a wall
    // does not stay outside and turn again on every tick.
    if (entity) {
        PositionEntity(entity, x, -y, 0);
        RotateEntity(entity, 0, 0, 0);
        MoveEntity(entity, xvel, yvel, 0);
    } else {
        x += xvel;
        y -= yvel;
    }
    return 0;
}

int puck::updateChaser(const player& p1) {
    InertialSteering& s = steering;
    const float shipX = p1.x;
    const float shipY = -p1.y;
    allowdodge = 1;
    thrustWithCap(s);
    x += s.XS;
    y += s.YS;
    const float bearing = steeringBearing(x, y, shipX, shipY);
    const float gap = accelerateTurn(s, bearing);

    repeltime -= 1;
    repel = repeltime > 0 ? 1 : 0;
    if (repeltime == 1) {  // the flight's last tick: it slows to a tenth and turns about
        s.XS *= 0.1f;
        s.YS *= 0.1f;
        s.direction += 180;
    }
    x += s.XS;
    y += s.YS;
    if (repel == 0) {
        turnmax = kChaseTurnMax;
        s.topSpeed = kChaseCap * maxspeed;
        s.acceleration = kPuckChaseThrust * screenScaleX;
    } else {
        s.direction = bearing - 180;  // straight away from the ship
        turnmax = kFleeTurnMax;
        s.topSpeed = kFleeCap * maxspeed;
        s.acceleration = kPuckFleeThrust * screenScaleX;
    }
    settleAndTurn(s, gap, turnmax);

    if (entity) {
        PositionEntity(entity, x, -y, kChaserDepth);
        RotateEntity(entity, 0, 0, -s.direction);
    }
    if (spr) PositionEntity(spr, x, -y, 0);
    collrect = puckBoxAround(x, y, 20);
    return rectOverlapsRect(collrect, p1.collrect) == 1 ? 1 : 0;
}

int puck::checkcollisions(enemybase&) { return 0; }

int puck::Free() {
    if (entity) FreeEntity(entity);
    if (spr) FreeEntity(spr);
    entity = nullptr;
    spr = nullptr;
    return 0;
}

int puck::dodgebullets(const rect& r, player&, int) {
    if (allowdodge != 1) return 0;
    const float cx = entity ? EntityX(entity, 1) : x;
    const float cy = entity ? -EntityY(entity, 1) : y;
    if (rectOverlapsRect(r, puckBoxAround(cx, cy, kPuckDodgeBox)) != 1) return 0;
    InertialSteering& s = steering;
    const float side = r.x > x ? -1.0f : 1.0f;   // away from the shot's side
    const float above = r.y < y ? 1.0f : -1.0f;  // down when the shot is above, else up
    s.direction -= 7 * side * above;
    s.XS += 2 * side;
    s.YS += 2 * above;
    return 0;
}
