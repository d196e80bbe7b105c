/*
 * Carries out the steps the heart bosses share. circleHeart moves an enemy one tick along its
 * ellipse and advances its orbit phase, which heartBeatScale and poseHeart then read to size, tilt
 * and place the model. showHeartFlash uses up the hit flag, and the remaining helpers push one
 * explosion pair or one bullet volley onto the lists they are given. No state is kept here: the
 * orbit phase lives on the enemy, and the flash flag is passed in by reference.
 */
#include "enemies/heart_boss.h"

#include "app/degree_trig.h"
#include "enemies/enemybase.h"
#include "enemies/enemybullet.h"
#include "enemies/orbit_step.h"
#include "engine3d/commands.h"
#include "session/effects/explosion.h"
#include "session/effects/glshrap.h"

namespace {
constexpr float kHeartBossSway = 10;
constexpr float kBlastSize = 20;
constexpr float kHeartBossFanStart = 20;
constexpr float kRosetteSpeed = 3.5f, kRosetteStart = 50, kRosetteSpread = 45;
constexpr std::array<float, 4> kRosetteOffsets = {3, 6, 9, 0};
constexpr float kHeartBossCrossStart = 40;
}  // namespace

void circleHeart(enemybase& e, float cx, float cy, float radius2) {
    stepOrbit(e.Angle, e.speed, e.radius);
    const OrbitPoint at = pointOnOrbit(cx, cy, e.radius, radius2, e.Angle);
    e.x = at.x;
    e.y = at.y;
    // With a step of 6, sinDeg(orbit) goes through a full cycle in 360 / 6 = 60 ticks, which is
    // one beat.
    e.orbit += kHeartOrbitStep;
}

std::array<float, 3> heartBeatScale(const HeartBeat& beat, int orbit) {
    const auto o = static_cast<float>(orbit);
    // With kHeartBeat60 at orbit 0 the scale is (60, 60 + 10 cos 45 ≈ 67.07, 60); at orbit 90 it
    // is (70, 60 + 10 cos 135 ≈ 52.93, 70).
    const float h = beat.heightOnSine ? sinDeg(o + beat.heightPhase) : cosDeg(o + beat.heightPhase);
    return {beat.base + beat.swell * sinDeg(o), beat.base + beat.swell * h, beat.base + beat.depthSwell * sinDeg(o)};
}

void poseHeart(TMesh* model, float x, float y, float z, int orbit, const HeartBeat& beat) {
    if (model == nullptr) return;
    const auto o = static_cast<float>(orbit);
    if (beat.sway) RotateEntity(model, kHeartBossSway * cosDeg(o), kHeartBossSway * sinDeg(o), 0);
    // Arena y points down and world y points up, hence -y.
    PositionEntity(model, x, -y, z);
    const auto s = heartBeatScale(beat, orbit);
    ScaleEntity(model, s[0], s[1], s[2]);
}

void showHeartFlash(TMesh* model, int& flash, const std::array<float, 3>& colour) {
    // The flag is read first and then cleared, even with no model, so one hit gives exactly one
    // red call.
    const bool red = flash == 1;
    flash = 0;
    if (model == nullptr) return;
    if (red) {
        EntityColor(model, 255, 0, 0);
    } else {
        EntityColor(model, colour[0], colour[1], colour[2]);
    }
}

void heartBlast(ExplosionList& explosionlist, GlShrapList& glshriplist, float x, float y, int count) {
    explosionlist.addLast(explosion::Create(x, y, 255, 255, 255, count, kBlastSize, 0, 0, 0));
    glshriplist.addLast(bossexplosion::Create(x, y, 0, 0, 0, 0, 0, 0, 0, 0));
}

void fireHeartRosette(EnemyList& enemylist, float x, float y, float t) {
    // Eight groups 45 degrees apart cover the full circle, making 32 bullets in all.
    for (int j = 0; j < 8; ++j) {
        const float base = t + kRosetteSpread * static_cast<float>(j);
        for (const float offset : kRosetteOffsets)
            enemylist.addLast(enemybullet::Create(x, y, "ball", kRosetteSpeed, base + offset, kRosetteStart));
    }
}

void fireHeartCross(EnemyList& enemylist, float x, float y, float speed, float heading) {
    for (int k = 0; k < 4; ++k)
        enemylist.addLast(enemybullet::Create(x, y, "", speed, heading + 90 * static_cast<float>(k), kHeartBossCrossStart));
}

void fireCounterTurningFans(EnemyList& enemylist, float x, float y, const char* look, float speed, float turn,
                            int tick, int count, float spacing) {
    // The fan turns with tick. With turn 5, tick 10 and the defaults, one fan runs 50, 58, …, 114
    // and its mirror runs -50, -42, …, 14.
    const float a = turn * static_cast<float>(tick);
    for (int j = 0; j < count; ++j) {
        const float offset = spacing * static_cast<float>(j);
        enemylist.addLast(enemybullet::Create(x, y, look, speed, a + offset, kHeartBossFanStart));
        enemylist.addLast(enemybullet::Create(x, y, look, speed, -a + offset, kHeartBossFanStart));
    }
}
