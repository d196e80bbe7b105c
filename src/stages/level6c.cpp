/*
 * Runs a stage whose arena border, floor and background are rolled 90 degrees, with a column on x
 * = 800 that carries two fuse heads. Each fuse beam blocks the ship and enemies while its fuse
 * lives. Shots and the ship's CRA reach drain a fuse's energy through hitFuse, which sets flags
 * that Update (a red flash) and addeffects (the one big explosion) use up on later ticks. The wave
 * spawns insects, falcons and bullet curtains from rule tables. The challenge hides the arena and
 * column, draws a circle of radius 500 that the ship must stay inside, hands out pigs to rescue
 * and keeps the best count as its record.
 */
#include "stages/level6c.h"

#include <string>

#include "app/degree_trig.h"
#include "app/entity_refs.h"
#include "app/game_textures.h"
#include "app/geometry.h"
#include "app/settings.h"
#include "app/template_meshes.h"
#include "enemies/enemybase.h"
#include "enemies/enemybullet.h"
#include "enemies/falcon_sun.h"
#include "enemies/insects.h"
#include "engine3d/commands.h"
#include "platform/clock.h"
#include "platform/random.h"
#include "session/effects/glshrap.h"
#include "session/player.h"
#include "session/props/pig.h"
#include "session/shots/bulletbase.h"
#include "session/stage_record.h"
#include "stages/camera_rows.h"
#include "stages/exit_phase.h"
#include "stages/segment_walls.h"
#include "stages/stage_kit.h"
#include "stages/stage_params.h"
#include "stages/wave_script.h"

using platform::Rand;
using platform::Rnd;

namespace {

// ---------------------------------------------------------------------------------------------
// The scene (world coordinates).

const BorderLook kLevel6cArena = {.mesh = 5, .scale = {80, 80, 80}, .shineShrink = 0.1f, .blend = 3};
// The arena border, its shine copy and the floor are all rolled by this, so they stay lined up.
constexpr float kLevel6cArenaRoll = 90;

// The column: end spheres, cylinders and the two fuse heads on x = 800.
struct ColumnPiece {
    // A pointer to member: buildColumn stores each created mesh into the level6c field named here
    // through this->*slot.
    TMesh* level6c::*slot;
    // Spheres and cylinders are created fresh; a fuse head is a copy of newfusemesh and is skipped
    // when that template is absent.
    enum Kind { Sphere, Cylinder, FuseHead } kind;
    std::array<float, 3> scale;
    float y, z;
};
// The fuse heads at world y -420 and -780 sit on the arena head boxes in kFuses (arena y 410 to
// 420 and 770 to 780), since arena y is minus world y.
const ColumnPiece kLevel6cColumn[] = {
    {&level6c::ball1, ColumnPiece::Sphere, {25, 25, 90}, -340, 0},
    {&level6c::ball2, ColumnPiece::FuseHead, {40, 40, 40}, -420, -50},
    {&level6c::ball3, ColumnPiece::FuseHead, {40, 40, 40}, -780, -50},
    {&level6c::ball4, ColumnPiece::Sphere, {25, 25, 90}, -860, 0},
    {&level6c::cyl1, ColumnPiece::Cylinder, {25, 40, 20}, -380, 0},
    {&level6c::cyl2, ColumnPiece::Cylinder, {25, 40, 20}, -820, 0},
};
constexpr float kColumnX = 800;
// Collision radius given to the spheres and cylinders only; the fuse heads get none.
constexpr float kColumnRadius = 15;

const SkyLook kLevel6cSky1 = {.texture = &starstex, .scale = 200, .alpha = 0.25f};
const SkyLook kLevel6cSky2 = {.texture = &starstex, .scale = 100, .alpha = 0.6f};
const SkyLook kLevel6cSky3 = {.texture = &starstex, .scale = 160, .alpha = 0.5f, .rotation = {0, 90, 0}, .hidden = true};
constexpr float kLevel6cSky1Alpha = 0.8f;
constexpr float kLevel6cSky2Alpha = 0.6f;
constexpr std::array<float, 3> kLevel6cSkyTurn = {0.05f, 0.05f, 0};

// The ribbons: strips of 128 quads, 4 long and 2 wide, waving by the clock.
constexpr int kRibbonQuads = 128;
// buildRibbons tilts mesh1 by +33 and mesh2 by -33, but waveRibbons sets its own rotation on every
// call.
constexpr float kRibbonPitch = 33;
// Height of the ribbon's wave in mesh units; vertex x runs -2 .. 2 before the 450 scale.
constexpr float kRibbonWave = 0.3f;
// Added to meshalpha on each backgrounds call while it is below 1; from 0 that takes 100 calls.
constexpr float kRibbonAlphaStep = 0.01f;

// Unlike a still play camera, both cameras sway here; the background roll is offset by 90.
const CameraSway kLevel6cSway = [] {
    CameraSway s;
    s.play.pitch = {.A = 3, .trig = Trig::Cos};
    s.play.yaw = {.A = 3, .trig = Trig::Cos};
    s.play.roll = {.A = 3, .trig = Trig::Sin};
    s.background.pitch = {.a = 0.5f, .A = 2, .trig = Trig::Cos};
    s.background.yaw = {.a = 0.5f, .A = 3, .trig = Trig::Cos};
    s.background.roll = {.offset = 90, .a = 0.5f, .A = 4, .trig = Trig::Sin, .tSign = -1};
    return s;
}();

// ---------------------------------------------------------------------------------------------
// The fuses (arena coordinates): head boxes, beam boxes, beam lines (world), spark ranges.

struct FuseRow {
    rect head;
    rect beam;
    // Beam boxes and lines agree: beam box arena y 215 to 315 is drawn from world -215 to -315.
    float beamTop, beamBottom;  // world y of the beam's ends
    int sparkFrom, sparkTo;     // world y range of the beam's sparks
    float explosionY;           // arena y of the big explosion
};
// First fuse: head box x 780 to 820, y 410 to 420; beam box x 795 to 805, y 215 to 315; explosion
// at arena y 430. The second fuse mirrors it at the lower end of the column.
const std::array<FuseRow, 2> kFuses = {{
    {{780, 410, 40, 10}, {795, 215, 10, 100}, -215, -315, -315, -215, 430},
    {{780, 770, 40, 10}, {795, 885, 10, 100}, -885, -985, -985, -885, 770},
}};
// Each fuse starts every life with this energy (resetproperties).
constexpr int kFuseEnergy = 50;
// Radius round the ship tested against a fuse's head box; ten hits of kLevel6cCraDamage empty a
// full fuse.
constexpr float kCraReach = 120;
constexpr int kLevel6cCraDamage = 5;
// A glow appears on each live head when ftime is a multiple of 8.
constexpr int kHeadSparkEvery = 8;

// A wide translucent red pass, then a narrow pass with the other fields left at their defaults.
constexpr GlowPass kLevel6cBeamPasses[] = {{.r = 1, .g = 0, .b = 0, .a = 0.8f, .width = 10}, {.width = 4}};
constexpr GlowPass kLevel6cCirclePasses[] = {{.r = 1, .g = 0, .b = 0, .a = 0.6f, .width = 10}, {.width = 5}};

// The challenge border: a circle of radius 500 round the centre, drawn as 72 segments.
constexpr float kLevel6cCircleRadius = 500;
// 72 segments of 5 degrees close the full 360.
constexpr int kCircleSegments = 72;

// ---------------------------------------------------------------------------------------------
// The wave.

const StageParams kLevel6cParams = {.leveltitle = "central preservation!", .exitchecktime = 2400, .midwavetime = 1200,
                             .bonusendtime = 3000, .medaltarget = 3300, .exit2combo = 850, .exit3combo = 1100,
                             .camspeed = 0.5f, .leveltuning = 2, .levelEnemyFactor = 2};
// The challenge runs to 3400, so its exit check and bonus end are moved past the wave's 2400 and
// 3000.
StageParams level6cChallengeParams() {
    StageParams p = kLevel6cParams;
    p.exitchecktime = 3400;
    p.bonusendtime = 4000;
    return p;
}
// Built from kLevel6cParams, which is defined above it in this file; namespace-scope objects in
// one file initialise in order, so that must stay so.
const StageParams kLevel6cChallengeParams = level6cChallengeParams();

constexpr const char* kLevel6cLook = "grunt12";
constexpr int kLevel6cMarkerTicks = 60;
// Four insect start points in arena coordinates, near the column's ends.
constexpr std::array<std::array<float, 2>, 4> kInsectPoints = {{{720, 375}, {885, 375}, {720, 820}, {885, 820}}};
struct FalconStart {
    // sign is multiplied into the falcon's speed, so each pair mirrors the other across the
    // column.
    float x, y, sign, angle;
};
constexpr std::array<FalconStart, 4> kFalconStarts = {{
    {780, 270, 1, 265}, {830, 270, -1, 275}, {770, 940, 1, 85}, {830, 940, -1, 95}}};

// With exits unlocked, GetData returns 1 from this tick, before the bonus run rules are run.
constexpr int kBonusRunFrom = 3000;
constexpr int kLevel6cChallengeEnd = 3400;

// From .. to, every, spawn: insects until 1199, falcons through the whole wave, and four curtains
// each fired every 10 ticks in its own window.
constexpr WaveRule<level6c> kLevel6cWave[] = {
    {1, 1199, 18, &level6c::insect},      {600, 800, 10, &level6c::curtainA},   {1000, 1200, 10, &level6c::curtainB},
    {1600, 1800, 10, &level6c::curtainC}, {2100, 2300, 10, &level6c::curtainD}, {1, 2399, 12, &level6c::falcon},
};
// Run only with exits unlocked; each spawn fires two curtains, E and F.
constexpr WaveRule<level6c> kBonusCurtains[] = {{2500, 2600, 10, &level6c::curtainsEF}};
// These rows start at tick 1, so once exits are unlocked their spawns come on top of the main
// wave's.
constexpr WaveRule<level6c> kLevel6cBonusRun[] = {
    {1, 2999, 10, &level6c::bonusInsect},
    {1, 2999, 6, &level6c::bonusFalcon},
};
// The challenge's curtains; rows are independent, so table order need not follow time.
constexpr WaveRule<level6c> kLevel6cChallenge[] = {
    {200, 400, 10, &level6c::curtainA},   {1400, 1600, 10, &level6c::curtainB}, {800, 1000, 10, &level6c::curtainC},
    {2000, 2200, 10, &level6c::curtainD}, {2800, 3000, 10, &level6c::curtainA},
};

// A curtain: 16 bullets, k = 0 .. 15, at (x0 + dx k, y0 + dy k) with the heading, speed 4, and
// anglemod mod0 + dmod k and the life.
struct Curtain {
    float x0, dx, y0, dy, angle, mod0, dmod;
    int life;
};
// Curtain A: bullet 0 at (800, 100), bullet 15 at (800 - 450, 100 + 165) = (350, 265); anglemod
// runs from -0.4 to -0.25.
constexpr Curtain kCurtainA = {800, -30, 100, 11, 90, -0.4f, 0.01f, 350};
constexpr Curtain kCurtainB = {800, 30, 1000, -10, 270, -0.45f, 0.01f, 350};
constexpr Curtain kCurtainC = {800, 30, 100, 11, 90, 0.2f, 0.0132f, 850};
constexpr Curtain kCurtainD = {800, -30, 1000, -10, 270, 0.2f, 0.0123f, 850};
constexpr Curtain kCurtainE = {300, -5, 100, 30, 0, 0.4f, 0.01f, 350};
constexpr Curtain kCurtainF = {1300, -5, 600, 30, 180, 0.4f, 0.01f, 350};
constexpr int kCurtainBullets = 16;

// Bullets go straight into the enemy list with no spawn marker, so the whole curtain appears at
// once, each with speed 4.
void fireCurtain(EnemyList& enemylist, const Curtain& c) {
    for (int k = 0; k < kCurtainBullets; ++k) {
        const auto kf = static_cast<float>(k);
        auto b = enemybullet::Create(c.x0 + c.dx * kf, c.y0 + c.dy * kf, "", 4, c.angle, 20);
        b->anglemod = c.mod0 + c.dmod * kf;
        b->life = c.life;
        enemylist.addLast(b);
    }
}

// The pigs of the challenge.
constexpr int kPigGoal = 150;
// Pigs are handed out only on ticks 2 .. 2999, although the challenge lasts until 3400.
constexpr int kPigsFrom = 2, kPigsTo = 2999;
// From 82 rescued, standing pigs stop and circling pigs (type 1) begin; from 100 a crowd of up to
// 25 is kept.
constexpr int kCirclingFrom = 82;
constexpr std::size_t kCirclingFew = 5;
constexpr int kCrowdFrom = 100;
constexpr std::size_t kCrowdFew = 25;

// Where the next standing pig goes for n rescued (n below 82): near the centre, then round a
// circle of 250, then round a wavy circle of about 400, then on a band across the middle.
std::array<float, 2> standingPigPoint(int n) {
    const auto nf = static_cast<float>(n);
    if (n < 10) {
        const auto x = static_cast<float>(Rand(750, 850));
        const auto y = static_cast<float>(Rand(550, 650));
        return {x, y};
    }
    // n = 10 .. 27 is 18 points 20 degrees apart, one full turn of the circle of 250.
    if (n <= 27) return {800 + 250 * sinDeg(20 * nf), 600 + 250 * cosDeg(20 * nf)};
    // sin(90 n) is 0, 1, 0, -1 in turn, so the radius goes 400, 450, 400, 350 as n steps.
    const float wave = 50 * sinDeg(90 * nf);
    if (n <= 62) return {800 + (400 + wave) * sinDeg(10 * nf), 600 + (400 + wave) * cosDeg(10 * nf)};
    // From n = 63 the y offset is wave times a cosine, so the pig stays within 50 of y 600.
    return {800 + (400 + wave) * sinDeg(10 * nf), 600 + wave * cosDeg(10 * nf)};
}

// A circling pig at a random point in the square x 600 to 1000, y 400 to 800.
void addCirclingPig(PigList& piglist) {
    const auto x = static_cast<float>(Rand(600, 1000));
    const auto y = static_cast<float>(Rand(400, 800));
    piglist.addLast(pig::Create(x, y, 1));
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Scene.

int level6c::createent() {
    bonusrate = 200;
    // The column is built only outside the challenge; hideColumn and Free cope with its null
    // slots.
    if (practicemode != 1) buildColumn();
    buildBorder(kLevel6cArena, ent1, shineent1);
    RotateEntity(ent1, 0, 0, kLevel6cArenaRoll);
    RotateEntity(shineent1, 0, 0, kLevel6cArenaRoll);
    EntityShininess(shineent1, 1);
    // The floor exists only when its template mesh is loaded; later uses check bgmesh for null.
    if (pillbgmesh != nullptr) {
        bgmesh = CopyMesh(pillbgmesh);
        ScaleEntity(bgmesh, 200, 180, 0);
        EntityAlpha(bgmesh, 0.99f);
        EntityFX(bgmesh, 1);
        PositionEntity(bgmesh, 800, -600, 10);
        RotateEntity(bgmesh, 0, 0, kLevel6cArenaRoll);
        EntityColor(bgmesh, 0, 255, 0);
        FlipMesh(bgmesh);
    }
    // The challenge has no arena walls: the circle drawn by drawlines and tested by
    // checktrapcollisions takes their place.
    if (practicemode == 1) {
        HideEntity(ent1);
        HideEntity(shineent1);
        if (bgmesh != nullptr) HideEntity(bgmesh);
    }
    if (::backgrounds == 1) {
        skysphere1 = makeSkySphere(kLevel6cSky1);
        skysphere2 = makeSkySphere(kLevel6cSky2);
        skysphere3 = makeSkySphere(kLevel6cSky3);
        buildRibbons();
    }
    camzoom2d = 0.0022f;
    return 0;
}

void level6c::buildColumn() {
    for (const ColumnPiece& piece : kLevel6cColumn) {
        TMesh* mesh = nullptr;
        if (piece.kind == ColumnPiece::Sphere) mesh = CreateSphere(32);
        if (piece.kind == ColumnPiece::Cylinder) mesh = CreateCylinder(8, 1);
        if (piece.kind == ColumnPiece::FuseHead) {
            // The slot keeps its null, which fuseHead's users check before touching the head.
            if (newfusemesh == nullptr) continue;
            mesh = CopyMesh(newfusemesh);
            RotateEntity(mesh, 0, 0, 90);
        }
        ScaleEntity(mesh, piece.scale[0], piece.scale[1], piece.scale[2]);
        PositionEntity(mesh, kColumnX, piece.y, piece.z);
        EntityTexture(mesh, metaltex);
        if (piece.kind != ColumnPiece::FuseHead) {
            EntityType(mesh, 2);  // the walls' type: the ship slides along the column
            EntityRadius(mesh, kColumnRadius);
        }
        // Spheres and fuse heads take blend 3; cylinders keep the default blend.
        if (piece.kind != ColumnPiece::Cylinder) EntityBlend(mesh, 3);
        this->*piece.slot = mesh;
    }
}

// Each ribbon is 129 vertex pairs with x = k / 32 - 2, from -2 to 2, and u from 0 to 1; vertex 2k
// is the top edge and 2k + 1 the bottom.
void level6c::buildRibbons() {
    for (TMesh** ribbon : {&mesh1, &mesh2}) {
        *ribbon = CreateMesh();
        TSurface* surf = CreateSurface(*ribbon);
        for (int k = 0; k <= kRibbonQuads; ++k) {
            const float x = static_cast<float>(k) / 32 - 2;
            const float u = static_cast<float>(k) / kRibbonQuads;
            AddVertex(surf, x, 1, 0, u, 0);
            AddVertex(surf, x, -1, 0, u, 1);
        }
        for (int k = 0; k < kRibbonQuads; ++k) {
            // Two triangles per quad, from the pair k to the pair k + 1.
            AddTriangle(surf, 2 * k, 2 * k + 2, 2 * k + 3);
            AddTriangle(surf, 2 * k, 2 * k + 3, 2 * k + 1);
        }
        (ribbon == &mesh1 ? surf1 : surf2) = surf;
    }
    RotateEntity(mesh1, kRibbonPitch, 0, 0);
    RotateEntity(mesh2, -kRibbonPitch, 0, 0);
}

void level6c::reportCounters(std::vector<std::pair<std::string, double>>& out) const {
    out.emplace_back("f1energy", f1energy);
    out.emplace_back("f2energy", f2energy);
    out.emplace_back("pigcount", pigcount);
}

int level6c::Update(const std::shared_ptr<TTexture>& cubeTex, int, float fade, int showWarpPoints) {
    // Cleared on every call so the pig lines show only in the challenge.
    hudextraline1.clear();
    hudextraline2.clear();
    if (practicemode == 1) {
        hudextraline1 = "Pigs rescued: ";
        // The 150 here is written out and must follow kPigGoal.
        hudextraline2 = std::to_string(pigcount) + "/150";
    }
    if (showWarpPoints == 0) {
        if (practicemode != 1) {
            // hitFuse sets the flash flag; the head shows red for one call and turns back to white
            // on the next.
            for (int i = 0; i < 2; ++i) {
                TMesh* head = fuseHead(i);
                int& flash = fuseFlash(i);
                if (head == nullptr) continue;
                if (flash == 1) {
                    EntityColor(head, 255, 0, 0);
                    flash = 0;
                } else {
                    EntityColor(head, 255, 255, 255);
                }
            }
        }
        if (shineent1 != nullptr) EntityTexture(shineent1, cubeTex);
        stepRippleFrame(index, camtimer);
        // The ripple frame chosen by stepRippleFrame indexes ripplebgtex for the floor and both
        // ribbons.
        const TextureRef& ripple = ripplebgtex[static_cast<std::size_t>(index)];
        if (bgmesh != nullptr) {
            EntityTexture(bgmesh, ripple);
            // Floor alpha falls from 0.5 at fade 0 to 0 at fade 1.
            EntityAlpha(bgmesh, 0.5f - fade / 2);
        }
        if (::backgrounds == 1) {
            if (mesh1 != nullptr) EntityTexture(mesh1, ripple);
            if (mesh2 != nullptr) EntityTexture(mesh2, ripple);
        }
        return 0;
    }
    // When the exit phase fires, both energies drop to 0 and the column is hidden.
    stageExitPhase(*this, showWarpPoints, {{ent1, 0, 1}, {shineent1, 0.8f, -1}, {bgmesh, 0.5f, -1}}, nullptr,
                   [this] {
                       f1energy = 0;
                       f2energy = 0;
                       if (practicemode != 1) hideColumn();
                   });
    return 0;
}

void level6c::hideColumn() {
    // Hidden only; Free deletes the meshes.
    for (TMesh* mesh : {ball2, ball3, ball1, ball4, cyl1, cyl2})
        if (mesh != nullptr) HideEntity(mesh);
}

int level6c::backgrounds(float, float, int) {
    if (::backgrounds != 1) return 0;
    // The fade is passed as 0 here, whatever the background fades are.
    animateSky(skysphere1, {.baseAlpha = kLevel6cSky1Alpha, .turn = kLevel6cSkyTurn}, 0);
    animateSky(skysphere2, {.baseAlpha = kLevel6cSky2Alpha, .turn = kLevel6cSkyTurn}, 0);
    waveRibbons();
    return 0;
}

// The ribbons wave by the clock: they are drawn only and take no part in the game's state.
void level6c::waveRibbons() {
    // The wall clock drives the ribbons, not the game timer.
    const auto t = static_cast<float>(platform::millisecs() / 4);
    const std::array<std::pair<TMesh*, TSurface*>, 2> ribbons = {{{mesh1, surf1}, {mesh2, surf2}}};
    for (const auto& [mesh, surf] : ribbons) {
        if (mesh == nullptr || surf == nullptr) continue;
        const int count = CountVertices(surf);
        for (int v = 0; v < count; ++v) {
            const float x = VertexX(surf, v);
            // Only z changes: z = 0.3 sin(t + 300 x), so the vertices at x = 0 and x = 1.2 are 360
            // degrees apart and move together.
            VertexCoords(surf, v, x, VertexY(surf, v), kRibbonWave * sinDeg(t + 300 * x));
        }
        UpdateNormals(mesh);
    }
    // Position, scale, colour and alpha are set again on every call, after the vertices have
    // moved.
    PositionEntity(mesh1, -1000, -280, 500);
    PositionEntity(mesh2, -1000, 280, 500);
    for (TMesh* mesh : {mesh1, mesh2}) {
        ScaleEntity(mesh, 450, 1000, 100);
        EntityColor(mesh, 0, 255, 0);
        EntityFX(mesh, 1);
        EntityAlpha(mesh, meshalpha);
    }
    RotateEntity(mesh1, 75, 0, 89);
    RotateEntity(mesh2, -75, 0, -89);
    if (meshalpha < 1) meshalpha += kRibbonAlphaStep;
}

int level6c::rotatecam(TCamera* cam, TCamera* bgcam) { return rotatecamWithSway(*this, kLevel6cSway, cam, bgcam); }

int level6c::camera(int gametimer, TCamera* cam, TCamera* bgcam, int playerdying, player& p1, float& camx,
                    float& camy, float& bgcamx, float& bgcamy) {
    // The camera follows the anchored step table in camera_rows.
    return cameraWithSteps(*this, kCameraAnchored, gametimer, cam, bgcam, playerdying, p1, camx, camy, bgcamx,
                           bgcamy);
}

// Bullets count as inside within x 0 to 2000 and y -2200 to 500.
int level6c::checkbordercollisions(float x, float y) { return x >= 0 && x <= 2000 && y >= -2200 && y <= 500 ? 1 : 0; }

int level6c::getbonus() { return 0; }

int level6c::Free() {
    freeStageKit(*this);
    for (TMesh** mesh : {&ball1, &ball2, &ball3, &ball4, &cyl1, &cyl2, &skysphere1, &skysphere2, &skysphere3, &mesh1,
                         &mesh2})
        freeEntityRef(*mesh);
    // The surfaces belong to the freed ribbons; nulling them makes waveRibbons skip them.
    surf1 = nullptr;
    surf2 = nullptr;
    return 0;
}

// Both fuses are refilled to 50 on each reset.
int level6c::resetproperties() {
    borderbase::resetproperties();
    f1energy = kFuseEnergy;
    f2energy = kFuseEnergy;
    return 0;
}

// ---------------------------------------------------------------------------------------------
// Fuses and the challenge circle.

void level6c::hitFuse(int i, float damage) {
    int& energy = fuseEnergy(i);
    // The damage is float and the energy int, so the result is truncated: 50 less 2.5 leaves 47.
    energy = static_cast<int>(static_cast<float>(energy) - damage);
    fuseFlash(i) = 1;
    // At 0 or below the fuse is marked to explode and its head is hidden; the explosion follows in
    // addeffects.
    if (energy > 0) return;
    fuseExploding(i) = 1;
    if (TMesh* head = fuseHead(i)) HideEntity(head);
}

// At most one fuse takes each shot; 1 is returned on a hit.
int level6c::checkshootables(bulletbase& shot) {
    if (practicemode == 1) return 0;
    for (int i = 0; i < 2; ++i) {
        if (!fuseLive(i) || rectOverlapsRect(kFuses[static_cast<std::size_t>(i)].head, shot.collrect) != 1) continue;
        hitFuse(i, shot.damage);
        return 1;
    }
    return 0;
}

int level6c::checkCRAtrapcollisions(player& p1, int) {
    if (practicemode == 1 || p1.entity == nullptr) return 0;
    // The ship's arena y is minus its world y.
    const float sx = EntityX(p1.entity, 1), sy = -EntityY(p1.entity, 1);
    for (int i = 0; i < 2; ++i) {
        if (!fuseLive(i) || rectOverlapsCircle(kFuses[static_cast<std::size_t>(i)].head, sx, sy, kCraReach) != 1)
            continue;
        hitFuse(i, kLevel6cCraDamage);
        return 1;
    }
    return 0;
}

int level6c::checktrapcollisions(player& p1) {
    if (practicemode == 1) {
        if (bordershidden != 0 || p1.entity == nullptr) return 0;
        // Squares are compared, with no square root: a ship at world (800, -1100) has dy = 500,
        // and 250000 >= 250000 counts as a hit, so the line itself is outside.
        const float dx = EntityX(p1.entity, 1) - 800, dy = -EntityY(p1.entity, 1) - 600;
        return dx * dx + dy * dy >= kLevel6cCircleRadius * kLevel6cCircleRadius ? 1 : 0;
    }
    // Outside the challenge, a live fuse's beam box hurts the ship.
    for (int i = 0; i < 2; ++i)
        if (fuseLive(i) && rectOverlapsRect(p1.collrect, kFuses[static_cast<std::size_t>(i)].beam) == 1) return 1;
    return 0;
}

int level6c::checkenemytrapcollisions(enemybase& enemy) {
    if (practicemode == 1) return 0;
    for (int i = 0; i < 2; ++i)
        if (fuseLive(i) && rectOverlapsRect(kFuses[static_cast<std::size_t>(i)].beam, enemy.collrect) == 1) return 1;
    return 0;
}

int level6c::addeffects(GlShrapList& glshriplist, FlameRingList&, ExplosionList&) {
    // ftime counts on in the challenge too, though nothing there reads it.
    ftime += 1;
    if (practicemode == 1) return 0;
    if (ftime % kHeadSparkEvery == 0) {
        for (int i = 0; i < 2; ++i) {
            TMesh* head = fuseHead(i);
            if (!fuseLive(i) || head == nullptr) continue;
            auto glow = glshrap::Create(EntityX(head, 1), EntityY(head, 1), 0, 1, Rnd(0.3f, 0.8f), 1, 1, 0, 0, 0.8f);
            glow->moving = 0;
            glow->grow = 1;
            glow->Alpha *= 2;
            glow->z = 0;
            glshriplist.addLast(glow);
        }
    }
    // Each live fuse gives off one spark per call at a random world y along its beam.
    for (int i = 0; i < 2; ++i) {
        if (!fuseLive(i)) continue;
        const FuseRow& row = kFuses[static_cast<std::size_t>(i)];
        const auto y = static_cast<float>(Rand(row.sparkFrom, row.sparkTo));
        const auto angle = static_cast<float>(Rand(0, 359));
        auto spark = glshrap::Create(kColumnX, y, angle, 255, 0, 0, 1, 0.1f, 0, 0);
        spark->speedmod = 0.1f;
        glshriplist.addLast(spark);
    }
    // The flag set by hitFuse is used up here, so each fuse explodes once.
    for (int i = 0; i < 2; ++i) {
        int& exploding = fuseExploding(i);
        if (exploding != 1) continue;
        exploding = 0;
        const float y = kFuses[static_cast<std::size_t>(i)].explosionY;
        glshriplist.addLast(bigexplosion::Create(kColumnX, y, 0, 0, 0, 0, 0, 0, 0, 0));
    }
    return 0;
}

int level6c::drawlines() {
    if (practicemode != 1) {
        for (int i = 0; i < 2; ++i) {
            if (!fuseLive(i)) continue;
            const FuseRow& row = kFuses[static_cast<std::size_t>(i)];
            const WallSegment beam[] = {{kColumnX, row.beamTop, kColumnX, row.beamBottom}};
            drawGlowSegments(beam, 0, kLevel6cBeamPasses);
        }
        return 0;
    }
    if (bordershidden != 0) return 0;
    // Segment k runs from 5k to 5k + 5 degrees: k = 0 goes from (800, -100) to about (843.6,
    // -101.9), round the world centre (800, -600).
    std::array<WallSegment, kCircleSegments> circle{};
    for (int k = 0; k < kCircleSegments; ++k) {
        const auto a = 5.0f * static_cast<float>(k), b = 5.0f * static_cast<float>(k + 1);
        circle[static_cast<std::size_t>(k)] = {800 + kLevel6cCircleRadius * sinDeg(a), -600 + kLevel6cCircleRadius * cosDeg(a),
                                               800 + kLevel6cCircleRadius * sinDeg(b), -600 + kLevel6cCircleRadius * cosDeg(b)};
    }
    drawGlowSegments(circle, 0, kLevel6cCirclePasses);
    return 0;
}

// ---------------------------------------------------------------------------------------------
// The wave script.

int level6c::GetData(int canmove, int gametimer, SpawnList& spawnpointlist, EnemyList& enemylist, TextList& textlist,
                     int combo, GlBulletList&) {
    // The parameters are stored on every call, even on ticks when nothing spawns.
    storeStageParams(*this, practicemode == 1 ? kLevel6cChallengeParams : kLevel6cParams);
    if (canmove != 1 || gametimer <= 0) return 0;
    WaveLists w{spawnpointlist, enemylist, textlist};
    if (practicemode == 1) {
        runWaveRules<level6c>(kLevel6cChallenge, *this, w, gametimer);
        // The challenge ends at 3400 whatever the pig count; getchallenge judges the goal.
        return gametimer >= kLevel6cChallengeEnd ? 1 : 0;
    }
    runWaveRules<level6c>(kLevel6cWave, *this, w, gametimer);
    if (exitsunlocked >= 1) {
        runWaveRules<level6c>(kBonusCurtains, *this, w, gametimer);
        // The bonus curtains of 2500 to 2600 have already run by this return.
        if (gametimer >= kBonusRunFrom) return 1;
        runWaveRules<level6c>(kLevel6cBonusRun, *this, w, gametimer);
    }
    return judgeExits(gametimer, combo, textlist, WaveEnd::AtBonusEndWithExits);
}

void level6c::insect(WaveLists& w) {
    const auto& p = kInsectPoints[static_cast<std::size_t>(Rand(0, 3))];
    spawnWithMarker(w.spawnpointlist, [&] { return bug8a::Create(p[0], p[1], kLevel6cLook, 1.2f, 0, 0); }, p[0], p[1], kLevel6cMarkerTicks);
}

void level6c::bonusInsect(WaveLists& w) {
    const auto& p = kInsectPoints[static_cast<std::size_t>(Rand(0, 3))];
    spawnWithMarker(w.spawnpointlist, [&] { return bug8a::Create(p[0], p[1], kLevel6cLook, 1.4f, 0, 0); }, p[0], p[1], kLevel6cMarkerTicks);
}

void level6c::falcon(WaveLists& w) {
    const FalconStart& f = kFalconStarts[static_cast<std::size_t>(Rand(0, 3))];
    spawnWithMarker(w.spawnpointlist, [&] { return bluefalcon::Create(f.x, f.y, kLevel6cLook, 0.6f * f.sign, f.angle, 0); }, f.x, f.y,
                    kLevel6cMarkerTicks);
}

void level6c::bonusFalcon(WaveLists& w) {
    const FalconStart& f = kFalconStarts[static_cast<std::size_t>(Rand(0, 3))];
    spawnWithMarker(w.spawnpointlist, [&] { return bluefalcon::Create(f.x, f.y, kLevel6cLook, 1.2f * f.sign, f.angle, 0); }, f.x, f.y,
                    kLevel6cMarkerTicks);
}

void level6c::curtainA(WaveLists& w) { fireCurtain(w.enemylist, kCurtainA); }
void level6c::curtainB(WaveLists& w) { fireCurtain(w.enemylist, kCurtainB); }
void level6c::curtainC(WaveLists& w) { fireCurtain(w.enemylist, kCurtainC); }
void level6c::curtainD(WaveLists& w) { fireCurtain(w.enemylist, kCurtainD); }
void level6c::curtainsEF(WaveLists& w) {
    fireCurtain(w.enemylist, kCurtainE);
    fireCurtain(w.enemylist, kCurtainF);
}

// ---------------------------------------------------------------------------------------------
// The challenge: pigs and the record.

int level6c::addpigs(PigList& piglist, int pigscollected, int gametimer) {
    if (practicemode != 1) return 0;
    // Copied before the time check, so the HUD count stays current outside the pig window.
    pigcount = pigscollected;
    if (gametimer < kPigsFrom || gametimer > kPigsTo) return 0;
    const int n = pigcount;
    // Only one standing pig exists at a time: the next comes once the list is empty.
    if (n < kCirclingFrom && piglist.empty()) {
        const auto at = standingPigPoint(n);
        piglist.addLast(pig::Create(at[0], at[1], 0));
    }
    // From 82 the list is topped up by one pig per call towards 5.
    if (n >= kCirclingFrom && piglist.count() < kCirclingFew) addCirclingPig(piglist);
    // From 100 to 149 a second pig can come in the same call, up to 25; the count it reads
    // includes a pig added on the line above.
    if (n >= kCrowdFrom && n < kPigGoal && piglist.count() < kCrowdFew) addCirclingPig(piglist);
    return 0;
}

// The most pigs rescued, kept in the record of level 6, variant c.
int level6c::getchallenge(int, std::int64_t, int, int, int) {
    if (practicemode != 1) return 0;
    // The pig count is offered as a new best for level 6, variant c.
    storeBetterRecord(stageRecord(6, 2), pigcount, true, gotnewchallengescore);
    return pigcount >= kPigGoal ? 1 : 0;
}
