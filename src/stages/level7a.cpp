/*
 * Builds and runs a stage whose bordered arena is a copied template mesh over a rippling floor
 * cube, with an optional backdrop of sky spheres and rows of cubes hung on pivots. createent
 * builds either the normal arena or the challenge arena, picked by practicemode, and adds the
 * backdrop only when the global backgrounds setting is 1. Each tick, Update swaps the floor's
 * ripple texture or drives the exit phase, backgrounds animates the backdrop, and GetData runs the
 * wave. The normal wave comes from schedule rows plus fixed-tick droppers and a pulser, while the
 * challenge replays a tick table of formations and keeps a kill record. Free releases the cubes
 * before the pivots they hang from.
 */
#include "stages/level7a.h"

#include <string>

#include "app/degree_trig.h"
#include "app/entity_refs.h"
#include "app/game_textures.h"
#include "app/settings.h"
#include "app/template_meshes.h"
#include "enemies/homing_craft.h"
#include "enemies/pulsers.h"
#include "enemies/square_dropper.h"
#include "engine3d/commands.h"
#include "platform/random.h"
#include "session/stage_record.h"
#include "stages/camera_rows.h"
#include "stages/exit_phase.h"
#include "stages/segment_walls.h"
#include "stages/stage_kit.h"
#include "stages/stage_params.h"
#include "stages/wave_script.h"

using platform::Rand;

namespace {

// ---------------------------------------------------------------------------------------------
// The scene.

// The border: a copy of a template at the arena centre (world), with its shine copy just behind.
struct ArenaLook {
    // The template is reached through a pointer to its pointer and read only when copyBorder runs,
    // so a null template at that moment means no border copy.
    TMesh* const* mesh;
    float roll;
    // Only buildChallengeArena reads this; the normal arena's 0 is never applied.
    int blend;  // 0: left as it is
};
const ArenaLook kLevel7aArena = {.mesh = &newborder9amesh, .roll = 0, .blend = 0};
const ArenaLook kLevel7aChallengeArena = {.mesh = &bordermesh, .roll = 90, .blend = 3};
// The shine copy is a hair smaller and sits at z -1, just in front of the border.
constexpr float kBorderScale = 100, kLevel7aShineScale = 99.9f;

struct Level7aFloorLook {
    std::array<float, 3> scale;
    float alpha;
    float z;
    std::array<float, 3> colour;
};
const Level7aFloorLook kLevel7aFloor = {.scale = {400, 300, 0}, .alpha = 0.99f, .z = 10, .colour = {0, 0, 0}};
const Level7aFloorLook kLevel7aChallengeFloor = {.scale = {400, 300, 1}, .alpha = 0.25f, .z = 1, .colour = {0, 0, 255}};
// Once Update runs, it overwrites the floor alpha every tick with 0.7 - fade / 8, so the looks'
// alphas hold only until the first Update; fade 1 gives 0.575.
constexpr float kLevel7aFloorAlpha = 0.7f, kLevel7aFloorFadeDivisor = 8;

constexpr float kLevel7aStartY = -700, kLevel7aChallengeStartY = -800;
constexpr float kLevel7aCamRaise = 80, kChallengeCamRaise = 180;
// The base of camzoom2d; rotatecam subtracts zoompwr and adds a small sine swing to it.
constexpr float kLevel7aZoom = 0.002f;

const SkyLook kLevel7aSky1 = {.texture = &sky2tex, .scale = 200, .alpha = 0.25f};
const SkyLook kLevel7aSky2 = {.texture = &starstex, .scale = 100, .alpha = 0.6f};
// Hidden until the exit phase's callback shows it in place of the cubes.
const SkyLook kLevel7aSky3 = {.texture = &starstex, .scale = 160, .alpha = 0.5f, .rotation = {0, 90, 0}, .hidden = true};
constexpr float kLevel7aSky1Alpha = 0.8f, kLevel7aSky2Alpha = 0.6f;
constexpr std::array<float, 3> kLevel7aSkyTurn = {0.05f, 0.05f, 0};
constexpr std::array<float, 3> kLevel7aSky2Turn = {0, 0.05f, 0.05f};

// The cube rows: the pivots' places and their final turns; cube j of a row stands 80j along it,
// pitched 18j, and throbs with its column.
constexpr std::array<std::array<float, 3>, 4> kPivotAt = {
    {{-1250, -80, 200}, {-650, 180, 250}, {-1150, 350, 350}, {-1100, 150, 350}}};
// Applied after the cubes are parented, so each whole row turns with its pivot.
constexpr std::array<std::array<float, 3>, 4> kPivotTurn = {{{0, 10, -12}, {0, 12, -170}, {0, -160, -80}, {0, 10, -105}}};
constexpr float kCubeSpacing = 80, kCubePitchStep = 18;
// Each cube's scale swings between 130 and 190, with columns 35 degrees apart in phase; for
// example, column 2 at camtimer 0 gets 160 + 30·sin 70°.
constexpr float kLevel7aCubeScale = 160, kCubeThrob = 30, kCubeThrobPhase = 35;

// ---------------------------------------------------------------------------------------------
// The wave.

const StageParams kLevel7aParams = {.leveltitle = "smiley!", .exitchecktime = 2400, .midwavetime = 1200,
                             .bonusendtime = 3000, .medaltarget = 1300, .exit2combo = 800, .exit3combo = 1000,
                             .camspeed = 0.1f, .leveltuning = 4.0f};

// Ticks of spawn marker shown before every enemy this file spawns.
constexpr int kLevel7aWarning = 120;
// A jet starts at one of these 2 x by 4 y places, picked at random in jet.
constexpr std::array<float, 2> kJetX = {490, 1100};
constexpr std::array<float, 4> kJetY = {475, 603, 731, 859};
constexpr float kJetLast = 60;

constexpr WaveRule<level7a> kLevel7aWave[] = {
    {1, 1199, 8, &level7a::plainJet},
    {1201, 2399, 6, &level7a::redJet},
};
// Read only while exits are unlocked, and GetData returns before it once gametimer reaches
// bonusendtime.
constexpr WaveRule<level7a> kLevel7aBonusRun[] = {{1, 2999, 2, &level7a::fastJet}};

// A square dropper's run: start, length and direction (0 down, 90 right, 180 up, 270 left).
struct Run {
    float x, y, distance, angle;
};
// Passed unchanged to every square dropper, in both the wave and the challenge.
constexpr float kDropRate = 4;
// Spawned twice, at kFirstRuns and again at kSecondRuns.
constexpr std::array<Run, 4> kTopRuns = {
    {{525, 390, 469, 0}, {663, 390, 469, 0}, {935, 390, 469, 0}, {1075, 390, 469, 0}}};
// The last run starts at the pulser's x, 793.
constexpr std::array<Run, 4> kMouthRuns = {
    {{425, 880, 550, 180}, {1165, 880, 550, 180}, {425, 325, 737, 90}, {793, 325, 50, 0}}};
constexpr int kFirstRuns = 600, kSecondRuns = 1200, kMouth = 1800, kPulserTick = 1200;
constexpr float kPulserX = 793, kPulserY = 350;
constexpr float kPulserRate = 180;
// At this tick, GetData removes every enemy flagged as a pulser.
constexpr int kWithdrawTick = 2400;

// The challenge: columns and rows of droppers, single pulsers at the corners and lines of five.
constexpr std::array<float, 5> kColumnY = {360, 476, 582, 691, 800};
constexpr float kColumnDistance = 350;
// Only x, distance and angle are used: formation replaces y with each kColumnY, giving 2 × 5 = 10
// droppers per Columns step.
constexpr std::array<Run, 2> kColumnSides = {{{460, 0, kColumnDistance, 90}, {1140, 0, kColumnDistance, 270}}};
constexpr std::array<Run, 6> kLevel7aRows = {{{460, 360, 469, 0},
                                       {730, 360, 469, 0},
                                       {996, 360, 469, 0},
                                       {596, 840, 469, 180},
                                       {860, 840, 469, 180},
                                       {1140, 840, 469, 180}}};
constexpr float kChallengePulserRate = 90;
constexpr float kLineLeftX = 460, kLineRightX = 1140;
enum class Formation { None, Columns, Rows, LineLeft, LineRight };
struct ChallengeStep {
    int tick;
    bool pulser;  // a single pulser2 at (px, py) first
    float px, py;
    Formation formation;
};
// Steps are matched by exact tick, and a step with a pulser spawns it before its formation.
constexpr ChallengeStep kLevel7aChallenge[] = {
    {5, false, 0, 0, Formation::Columns},       {240, false, 0, 0, Formation::Rows},
    {360, true, 460, 360, Formation::None},     {460, true, 460, 840, Formation::None},
    {560, true, 1140, 840, Formation::Columns}, {660, true, 1140, 360, Formation::None},
    {860, true, 460, 360, Formation::None},     {960, true, 460, 840, Formation::None},
    {1060, true, 1140, 840, Formation::Columns}, {1160, true, 1140, 360, Formation::None},
    {1260, false, 0, 0, Formation::Rows},       {1360, false, 0, 0, Formation::LineLeft},
    {1760, false, 0, 0, Formation::Columns},    {1860, false, 0, 0, Formation::LineRight},
    {1960, false, 0, 0, Formation::Rows},
};
// From this tick on, challengeScript flags every remaining enemy for auto-kill on every call and
// returns 1.
constexpr int kAutoKillFrom = 2401;
constexpr int kLevel7aKillGoal = 1000;

// The bullet border: the rectangle's four sides (world), top, bottom, left, right.
constexpr std::array<WallSegment, 4> kLevel7aSides = {{
    {400, -300, 1200, -300},
    {400, -900, 1200, -900},
    {400, -300, 400, -900},
    {1200, -300, 1200, -900},
}};
// Distance from a side within which a bullet counts as touching it.
constexpr float kLevel7aBulletReach = 3;

// Queues a square dropper behind a warning marker at the run's start point.
void dropper(WaveLists& w, const Run& run) {
    spawnWithMarker(w.spawnpointlist, [&] { return squaredropper::Create(run.x, run.y, "", run.distance, run.angle, kDropRate); },
                    run.x, run.y, kLevel7aWarning);
}

template <std::size_t N>
void droppers(WaveLists& w, const std::array<Run, N>& runs) {
    for (const Run& run : runs) dropper(w, run);
}

// a and b are passed straight to pulser2::Create: the lines pass kColumnDistance and 90, the
// single corner pulsers 469 and 0.
void challengePulser(WaveLists& w, float x, float y, float a, float b) {
    spawnWithMarker(w.spawnpointlist, [&] { return pulser2::Create(x, y, "", a, b, kChallengePulserRate); }, x, y, kLevel7aWarning);
}

// Queues one formation; None adds nothing, so a step can carry a lone pulser.
void formation(WaveLists& w, Formation f) {
    switch (f) {
    case Formation::None: return;
    case Formation::Columns:
        for (const Run& side : kColumnSides)
            for (const float y : kColumnY) dropper(w, {side.x, y, side.distance, side.angle});
        return;
    case Formation::Rows: droppers(w, kLevel7aRows); return;
    case Formation::LineLeft:
    case Formation::LineRight: {
        // Both line formations share this branch and differ only in x.
        const float x = f == Formation::LineLeft ? kLineLeftX : kLineRightX;
        for (const float y : kColumnY) challengePulser(w, x, y, kColumnDistance, 90);
        return;
    }
    }
}

// Returns a new uniformly scaled copy at the arena centre (800, -600), rolled by the look, or null
// when the template is missing.
TMesh* copyBorder(const ArenaLook& look, float scale, float z) {
    TMesh* source = *look.mesh;
    if (source == nullptr) return nullptr;
    auto* copy = CopyMesh(source);
    ScaleEntity(copy, scale, scale, scale);
    RotateEntity(copy, 0, 0, look.roll);
    PositionEntity(copy, 800, -600, z);
    return copy;
}

// The floor is a flat cube under the arena at the look's z, drawn with EntityFX 1.
TMesh* level7aMakeFloor(const Level7aFloorLook& look) {
    TMesh* floor = CreateCube();
    ScaleEntity(floor, look.scale[0], look.scale[1], look.scale[2]);
    EntityAlpha(floor, look.alpha);
    EntityFX(floor, 1);
    PositionEntity(floor, 800, -600, look.z);
    EntityColor(floor, look.colour[0], look.colour[1], look.colour[2]);
    return floor;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Scene.

int level7a::createent() {
    aspectcorrector = 0.0002f;
    // practicemode 1 is the challenge, which gets its own border, floor, start and camera raise.
    if (practicemode == 1) {
        buildChallengeArena();
    } else {
        buildArena();
    }
    // The :: prefix picks the global setting, because the member function backgrounds hides that
    // name here.
    if (::backgrounds == 1) buildBackdrop();
    return 0;
}

void level7a::buildArena() {
    ent1 = copyBorder(kLevel7aArena, kBorderScale, 0);
    if (ent1 != nullptr) {
        // Only the normal border gets a collision radius; the challenge border gets just the type.
        EntityType(ent1, 2);
        EntityRadius(ent1, 10);
        EntityTexture(ent1, metaltex);
    }
    shineent1 = copyBorder(kLevel7aArena, kLevel7aShineScale, -1);
    if (shineent1 != nullptr) {
        EntityShininess(shineent1, 1);
        EntityAlpha(shineent1, 0.8f);
        EntityFX(shineent1, 33);
    }
    bgmesh = level7aMakeFloor(kLevel7aFloor);
    p1starty = kLevel7aStartY;
    camyoffset = kLevel7aCamRaise;
    camzoom2d = kLevel7aZoom;
}

void level7a::buildChallengeArena() {
    ent1 = copyBorder(kLevel7aChallengeArena, kBorderScale, 0);
    if (ent1 != nullptr) {
        EntityType(ent1, 2);
        EntityBlend(ent1, kLevel7aChallengeArena.blend);
        EntityTexture(ent1, metaltex);
    }
    shineent1 = copyBorder(kLevel7aChallengeArena, kLevel7aShineScale, -1);
    if (shineent1 != nullptr) {
        EntityShininess(shineent1, 1);
        EntityAlpha(shineent1, 0.8f);
        EntityFX(shineent1, 33);
    }
    bgmesh = level7aMakeFloor(kLevel7aChallengeFloor);
    p1starty = kLevel7aChallengeStartY;
    camyoffset = kChallengeCamRaise;
    // With this rate and practiceallowbonus at 0, the challenge run is meant to yield no bonus.
    bonusrate = 1000000;
    practiceallowbonus = 0;
    camzoom2d = kLevel7aZoom;
}

void level7a::buildBackdrop() {
    skysphere1 = makeSkySphere(kLevel7aSky1);
    skysphere2 = makeSkySphere(kLevel7aSky2);
    skysphere3 = makeSkySphere(kLevel7aSky3);
    // Pivots are made first so the cubes can be created as their children.
    for (std::size_t p = 0; p < pivots.size(); ++p) {
        pivots[p] = CreatePivot();
        PositionEntity(pivots[p], kPivotAt[p][0], kPivotAt[p][1], kPivotAt[p][2]);
    }
    for (std::size_t r = 0; r < cubes.size(); ++r) {
        for (std::size_t j = 0; j < cubes[r].size(); ++j) {
            // A missing cube template leaves null slots, which backgrounds, the exit callback and
            // Free all skip.
            if (newdropcubemesh == nullptr) continue;
            TMesh* cube = CopyMesh(newdropcubemesh, pivots[r]);
            const auto col = static_cast<float>(j);
            // Cube j stands 80j along its pivot's local x; cube 3, for example, sits at 240 and is
            // pitched 54.
            PositionEntity(cube, kCubeSpacing * col, 0, 0);
            ScaleEntity(cube, kLevel7aCubeScale, kLevel7aCubeScale, kLevel7aCubeScale);
            EntityBlend(cube, 3);
            EntityTexture(cube, metaltex2tex);
            TurnEntity(cube, kCubePitchStep * col, 0, 0);
            cubes[r][j] = cube;
        }
    }
    // Turning the pivots last swings each finished row into its final place as one unit.
    for (std::size_t p = 0; p < pivots.size(); ++p) TurnEntity(pivots[p], kPivotTurn[p][0], kPivotTurn[p][1], kPivotTurn[p][2]);
}

// While showWarpPoints is 0, it runs the normal tick: cube texture on the shine, then the next
// ripple frame on the floor.
int level7a::Update(const std::shared_ptr<TTexture>& cubeTex, int, float fade, int showWarpPoints) {
    if (showWarpPoints == 0) {
        if (shineent1 != nullptr) EntityTexture(shineent1, cubeTex);
        // index is used as an index into ripplebgtex, so stepRippleFrame must keep it within that
        // array.
        stepRippleFrame(index, camtimer);
        if (bgmesh != nullptr) {
            EntityTexture(bgmesh, ripplebgtex[static_cast<std::size_t>(index)]);
            EntityAlpha(bgmesh, kLevel7aFloorAlpha - fade / kLevel7aFloorFadeDivisor);
        }
        return 0;
    }
    // Otherwise, the exit phase handles the border, shine and floor; its callback hides the cubes
    // and shows the third sky sphere.
    stageExitPhase(*this, showWarpPoints, {{ent1, 0, 1}, {shineent1, 0.8f, -1}, {bgmesh, 0.5f, -1}}, nullptr, [this] {
        if (::backgrounds != 1) return;
        for (auto& row : cubes)
            for (TMesh* cube : row)
                if (cube != nullptr) HideEntity(cube);
        if (skysphere3 != nullptr) ShowEntity(skysphere3);
    });
    return 0;
}

int level7a::backgrounds(float, float, int) {
    if (::backgrounds != 1) return 0;
    animateSky(skysphere1, {.baseAlpha = kLevel7aSky1Alpha, .turn = kLevel7aSkyTurn}, 0);
    animateSky(skysphere2, {.baseAlpha = kLevel7aSky2Alpha, .turn = kLevel7aSky2Turn}, 0);
    if (skysphere3 != nullptr) TurnEntity(skysphere3, kLevel7aSkyTurn[0], kLevel7aSkyTurn[1], kLevel7aSkyTurn[2]);
    for (auto& row : cubes) {
        for (std::size_t j = 0; j < row.size(); ++j) {
            TMesh* cube = row[j];
            if (cube == nullptr) continue;
            TurnEntity(cube, 1, 0, 0);
            // The throb is driven by 2·camtimer, so it runs twice as fast as the camera sway.
            const float s = kLevel7aCubeScale + kCubeThrob * sinDeg(2 * camtimer + kCubeThrobPhase * static_cast<float>(j));
            ScaleEntity(cube, s, s, s);
        }
    }
    return 0;
}

// The play camera rocks round the opening tilt; the backdrop camera rocks and slowly rolls
// round while the border is shown; the play zoom breathes.
int level7a::rotatecam(TCamera* cam, TCamera* bgcam) {
    // The base runs first, and its rotation of cam is then replaced here.
    borderbase::rotatecam(cam, bgcam);
    const float c = camtimer;
    const float r = camstartrad;
    if (cam != nullptr)
        RotateEntity(cam, 0.15f * r + 2 * cosDeg(c), 0.15f * r + 3 * cosDeg(c), 0.1f * r + 3 * sinDeg(c));
    if (bordershidden == 0 && ::backgrounds == 1 && bgcam != nullptr)
        RotateEntity(bgcam, 6 * cosDeg(c), 6 * cosDeg(c), c / 6 - 0.5f * r + 4 * sinDeg(-c));
    zoomPlayCamera(cam, camzoom2d - zoompwr + 0.00017f * sinDeg(c / 4));
    return 0;
}

int level7a::camera(int gametimer, TCamera* cam, TCamera* bgcam, int playerdying, player& p1, float& camx,
                    float& camy, float& bgcamx, float& bgcamy) {
    return cameraWithSteps(*this, kCameraRaisedByOffset, gametimer, cam, bgcam, playerdying, p1, camx, camy, bgcamx,
                           bgcamy);
}

int level7a::checkbordercollisions(float x, float y) {
    // The result is inverted: 1 keeps the bullet unless it touches one of the four sides.
    return touchesAnySegment(kLevel7aSides, x, y, kLevel7aBulletReach) == 1 ? 0 : 1;
}

// 2 is the pick-up code this stage returns for every pod.
int level7a::getbonus() { return 2; }

int level7a::Free() {
    freeStageKit(*this);
    freeEntityRef(skysphere1);
    freeEntityRef(skysphere2);
    freeEntityRef(skysphere3);
    // The cubes hang from the pivots: free them before their parents.
    for (auto& row : cubes)
        for (TMesh*& cube : row) freeEntityRef(cube);
    for (TPivot*& pivot : pivots) freeEntityRef(pivot);
    return 0;
}

// In the challenge, enemiesshot is copied into enemieskilled here, and that count feeds
// getchallenge and reportCounters.
int level7a::newaddtext(TextList& textlist, int gametimer, int combo, int fps, std::int64_t score, int nextmulti,
                        int level, int sublevel, int lives, int multiplier, int enemiesshot, int multipliercounter) {
    hudextraline1.clear();
    hudextraline2.clear();
    if (practicemode == 1) {
        enemieskilled = enemiesshot;
        hudextraline1 = "enemies killed: ";
        hudextraline2 = std::to_string(enemieskilled) + "/" + std::to_string(kLevel7aKillGoal);
    }
    return borderbase::newaddtext(textlist, gametimer, combo, fps, score, nextmulti, level, sublevel, lives,
                                  multiplier, enemiesshot, multipliercounter);
}

// The record of level 7, variant a, keeps the most kills; 1000 meet the goal.
int level7a::getchallenge(int, std::int64_t, int, int, int) {
    if (practicemode != 1) return 0;
    // The record slot is stage 7, variant index 0, and storeBetterRecord sets gotnewchallengescore
    // when the count improves on it.
    storeBetterRecord(stageRecord(7, 0), enemieskilled, true, gotnewchallengescore);
    return enemieskilled >= kLevel7aKillGoal ? 1 : 0;
}

void level7a::reportCounters(std::vector<std::pair<std::string, double>>& out) const {
    if (practicemode == 1) out.emplace_back("enemieskilled", enemieskilled);
}

// ---------------------------------------------------------------------------------------------
// The wave script.

int level7a::GetData(int canmove, int gametimer, SpawnList& spawnpointlist, EnemyList& enemylist, TextList& textlist,
                     int combo, GlBulletList&) {
    // Stage params are stored on every call, even when nothing may spawn.
    storeStageParams(*this, kLevel7aParams);
    if (canmove != 1 || gametimer <= 0) return 0;
    WaveLists w{spawnpointlist, enemylist, textlist};
    // The challenge returns here, so none of the normal wave below runs in it.
    if (practicemode == 1) return challengeScript(w, gametimer);
    runWaveRules<level7a>(kLevel7aWave, *this, w, gametimer);
    if (gametimer == kFirstRuns) droppers(w, kTopRuns);
    if (gametimer == kSecondRuns) droppers(w, kTopRuns);
    // The pulser appears at midwave and is removed again at kWithdrawTick.
    if (gametimer == kPulserTick) {
        spawnWithMarker(w.spawnpointlist, [&] { return pulser::Create(kPulserX, kPulserY, "", 469, 0, kPulserRate); }, kPulserX,
                        kPulserY, kLevel7aWarning);
    }
    if (gametimer == kMouth) droppers(w, kMouthRuns);
    if (gametimer == kWithdrawTick) {
        // The pulser leaves with the deadline: no explosion, score or combo.
        for (const auto& enemy : enemylist) {
            if (enemy->ispulser != 1) continue;
            enemy->Free();
            enemylist.remove(enemy);
        }
    }
    // The bonus run starts only after some exit is unlocked, and reaching bonusendtime ends the
    // wave with 1.
    if (exitsunlocked >= 1) {
        if (gametimer >= bonusendtime) return 1;
        runWaveRules<level7a>(kLevel7aBonusRun, *this, w, gametimer);
    }
    // Outside the bonus run, the wave's result comes from judgeExits.
    return judgeExits(gametimer, combo, textlist, WaveEnd::AtBonusEndWithExits);
}

void level7a::jet(WaveLists& w, const char* look, float speed) {
    // x and y are drawn on their own, so any of the eight places can come up.
    const float x = kJetX[static_cast<std::size_t>(Rand(0, 1))];
    const float y = kJetY[static_cast<std::size_t>(Rand(0, 3))];
    spawnWithMarker(w.spawnpointlist, [&] { return jet9a::Create(x, y, look, speed, 0, kJetLast); }, x, y, kLevel7aWarning);
}

// The three spawns differ only in look ("r" for red) and speed: 1.5, 1.7 and 2.5.
void level7a::plainJet(WaveLists& w) { jet(w, "", 1.5f); }
void level7a::redJet(WaveLists& w) { jet(w, "r", 1.7f); }
void level7a::fastJet(WaveLists& w) { jet(w, "", 2.5f); }

// The challenge: the formations at their ticks; from 2401 everything left is auto-killed and
// the wave is over.
int level7a::challengeScript(WaveLists& w, int t) {
    // Every step whose tick equals t runs, so several steps may share a tick.
    for (const ChallengeStep& step : kLevel7aChallenge) {
        if (step.tick != t) continue;
        if (step.pulser) challengePulser(w, step.px, step.py, 469, 0);
        formation(w, step.formation);
    }
    // Before the auto-kill tick the challenge never ends from here.
    if (t < kAutoKillFrom) return 0;
    for (const auto& enemy : w.enemylist) {
        // Flags set on every enemy still listed, including any spawned after the last step.
        enemy->autokill = 1;
        enemy->autokilltime = 1;
    }
    return 1;
}
