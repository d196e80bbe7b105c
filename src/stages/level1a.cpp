#include "stages/level1a.h"

#include "app/degree_trig.h"
#include "app/entity_refs.h"
#include "app/game_textures.h"
#include "app/level_profiles.h"
#include "app/settings.h"
#include "app/template_meshes.h"
#include "enemies/grunt.h"
#include "engine3d/commands.h"
#include "platform/random.h"
#include "session/effects/glshrap.h"
#include "session/stage_record.h"
#include "stages/exit_phase.h"
#include "stages/stage_params.h"
#include "stages/wave_script.h"

using platform::Rand;
using platform::Rnd;

namespace {

// ---------------------------------------------------------------------------------------------
// The scene.

// bordermeshes[0] is the diamond: its corners 4 model units from its centre, so scaled 100 the
// ship meets the wall inside the bullet circle of radius 400. The wall stands a little off the
// arena centre, as the jets at its corners do.
const BorderLook kLevel1aArena = {.mesh = 0, .scale = {100, 100, 100}, .x = 795, .y = -610, .shininess = 1};
constexpr ArenaEllipse kLevel1aBulletArea = {.rx = 400, .ry = 400};

struct JetLook {
    std::array<float, 3> scale;
    std::array<float, 3> colour;
};
const JetLook kOuterJet = {.scale = {25, 25, 90}, .colour = {255, 200, 0}};
const JetLook kInnerJet = {.scale = {15, 15, 50}, .colour = {255, 40, 0}};
constexpr float kJetZ = -5;
// The diamond's top, right, left and bottom corners (world); jets k and k + 4 share corner k,
// and the sparks leave the corners in this order.
constexpr std::array<std::array<float, 2>, 4> kLevel1aCorners = {{{800, -210}, {1180, -590}, {400, -609}, {787, -990}}};

constexpr int kLevel1aRocks = 30;
constexpr float kLevel1aRockRingStep = 16;  // degrees between neighbouring rocks on the backdrop ring
const DriftParams kLevel1aRockDrift = {};   // the usual field: fade in beyond 100, restart at 200

// The tunnel: tiles flying along -x at the two heights +-27, restarting at x -585 once past -1515.
constexpr float kTileY = 27;
constexpr float kTileRestartX = -585;
constexpr float kTileEndX = -1515;

// The standard sway; the background camera sways only until the border fades.
const CameraSway kLevel1aSway = {
    .play = {.pitch = {.a = 0.15f, .A = 2}, .yaw = {.a = 0.15f, .A = 3}, .roll = {.a = 0.1f, .A = 3, .trig = Trig::Sin}},
    .background = {.pitch = {.A = 2}, .yaw = {.offset = 0.15f, .A = 3}, .roll = {.A = -4, .trig = Trig::Sin}},
    .backgroundWhileBordersShownOnly = true,
};

// ---------------------------------------------------------------------------------------------
// The wave.

const StageParams kLevel1aParams = {.leveltitle = "Easy Peasy!", .exitchecktime = 2400, .midwavetime = 1200,
                             .bonusendtime = 3000, .medaltarget = 600, .exit2combo = 150, .exit3combo = 180,
                             .camspeed = 0.25f, .leveltuning = 2, .camzoom = 1, .camdiv = 20};

struct SidePoints {
    std::array<float, 2> lead, wingA, wingB;  // arena
};
// By side: top, bottom, left, right.
constexpr std::array<SidePoints, 4> kLevel1aSides = {{
    {{800, 280}, {770, 310}, {830, 310}},
    {{780, 910}, {750, 880}, {810, 880}},
    {{480, 610}, {510, 640}, {510, 580}},
    {{1100, 590}, {1070, 620}, {1070, 560}},
}};

// The edge lines: seven points 75 apart from a start point along a direction (degrees, arena).
struct EdgeLine {
    float x, y, direction;
};
constexpr std::array<EdgeLine, 3> kLevel1aLines = {{
    {470, 600, -45},    // L1: the upper-left edge
    {1120, 600, -135},  // L2: the upper-right edge
    {470, 600, 45},     // L3: the lower-left edge
}};
constexpr int kLinePoints = 7;
constexpr float kLineSpacing = 75;

struct StreamEdge {
    float x, y;  // start; the grunt stands Rand(0, 450) along -45 degrees from it
};
constexpr std::array<StreamEdge, 2> kStreamEdges = {{{800, 930}, {470, 600}}};  // lower right, upper left
constexpr float kStreamDirection = -45;
constexpr int kStreamReach = 450;

constexpr int kLevel1aMarkerTicks = 120;
constexpr int kStreamMarkerTicks = 80;

// From .. to, every, spawn: a rule fires on the ticks in the window that are multiples of every.
constexpr WaveRule<level1a> kLevel1aWave[] = {
    {1, 499, 30, &level1a::leadGrunt},
    {501, 1199, 40, &level1a::wedgeOfThree},
    {1201, 1499, 50, &level1a::surgingLineL1},
    {1501, 1799, 40, &level1a::surgingLineL2},
    {1801, 2099, 40, &level1a::surgingLineL3},
    {2101, 2399, 60, &level1a::surgingLinesL3AndL2},
};
constexpr int kLevel1aStreamEvery = 4;
constexpr int kLevel1aStreamUntil = 3000;  // the stream stops at the bonus end

constexpr int kLevel1aChallengeGoal = 2500;

// A point at distance d from (x, y) along direction a (degrees, arena).
std::array<float, 2> level1aAlong(float x, float y, float a, float d) { return {x + d * cosDeg(a), y + d * sinDeg(a)}; }

}  // namespace

// ---------------------------------------------------------------------------------------------
// Scene.

int level1a::createent() {
    aspectcorrector = 0.0003f;
    buildBorder(kLevel1aArena, ent1, shineent1);
    bgmesh = makeBackPlane({});
    buildJets();
    // The hidden sky spheres and planets of this backdrop are never shown, so they are not made.
    if (::backgrounds == 1) {
        buildRockField();
        buildTunnel();
    }
    movecam = 0;
    camdiv = 180;
    camzoom2d = 0.002f;
    return 0;
}

void level1a::buildJets() {
    for (std::size_t k = 0; k < jets.size(); ++k) {
        const JetLook& look = k < 4 ? kOuterJet : kInnerJet;
        const auto& corner = kLevel1aCorners[k % 4];
        TMesh* jet = CopyMesh(mesh1ajet);
        EntityBlend(jet, 3);
        EntityAlpha(jet, 1);
        ScaleEntity(jet, look.scale[0], look.scale[1], look.scale[2]);
        EntityColor(jet, look.colour[0], look.colour[1], look.colour[2]);
        PositionEntity(jet, corner[0], corner[1], kJetZ);
        jets[k] = jet;
    }
}

void level1a::buildRockField() {
    for (int i = 0; i < kLevel1aRocks; ++i) {
        TMesh* rock = CopyMesh(asteroid1mesh);
        const auto z = static_cast<float>(Rand(-200, 200));
        const float speed = Rnd(0.6f, 2.0f);
        const auto r = static_cast<float>(static_cast<int>(Rnd(10, 150)));
        const float size = 1 + 2.5f * speed;
        ScaleEntity(rock, size, size, size);
        const auto at = backdropRingPoint(i, kLevel1aRockRingStep, r + 20);
        PositionEntity(rock, at[0], at[1], z);
        const auto pitch = static_cast<float>(Rand(0, 360));
        const auto yaw = static_cast<float>(Rand(0, 360));
        const auto roll = static_cast<float>(Rand(0, 360));
        RotateEntity(rock, pitch, yaw, roll);
        EntityTexture(rock, astex);
        rocks.add(rock, z, speed);
    }
}

void level1a::buildTunnel() {
    for (int i = 0; i < kTunnelTiles; ++i) {
        TMesh* tile = CreateMesh();
        TSurface* surface = CreateSurface(tile, starsbrush);
        AddVertex(surface, -1, -1, 0, 0, 1);
        AddVertex(surface, -1, 1, 0, 0, 0);
        AddVertex(surface, 1, -1, 0, 1, 1);
        AddVertex(surface, 1, 1, 0, 1, 0);
        AddTriangle(surface, 0, 1, 2);
        AddTriangle(surface, 1, 3, 2);
        const bool even = i % 2 == 0;
        RotateEntity(tile, 130, 0, even ? 0.0f : 180.0f);
        const auto x = static_cast<float>(Rand(-415, 415) - 1000);
        const auto z = static_cast<float>(Rand(1, 500));
        PositionEntity(tile, x, even ? -kTileY : kTileY, z);
        ScaleEntity(tile, 120, 120, 2);
        const auto red = static_cast<float>(Rand(100, 200));
        const auto green = static_cast<float>(Rand(0, 170));
        const auto blue = static_cast<float>(Rand(-20, 100) + 100);
        EntityColor(tile, red, green, blue);
        EntityShininess(tile, 1);
        flr[static_cast<std::size_t>(i)] = tile;
        flrsurf[static_cast<std::size_t>(i)] = surface;
    }
}

int level1a::Update(const std::shared_ptr<TTexture>& cubeTex, int, float fade, int showWarpPoints) {
    if (showWarpPoints == 0) {
        if (shineent1 != nullptr) EntityTexture(shineent1, cubeTex);
        animateBackPlane(bgmesh, index, camtimer, fade);
        return 0;
    }
    stageExitPhase(*this, showWarpPoints, {{ent1, 0, 1}, {shineent1, 0.8f, -1}, {bgmesh, 0.5f, -1}});
    // The jets go with the border, when the exits appear.
    if (bordershidden == 1)
        for (TMesh* jet : jets)
            if (jet != nullptr) HideEntity(jet);
    return 0;
}

int level1a::backgrounds(float, float, int) {
    if (::backgrounds != 1) return 0;
    updateDriftField(rocks, kLevel1aRockDrift, bordershidden, ready);
    animateTunnel();
    // The background zoom pulses in the exit phase; the wave script resets camzoom every tick
    // while the ship lives, so the pulse shows while the ship is dying.
    if (bordershidden == 1) {
        zmtm += 0.05f;
        camzoom = 1 - 0.25f * sinDeg(zmtm);
    }
    return 0;
}

void level1a::animateTunnel() {
    const float t = camtimer;
    for (int i = 0; i < kTunnelTiles; ++i) {
        TMesh* tile = flr[static_cast<std::size_t>(i)];
        if (tile == nullptr) continue;
        const auto phase = static_cast<float>(4 * i);
        const bool even = i % 2 == 0;
        const float yaw = 5 * cosDeg(3 * t + phase);
        const float roll = 0.1f * sinDeg(phase + t);
        if (even) {
            RotateEntity(tile, 80, yaw, roll);
            MoveEntity(tile, -1, 0.3f * sinDeg(t), 0);
        } else {
            RotateEntity(tile, -80, yaw, 180 + roll);
            MoveEntity(tile, 1, 0.3f * sinDeg(t), 0);
        }
        EntityAlpha(tile, 0.9f + 0.1f * sinDeg(phase + t));
        if (EntityX(tile, 1) < kTileEndX) {
            PositionEntity(tile, kTileRestartX, even ? -kTileY : kTileY, static_cast<float>(Rand(1, 500)));
        }
        UpdateNormals(tile);
    }
}

int level1a::rotatecam(TCamera* cam, TCamera* bgcam) { return rotatecamWithSway(*this, kLevel1aSway, cam, bgcam); }

int level1a::addeffects(GlShrapList& glshriplist, FlameRingList&, ExplosionList&) {
    if (bordershidden != 0) return 0;
    for (int pass = 0; pass < 4; ++pass) {
        for (const auto& corner : kLevel1aCorners) {
            const auto angle = static_cast<float>(Rand(0, 359));
            const float green = Rnd(0.1f, 1);
            auto spark = glshrap::Create(corner[0], corner[1], angle, 1, green, 0, 2, 0.1f, 0, 0);
            glshriplist.addLast(spark);
            spark->zmod = Rnd(15, 30);
            spark->grow = 1;
            spark->growmod = 0.3f;
        }
    }
    return 0;
}

int level1a::camera(int gametimer, TCamera* cam, TCamera* bgcam, int playerdying, player& p1, float& camx,
                    float& camy, float& bgcamx, float& bgcamy) {
    borderbase::camera(gametimer, cam, bgcam, playerdying, p1, camx, camy, bgcamx, bgcamy);
    if (cam != nullptr) TranslateEntity(cam, 0, camyoffset, 0);
    if (ready == 1 && bgmesh != nullptr) PositionEntity(bgmesh, 800, -600, 150);
    return 0;
}

int level1a::checkbordercollisions(float x, float y) { return kLevel1aBulletArea.containsWorld(x, y); }

int level1a::getbonus() { return 0; }

int level1a::Free() {
    freeStageKit(*this);
    for (TMesh*& jet : jets) freeEntityRef(jet);
    freeDriftField(rocks);
    for (TMesh*& tile : flr) freeEntityRef(tile);
    flrsurf.fill(nullptr);
    return 0;
}

void level1a::reportCounters(std::vector<std::pair<std::string, double>>& out) const {
    out.emplace_back("extendside", extendside);
}

// ---------------------------------------------------------------------------------------------
// The wave script.

int level1a::GetData(int canmove, int gametimer, SpawnList& spawnpointlist, EnemyList& enemylist, TextList& textlist,
                     int combo, GlBulletList&) {
    storeStageParams(*this, kLevel1aParams);  // not levelEnemyFactor: the value of the stage before holds
    // Drawn on every call, the set-up call too, so every later draw depends on it.
    side = Rand(0, 3);
    if (canmove != 1 || gametimer <= 0) return 0;
    WaveLists w{spawnpointlist, enemylist, textlist};
    runWaveRules<level1a>(kLevel1aWave, *this, w, gametimer);
    if (exitsunlocked > 0 && gametimer < kLevel1aStreamUntil && gametimer % kLevel1aStreamEvery == 0) bonusStreamGrunt(w);
    return judgeExits(gametimer, combo, textlist);
}

std::shared_ptr<grunt> level1a::spawnGrunt(WaveLists& w, float x, float y, const char* look, float speed,
                                           int markerLength) {
    auto g = spawnWithMarker(w.spawnpointlist, [&] { return grunt::Create(x, y, look, speed, 0, 0); }, x, y, markerLength);
    // The challenge: every grunt bursts into eight bullets when it dies.
    if (practicemode == 1) g->burst = 1;
    return g;
}

void level1a::leadGrunt(WaveLists& w) {
    const auto& p = kLevel1aSides[static_cast<std::size_t>(side)].lead;
    spawnGrunt(w, p[0], p[1], "grunt1", 1.5f, kLevel1aMarkerTicks);
}

void level1a::wedgeOfThree(WaveLists& w) {
    const SidePoints& s = kLevel1aSides[static_cast<std::size_t>(side)];
    for (const auto& p : {s.lead, s.wingA, s.wingB}) spawnGrunt(w, p[0], p[1], "grunt1", 1.5f, kLevel1aMarkerTicks);
}

void level1a::spawnSurgingLine(WaveLists& w, int line, int dolines) {
    const EdgeLine& l = kLevel1aLines[static_cast<std::size_t>(line)];
    for (int k = 0; k < kLinePoints; ++k) {
        const auto p = level1aAlong(l.x, l.y, l.direction, kLineSpacing * static_cast<float>(k));
        auto g = spawnGrunt(w, static_cast<float>(static_cast<int>(p[0])), static_cast<float>(static_cast<int>(p[1])),
                            "grunt2", 1, kLevel1aMarkerTicks);
        g->behaviour = 2;
        g->orbitrad = 10;
        w.spawnpointlist.last()->dolines = dolines;
    }
}

void level1a::surgingLineL1(WaveLists& w) { spawnSurgingLine(w, 0, 1); }
void level1a::surgingLineL2(WaveLists& w) { spawnSurgingLine(w, 1, 1); }
void level1a::surgingLineL3(WaveLists& w) { spawnSurgingLine(w, 2, 1); }

void level1a::surgingLinesL3AndL2(WaveLists& w) {
    spawnSurgingLine(w, 2, 0);
    spawnSurgingLine(w, 1, 0);
}

void level1a::bonusStreamGrunt(WaveLists& w) {
    const StreamEdge& edge = kStreamEdges[static_cast<std::size_t>(extendside)];
    extendside = extendside == 0 ? 1 : 0;
    const auto p = level1aAlong(edge.x, edge.y, kStreamDirection, static_cast<float>(Rand(0, kStreamReach)));
    spawnGrunt(w, p[0], p[1], "grunt1", 1.2f, kStreamMarkerTicks);
    w.spawnpointlist.last()->dolines = 0;
}

// ---------------------------------------------------------------------------------------------
// The challenge: the best combo is kept in the record of level 1, variant a, for all three cells.

int level1a::getchallenge(int, std::int64_t, int combo, int, int) {
    if (levelprofiledata* record = stageRecord(1, 0); record != nullptr && combo > record->misc) {
        record->misc = combo;
        gotnewchallengescore = 1;
    }
    return combo >= kLevel1aChallengeGoal ? 1 : 0;
}
