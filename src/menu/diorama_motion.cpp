// The per-frame animation of the stage dioramas, run by the frame before the render. A stage
// moves only while it is visited and near the camera (nearlevelcheck); the ribbons of 2a, 3b
// and 9c move while 9c is near. Most motion is a row of one of three tables (spins, drifting
// rocks, particle emitters); what is unique to one stage follows them.
#include <algorithm>

#include "app/degree_trig.h"
#include "app/level_profiles.h"
#include "app/game_textures.h"
#include "engine3d/commands.h"
#include "menu/diorama_particles.h"
#include "menu/newmenu.h"
#include "menu/table_index.h"
#include "platform/clock.h"
#include "platform/random.h"
#include "session/effects/trail3d.h"

namespace {

// One axis of a spin: t × bgtimer + phi × φ(n) + perItem × n + fixed.
struct Angle {
    float t = 0, phi = 0, perItem = 0, fixed = 0;
};

// Sets the rotation of E[first..last] (or of pivots) each frame; n = i − base indexes φ. With
// alternate, odd slots turn their roll the other way.
struct Spin {
    int level, variant;
    int first, last, base;
    Angle pitch, yaw, roll;
    bool onPivots = false;
    bool alternate = false;
};

Spin tumble(int level, int variant, int first, int last, float t, float phi, int base = -1) {
    const Angle a{t, phi};
    return {level, variant, first, last, base < 0 ? first : base, a, a, a};
}
Spin roll(int level, int variant, int slot, float t) { return {level, variant, slot, slot, slot, {}, {}, {t}}; }

const std::vector<Spin>& spins() {
    static const std::vector<Spin> rows = {
        {0, 0, 116, 116, 116, {0.2f}, {0.1f}, {}},
        {0, 0, 117, 117, 117, {-0.2f}, {0.1f}, {}},
        tumble(0, 0, 118, 135, 1, 1),
        tumble(1, 2, 144, 151, 1, 1, 118),
        {2, 0, 152, 171, 151, {}, {}, {1, 1}, false, true},
        roll(2, 2, 172, 1),
        {3, 0, 175, 184, 175, {0.5f, 1}, {0.5f, 1}, {2, 1}},
        tumble(4, 0, 191, 215, 1, 1),
        {4, 0, 216, 216, 216, {0.2f}, {-0.2f}, {}},
        {4, 0, 218, 218, 218, {-0.2f}, {-0.2f}, {}},
        {4, 0, 220, 220, 220, {-0.2f}, {0.2f}, {}},
        {4, 1, 224, 231, 224, {}, {1, 2}, {}},
        {4, 2, 0, 0, 0, {}, {1}, {}},
        tumble(6, 0, 258, 274, 0.5f, 0),
        {6, 1, 275, 284, 275, {0.5f, 1}, {0.5f, 1}, {1.5f}},
        tumble(6, 2, 285, 294, 0.5f, 1),
        tumble(7, 0, 295, 304, 1, 2),
        {7, 0, 21, 21, 21, {}, {1}, {}},
        {7, 0, 23, 30, 23, {}, {}, {1, 0, 45, 45 * 23}},
        roll(7, 1, 16, 1),
        tumble(7, 2, 305, 314, 0.5f, 1),
        roll(7, 2, 35, 2),
        roll(7, 2, 36, -3),
        tumble(8, 0, 315, 334, 0.5f, 1),
        {8, 0, 7, 7, 7, {}, {}, {-1}, true},
        {8, 0, 32, 34, 32, {}, {}, {4}},
        tumble(8, 1, 335, 335, 2, 0),
        roll(8, 2, 44, 1),
        roll(8, 2, 43, -1),
        tumble(8, 2, 45, 45, -1, 0),
        roll(9, 0, 46, 0.5f),
        roll(9, 0, 47, -0.5f),
        {9, 1, 49, 52, 48, {}, {}, {-0.25f, 0, 90}},
        {9, 1, 53, 72, 53, {}, {}, {0.25f, 0, -18, 270 - 18 * 53}},
        {9, 2, 14, 14, 14, {}, {}, {0.15f}, true},
        tumble(9, 2, 356, 366, 0.5f, 1),
        {10, 0, 35, 67, 35, {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, true},
        tumble(10, 0, 387, 409, 0.5f, 1),
        tumble(10, 1, 367, 376, 1, 1),
        {10, 2, 15, 15, 15, {}, {}, {-1}, true},
        tumble(10, 2, 377, 386, 1, 1),
        tumble(11, 0, 410, 419, 1, 1),
        {11, 1, 420, 429, 410, {1, 1}, {1, 1}, {2, 1}},
        {11, 2, 430, 439, 430, {1, 1}, {1, 1}, {2, 1}},
        tumble(12, 0, 440, 449, 0.5f, 1),
        tumble(12, 1, 450, 459, 0.5f, 1),
        tumble(12, 2, 108, 111, 1, 0),
        tumble(13, 0, 460, 469, 0.5f, 1),
        {13, 1, 470, 479, 470, {0.5f, 1}, {0.5f, 1}, {2, 1}},
        roll(13, 1, 83, -1),
        {14, 0, 18, 18, 18, {}, {}, {1}, true},
        roll(14, 1, 103, 4),
    };
    return rows;
}

// Rocks that drift along one axis of their parent, fade out past a line, jump back once
// invisible and fade in again past 0. With jumpFirst the jump is tested before the fade (5a,
// 5b); otherwise the jump follows the fade that brought the alpha to 0 (1a, 3a).
struct Drift {
    int level, variant;
    int first, count;
    int axis;
    std::array<float, 30> newmenu::*speed;
    std::array<float, 30> newmenu::*alpha;
    bool jumpFirst;
    float jumpLine, fadeLine, fade, jump, fadeIn;
};

const Drift kDrifts[] = {
    {0, 0, 118, 18, 2, &newmenu::rockspd1a, &newmenu::rockalpha1a, false, -12, -12, 0.05f, 44, 0.1f},
    {2, 0, 152, 20, 2, &newmenu::rockspd3a, &newmenu::rockalpha3a, false, -12, -12, 0.05f, 40, 0.1f},
    {4, 0, 191, 25, 0, &newmenu::rockspd5a, &newmenu::rockalpha5a, true, -11, -8, 0.02f, 20, 0.05f},
    {4, 1, 224, 8, 1, &newmenu::rockspd5b, &newmenu::rockalpha5b, true, -6, -4, 0.02f, 12, 0.05f},
};

float dioramaMotionAlong(TEntity* e, int axis) { return axis == 0 ? EntityX(e) : axis == 1 ? EntityY(e) : EntityZ(e); }

void shift(TEntity* e, int axis, float d) {
    TranslateEntity(e, axis == 0 ? d : 0, axis == 1 ? d : 0, axis == 2 ? d : 0, 1);
}

// Particles sent from a piece, an icon or a stage point every `every` frames, `count` at a
// time; the j-th leaves at angle a0 + at × t + aj × j. Depth 0 means the source's negated z.
struct Emit {
    int level, variant;
    enum class From { Extra, Icon, Point } from;
    int slot;
    int every, count;
    float depth;
    float a0, at, aj;
    float spin, size, speed, life, angmod, angmodPerItem;
    float u, v;
    float r, g, b;
    bool star, steady;
    float orbit = 0, orbitRate = 0;  // source offset (orbit × cos(rate t), orbit × sin(rate t))
    float dx = 0, dy = 0;            // fixed source offset
    bool randomAngle = false;        // angle Rand(0, 359)
};

const Emit kEmits[] = {
    {2, 2, Emit::From::Extra, 172, 4, 4, 0, 10, 1, 90, 0, 0.5f, 0.15f, 23, 0, 0, 0.4f, 0.8f, 1, 1, 1, true, true},
    {5, 0, Emit::From::Extra, 257, 4, 1, 0, 0, 0, 0, 0, 0.3f, 0.025f, 60, 0, 0, 0, 0, 1, 1, 1, false, false,
     0, 0, 0, 0, true},
    {7, 1, Emit::From::Extra, 16, 1, 4, 0, 10, 1, 90, 0, 0.5f, 0.25f, 17, 0, 0, 0, 0, 1, 1, 1, false, true},
    {9, 0, Emit::From::Extra, 46, 16, 6, 199, 10, 0.5f, 60, 6, 0.5f, 0.05f, 125, 0, 0, 0.2f, 0.8f, 0, 1, 0, true, true},
    {9, 0, Emit::From::Extra, 46, 16, 6, 199, 10, -0.5f, 60, 6, 0.5f, 0.05f, 125, 0, 0, 0.2f, 0.8f, 0, 1, 0, true, true},
    {9, 1, Emit::From::Icon, 26, 4, 4, 0, 10, 1, 90, 0, 0.5f, 0.15f, 45, 0, 0, 0.4f, 0.8f, 1, 1, 1, true, true},
    {11, 0, Emit::From::Icon, 31, 6, 1, 0, 0, 0.7f, 0, 0, 0.4f, -0.02f, 420, 0, 0, 0.4f, 0.8f, 1, 1, 1, true, true,
     4, 0.7f},
    {13, 2, Emit::From::Point, 0, 10, 16, 200, 90, 0, 0, 0, 0.4f, 0.04f, 250, -1, 0.2f, 0.4f, 0.8f, 1, 1, 1, true,
     false, 0, 0, 3, 1},
};

void driftRocks(newmenu& m, const Drift& d) {
    for (int n = 0; n < d.count; ++n) {
        TEntity* rock = m.levelextras[idx(d.first + n)];
        if (!rock) continue;
        float& alpha = (m.*d.alpha)[idx(n)];
        shift(rock, d.axis, (m.*d.speed)[idx(n)]);
        if (d.jumpFirst) {
            if (dioramaMotionAlong(rock, d.axis) < d.jumpLine && alpha <= 0) shift(rock, d.axis, d.jump);
            if (dioramaMotionAlong(rock, d.axis) < d.fadeLine && alpha > 0) alpha -= d.fade;
            if (dioramaMotionAlong(rock, d.axis) > 0 && alpha < 1) alpha += d.fadeIn;
        } else {
            if (dioramaMotionAlong(rock, d.axis) < d.fadeLine) {
                alpha -= d.fade;
                if (alpha <= 0) shift(rock, d.axis, d.jump);
            }
            if (dioramaMotionAlong(rock, d.axis) > 0) alpha = std::min(alpha + d.fadeIn, 1.0f);
        }
        EntityAlpha(rock, alpha);
    }
}

void spin(newmenu& m, const Spin& s, float t) {
    for (int i = s.first; i <= s.last; ++i) {
        TEntity* e = s.onPivots ? static_cast<TEntity*>(m.pivots[idx(i)]) : m.levelextras[idx(i)];
        if (!e) continue;
        const int n = i - s.base;
        const float phase = n >= 0 && idx(n) < m.iconrotation.size() ? m.iconrotation[idx(n)] : 0;
        const auto value = [&](const Angle& a) {
            return a.t * t + a.phi * phase + a.perItem * static_cast<float>(n) + a.fixed;
        };
        float r = value(s.roll);
        if (s.alternate && i % 2 == 1) r = -s.roll.t * t + s.roll.phi * phase;
        RotateEntity(e, value(s.pitch), value(s.yaw), r);
    }
}

void emit(newmenu& m, const Emit& e, float t) {
    float x = 0, y = 0, z = 0;
    if (e.from == Emit::From::Point) {
        const auto& p = m.points[idx(e.level)][idx(e.variant)];
        x = p->x, y = p->y;
    } else {
        TEntity* src = e.from == Emit::From::Extra ? m.levelextras[idx(e.slot)] : m.levelIcons[idx(e.slot)];
        if (!src) return;
        x = EntityX(src, 1), y = EntityY(src, 1), z = EntityZ(src, 1);
    }
    x += e.dx + e.orbit * cosDeg(e.orbitRate * t);
    y += e.dy + e.orbit * sinDeg(e.orbitRate * t);
    const float depthValue = e.depth != 0 ? e.depth : -z;
    for (int j = 0; j < e.count; ++j) {
        const float fj = static_cast<float>(j);
        const float angle = e.randomAngle ? static_cast<float>(platform::Rand(0, 359)) : e.a0 + e.at * t + e.aj * fj;
        addDioramaParticle(m, {x, y, depthValue, angle, e.spin, e.size, e.speed, 0, e.life,
                               e.angmod + e.angmodPerItem * fj, e.u, e.v, e.r, e.g, e.b}, e.star, e.steady);
    }
}

}  // namespace

void newmenu::animateDioramas() {
    const float t = static_cast<float>(bgtimer);
    for (int level = 0; level < 15; ++level)
        for (int variant = 0; variant < (level == 0 ? 1 : 3); ++variant) {
            if (level == 1 && variant == 0 && nearlevelcheck[24] == 1) {
                // The ribbons of 2a, 3b and 9c move while 9c is near.
                for (auto& ribbon : traillist) {
                    if (!ribbon->ball) ribbon->createent();
                    ribbon->update();
                }
            }
            const int slot = stageIconSlot(level, variant);
            if (levelProfiles[idx(level)][idx(variant)].visited != 1 || nearlevelcheck[idx(slot == 43 ? 42 : slot)] != 1)
                continue;
            moveStageParts(level, variant);
            for (const Drift& d : kDrifts)
                if (d.level == level && d.variant == variant) driftRocks(*this, d);
            for (const Spin& s : spins())
                if (s.level == level && s.variant == variant) spin(*this, s, t);
            for (const Emit& e : kEmits)
                if (e.level == level && e.variant == variant && bgtimer % e.every == 0) emit(*this, e, t);
            emitStageSparks(level, variant);
        }
}
