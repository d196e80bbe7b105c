#include "session/player.h"

#include <GL/glew.h>

#include <algorithm>
#include <array>
#include <utility>

#include "app/game_textures.h"
#include "app/glow_lines.h"
#include "app/settings.h"
#include "app/stick_axes.h"
#include "app/template_meshes.h"
#include "engine3d/commands.h"
#include "app/degree_trig.h"
#include "platform/draw2d_frame.h"
#include "platform/joystick.h"
#include "platform/keyboard.h"
#include "platform/random.h"
#include "session/quad_batch.h"

namespace {

// Arrow keys as Windows virtual-key codes; each works beside its configured key.
constexpr int kArrowLeft = 37;
constexpr int kArrowUp = 38;
constexpr int kArrowRight = 39;
constexpr int kArrowDown = 40;

constexpr float kKeyThrust = 1.2f;
constexpr float kDragHeld = -0.3f;      // deceleration while a key of the axis is held
constexpr float kDragReleased = -0.9f;  // and while neither is
constexpr float kPlayerTopSpeed = 4.0f;
constexpr float kStopBelow = 0.5f;

constexpr float kAimDecay = 1.1f;
constexpr float kAimPush = 2.2f;
constexpr float kAimLimit = 10.0f;
constexpr float kNoDirection = 999.0f;

constexpr float kPlayerReboundDecay = 0.25f;
constexpr float kFadeInStep = 0.025f;

constexpr float kPlayerRingRadius = 95.0f;
constexpr float kPlayerRingStep = 0.8f;  // degrees of arc per energy point
constexpr int kRingPoints = 100;
constexpr float kRingDepth = 50.0f;
constexpr int kRingRestTicks = 120;

// The glow picture and the small dot of the particle atlas.
const quadbatch::QuadUV kGlowUV{{0.6f, 0.4f, 0.4f, 0.6f}, {0.2f, 0.2f, 0.0f, 0.0f}};
const quadbatch::QuadUV kDotUV{{0.2f, 0.0f, 0.0f, 0.2f}, {0.2f, 0.2f, 0.0f, 0.0f}};

struct PlayerPoint {
    float x, y;
};

// A point of the ring at the given angle and radius around (cx, cy): x from Sin, y from Cos.
PlayerPoint playerRingPoint(float cx, float cy, float angle, float radius) {
    return {cx + radius * sinDeg(angle), cy + radius * cosDeg(angle)};
}

// A shown copy of a template mesh, scaled, placed at world (wx, wy, 0), shininess 1, textured.
TMesh* playerPlacedCopy(TMesh* source, const std::array<float, 3>& scale, float wx, float wy, const TextureRef& texture) {
    auto* copy = CopyMesh(source);
    ScaleEntity(copy, scale[0], scale[1], scale[2]);
    PositionEntity(copy, wx, wy, 0);
    EntityShininess(copy, 1.0f);
    EntityTexture(copy, texture);
    return copy;
}

bool keyHeld(int arrow, int configured) { return platform::keyDown(arrow) || platform::keyDown(configured); }

// Drag towards rest: the held or released step on the way down from a positive velocity, or on
// the way up from a negative one. A positive velocity that the step takes below zero is not
// pushed back up in the same tick, so a released ship always comes to rest.
float decelerate(float velocity, bool keyOfAxisHeld, float& gravity) {
    const float drag = keyOfAxisHeld ? kDragHeld : kDragReleased;
    if (velocity > 0) {
        gravity = drag;
        velocity += gravity;
    } else if (velocity < 0) {
        gravity = drag;
        velocity -= gravity;
    }
    return velocity;
}

float clampSpeed(float velocity) {
    velocity = std::clamp(velocity, -kPlayerTopSpeed, kPlayerTopSpeed);
    return (velocity > -kStopBelow && velocity < kStopBelow) ? 0.0f : velocity;
}

// A keys-only aim component drifts back to 0 by 1.1 a tick.
float relaxAim(float v) {
    if (v > -0.5f && v < 0.5f) return 0.0f;
    return v > 0 ? v - kAimDecay : v + kAimDecay;
}

float playerDecayRebound(float v) {
    if (v > kPlayerReboundDecay) return v - kPlayerReboundDecay;
    if (v < -kPlayerReboundDecay) return v + kPlayerReboundDecay;
    return 0.0f;
}

bool outsideDeadZone(float axis) { return axis > jThreshhold || axis < -jThreshhold; }

std::array<TMesh*, 3> hullModels(const player& p) { return {p.entity, p.entity2, p.shineent}; }

// Half a turn, a rest of about 120 ticks once it has (nearly) arrived, then half a turn in a
// random direction. A backward turn counts as arrived at once, so its rest starts with it.
void turnRing(player& p) {
    if (p.ringangle != p.ringtarget) p.ringangle += (p.ringtarget - p.ringangle) * 0.1f;
    if (p.ringangle > p.ringtarget - 2) {
        if (p.canpause == 1) {
            p.pausering = 0;
            p.canpause = 0;
        }
        if (p.pausering > kRingRestTicks) {
            p.ringtarget += platform::Rand(0, 1) == 0 ? 180.0f : -180.0f;
            p.canpause = 1;
        }
    }
}

// One axis of key steering: the key towards lower values, the one towards higher ones.
void steerAxis(float& velocity, int& lowFlag, int& highFlag, bool lowHeld, bool highHeld, int allowmove) {
    if (lowHeld) {
        lowFlag = 1;
        if (allowmove == 1) velocity -= kKeyThrust;
    }
    if (highHeld) {
        highFlag = 1;
        if (allowmove == 1) velocity += kKeyThrust;
    }
}

void steerWithKeys(player& p) {
    if (p.allowYmovement == 1) {
        steerAxis(p.yvel, p.updown, p.downdown, keyHeld(kArrowUp, upkey), keyHeld(kArrowDown, downkey), p.allowmove);
    }
    steerAxis(p.xvel, p.leftdown, p.rightdown, keyHeld(kArrowLeft, leftkey), keyHeld(kArrowRight, rightkey),
              p.allowmove);
    p.xvel = clampSpeed(decelerate(p.xvel, p.leftdown == 1 || p.rightdown == 1, p.gravity));
    p.yvel = clampSpeed(decelerate(p.yvel, p.updown == 1 || p.downdown == 1, p.gravity));
}

void steerWithGamepad(player& p) {
    p.xvel = p.yvel = 0;
    p.shooting = 0;
    const float mx = moveAxisX();
    const float my = moveAxisY();
    if (outsideDeadZone(mx) && p.allowmove == 1) p.xvel = mx * kPlayerTopSpeed;
    if (outsideDeadZone(my) && p.allowmove == 1 && p.allowYmovement == 1) p.yvel = my * kPlayerTopSpeed;

    p.Angle = stickAimAngle();
    if (p.Angle == 0) {
        p.Angle = -angleBetween(0, 0, mx, my) - 180;  // aim stick at rest: face the movement
    } else {
        p.shooting = 1;
    }

    const bool up = platform::joyDown(jFireUpButton, joystickport);
    const bool down = platform::joyDown(jFireDownButton, joystickport);
    const bool left = platform::joyDown(jfireLeftButton, joystickport);
    const bool right = platform::joyDown(jFireRightButton, joystickport);
    // Later rows override earlier ones, so a diagonal pair beats its single buttons.
    const std::array<std::pair<bool, float>, 8> buttons = {{{up, 180.0f},
                                                            {down, 0.0f},
                                                            {left, 270.0f},
                                                            {right, 90.0f},
                                                            {up && left, 225.0f},
                                                            {up && right, 135.0f},
                                                            {down && left, 315.0f},
                                                            {down && right, 45.0f}}};
    for (const auto& [pressed, angle] : buttons) {
        if (!pressed) continue;
        p.shooting = 1;
        p.Angle = angle;
    }
}

// Keys only: the shoot keys push an aim vector that relaxes back to 0; without a shoot key the
// ship faces its movement, and without either it keeps its last direction.
void aimWithKeys(player& p) {
    p.shooting = 0;
    p.Angle = kNoDirection;
    p.shotxvel = relaxAim(p.shotxvel);
    p.shotyvel = relaxAim(p.shotyvel);
    struct AimPush {
        int key;
        float* component;
        float step;
    };
    for (const AimPush& push : {AimPush{shootup, &p.shotyvel, -kAimPush}, AimPush{shootdown, &p.shotyvel, kAimPush},
                                AimPush{shootleft, &p.shotxvel, -kAimPush}, AimPush{shootright, &p.shotxvel, kAimPush}}) {
        if (!platform::keyDown(push.key)) continue;
        *push.component += push.step;
        p.shooting = 1;
    }
    p.shotxvel = std::clamp(p.shotxvel, -kAimLimit, kAimLimit);
    p.shotyvel = std::clamp(p.shotyvel, -kAimLimit, kAimLimit);

    if (p.shooting == 1) {
        p.Angle = angleBetween(0, 0, p.shotxvel, p.shotyvel);
    } else if (p.leftdown == 1 || p.rightdown == 1 || p.updown == 1 || p.downdown == 1) {
        p.Angle = angleBetween(0, 0, p.xvel, p.yvel);
    }
    if (p.Angle == kNoDirection) p.Angle = static_cast<float>(p.lastangle);
    p.lastangle = static_cast<int>(p.Angle);
}

}  // namespace

std::shared_ptr<player> player::Create(float x, float y) {
    auto p = std::make_shared<player>();
    p->x = p->lastx = x;
    p->y = p->lasty = y;
    return p;
}

int player::createent() {
    entity = playerPlacedCopy(newplayerbody2mesh, {10, 10, 10}, x, -y, brushedtex);
    EntityFX(entity, 1);
    EntityRadius(entity, 10);

    shineent = playerPlacedCopy(newplayerbody2mesh, {9.5f, 11, 11}, x, -y, metaltex2tex);
    EntityAlpha(shineent, 0.2f);

    entity2 = playerPlacedCopy(newplayerspikes3mesh, {10, 10, 10}, x, -y, metaltex2tex);
    EntityFX(entity2, 1);

    e = CreateSphere(16);
    EntityColor(e, 50, 50, 255);
    EntityAlpha(e, 0.5f);
    PositionEntity(e, x, -y, 5);

    spr = CreateSprite();
    EntityTexture(spr, p1bgtex);
    ScaleSprite(spr, 100, 100);
    HideEntity(spr);

    lastx = EntityX(entity, 1);
    lasty = EntityY(entity, 1);
    return 0;
}

int player::Update(float aimx, float aimy, float) {
    count += 7;
    lastx = EntityX(entity, 1);
    lasty = EntityY(entity, 1);
    leftdown = rightdown = updown = downdown = 0;
    pausering += 1;

    turnRing(*this);

    if (canmove == 1) {
        if (usejoy == 0) {
            steerWithKeys(*this);
            Angle = -angleBetween(aimx, aimy, EntityX(entity, 1), EntityY(entity, 1));
        } else if (usejoy == 1 && platform::joystickCount() > 0) {
            steerWithGamepad(*this);
        }
        if (keysonly == 1) aimWithKeys(*this);
    }

    reboundxvel = playerDecayRebound(reboundxvel);
    reboundyvel = playerDecayRebound(reboundyvel);

    for (TMesh* m : hullModels(*this)) RotateEntity(m, 0, 0, 0);
    if (EntityZ(entity, 1) != 0) PositionEntity(entity, EntityX(entity, 1), EntityY(entity, 1), 0, 1);

    if (canmove == 1) {
        MoveEntity(entity, xvel - reboundxvel, -yvel + reboundyvel, 0);
    } else {
        xvel = yvel = 0;
    }
    const float hx = EntityX(entity, 1);
    const float hy = EntityY(entity, 1);
    const float hz = EntityZ(entity, 1);
    PositionEntity(e, hx, hy, 5);
    PositionEntity(shineent, hx, hy, hz);
    PositionEntity(entity2, hx, hy, hz);

    if (palpha < 1) palpha += kFadeInStep;
    EntityAlpha(entity, 2 * palpha);
    EntityAlpha(entity2, palpha);
    EntityAlpha(shineent, 0.7f * palpha);

    if (spinout == 0) {
        const float pitch = 10 * sinDeg(0.5f * static_cast<float>(count));
        const float yaw = 10 * cosDeg(0.5f * static_cast<float>(count));
        const float roll = usejoy == 1 ? Angle : 180 - Angle;
        for (TMesh* m : hullModels(*this)) RotateEntity(m, pitch, yaw, roll);
    } else {
        spin = static_cast<int>(static_cast<float>(spin) + spinvel);
        spinvel += 1;
        Scale = std::max(Scale - 0.1f, 0.0f);
        for (TMesh* m : hullModels(*this)) {
            RotateEntity(m, 0, 0, Angle + static_cast<float>(spin));
            ScaleEntity(m, Scale, Scale, Scale);
        }
    }

    if (canmove == 1) {
        x = hx;
        y = hy;
    } else {
        x = 800;
        y = -600;
    }
    collrect = rect::Create(hx - 2, -hy - 2, 4, 4);
    return 0;
}

int player::Reset() {
    spinout = 0;
    Scale = 9.0f;
    spinvel = 10.0f;
    for (TMesh* m : hullModels(*this)) {
        ScaleEntity(m, 9, 9, 9);
        RotateEntity(m, 0, 0, 0);
    }
    return 0;
}

int player::Updatecollrect() {
    x = EntityX(entity, 1);
    y = EntityY(entity, 1);
    collrect = rect::Create(x - 2, -y - 2, 4, 4);
    return 0;
}

int player::Free() {
    for (TMesh** m : {&entity, &shineent, &entity2, &e}) {
        if (*m != nullptr) FreeEntity(*m);
        *m = nullptr;
    }
    if (spr != nullptr) FreeEntity(spr);
    spr = nullptr;
    return 0;
}

int player::drawring(float alpha, int energy, const float*) {
    pwrrd = static_cast<float>(energy);
    const float hx = EntityX(entity, 1);
    const float hy = EntityY(entity, 1);

    quadbatch::colour(1, 1, 1, 0.5f * palpha);
    quadbatch::quad(hx, hy, 2.5f * (8 + sinDeg(static_cast<float>(count))), 0, kGlowUV);

    // Two opposite arcs, one quad per four energy points (the second arc starts one step on),
    // red turning green as the energy grows; the last four points are brighter.
    rrad = kPlayerRingRadius;
    const float dotSize = 2.5f * (2.8f + alpha);
    for (int i = 0; i < energy; ++i) {
        const float fi = static_cast<float>(i);
        if (i >= energy - 4) {
            quadbatch::colour(1 - 0.01f * fi, 0.01f * fi, 0, (0.9f + alpha) * palpha);
        } else {
            quadbatch::colour(1 - 0.01f * fi, 0.02f * fi, 0, (0.6f + alpha) * palpha);
        }
        if (i % 4 != 0) continue;
        const PlayerPoint a = playerRingPoint(hx, hy, ringangle + 90 + kPlayerRingStep * fi, kPlayerRingRadius);
        quadbatch::quad(a.x, a.y, dotSize, kRingDepth, kDotUV);
        if (i > 0) {
            const PlayerPoint b = playerRingPoint(hx, hy, ringangle + 270 + kPlayerRingStep * fi, kPlayerRingRadius);
            quadbatch::quad(b.x, b.y, dotSize, kRingDepth, kDotUV);
        }
    }

    // The dimmer track under both arcs, their full 80 degrees.
    for (int i = 0; i < kRingPoints; ++i) {
        quadbatch::colour(1, 1, 1, 0.6f * palpha);
        if (i % 4 != 0) continue;
        const float fi = static_cast<float>(i);
        for (float base : {90.0f, 270.0f}) {
            const PlayerPoint p = playerRingPoint(hx, hy, ringangle + base + kPlayerRingStep * fi, kPlayerRingRadius);
            quadbatch::quad(p.x, p.y, 2.5f, kRingDepth, kDotUV);
        }
    }
    return 0;
}

int player::drawlines() {
    if (!platform::drawingToGl()) return 0;
    const float hx = EntityX(entity, 1);
    const float hy = EntityY(entity, 1);

    glColor4f(1, 1, 1, 0.4f * palpha);
    glLineWidth(1.5f);
    for (float base : {270.0f, 90.0f}) {
        glBegin(GL_LINE_STRIP);
        for (int i = 0; i < kRingPoints; ++i) {
            const PlayerPoint p = playerRingPoint(hx, hy, ringangle + base + kPlayerRingStep * static_cast<float>(i), kPlayerRingRadius);
            glVertex3f(p.x, p.y, kRingDepth);
        }
        glEnd();
    }

    // The ends of both arcs, a mark just outside each end, and the energy level on each arc.
    const float level = kPlayerRingStep * pwrrd;
    for (float offset : {270.0f, 350.0f, 190.0f, 270.0f + level, 90.0f, 170.0f, 10.0f, 90.0f + level}) {
        const PlayerPoint inner = playerRingPoint(hx, hy, ringangle + offset, 90);
        const PlayerPoint outer = playerRingPoint(hx, hy, ringangle + offset, 100);
        drawGlowLine(inner.x, inner.y, kRingDepth, outer.x, outer.y, kRingDepth);
    }
    return 0;
}
