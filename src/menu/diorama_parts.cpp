// The parts of the stage dioramas whose motion is their own: jets, bands, bolts, swinging
// parts, the turret of 15a, the asteroids of 15b, and the particles with random traits.
#include <algorithm>

#include "app/degree_trig.h"
#include "app/game_textures.h"
#include "engine3d/commands.h"
#include "menu/diorama_particles.h"
#include "menu/newmenu.h"
#include "menu/table_index.h"
#include "platform/clock.h"
#include "platform/random.h"

namespace {

// Flat index, so each (level, variant) pair with variant 0 to 2 is a distinct case label; (13, 1)
// gives 40.
constexpr int stage(int level, int variant) { return level * 3 + variant; }

// The waving bands of 4b and 6c: every vertex's z follows the millisecond clock along x.
void wave(TMesh* mesh, TSurface* surface, float pitch, float roll) {
    // Each call overwrites z from the unmoved x, so offsets never pile up. ms / 4 moves the wave
    // 250 degrees per second, and 300 * x repeats it every 1.2 units of x.
    if (!mesh || !surface) return;
    const float ms = static_cast<float>(platform::millisecs());
    for (int v = 0; v < CountVertices(surface); ++v) {
        const float x = VertexX(surface, v);
        VertexCoords(surface, v, x, VertexY(surface, v), 0.15f * sinDeg(ms / 4 + 300 * x));
    }
    UpdateNormals(mesh);
    EntityTexture(mesh, ripplebg1tex);
    RotateEntity(mesh, pitch, 0, roll);
}

void waveBands(TMesh* a, TSurface* sa, TMesh* b, TSurface* sb) {
    // Both bands share pitch 135 and mirror each other by roll +89 and -89.
    wave(a, sa, 135, 89);
    wave(b, sb, 135, -89);
}

void position(TEntity* e, float x, float y, float z) {
    if (e) PositionEntity(e, x, y, z);
}

}  // namespace

// Per-stage motion outside the tables; animateDioramas calls it only for a stage that is visited
// and near.
void newmenu::moveStageParts(int level, int variant) {
    const float t = static_cast<float>(bgtimer);
    auto E = [this](int n) { return levelextras[idx(n)]; };
    switch (stage(level, variant)) {
        case stage(0, 0):
            // Each frame, slots 112 to 115 get full red, a random green of 50 to 200 and a z scale
            // of 0.4 to 0.8, so they flicker.
            for (int i = 112; i <= 115; ++i) {
                if (!E(i)) continue;
                EntityColor(E(i), 255, static_cast<float>(platform::Rand(50, 200)), 0);
                ScaleEntity(E(i), 0.25f, 0.25f, 0.5f + platform::Rnd(-0.1f, 0.3f));
            }
            break;
        case stage(3, 1): waveBands(wibblemesh1, surf1, wibblemesh2, surf2); break;
        case stage(5, 2): waveBands(wibblemesh3, surf3, wibblemesh4, surf4); break;
        case stage(3, 2):
            // Each bolt's counter rises and its alpha falls 0.1 per frame. At 100 it reappears at
            // alpha 0.8 with a random turn, shows for about eight frames, then stays hidden for
            // the rest of the cycle.
            for (int n = 0; n < 6; ++n) {
                TEntity* bolt = E(185 + n);
                if (!bolt) continue;
                boltstime[idx(n)] += 1;
                boltsalpha[idx(n)] -= 0.1f;
                if (boltstime[idx(n)] >= 100) {
                    boltstime[idx(n)] = 0;
                    boltsalpha[idx(n)] = 0.8f;
                    const float p = static_cast<float>(platform::Rand(0, 359));
                    const float y = static_cast<float>(platform::Rand(0, 359));
                    const float r = static_cast<float>(platform::Rand(0, 359));
                    RotateEntity(bolt, p, y, r);
                    ShowEntity(bolt);
                }
                if (boltsalpha[idx(n)] > 0) EntityAlpha(bolt, boltsalpha[idx(n)]);
                else HideEntity(bolt);
            }
            break;
        case stage(4, 0):
            // The per-frame steps 0.05 * sin(0.5 t) sum to a bounded sway with a 720-frame period,
            // not a drift.
            for (int i : {222, 223})
                if (E(i)) MoveEntity(E(i), 0.05f * sinDeg(0.5f * t), 0, 0);
            break;
        case stage(4, 1):
            for (int i = 232; i <= 246; ++i) {
                if (!E(i)) continue;
                // Yaw swings 60 degrees each way every 120 frames; the small translations likewise
                // sum to bounded sways.
                RotateEntity(E(i), 0, 60 * sinDeg(3 * t), 270);
                TranslateEntity(E(i), 0.02f * sinDeg(3 * t), 0.02f * cosDeg(0.5f * t), 0, 1);
            }
            break;
        case stage(4, 2): position(E(0), 2.8f * sinDeg(0.5f * t), 0, 0); break;
        case stage(6, 0):
            // cos(2t - 90) equals sin(2t), so x and y scale together between 0.2 and 0.4.
            if (E(15)) ScaleEntity(E(15), 0.3f + 0.1f * sinDeg(2 * t), 0.3f + 0.1f * cosDeg(2 * t - 90), 0.3f);
            break;
        case stage(6, 1):
        case stage(6, 2):
        case stage(7, 2): {
            // Sprite ranges: (6, 1) uses 26 to 35, (6, 2) 36 to 45 and (7, 2) 46 to 55, each
            // flickering between alpha 0.5 and 1.
            const int first = level == 6 ? (variant == 1 ? 26 : 36) : 46;
            for (int s = first; s < first + 10; ++s)
                if (sprites[idx(s)]) EntityAlpha(sprites[idx(s)], platform::Rnd(0.5f, 1));
            if (level == 7)
                for (int i : {35, 36}) position(E(i), 1.5f * sinDeg(t), 1.5f * cosDeg(0.5f * t), 0);
            break;
        }
        case stage(7, 0):
            for (int i = 22; i <= 30; ++i) position(E(i), 0.25f * sinDeg(t + 90), -1.2f, -0.7f);
            break;
        case stage(8, 1): position(E(335), 1.5f * sinDeg(t), 1.5f * cosDeg(0.5f * t), 0); break;
        case stage(9, 1):
            // Four pieces 90 degrees apart at radius 3.5 turn 0.25 degrees per frame; twenty
            // pieces 18 degrees apart at radius 7.3 turn the other way.
            for (int j = 0; j < 4; ++j) {
                const float a = 0.25f * t + 90 * static_cast<float>(j);
                position(E(49 + j), 3.5f * sinDeg(a), 3.5f * cosDeg(a), 0);
            }
            for (int i = 53; i <= 72; ++i) {
                const float a = 18 * static_cast<float>(i) - 0.25f * t;
                position(E(i), 7.3f * sinDeg(a), 7.3f * cosDeg(a), 0);
            }
            break;
        case stage(10, 0):
            // The radii swing between 2.1 and 2.9 and feed the Ring11a figure of drawDioramaLines.
            lineang += 0.5f;
            for (std::size_t j = 0; j < radang.size(); ++j) {
                radang[j] += 1;
                linerad[j] = 2.5f + 0.4f * sinDeg(lineang + radang[j]);
            }
            break;
        case stage(11, 2): {
            const auto& p = points[11][2];
            for (int i = 104; i <= 107; ++i) {
                // 90 * i puts slot 104 at 0 degrees (9360 is 26 turns) and 105 at 90, and so on;
                // the Loops figure joins these slots.
                const float a = 90 * static_cast<float>(i) + 0.2f * t;
                position(E(i), 2.5f * sinDeg(a) + p->x, 2.5f * cosDeg(a) + p->y, -200);
            }
            if (pivots[70]) RotateEntity(pivots[70], sinDeg(t), cosDeg(t), sinDeg(t));
            break;
        }
        case stage(13, 1):
            armtimer += 1;
            // Every 180 frames the moving arm steps through slots 84 to 90 and wraps, so each arm
            // turns 45 degrees in its turn.
            if (armtimer % 180 == 0) {
                armindex += 1;
                if (armindex > 6) armindex = 0;
            }
            if (E(84 + armindex)) TurnEntity(E(84 + armindex), 0, 0, -0.25f);
            break;
        case stage(13, 2): ringangle += 0.5f; break;
        case stage(14, 0):
            pauselasers += 1;
            if (laserangle != lasertarget) laserangle += (lasertarget - laserangle) * 0.1f;
            // Once the turret has (nearly) arrived it rests 120 frames, then flips two coins.
            if (laserangle > lasertarget - 2) {
                if (canpause == 1) {
                    pauselasers = 0;
                    canpause = 0;
                }
                if (pauselasers > 120) {
                    // The coins are independent: +90 alone and -90 alone each come up one time in
                    // four. Otherwise the target stays, and since canpause is 1, another 120-frame
                    // rest begins.
                    if (platform::Rand(0, 1) == 0) lasertarget += 90;
                    if (platform::Rand(0, 1) == 1) lasertarget -= 90;
                    canpause = 1;
                }
            }
            // Four pieces 90 degrees apart at radius 3.5 follow laserangle, each rolled to its
            // angle plus 180.
            for (int j = 0; j < 4; ++j) {
                const float a = laserangle + 90 * static_cast<float>(j);
                position(E(91 + j), 3.5f * cosDeg(a), 3.5f * sinDeg(a), 0);
                if (E(91 + j)) RotateEntity(E(91 + j), 0, 0, a + 180);
            }
            break;
        case stage(14, 1):
            for (std::size_t n = 0; n < 20; ++n) {
                if (pivots[74 + n]) TurnEntity(pivots[74 + n], 0, 0, astspeed[n]);
                TEntity* rock = E(480 + static_cast<int>(n));
                if (!rock) continue;
                // A rock closes in 0.05 per frame, taking 160 frames from 10 to 2. Inside 2 it
                // fades 0.1 per frame, jumps to 10 once invisible and fades in again beyond 3.
                astrad[n] -= 0.05f;
                if (astrad[n] < 2) {
                    astalpha[n] -= 0.1f;
                    if (astalpha[n] <= 0) astrad[n] = 10;
                }
                if (astrad[n] > 3 && astalpha[n] < 1) astalpha[n] += 0.1f;
                EntityAlpha(rock, astalpha[n]);
                const float turn = 4 * astspeed[n];
                RotateEntity(rock, turn, turn, turn);
                PositionEntity(rock, astrad[n], 0, 0);
            }
            break;
        case stage(14, 2): {
            const auto& p = points[14][2];
            // The boss yaws 22 degrees each way every 240 frames while circling the point at
            // radius 1; E(500) pulses every 60 frames, with y leading by 45 degrees.
            if (TPivot* boss = pivots[95]) {
                RotateEntity(boss, 0, 22 * sinDeg(1.5f * t), 0);
                PositionEntity(boss, sinDeg(t) + p->x, cosDeg(t) + p->y, -200);
            }
            if (E(500)) ScaleEntity(E(500), 1 + 0.1f * sinDeg(6 * t), 1 + 0.1f * sinDeg(6 * t + 45), 1);
            break;
        }
        default: break;
    }
}

// Stages whose particles take random traits; animateDioramas calls this after the table emitters.
void newmenu::emitStageSparks(int level, int variant) {
    const float t = static_cast<float>(bgtimer);
    auto E = [this](int n) { return levelextras[idx(n)]; };
    switch (stage(level, variant)) {
        case stage(5, 1):
            if (bgtimer % 2 != 0 || !levelIcons[14]) break;
            // Every second frame, two sparks leave opposite ends of a radius-3 circle round icon
            // 14 that turns 4 degrees per frame.
            for (float off : {0.0f, 180.0f}) {
                const float x = EntityX(levelIcons[14], 1) + 3 * sinDeg(4 * t + off);
                const float y = EntityY(levelIcons[14], 1) + 3 * cosDeg(4 * t + off);
                const float angle = static_cast<float>(platform::Rand(0, 359));
                particleList.addLast(menuexplosion::Create(x, y, -EntityZ(levelIcons[14], 1), angle, 0, 3, 0, -0.1f,
                                                           100, 0, 0, 0, 1, 1, 1));
            }
            break;
        case stage(8, 1): {
            TEntity* gen = E(335);
            if (!gen) break;
            // One particle per frame with full red, a random green of 0.5 to 1 and no blue.
            const float angle = platform::Rnd(0, 359);
            const float speed = platform::Rnd(0.1f, 0.2f);
            const float g = platform::Rnd(0.5f, 1);
            addDioramaParticle(*this, {EntityX(gen, 1), EntityY(gen, 1), -EntityZ(gen, 1), angle, 0, 2, speed, -0.05f,
                                       60, 0, 0, 0, 1, g, 0}, false, false);
            break;
        }
        case stage(12, 2): {
            if (bgtimer % 180 != 0) break;
            const auto& p = points[12][2];
            // Every 180 frames, 36 directions 10 degrees apart each get two stars of different
            // speed and life, 72 in all.
            for (int j = 0; j < 36; ++j)
                for (const auto& [speed, life] : {std::pair{0.02f, 300.0f}, std::pair{0.015f, 350.0f}}) {
                    const float x = p->x + platform::Rnd(-4, 4), y = p->y + platform::Rnd(-4, 4);
                    addDioramaParticle(*this, {x, y, 200, 10 * static_cast<float>(j), 0, 0.4f, speed, 0, life, 0,
                                               0.4f, 0.8f, 1, 1, 1}, true, false);
                }
            break;
        }
        case stage(14, 1): {
            TEntity* vortex = E(103);
            if (bgtimer % 10 != 0 || !vortex) break;
            const float r1 = static_cast<float>(platform::Rand(0, 359));
            const float r2 = static_cast<float>(platform::Rand(0, 359));
            const float angle = 180 - static_cast<float>(platform::Rand(0, 359));
            // x and y use separate random angles, so the start lies anywhere in the 20 by 20
            // square round the vortex, not on a circle; angle runs from -179 to 180.
            DioramaParticle p{EntityX(vortex, 1) + 10 * sinDeg(r1), EntityY(vortex, 1) + 10 * cosDeg(r2),
                              -EntityZ(vortex, 1), angle, 6, 0.4f, 0.1f, 0, 360, 1, 0.2f, 0.8f, 1, 1, 1};
            addDioramaParticle(*this, p, false, true);
            // The 0.1 cell is set here by hand, because the star flag would also add the 90-degree
            // turn.
            auto& last = particleList.last();
            last->texwidth = last->texheight = 0.1f;
            break;
        }
        default: break;
    }
}
