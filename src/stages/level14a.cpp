/*
 * Runs the "Wonky!" stage. A border tilted by 45 degrees sits over a flipped, tinted cube floor;
 * spinners and laser turrets spawn along two parallel lines, and in the challenge pairs of drift
 * bombs leave a circle round the arena centre. GetData counts the standing turrets on each call
 * before choosing between normalWave and challengeWave. normalWave is driven by the kLevel14aRows
 * table and capped by kMaxTurrets; challengeWave turns driftangle every tick. driftangle carries
 * over from tick to tick, so resetproperties and practicereset both put it back to 0 before a new
 * attempt. backgrounds keeps the skies and the green-lit rocks moving and pins camz and camzoom on
 * each call.
 */
#include "stages/level14a.h"

#include "app/degree_trig.h"
#include "app/entity_refs.h"
#include "app/game_textures.h"
#include "app/geometry.h"
#include "app/settings.h"
#include "app/template_meshes.h"
#include "enemies/arena_crossers.h"
#include "enemies/homing_chasers.h"
#include "enemies/level14_gunners.h"
#include "engine3d/commands.h"
#include "platform/random.h"
#include "session/stage_record.h"
#include "stages/bonus_tables.h"
#include "stages/border_shapes.h"
#include "stages/camera_rows.h"
#include "stages/exit_phase.h"
#include "stages/segment_walls.h"
#include "stages/stage_kit.h"
#include "stages/stage_params.h"
#include "stages/wave_script.h"

using platform::Rand;

namespace {

// ---------------------------------------------------------------------------------------------
// The scene (world coordinates): the border, its floor and the backdrop, all turned by 45.

const BorderLook kLevel14aArena = {.mesh = 1, .scale = {70, 90, 70}, .shineShrink = 0.1f, .blend = 3};
constexpr float kLevel14aTilt = 45;
// The negative y scale mirrors the cube, and createent then flips its mesh so the floor is seen
// from the camera's side.
constexpr std::array<float, 3> kLevel14aFloorScale = {210, -360, 1};
constexpr float kLevel14aFloorZ = 10;
constexpr float kLevel14aZoom = 0.0023f;
// The third sky starts hidden and is shown only from the exit-phase callback in Update.
const std::array<SkyLook, 3> kLevel14aSkies = {{
    {.texture = &sky2tex, .scale = 200, .alpha = 0.25f, .blend = 1},
    {.texture = &sky2tex, .scale = 100, .alpha = 0.3f},
    {.texture = &sky2tex, .scale = 160, .alpha = 0.2f, .rotation = {0, 90, 0}, .hidden = true},
}};
constexpr std::array<SkyMotion, 2> kLevel14aSkyMotion = {{
    {.baseAlpha = 0.6f, .turn = {0.1f, 0.1f, 0}},
    {.baseAlpha = 0.6f, .turn = {0.1f, 0.1f, 0}},
}};
constexpr std::array<float, 3> kLevel14aSky3Turn = {0.025f, 0, 0};
// Green-glowing grunt rocks that stand still and turn.
const BackdropFieldRow kLevel14aRockRow = {.count = level14a::kRocks, .mesh = &newgrunt4mesh, .texture = &astex,
                                   .spriteRed = 0, .spriteGreenMin = 255, .spriteGreenMax = 255, .spriteBlue = 0,
                                   .zMin = -50, .zMax = 80, .speedMin = 0.1f, .speedMax = 0.5f,
                                   .radius = RingRadius::Truncated, .ringOffset = 10, .sizePerSpeed = 6.5f,
                                   .glowPerSpeed = 24.5f, .startAlpha = 1};
constexpr std::array<float, 3> kLevel14aRockTurn = {0.1f, 0.1f, 0.05f};

// ---------------------------------------------------------------------------------------------
// The wave.

const StageParams kLevel14aParams = {.leveltitle = "Wonky!", .exitchecktime = 2400, .midwavetime = 1200,
                             .bonusendtime = 3000, .medaltarget = 2800, .exit2combo = 1400, .exit3combo = 1800,
                             .camspeed = 0.5f, .leveltuning = 2, .levelEnemyFactor = 4};
// Both spawn lines start here and run in the same direction, so line B is line A shifted by (420,
// 420).
constexpr std::array<std::array<float, 2>, 2> kLineStarts = {{{480, 500}, {900, 920}}};
constexpr int kLineA = 0, kLineB = 1, kEitherLine = -1;
constexpr int kLevel14aMarker = 20;
constexpr int kTurretWarmth = 120;  // a turret enters active and shooting

// One spawn row: a window (both ends excluded), its period, what it makes and on which line.
enum class Level14aMade { Spinner, Turret };
// Windows exclude both ends. Rows with bonusOnly set run only while exitsunlocked is positive.
struct SpawnRow {
    int from, to, every;
    Level14aMade what;
    int line;            // kLineA, kLineB or kEitherLine (drawn)
    const char* look;    // spinners
    float speed;         // spinners
    float firerate;      // turrets
    bool bonusOnly = false;
};
// At t = 440, for example, the 5-tick turret row puts a turret with firerate 40 on line B, and the
// 8-tick row puts a grunt13 spinner on line A. From 2001 to 2399, both lines get a turret with
// firerate 22 on every multiple of 5.
constexpr SpawnRow kLevel14aRows[] = {
    {0, 400, 4, Level14aMade::Spinner, kEitherLine, "grunt1", 1, 0},
    {400, 1200, 5, Level14aMade::Turret, kLineB, "", 0, 40},
    {400, 1200, 8, Level14aMade::Spinner, kLineA, "grunt13", 1.5f, 0},
    {1200, 2000, 5, Level14aMade::Turret, kLineA, "", 0, 40},
    {1200, 2000, 8, Level14aMade::Spinner, kLineB, "grunt13", 1.5f, 0},
    {2000, 2400, 5, Level14aMade::Turret, kLineA, "", 0, 22},
    {2000, 2400, 5, Level14aMade::Turret, kLineB, "", 0, 22},
    {0, 3000, 6, Level14aMade::Spinner, kEitherLine, "grunt13", 1.5f, 0, true},
    {0, 3000, 20, Level14aMade::Turret, kEitherLine, "", 0, 22, true},
};

// The challenge: a pair of bombs every `every` ticks from the circle of radius 400.
constexpr float kBombCircle = 400, kBombSpeed = 5;
// The slow phase, t < 1200, turns driftangle by 1 a tick and sends a pair every 70 ticks. The fast
// phase, 1201..2399, turns it by 5 a tick and sends a pair every 40 ticks. Tick 1200 belongs to
// neither phase.
constexpr int kSlowUntil = 1200, kFastUntil = 2400;
constexpr int kSlowEvery = 70, kFastEvery = 40;
constexpr float kSlowTurn = 1, kFastTurn = 5;

}  // namespace

void level14a::reportCounters(std::vector<std::pair<std::string, double>>& out) const {
    out.emplace_back("driftangle", driftangle);
    out.emplace_back("turrets", turretsStanding);
}

std::array<float, 2> level14a::spawnLinePoint(int line, float r) {
    // The angle is computed once, on the first call, and shared by both lines. r is the distance
    // from the line's start, and both coordinates are truncated toward zero.
    static const float theta = angleBetween(480, 500, 702, 290) - 90;
    const auto& start = kLineStarts[static_cast<std::size_t>(line)];
    return {static_cast<float>(static_cast<int>(start[0] + r * cosDeg(theta))),
            static_cast<float>(static_cast<int>(start[1] + r * sinDeg(theta)))};
}

// ---------------------------------------------------------------------------------------------
// Scene.

int level14a::createent() {
    buildBorder(kLevel14aArena, ent1, shineent1);
    RotateEntity(ent1, 0, 0, kLevel14aTilt);
    RotateEntity(shineent1, 0, 0, kLevel14aTilt);
    EntityShininess(shineent1, 1);
    bgmesh = CreateCube();
    ScaleEntity(bgmesh, kLevel14aFloorScale[0], kLevel14aFloorScale[1], kLevel14aFloorScale[2]);
    // 0.99 is only the starting alpha; Update sets the alpha to 0.8 - fade/8 on every frame of
    // play.
    EntityAlpha(bgmesh, 0.99f);
    EntityColor(bgmesh, 50, 50, 200);
    EntityFX(bgmesh, 1);
    PositionEntity(bgmesh, 800, -600, kLevel14aFloorZ);
    FlipMesh(bgmesh);
    RotateEntity(bgmesh, 0, 0, kLevel14aTilt);
    if (::backgrounds == 1) {
        for (std::size_t i = 0; i < skies.size(); ++i) skies[i] = makeSkySphere(kLevel14aSkies[i]);
        buildBackdropField(kLevel14aRockRow, rocks);
    }
    camzoom2d = kLevel14aZoom;
    return 0;
}

int level14a::Update(const std::shared_ptr<TTexture>& cubeTex, int, float fade, int showWarpPoints) {
    if (showWarpPoints == 0) {
        if (shineent1 != nullptr) EntityTexture(shineent1, cubeTex);
        animateBackPlane(bgmesh, index, camtimer, fade);
        // fade 0 gives alpha 0.8, and fade 1 gives 0.675.
        if (bgmesh != nullptr) EntityAlpha(bgmesh, 0.8f - fade / 8);
        return 0;
    }
    return stageExitPhase(*this, showWarpPoints, {{ent1, 0, 1}, {shineent1, 0.8f, -1}, {bgmesh, 0.5f, -1}}, nullptr,
                          [this] {
                              if (skies[2] != nullptr) ShowEntity(skies[2]);
                          }, kExitAreaScaleUsual, kExitsAsMadeFromHiding);
}

int level14a::backgrounds(float overlayfade, float bgfade, int) {
    if (::backgrounds != 1) return 0;
    const float s = overlayfade + bgfade;
    animateSky(skies[0], kLevel14aSkyMotion[0], s);
    animateSky(skies[1], kLevel14aSkyMotion[1], s);
    if (skies[2] != nullptr) TurnEntity(skies[2], kLevel14aSky3Turn[0], kLevel14aSky3Turn[1], kLevel14aSky3Turn[2]);
    // camz and camzoom are forced to -50 and 1 on every call while backgrounds are on.
    camz = -50;
    camzoom = 1;
    for (std::size_t i = 0; i < rocks.size(); ++i) {
        TMesh* rock = rocks.field.objects[i];
        if (rock == nullptr) continue;
        // Each rock keeps its x and y but is held at its stored depth. Its glow is recoloured
        // green and moved onto it on every call.
        PositionEntity(rock, EntityX(rock), EntityY(rock), rocks.field.z[i]);
        if (TSprite* glow = rocks.sprites[i]; glow != nullptr) {
            EntityColor(glow, 0, 255, 0);
            PositionEntity(glow, EntityX(rock), EntityY(rock), EntityZ(rock));
        }
        TurnEntity(rock, kLevel14aRockTurn[0], kLevel14aRockTurn[1], kLevel14aRockTurn[2]);
    }
    return 0;
}

int level14a::rotatecam(TCamera* cam, TCamera* bgcam) { return rotatecamWithWobble(*this, kWobbleStandard, cam, bgcam); }

int level14a::camera(int gametimer, TCamera* cam, TCamera* bgcam, int playerdying, player& p1, float& camx,
                     float& camy, float& bgcamx, float& bgcamy) {
    return cameraWithSteps(*this, kCameraLevel14a, gametimer, cam, bgcam, playerdying, p1, camx, camy, bgcamx, bgcamy);
}

int level14a::getbonus() { return drawBonus(kBonusFirstThree, practicemode); }
int level14a::checkbordercollisions(float x, float y) { return kBorderLevel14a.keeps(practicemode, x, y); }

int level14a::resetproperties() {
    // The base reset runs first; then driftangle goes back to 0, so the challenge's bombs start
    // from the same angle on each attempt.
    borderbase::resetproperties();
    driftangle = 0;
    return 0;
}

int level14a::practicereset(EnemyList& enemylist) {
    // Same as resetproperties: the base reset, then driftangle back to 0.
    borderbase::practicereset(enemylist);
    driftangle = 0;
    return 0;
}

int level14a::Free() {
    freeStageKit(*this);
    for (TMesh*& sky : skies) freeEntityRef(sky);
    freeBackdropField(rocks);
    return 0;
}

// ---------------------------------------------------------------------------------------------
// The wave script.

int level14a::GetData(int canmove, int gametimer, SpawnList& spawnpointlist, EnemyList& enemylist,
                      TextList& textlist, int combo, GlBulletList&) {
    storeStageParams(*this, kLevel14aParams);
    // The turrets standing, once per call and before any spawn of the tick.
    turretsStanding = 0;
    for (const auto& e : enemylist)
        if (e->isRingshot == 1) ++turretsStanding;
    if (canmove != 1 || gametimer <= 0) return 0;
    if (practicemode == 1) return challengeWave(gametimer, enemylist);
    return normalWave(gametimer, spawnpointlist, textlist, combo);
}

int level14a::normalWave(int t, SpawnList& spawnpointlist, TextList& textlist, int combo) {
    for (const SpawnRow& row : kLevel14aRows) {
        if (row.bonusOnly && exitsunlocked <= 0) continue;
        if (t <= row.from || t >= row.to || t % row.every != 0) continue;
        // All rows test the same count. The two turret rows of 2001..2399 can therefore each add a
        // turret in the same tick when the count is just under kMaxTurrets.
        if (row.what == Level14aMade::Turret && turretsStanding >= kMaxTurrets) continue;
        // kEitherLine draws the line anew for each spawn.
        const int line = row.line == kEitherLine ? Rand(0, 1) : row.line;
        if (row.what == Level14aMade::Spinner) {
            // Spinners land 100..200 along the line; turrets land 0..300 along it.
            const auto p = spawnLinePoint(line, static_cast<float>(Rand(100, 200)));
            spawnWithMarker(spawnpointlist, [&] { return spinner14a::Create(p[0], p[1], row.look, row.speed, 0, 0); }, p[0], p[1],
                            kLevel14aMarker);
        } else {
            const auto p = spawnLinePoint(line, static_cast<float>(Rand(0, 300)));
            auto turret =
                spawnWithMarker(spawnpointlist, [&] { return laser14a::Create(p[0], p[1], "", 0, 0, row.firerate); }, p[0], p[1], kLevel14aMarker);
            turret->canNudge = 0;
            turret->time = kTurretWarmth;
            turret->attacktimer = kTurretWarmth;
        }
    }
    return judgeExits(t, combo, textlist, WaveEnd::AfterBonusEndWithExits);
}

int level14a::challengeWave(int t, EnemyList& enemylist) {
    const bool slow = t < kSlowUntil, fast = t > kSlowUntil && t < kFastUntil;
    if (slow || fast) {
        driftangle += slow ? kSlowTurn : kFastTurn;
        // practiceallowbonus is cleared on every tick of both phases.
        practiceallowbonus = 0;
        const float d = driftangle;
        if (t % (slow ? kSlowEvery : kFastEvery) == 0) {
            // Each pair sits on opposite points of the circle of radius 400 round (800, 600), with
            // x from the sine and y from the cosine. If each tick is seen once, t = 70 has d = 70:
            // one bomb sits at about (1176, 737) heading 160, the other at about (424, 463)
            // heading -20. The fast phase uses the headings -d - 300 and -d + 300 instead.
            const float h1 = slow ? d - 90 : -d - 300, h2 = slow ? d + 90 : -d + 300;
            enemylist.addLast(driftbomb::Create(800 + kBombCircle * sinDeg(d + 180), 600 + kBombCircle * cosDeg(d + 180),
                                                "", kBombSpeed, h1, 0));
            enemylist.addLast(
                driftbomb::Create(800 + kBombCircle * sinDeg(d), 600 + kBombCircle * cosDeg(d), "", kBombSpeed, h2, 0));
        }
    }
    // The challenge ends on the first tick after 2400; ticks 1200 and 2400 add nothing.
    return t > kFastUntil ? 1 : 0;
}

// ---------------------------------------------------------------------------------------------
// The challenge record: the highest combo; the challenge always counts as won.

int level14a::getchallenge(int, std::int64_t, int combo, int, int) {
    // The combo is offered to stageRecord(14, 0) in every mode; only the return value depends on
    // practicemode.
    storeBetterRecord(stageRecord(14, 0), combo, true, gotnewchallengescore);
    return practicemode == 1 ? 1 : 0;
}
