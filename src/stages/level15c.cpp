/*
 * Runs the final corridor stage in three phases: a ride inside a travelling circle, a dragon fight
 * in the ring arena, then a boss whose wave ends once no big heart is left; the challenge starts
 * straight in phase 3. Update moves the circle with the wave tick and counts the phase timers,
 * while checktrapcollisions keeps the ship in the circle and sets destroyphase1 when the target is
 * touched. addeffects then grows lastrad through growBlast, and backgrounds switches to phase 2
 * once lastrad enters 144..199, setting killbuletsetc, which the next GetData call uses to clear
 * every enemy.
 */
#include "stages/level15c.h"

#include <cmath>

#include "app/degree_trig.h"
#include "app/entity_refs.h"
#include "app/game_textures.h"
#include "app/geometry.h"
#include "app/settings.h"
#include "app/template_meshes.h"
#include "enemies/boss15c.h"
#include "enemies/caveboss.h"
#include "enemies/dragon.h"
#include "enemies/enemybullet.h"
#include "enemies/grunt.h"
#include "enemies/homing_chasers.h"
#include "engine3d/commands.h"
#include "platform/log.h"
#include "platform/random.h"
#include "session/effects/glshrap.h"
#include "session/player.h"
#include "session/stage_record.h"
#include "app/level_profiles.h"
#include "stages/bonus_tables.h"
#include "stages/border_shapes.h"
#include "stages/camera_rows.h"
#include "stages/challenge_timeout.h"
#include "stages/exit_phase.h"
#include "stages/final_exit_text.h"
#include "stages/level10_kit.h"
#include "stages/respawn_rules.h"
#include "stages/segment_walls.h"
#include "stages/stage_kit.h"
#include "stages/stage_params.h"
#include "stages/wave_script.h"

using platform::Rand;
using platform::Rnd;

namespace {

// ---------------------------------------------------------------------------------------------
// The scene.

constexpr float kLevel15cArenaX = 5000, kLevel15cArenaY = 600;  // the arena of phases 2 and 3
// Update sets ringx to gametimer + 800, capped at 4900, so the circle stops at its end from wave
// tick 4100.
constexpr float kRideStartX = 800, kRideEndX = 4900;
// checktrapcollisions compares squared distances, so the test is against 200 × 200 = 40000.
constexpr float kRideRadius = 200;
constexpr rect kTarget = {4970, 570, 60, 60};

// Arena coordinates; the mesh is placed at world (1500, -200).
constexpr float kLevel15cCannonX = 1500, kLevel15cCannonY = 200;
// The shine copy of the same mesh is scaled a hair smaller than the cannon itself.
constexpr float kLevel15cCannonScale = 80, kShineCannonScale = 79.9f;

constexpr float kArenaRingScale = 70, kArenaShineScale = 69.9f;
// Per-axis x, y, z scales of the arena ring in the challenge, applied once in backgrounds.
constexpr float kChallengeRingScale[3] = {60, 50, 50};

// The challenge: the upper wall is deadly, the lower rim only drawn.
constexpr float kWallRx = 370, kUpperRy = 350, kLowerRy = 440;
// 36 chords of 5 degrees each make the 180-degree arc of a wall.
constexpr int kWallSegments = 36;
// Also the step of the ride circle: 72 × 5 = 360 degrees.
constexpr float kWallStep = 5;
constexpr float kLevel15cWallReach = 3;

// Each pair of passes is drawn wide and coloured first, then narrow and white as the core.
constexpr GlowPass kRideGlow = {.r = 1, .g = 0, .b = 0, .a = 0.8f, .width = 8};
constexpr GlowPass kRideCore = {.r = 1, .g = 1, .b = 1, .a = 1, .width = 4};
constexpr GlowPass kLevel15cWallGlow = {.r = 1, .g = 0, .b = 0, .a = 0.6f, .width = 8};
constexpr GlowPass kLevel15cWallCore = {.r = 1, .g = 1, .b = 1, .a = 0.8f, .width = 4};
constexpr int kRideArcs = 72;

// The burst (level10_kit's blast round the arena point) brings phase 2 on its twelfth tick.
constexpr int kPhaseTwoFrom = 144, kPhaseTwoBelow = 200;
// Radius of the ring of flame explosions added round the arena point in phase 2.
constexpr float kFlameCircle = 500;

// ---------------------------------------------------------------------------------------------
// The wave.

const StageParams kLevel15cParams = {.leveltitle = "finalé!", .exitchecktime = 2400, .midwavetime = 1200,
                             .bonusendtime = 3000, .medaltarget = 1000, .exit2combo = 200, .exit3combo = 400,
                             .levelEnemyFactor = 3.0f};
constexpr int kSpawnAt = 100;              // phase timer of the dragons, the boss, the cave boss
// Counted in phase2timer, which only runs while the ship can move, so with the dragons due at 100
// phase 3 can begin no earlier than tick 250 even if they die at once.
constexpr int kPhaseTwoLasts = 250;        // at least, before an empty list starts phase 3
constexpr int kBossPhaseEndsAfter = 200;   // phase3timer above this: no heart left ends the wave

// Upper wall point at angle a (world frame); lower rim point the same with the lower radius.
WallSegment wallChord(float a, float ry) {
    // The point is x = 5000 + 370 sin a and world y = -(600 - ry cos a). At a = -90 this gives
    // (4630, -600); at a = 0 with the upper radius it gives (5000, -250), which is 350 above the
    // centre.
    const auto at = [ry](float angle) {
        return std::array<float, 2>{kLevel15cArenaX + kWallRx * sinDeg(angle), -(kLevel15cArenaY - ry * cosDeg(angle))};
    };
    const auto p = at(a);
    // Each chord runs from angle a to a + 5.
    const auto q = at(a + kWallStep);
    return {p[0], p[1], q[0], q[1]};
}

// Starting angles run from -90 to 85, so the chords cover -90..90, the half above the centre. The
// wall is built afresh on every call.
std::array<WallSegment, kWallSegments> upperWall() {
    std::array<WallSegment, kWallSegments> wall{};
    for (int i = 0; i < kWallSegments; ++i)
        wall[static_cast<std::size_t>(i)] = wallChord(kWallStep * static_cast<float>(i) - 90, kUpperRy);
    return wall;
}

// Rounds in the current floating-point mode, by default to nearest with halves to even.
float rounded(float v) { return std::nearbyint(v); }

}  // namespace

void level15c::reportCounters(std::vector<std::pair<std::string, double>>& out) const {
    out.emplace_back("phase", phase);
    out.emplace_back("ringx", ringx);
    out.emplace_back("destroyphase1", destroyphase1);
    out.emplace_back("phase2timer", phase2timer);
    out.emplace_back("phase3timer", phase3timer);
}

// ---------------------------------------------------------------------------------------------
// Scene.

int level15c::createent() {
    // Practice mode 1 is the challenge, which starts the ship in the arena and in phase 3.
    const bool challenge = practicemode == 1;
    p1startx = ringx = kRideStartX;
    bonusrate = 10000;
    targettype = 1;
    allowcountdown = 0;
    sendEnemyTexture = 1;
    addhearts = 1;
    explRingX = static_cast<int>(kLevel15cArenaX);
    if (challenge) {
        p1startx = kLevel15cArenaX;
        phase = 3;
    }
    // The challenge narrows this to 0.0017 at the end of this method; resetproperties later sets
    // 0.0025.
    camzoom2d = 0.002f;
    camspeed = 1.0f;
    leveltuning = 2.0f;

    cannon = CopyMesh(mesh15ccannon);
    ScaleEntity(cannon, kLevel15cCannonScale, kLevel15cCannonScale, kLevel15cCannonScale);
    EntityTexture(cannon, metaltex2tex);
    PositionEntity(cannon, kLevel15cCannonX, -kLevel15cCannonY, 0);
    EntityFX(cannon, 1);
    EntityBlend(cannon, 3);
    EntityType(cannon, 2);
    shinecannon = CopyMesh(mesh15ccannon);
    ScaleEntity(shinecannon, kShineCannonScale, kShineCannonScale, kShineCannonScale);
    PositionEntity(shinecannon, kLevel15cCannonX, -kLevel15cCannonY, 0);
    EntityFX(shinecannon, 1);
    EntityAlpha(shinecannon, 0.7f);

    // Five rings of size 13, 23, 33, 43 and 53 centred on the target; they are hidden in the
    // challenge.
    for (int i = 0; i < kTargetRings; ++i) {
        TSprite* ring = CreateSprite();
        EntityTexture(ring, exitringtex);
        EntityBlend(ring, 3);
        const auto size = 13 + 10 * static_cast<float>(i);
        ScaleSprite(ring, size, size);
        PositionEntity(ring, kLevel15cArenaX, -kLevel15cArenaY, 0);
        EntityAlpha(ring, 0.8f);
        EntityColor(ring, 150, 150, 150);
        MeshCullRadius(ring, 150);
        if (challenge) HideEntity(ring);
        ringarr[static_cast<std::size_t>(i)] = ring;
    }

    // The arena ring and its shine stay hidden until backgrounds shows them at the phase-2 switch
    // or at challenge setup.
    ent1 = CopyMesh(bordermeshes[9]);
    ScaleEntity(ent1, kArenaRingScale, kArenaRingScale, kArenaRingScale);
    RotateEntity(ent1, 0, 0, 90);
    PositionEntity(ent1, kLevel15cArenaX, -kLevel15cArenaY, 0);
    EntityType(ent1, 2);
    EntityBlend(ent1, 3);
    EntityTexture(ent1, metaltex);
    HideEntity(ent1);
    shineent1 = CopyMesh(bordermeshes[9]);
    RotateEntity(shineent1, 0, 0, 90);
    ScaleEntity(shineent1, kArenaShineScale, kArenaShineScale, kArenaShineScale);
    PositionEntity(shineent1, kLevel15cArenaX, -kLevel15cArenaY, -1);
    EntityShininess(shineent1, 1);
    EntityAlpha(shineent1, 0.8f);
    EntityFX(shineent1, 33);
    HideEntity(shineent1);

    // A sphere flattened to zero depth and flipped inside out, tinted blue and hidden; camera
    // places it at depth 200 from phase 2.
    bgmesh = CreateSphere(32);
    ScaleEntity(bgmesh, 500, 500, 0);
    EntityAlpha(bgmesh, 0.99f);
    EntityFX(bgmesh, 1);
    PositionEntity(bgmesh, kLevel15cArenaX, -kLevel15cArenaY, 10);
    FlipMesh(bgmesh);
    EntityColor(bgmesh, 0, 0, 255);
    RotateEntity(bgmesh, 0, 0, 135);
    HideEntity(bgmesh);

    // Floor tiles exist only with the backgrounds setting at 1; every later use of them checks the
    // same setting or skips null entries.
    if (::backgrounds == 1) buildFloorTiles();
    if (challenge) camzoom2d = 0.0017f;
    return 0;
}

// Each tile is a two-triangle quad over -1..1, laid flat by the 90-degree x turn and scaled by 60.
void level15c::buildFloorTiles() {
    for (int i = 0; i < kFloorTiles; ++i) {
        TMesh* tile = CreateMesh();
        TSurface* surface = CreateSurface(tile, starsbrush);
        AddVertex(surface, -1, -1, 0, 0, 1);
        AddVertex(surface, -1, 1, 0, 0, 0);
        AddVertex(surface, 1, -1, 0, 1, 1);
        AddVertex(surface, 1, 1, 0, 1, 0);
        AddTriangle(surface, 0, 1, 2);
        AddTriangle(surface, 1, 3, 2);
        RotateEntity(tile, 90, 0, 0);
        // Rand(-215, 215) - 1000 gives x in -1215..-785, the same band that moveFloorTiles wraps
        // within.
        const auto x = static_cast<float>(Rand(-215, 215) - 1000);
        const auto z = static_cast<float>(Rand(1, 500));
        PositionEntity(tile, x, -15, z);
        ScaleEntity(tile, 60, 60, 2);
        const auto red = static_cast<float>(Rand(0, 120));
        const auto green = static_cast<float>(Rand(0, 200));
        const auto blue = static_cast<float>(100 + Rand(-20, 100));
        EntityColor(tile, red, green, blue);
        EntityShininess(tile, 1);
        flr[static_cast<std::size_t>(i)] = tile;
        flrsurf[static_cast<std::size_t>(i)] = surface;
    }
}

// On each call every tile drifts one unit along its local x and rocks by the camera timer, with a
// phase offset of 4 degrees per index. A tile past x -1215 jumps back to -785 at a new random
// depth.
void level15c::moveFloorTiles() {
    const float t = camtimer;
    const bool challenge = practicemode == 1;
    for (int i = 0; i < kFloorTiles; ++i) {
        TMesh* tile = flr[static_cast<std::size_t>(i)];
        if (tile == nullptr) continue;
        const auto phaseI = static_cast<float>(4 * i);
        RotateEntity(tile, 80, 44 * cosDeg(3 * t + phaseI), 0.2f * sinDeg(phaseI + t));
        MoveEntity(tile, -1, 0.5f * sinDeg(t), 0);
        const float wave = sinDeg(phaseI + t);
        // Alpha swings between 0.1 and 0.3 in normal play, and between 0.05 and 0.15 in the
        // challenge.
        EntityAlpha(tile, challenge ? 0.1f + 0.05f * wave : 0.2f + 0.1f * wave);
        if (EntityX(tile, 1) < -1215) PositionEntity(tile, -785, -15, static_cast<float>(Rand(1, 500)), 1);
        UpdateNormals(tile);
    }
}

// Gives every tile red 255, a random green of 100..200 and no blue.
void level15c::tintFloorTiles(float alpha) {
    for (TMesh* tile : flr) {
        if (tile == nullptr) continue;
        EntityColor(tile, 255, static_cast<float>(Rand(100, 200)), 0);
        EntityAlpha(tile, alpha);
    }
}

int level15c::backgrounds(float, float, int) {
    if (::backgrounds == 1) moveFloorTiles();
    if (phase == 1) camzoom = 1;
    // At +12 a tick, lastrad holds 144, 156, 168, 180 and 192 inside this window, so the switch
    // block can run on each of those ticks, setting the same state and re-tinting the floor each
    // time.
    if (destroyphase1 == 1 && lastrad >= kPhaseTwoFrom && lastrad < kPhaseTwoBelow) {
        // Consumed by GetData, which flags every enemy with killnow and clears the request.
        killbuletsetc = 1;
        for (TSprite* ring : ringarr)
            if (ring != nullptr) HideEntity(ring);
        for (TMesh* piece : {cannon, shinecannon})
            if (piece != nullptr) HideEntity(piece);
        phase = 2;
        for (TMesh* piece : {ent1, shineent1})
            if (piece != nullptr) ShowEntity(piece);
        camzoom = 1;
        camspeed = 0.5f;
        p1startx = kLevel15cArenaX;
        if (::backgrounds == 1) tintFloorTiles(0.6f);
    }
    // Runs once per challenge try, because resetproperties clears practicesetup and the block sets
    // it again.
    if (practicemode == 1 && practicesetup == 0) {
        practicesetup = 1;
        phase = 3;
        for (TMesh* piece : {ent1, shineent1}) {
            if (piece == nullptr) continue;
            ShowEntity(piece);
            ScaleEntity(piece, kChallengeRingScale[0], kChallengeRingScale[1], kChallengeRingScale[2]);
        }
        camzoom = 1;
        camspeed = 0.2f;
        p1startx = kLevel15cArenaX;
        if (::backgrounds == 1) tintFloorTiles(0.2f);
    }
    return 0;
}

// With no exit in progress, phase 1 drags the ride circle and the ship's restart x along with the
// wave tick.
int level15c::Update(const std::shared_ptr<TTexture>& cubeTex, int gametimer, float, int showWarpPoints) {
    if (showWarpPoints == 0) {
        if (phase == 1) {
            if (p1canmove == 1) ringx = std::min(static_cast<float>(gametimer) + kRideStartX, kRideEndX);
            p1startx = ringx;
        } else {
            p1startx = kLevel15cArenaX;
            // The timer that matches the phase counts ticks while the ship can move and drops to 0
            // while it cannot; this gives phase2timer and phase3timer their spawn ticks.
            int& timer = phase == 2 ? phase2timer : phase3timer;
            timer = p1canmove == 1 ? timer + 1 : 0;
        }
        // The cube texture passed in each tick is re-applied to the shine meshes, the cannon's
        // only in phase 1.
        if (shineent1 != nullptr) EntityTexture(shineent1, cubeTex);
        if (phase == 1 && shinecannon != nullptr) EntityTexture(shinecannon, cubeTex);
        return 0;
    }
    // Once exit points show, the exit sequence runs round the arena point with both arena ring
    // meshes, and the callback hides the backdrop disc.
    stageExitPhaseAround(*this, showWarpPoints, {{ent1, 0, 1}, {shineent1, 0.8f, -1}}, kLevel15cArenaX, kLevel15cArenaY, [this] {
        if (bgmesh != nullptr) HideEntity(bgmesh);
    });
    return 0;
}

// The ship's position is its hull's: while it cannot move (the arrival after a new life) the
// player's x and y stand at the old arena centre (800, 600), which the travelling circle has
// left, and a new life would be lost at once, again and again.
int level15c::checktrapcollisions(player& p1) {
    // The hull's entity position is used in place of the player's stored x and y whenever an
    // entity exists.
    const float x = p1.entity != nullptr ? EntityX(p1.entity) : p1.x;
    const float y = p1.entity != nullptr ? EntityY(p1.entity) : p1.y;
    if (phase == 1) {
        // The target counts only while the ship can move. Otherwise the hit is any distance of 200
        // or more from (ringx, 600). For example, with ringx 1000 a ship at (1150, 700) gives
        // 22500 + 10000 = 32500, below 40000, so it is safe.
        if (p1.canmove == 1 && rectOverlapsRect(p1.collrect, kTarget) == 1) destroyphase1 = 1;
        const float dx = x - ringx;
        // World y is negative, so -y is the arena y.
        const float dy = -y - kLevel15cArenaY;
        return dx * dx + dy * dy < kRideRadius * kRideRadius ? 0 : 1;
    }
    // After phase 1, only the challenge has a trap, the upper wall, and only while the borders
    // show.
    if (practicemode == 1 && bordershidden == 0) return touchesAnySegment(upperWall(), x, y, kLevel15cWallReach);
    return 0;
}

int level15c::addeffects(GlShrapList& glshriplist, FlameRingList& flameringlist, ExplosionList&) {
    if (phase == 1) {
        for (int i = 0; i < kTargetRings; ++i) {
            TSprite* ring = ringarr[static_cast<std::size_t>(i)];
            // Even-numbered rings turn with the camera timer and odd-numbered ones against it.
            if (ring != nullptr) RotateSprite(ring, i % 2 == 0 ? camtimer : -camtimer);
        }
    }
    if (phase == 2) {
        // Three flame explosions a tick at random angles on the 500 circle for as long as phase 2
        // lasts.
        for (int k = 0; k < 3; ++k) {
            const auto a = static_cast<float>(Rand(0, 359));
            glshriplist.addLast(flameexplosion::Create(kLevel15cArenaX + kFlameCircle * cosDeg(a),
                                                       -kLevel15cArenaY + kFlameCircle * sinDeg(a), 0, 1, 1, 1, 80, 0, 0,
                                                       0));
        }
    }
    // The burst keeps growing on every tick from the target touch onwards, whatever the phase.
    if (destroyphase1 == 1) growBlast(lastrad, static_cast<int>(camtimer), flameringlist, kLevel15cArenaX, -kLevel15cArenaY);
    return 0;
}

int level15c::drawlines() {
    if (practicemode == 1 && bordershidden == 0) {
        // Upper and lower chords alternate; the lower ones start at 90 degrees and so cover the
        // half below the centre (90..270).
        std::array<WallSegment, 2 * kWallSegments> lines{};
        for (int i = 0; i < kWallSegments; ++i) {
            const auto fi = static_cast<float>(i);
            lines[static_cast<std::size_t>(2 * i)] = wallChord(kWallStep * fi - 90, kUpperRy);
            lines[static_cast<std::size_t>(2 * i + 1)] = wallChord(kWallStep * fi + 90, kLowerRy);
        }
        const std::array<GlowPass, 2> passes = {kLevel15cWallGlow, kLevel15cWallCore};
        drawGlowSegments(lines, 0, passes);
    }
    if (phase == 1) {
        std::array<WallSegment, kRideArcs> arc{};
        for (int i = 0; i < kRideArcs; ++i) {
            const float a = kWallStep * static_cast<float>(i);
            const float b = a + kWallStep;
            // The circle is drawn in world coordinates, at y -600 round the current ringx.
            arc[static_cast<std::size_t>(i)] = {ringx + kRideRadius * cosDeg(a), -kLevel15cArenaY + kRideRadius * sinDeg(a),
                                                ringx + kRideRadius * cosDeg(b), -kLevel15cArenaY + kRideRadius * sinDeg(b)};
        }
        const std::array<GlowPass, 2> passes = {kRideGlow, kRideCore};
        drawGlowSegments(arc, 0, passes);
    }
    return 0;
}

// The base camera with the backdrop following far more slowly (x by camdiv x 50, y by camdiv x 5)
// whatever the setting, and placed every tick; the backdrop disc over the arena from phase 2.
int level15c::camera(int gametimer, TCamera* cam, TCamera* bgcam, int playerdying, player& p1, float& camx,
                     float& camy, float& bgcamx, float& bgcamy) {
    constexpr float kPlayCameraZ = -400;
    // Until the stage is ready the base camera does the work; after that the camera follows only
    // the hull's movement since its last position.
    if (ready == 0) {
        borderbase::camera(gametimer, cam, bgcam, playerdying, p1, camx, camy, bgcamx, bgcamy);
    } else {
        const float nowX = p1.entity != nullptr ? EntityX(p1.entity) : p1.x;
        const float nowY = p1.entity != nullptr ? EntityY(p1.entity) : p1.y;
        const float dx = nowX - p1.lastx, dy = nowY - p1.lasty;
        if (camtimer > 0) {
            // The backdrop moves only once camtimer is positive. For example, in phase 2 (camspeed
            // 0.5) a 10-unit step moves the camera 5 and the backdrop 5 / (camdiv × 50).
            bgcamx += dx * camspeed / (camdiv * 50);
            bgcamy += dy * camspeed / (camdiv * 5);
        }
        camx += dx * camspeed;
        // camy is kept in arena sense and negated when placed, so the camera's world y moves by dy
        // × camspeed.
        camy -= dy * camspeed;
        if (cam != nullptr) PositionEntity(cam, camx, -camy, kPlayCameraZ);
        if (bgcam != nullptr) PositionEntity(bgcam, bgcamx, bgcamy, camz);
    }
    if (phase >= 2 && bgmesh != nullptr) PositionEntity(bgmesh, kLevel15cArenaX, -kLevel15cArenaY, 200);
    return 0;
}

int level15c::rotatecam(TCamera* cam, TCamera* bgcam) {
    // The wobble table depends on the mode; the zoom sink table and the phase are passed as well.
    return rotatecamWithWobble(*this, practicemode == 1 ? kWobbleLevel15cChallenge : kWobbleLevel15c, cam, bgcam,
                               kZoomSinkLevel15c, phase);
}

int level15c::newaddtext(TextList& textlist, int gametimer, int combo, int fps, std::int64_t score, int nextmulti,
                         int level, int sublevel, int lives, int multiplier, int enemiesshot, int multipliercounter) {
    borderbase::newaddtext(textlist, gametimer, combo, fps, score, nextmulti, level, sublevel, lives, multiplier,
                           enemiesshot, multipliercounter);
    // In the challenge, the clock is drawn over the base HUD text.
    if (practicemode == 1) drawChallengeClock(*this);
    return 0;
}

// The run's last exit: "Finish " and the rank in the challenge too.
int level15c::drawExitText(float x, float y, int level, int sublevel, int, int, int thisrank) {
    return drawFinishAndRank(*this, x, y, level, sublevel, thisrank);
}

int level15c::checkbordercollisions(float x, float y) {
    // The early border shape applies through phase 1 and the later one afterwards; keeps also gets
    // the practice mode.
    return (phase <= 1 ? kBorderLevel15cEarly : kBorderLevel15cLater).keeps(practicemode, x, y);
}

// After a death the clock carries on from the tick of the death.
int level15c::resettime(int, int deadtime) { return restartTick(ClockRestart::Continue, deadtime); }
int level15c::getbonus() { return drawBonus(kBonusLaserOnly, practicemode); }

// Puts the ride back at its start in phase 1. The challenge goes back to phase 3, and clearing
// practicesetup makes backgrounds set its arena up again.
int level15c::resetproperties() {
    borderbase::resetproperties();
    p1startx = kRideStartX;
    phase2timer = 0;
    phase3timer = 0;
    killbuletsetc = 0;
    destroyphase1 = 0;
    lastrad = 0;
    speed = 0;
    ringx = kRideStartX;
    phase = 1;
    camzoom2d = 0.0025f;
    if (practicemode == 1) {
        p1startx = kLevel15cArenaX;
        phase = 3;
        practicesetup = 0;
    }
    return 0;
}

// Clearing phase3timer only means the cave boss spawns again 100 moving ticks into the new try.
int level15c::practicereset(EnemyList&) {
    phase3timer = 0;
    return 0;
}

// The best time is the shortest: seconds in misc (1000 by default), ticks in misc2.
int level15c::getchallenge(int, std::int64_t, int, int seconds, int tick) {
    levelprofiledata* record = stageRecord(15, 2);
    // Keeps the shorter of the stored and the new time, raising gotnewchallengescore when the
    // record changes.
    storeBetterTime(record, seconds, tick, gotnewchallengescore);
    if (practicemode != 1) return 0;
    // Only the challenge sets rank 7 on the record and returns 1.
    if (record != nullptr) record->setrank(7);
    return 1;
}

int level15c::Free() {
    freeStageKit(*this);
    for (TMesh** sky : {&skysphere1, &skysphere2, &skysphere3}) freeEntityRef(*sky);
    freeEntityRef(cannon);
    freeEntityRef(shinecannon);
    for (TSprite*& ring : ringarr) freeEntityRef(ring);
    for (TMesh*& tile : flr) freeEntityRef(tile);
    // The surfaces belong to the tiles freed above, so their pointers are only cleared.
    flrsurf.fill(nullptr);
    return 0;
}

// ---------------------------------------------------------------------------------------------
// The wave script.

void level15c::phaseOneScript(int t, SpawnList& spawnpointlist, EnemyList& enemylist) {
    // Windows by wave tick, each exclusive at both ends. From 101 to 899 two falling shots a tick
    // come from x 1410..1440 near the cannon and drift left.
    if (t > 100 && t < 900) {
        for (int k = 0; k < 2; ++k) {
            const auto x = static_cast<float>(1400 + Rand(10, 40));
            const float y = 200 + Rnd(-50, 50);
            auto shot = enemybullet::Create(x, y, "fall", 3, 180, 20);
            enemylist.addLast(shot);
            shot->xv = Rnd(-1, -3);
            shot->life = 250;
        }
    }
    if (t > 800 && t < 1200 && t % 3 == 0) {
        const auto a = static_cast<float>(Rand(0, 359));
        const auto r = static_cast<float>(Rand(350, 400));
        // Grunts appear on a ring of 350..400 round the circle's centre, outside its 200 radius.
        const float x = rounded(ringx + r * cosDeg(a));
        const float y = rounded(kLevel15cArenaY + r * sinDeg(a));
        spawnWithMarker(spawnpointlist, [&] { return grunt::Create(x, y, "grunt1", 3.2f, 0, 8); }, x, y, 40);
    }
    if (t > 1200 && t < 1760 && t % 10 == 0) {
        for (int i = 0; i < 16; ++i) {
            const auto fi = static_cast<float>(i);
            // The sixteen shots of a fan start down a line left of the circle at angles -45 to
            // -135, with anglemod falling from 1.125 to 0.375.
            auto shot = enemybullet::Create(ringx - 200, 100 + 60 * fi, "", 4, -(45 + 6 * fi), 20);
            enemylist.addLast(shot);
            shot->anglemod = (45 - 2 * fi) * 0.025f;
            shot->life = 400;
        }
    }
    if (t > 2000 && t < 2400 && t % 3 == 0) {
        const float x = Rand(0, 1) == 0 ? rounded(ringx + static_cast<float>(Rand(250, 400)))
                                        : rounded(ringx - static_cast<float>(Rand(250, 400)));
        const auto y = static_cast<float>(Rand(300, 900));
        spawnWithMarker(spawnpointlist, [&] { return grunt::Create(x, y, "grunt13", 3.2f, 0, 8); }, x, y, 40);
    }
    // The sine test skips fan ticks where 3 sin(0.075 t) is near zero. At t 2410 it gives about
    // 0.039 and is skipped; at 2420 it gives about 0.079, so the first fan fires then.
    if (t > 2400 && t < 3000 && t % 10 == 0 && std::fabs(3 * sinDeg(0.075f * static_cast<float>(t))) > 0.05f) {
        for (int i = 0; i < 16; ++i) {
            const auto fi = static_cast<float>(i);
            auto shot = enemybullet::Create(ringx + 250 + 30 * fi, 350 + 30 * fi, "", 4, 215, 20);
            enemylist.addLast(shot);
            shot->anglemod = -0.4f - 0.01f * fi;
            shot->life = 400;
        }
    }
    if (t > 3100 && t < 3800) {
        const float py = -playery;
        const auto ft = static_cast<float>(t);
        // Every 15 ticks, four grunts on a 250 circle round a point 100 right of the ship, the
        // angle turning with the tick, each with its marker at radius 350 in x.
        if (t % 15 == 0) {
            for (const float k : {0.0f, 90.0f, 180.0f, 270.0f}) {
                const float gx = playerx + 100 + 250 * cosDeg(ft + k);
                const float gy = py + 250 * sinDeg(ft + k);
                spawnWithMarker(spawnpointlist, [&] { return grunt::Create(gx, gy, "grunt1", 3, 0, 0); },
                                playerx + 100 + 350 * cosDeg(ft + k), gy, 120);
            }
        }
        // Every 60 ticks, one bomb at radius 450, a quarter turn round the same circle.
        if (t % 60 == 0) {
            const float bx = playerx + 100 + 450 * cosDeg(ft + 270);
            const float by = py + 450 * sinDeg(ft + 270);
            spawnWithMarker(spawnpointlist, [&] { return bomb::Create(bx, by, "grunt1", 2, 0, 0); }, bx, by, 120);
        }
    }
}

int level15c::GetData(int canmove, int gametimer, SpawnList& spawnpointlist, EnemyList& enemylist, TextList&,
                      int combo, GlBulletList&) {
    // The script stores the row but leaves the camera's follow and the tuning to createent and
    // the phase changes.
    const float keptCamspeed = camspeed, keptTuning = leveltuning;
    // storeStageParams overwrites every field of the row, so the camera follow and the tuning are
    // saved before it and put back after it.
    storeStageParams(*this, kLevel15cParams);
    camspeed = keptCamspeed;
    leveltuning = keptTuning;
    // Nothing is spawned or ended while the ship cannot move or before the first tick.
    if (canmove != 1 || gametimer <= 0) return 0;
    if (practicemode == 1) {
        if (phase3timer == kSpawnAt) enemylist.addLast(caveboss::Create(kLevel15cArenaX, 400, "grunt1", 2.5f, 270, 0));
        // Returning 1 ends the wave: past phase tick 200 with no enemy for which isbigheart holds.
        if (phase3timer > kBossPhaseEndsAfter && !anyEnemyWith(enemylist, &enemybase::isbigheart)) return 1;
        return 0;
    }
    // The value set here stands only on the tick the phase-3 return below ends the wave; every
    // other path replaces it by the rule at the end of the call.
    exitsunlocked = combo >= 1500 ? 2 : combo >= 1000 ? 1 : 0;
    if (phase == 1) phaseOneScript(gametimer, spawnpointlist, enemylist);
    // Runs after phaseOneScript. On the switch tick, phase is already 2, so no new phase-1 spawns
    // join the cleared enemies.
    if (killbuletsetc == 1) {
        for (const auto& enemy : enemylist) enemy->killnow = 1;
        killbuletsetc = 0;
    }
    if (phase == 2) {
        if (phase2timer == kSpawnAt) {
            // Two dragons 400 either side of the arena centre, facing 270 and 90.
            spawnWithMarker(spawnpointlist, [&] { return dragon::Create(4600, 600, "grunt1", 2.5f, 270, 0); }, 4600, 600, 120);
            spawnWithMarker(spawnpointlist, [&] { return dragon::Create(5400, 600, "grunt1", 2.5f, 90, 0); }, 5400, 600, 120);
        }
        // The empty-list test needs both dragons dead and at least 250 moving ticks of phase 2.
        if (enemylist.count() == 0 && phase2timer >= kPhaseTwoLasts) {
            phase = 3;
            platform::printLine(std::to_string(phase));
        }
    }
    if (phase == 3) {
        // The boss itself comes at phase tick 100 at (5000, 400), without a spawn marker.
        if (phase3timer == kSpawnAt) enemylist.addLast(boss15c::Create(kLevel15cArenaX, 400, "grunt1", 2.5f, 270, 0));
        if (phase3timer > kBossPhaseEndsAfter && !anyEnemyWith(enemylist, &enemybase::isbigheart)) return 1;
    }
    exitsunlocked = combo > 400 ? 2 : combo > 200 ? 1 : 0;
    return 0;
}
