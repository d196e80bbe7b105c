#pragma once
// What the heart bosses share (bigheart, superbigheart, and the final stage's winged core and
// cave boss): the circling path round a fixed point, the beat and sway of the heart model, the
// one-tick red hit flash, the boss blast of their death, and the counter-turning fan volley.
// Arena units (y down), degrees.
#include <array>

#include "session/session_lists.h"

class enemybase;
class TMesh;

// The heart's orbit phase advances this much every tick: one beat every 60 ticks.
constexpr int kHeartOrbitStep = 6;

// One tick of the circling path: Angle += speed, then (x, y) on the ellipse round (cx, cy)
// with radii (radius, radius2) (x on the cosine, y on the sine), then orbit += 6.
void circleHeart(enemybase& e, float cx, float cy, float radius2);

// How a heart beats: with o the orbit phase, its scale is (base + swell sin o,
// base + swell f(o + heightPhase), base + depthSwell sin o), f the cosine or (heightOnSine) the
// sine; with sway, it also tilts by (10 cos o, 10 sin o, 0).
struct HeartBeat {
    float base;
    float swell;
    float heightPhase;
    bool heightOnSine;
    float depthSwell;
    bool sway;
};
constexpr HeartBeat kHeartBeat60 = {60, 10, 45, false, 10, true};  // the black hearts
constexpr HeartBeat kHeartBeat80 = {80, 20, 90, false, 10, true};  // the pink heart of level 15

std::array<float, 3> heartBeatScale(const HeartBeat& beat, int orbit);

// The model's pose for this tick: the sway (when the row has one), at world (x, -y, z), the beat.
void poseHeart(TMesh* model, float x, float y, float z, int orbit, const HeartBeat& beat);

// The one-tick red hit flash: with flash 1 the flag is cleared and the model is red for this
// tick; otherwise it shows its own colour.
void showHeartFlash(TMesh* model, int& flash, const std::array<float, 3>& colour);

// The boss blast: a fire explosion of `count` pieces, size 20, at (x, y) and a boss explosion
// run there.
void heartBlast(ExplosionList& explosionlist, GlShrapList& glshriplist, float x, float y, int count);

// The rosette of the black hearts: for j = 0 .. 7 four "ball" bullets of speed 3.5 from (x, y)
// at the headings t + 3 + 45 j, t + 6 + 45 j, t + 9 + 45 j and t + 45 j, each starting 50 out.
void fireHeartRosette(EnemyList& enemylist, float x, float y, float t);

// The four-way cross: plain bullets of the given speed from (x, y) at heading, heading + 90,
// + 180 and + 270, each starting 40 out.
void fireHeartCross(EnemyList& enemylist, float x, float y, float speed, float heading);

// Two fans of `count` enemy bullets of the given look from (x, y), `spacing` degrees apart,
// turning `turn` degrees per unit of `tick` in opposite directions: for j = 0 .. count - 1 one
// bullet at turn * tick + spacing * j, then one at -turn * tick + spacing * j, each starting
// 20 units out.
void fireCounterTurningFans(EnemyList& enemylist, float x, float y, const char* look, float speed, float turn,
                            int tick, int count = 9, float spacing = 8);
