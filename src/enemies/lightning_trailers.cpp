/*
 * Shared motion and drawing for two indestructible hazards, plus each one's tick. start makes the
 * spawn point the anchor and sets huge energy, no value, no nudge and no chink damage, and damage
 * returns 0. On each tick an Update adds to attacktimer, which paces the sparks, moves the sphere
 * with move, tumbles the ring with turnRing and sets collrect either to a small box round the
 * sphere or to lineBox. lightningInv returns 1 after shrinking for 60 ticks once stopped;
 * lightninginv2 returns 1 once dist reaches 880.
 */
#include "enemies/lightning_trailers.h"

#include <GL/glew.h>

#include <cmath>

#include "app/degree_trig.h"
#include "app/game_textures.h"
#include "app/geometry.h"
#include "app/glow_lines.h"
#include "app/sound_helpers.h"
#include "app/sounds.h"
#include "app/template_meshes.h"
#include "engine3d/commands.h"
#include "platform/draw2d_frame.h"
#include "platform/random.h"
#include "session/effects/glshrap.h"
#include "session/effects/lightning.h"

namespace {
constexpr float kLightningTrailersSphereScale = 10;
constexpr int kLightningTrailersSphereSegments = 16;
constexpr float kLightningTrailersRingScale = 12, kLightningTrailersRingAlpha = 0.8f;
constexpr int kLightningTrailersOrbitStep = 3;
constexpr float kLineMargin = 10;
constexpr float kSphereBox = 20;

// dist grows by speed each tick and stops the sphere once over 300; at speed 4 that is the 76th
// tick (dist 304).
constexpr float kStopAfter = 300;
// A 10 by 10 box centred on (800, 600).
const rect kMiddle = {795, 595, 10, 10};
// stopscale starts at 10 and loses 0.12 a stopped tick, so after the 60 ticks it is 2.8 when
// Update returns 1.
constexpr float kShrinkStep = 0.12f;
constexpr int kShrinkTicks = 60;

// At speed 4, dist reaches 880 after 220 ticks.
constexpr float kTrailerReach = 880;
constexpr int kBuzzEvery = 10;
constexpr int kLightningTrailersSparkEvery = 4;

// The dotted line: a 16-step pattern (bit i on: step i drawn), each step kStippleFactor scene
// units long, repeated from the anchor. The glow band is a polygon, which GL's line stipple
// does not dot, so the dashes are drawn one by one.
constexpr unsigned kStipplePattern = 0x0C0F;
constexpr float kStippleFactor = 3;

void drawDottedGlowLine(float x1, float y1, float x2, float y2) {
    const float length = std::sqrt((x2 - x1) * (x2 - x1) + (y2 - y1) * (y2 - y1));
    // A zero-length line draws nothing and also avoids dividing by zero below.
    if (length <= 0) return;
    const float ux = (x2 - x1) / length, uy = (y2 - y1) / length;
    unsigned step = 0;
    // step wraps at 16 so the pattern repeats along the line; fmin clips the last dash at the
    // sphere.
    for (float at = 0; at < length; at += kStippleFactor, step = (step + 1) % 16) {
        if ((kStipplePattern >> step & 1U) == 0) continue;
        const float end = std::fmin(at + kStippleFactor, length);
        drawGlowLine(x1 + ux * at, y1 + uy * at, 0, x1 + ux * end, y1 + uy * end, 0);
    }
}
}  // namespace

void lightningtrailer::start(float atX, float atY, float moveSpeed, float heading) {
    speed = moveSpeed;
    x = atX;
    y = atY;
    origX = atX;
    origY = atY;
    collrect = rect{0, 0, 0, 0};
    energy = 10000;
    // Angle is stored negated: move then adds speed*cos(heading) to x and speed*sin(heading) to y,
    // so heading 0 goes right and 90 goes down the screen.
    Angle = -heading;
    value = 0;
    canNudge = 0;
    chinkDamage = 0;
}

int lightningtrailer::damage(float, ShrapList&, EnemyList&, GlShrapList&) { return 0; }

int lightningtrailer::createEnt() {
    entity = CreateSphere(kLightningTrailersSphereSegments);
    ScaleEntity(entity, kLightningTrailersSphereScale, kLightningTrailersSphereScale, kLightningTrailersSphereScale);
    PositionEntity(entity, x, -y, 0);
    EntityShininess(entity, 1);
    EntityTexture(entity, metaltex);
    // The ring is made only if its mesh is loaded; e otherwise stays null, and turnRing checks it.
    if (ringbullet3mesh != nullptr) {
        e = CopyMesh(ringbullet3mesh);
        ScaleEntity(e, kLightningTrailersRingScale, kLightningTrailersRingScale, kLightningTrailersRingScale);
        EntityColor(e, 30, 30, 255);
        EntityBlend(e, 3);
        EntityShininess(e, 1);
        EntityAlpha(e, kLightningTrailersRingAlpha);
        EntityFX(e, 1);
        PositionEntity(e, x, -y, 0);
    }
    return 0;
}

void lightningtrailer::move() {
    radius = speed;
    x += radius * sinDeg(Angle + 90);
    y += radius * cosDeg(Angle + 90);
}

void lightningtrailer::turnRing() {
    orbit += kLightningTrailersOrbitStep;
    const auto o = static_cast<float>(orbit);
    if (e != nullptr) {
        RotateEntity(e, o, o, o);
        PositionEntity(e, x, -y, 0);
    }
    if (entity != nullptr) PositionEntity(entity, x, -y, 0);
}

rect lightningtrailer::lineBox() const {
    // The anchor is the corner when the sphere is right of or below it on either axis, otherwise
    // the sphere is; e.g. anchor (100,100), sphere (150,180) gives (90, 90, 70, 100).
    if (origX < x || origY < y)
        return {origX - kLineMargin, origY - kLineMargin, x - origX + 2 * kLineMargin, y - origY + 2 * kLineMargin};
    return {x - kLineMargin, y - kLineMargin, origX - x + 2 * kLineMargin, origY - y + 2 * kLineMargin};
}

void lightningtrailer::spark(GlShrapList& glshriplist, float scale, float growmod) {
    // Only on every fourth attacktimer tick.
    if (attacktimer % kLightningTrailersSparkEvery != 0) return;
    const auto angle = static_cast<float>(platform::Rand(0, 359));
    const float green = platform::Rnd(0.1f, 0.8f);
    auto s = glshrap::Create(x, -y, angle, 1, green, 0, scale, 2, 0, 0.8f);
    // The spark stays where it is made and only grows.
    s->moving = 0;
    s->grow = 1;
    s->growmod = growmod;
    glshriplist.addLast(s);
}

// ---------------------------------------------------------------------------------------------

std::shared_ptr<lightningInv> lightningInv::Create(float x, float y, const std::string&, float speed, float heading,
                                                   float) {
    auto l = std::make_shared<lightningInv>();
    l->start(x, y, speed, heading);
    return l;
}

int lightningInv::Update(player&, EnemyList&, float, RescuableList&) {
    attacktimer += 1;
    // The sphere moves until it stops; afterwards it stays put and both models shrink by
    // stopscale.
    if (Stopped == 0) {
        move();
    } else {
        stoptime += 1;
        stopscale -= kShrinkStep;
        if (entity != nullptr) ScaleEntity(entity, stopscale, stopscale, stopscale);
        if (e != nullptr) ScaleEntity(e, stopscale, stopscale, stopscale);
    }
    turnRing();
    // dist goes on growing after the stop; only the first pass over 300 matters.
    dist += speed;
    if (dist > kStopAfter) Stopped = 1;
    // While moving, only the sphere hurts; once stopped, the whole line from the anchor does.
    collrect = Stopped == 0 ? rect{x - kSphereBox / 2, y - kSphereBox / 2, kSphereBox, kSphereBox} : lineBox();
    // Checked after the box is chosen, so the tick that reaches the middle still uses the sphere
    // box and the line box starts on the next tick.
    if (rectOverlapsRect(collrect, kMiddle) != 0) Stopped = 1;
    return stoptime >= kShrinkTicks ? 1 : 0;
}

int lightningInv::getstopped() {
    // The fired latch makes this return 1 on only the first call after Stopped is set.
    if (fired != 0 || Stopped != 1) return 0;
    fired = 1;
    return 1;
}

int lightningInv::addeffects(ShrapList&, GlShrapList& glshriplist) {
    spark(glshriplist, 1, 0.5f);
    return 0;
}

int lightningInv::drawlines(ShrapList&) {
    if (!platform::drawingToGl()) return 0;
    // Width and alpha follow stopscale: 10 gives width 10 and alpha 0.5, and both fall as it
    // shrinks.
    glLineWidth(stopscale);
    glColor4f(1, 1, 1, stopscale / 20);
    drawDottedGlowLine(origX, -origY, x, -y);
    return 0;
}

// ---------------------------------------------------------------------------------------------

std::shared_ptr<lightninginv2> lightninginv2::Create(float x, float y, const std::string&, float speed,
                                                     float heading, float) {
    auto l = std::make_shared<lightninginv2>();
    l->start(x, y, speed, heading);
    // The bolt starts with both ends at the spawn point; Update then drags its end along with the
    // sphere.
    l->l = lightning::Create(x, -y, x, -y);
    return l;
}

int lightninginv2::createEnt() {
    lightningtrailer::createEnt();
    playSound(electricsnd, 1, 1);
    return 0;
}

int lightninginv2::Update(player&, EnemyList&, float, RescuableList&) {
    attacktimer += 1;
    // A buzz every 10 ticks, on top of the one createEnt plays.
    if (attacktimer % kBuzzEvery == 0) playSound(electricsnd, 1, 1);
    dist += speed;
    move();
    // The bolt's end follows the sphere, with y negated and cut to an int.
    l->Update(x, static_cast<int>(-y));
    turnRing();
    collrect = lineBox();
    return dist >= kTrailerReach ? 1 : 0;
}

int lightninginv2::addeffects(ShrapList&, GlShrapList& glshriplist) {
    spark(glshriplist, 2, 0.1f);
    return 0;
}

int lightninginv2::drawbolts(GlShrapList& glshriplist) { return l->Draw(glshriplist); }
