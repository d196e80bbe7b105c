/*
 * Runs a round arena that has no trap. It builds the border, the floor, the skies and the tanker
 * backdrop. Each tick, GetData scripts the wave from the tick count, while Update and backgrounds
 * animate the scene. In challenge mode a blue sphere marks the power zone: Update moves it to
 * zoneAt of the game tick, and getp1 reads its position back to decide whether the ship may shoot,
 * falling back to zoneAt when the sphere is missing. getp1 works from the gt stored by the last
 * GetData call.
 */
#include "stages/level12a.h"

#include <cmath>

#include "app/degree_trig.h"
#include "app/entity_refs.h"
#include "app/game_textures.h"
#include "app/geometry.h"
#include "app/settings.h"
#include "app/template_meshes.h"
#include "enemies/enemybullet.h"
#include "enemies/grunt.h"
#include "enemies/lasergit12b.h"
#include "enemies/splitter.h"
#include "engine3d/commands.h"
#include "platform/random.h"
#include "session/player.h"
#include "session/stage_record.h"
#include "stages/bonus_tables.h"
#include "stages/border_shapes.h"
#include "stages/camera_rows.h"
#include "stages/exit_phase.h"
#include "stages/level10_kit.h"
#include "stages/segment_walls.h"
#include "stages/stage_kit.h"
#include "stages/stage_params.h"
#include "stages/wave_script.h"

using platform::Rand;

namespace {

// World centre of the arena. The wave script spawns round (800, 600) instead, and getp1 flips the
// sign of y to compare the zone with the ship.
constexpr float kLevel12aCentreX = 800, kLevel12aCentreY = -600;  // world

// The scene.
const BorderLook kLevel12aArena = {.mesh = 2, .scale = {55, 55, 55}, .shineShrink = 0.1f, .blend = 3};
constexpr float kLevel12aFloorScale = 400, kLevel12aFloorZ = 10;
const std::array<SkyLook, 3> kLevel12aSkies = {{
    {.texture = &starstex, .scale = 200, .alpha = 0.25f, .blend = 1},
    {.texture = &starstex, .scale = 100, .alpha = 0.3f},
    {.texture = &starstex, .scale = 160, .alpha = 0.2f, .rotation = {0, 90, 0}, .hidden = true},
}};
constexpr std::array<SkyMotion, 2> kLevel12aSkyMotion = {{
    {.baseAlpha = 0.6f, .turn = {0.1f, 0.1f, 0}},
    {.baseAlpha = 0.5f, .turn = {0.1f, 0.1f, 0}},
}};
constexpr std::array<float, 3> kLevel12aSky3Turn = {0.025f, 0, 0};
const BackdropFieldRow kTankerRow = {.count = level12a::kRocks, .mesh = &mesh12btanker, .texture = &astex,
                                     .spriteHidden = true, .sizePerSpeed = 5, .glowPerSpeed = 12.5f};
const DriftParams kTankerDrift = {.fadeOutOnlyWhenBordersHidden = true,
                                  .hiddenSpeedDivisor = 20,
                                  .turn = {4, 1, 2},
                                  .turnScalesWithSpeed = true,
                                  .zoomPull = 2};

// The power zone: circles the centre once every 360 ticks; the ship is in it within 80.
constexpr float kZoneScale = 70, kZoneOrbit = 120, kZoneReach = 80;
// kZoneUntil also ends the showing of the zone sphere in Update.
constexpr int kZoneUntil = 2400, kZoneBreak = 1200;

// The wave.
const StageParams kLevel12aParams = {.leveltitle = "Another Soup?!", .exitchecktime = 2400, .midwavetime = 1200,
                             .bonusendtime = 3000, .medaltarget = 1600, .exit2combo = 350, .exit3combo = 600,
                             .camspeed = 0.5f, .leveltuning = 2};
// Four points on the axes through the centre (800, 600), 320 to 330 units out from it.
constexpr std::array<std::array<float, 2>, 4> kLaserPoints = {{{800, 270}, {800, 930}, {470, 600}, {1120, 600}}};
// Bullets come every 4 ticks and splitters every 20 while t is under 1200, which gives 299 bullets
// (ticks 4 to 1196) and 59 splitters (ticks 20 to 1180).
constexpr int kLevel12aStreamUntil = 1200, kLevel12aBulletEvery = 4, kSplitterEvery = 20;
constexpr float kLevel12aRim = 380;
constexpr int kLaserEvery = 30, kLasersUntil = 2400;
// Grunts come every 2 ticks once exits are unlocked, until tick 3000, on a ring of radius 340.
constexpr int kLevel12aGruntEvery = 2, kLevel12aBonusUntil = 3000;
constexpr float kLevel12aGruntRing = 340;

}  // namespace

void level12a::reportCounters(std::vector<std::pair<std::string, double>>& out) const {
    out.emplace_back("practiceallowshots", practiceallowshots);
    out.emplace_back("practiceallowcloserange", practiceallowcloserange);
}

// The angle advances one degree per tick from a start of 60, so the zone circles once every 360
// ticks, with x from the sine and y from the cosine. At t = 0 it stands at about (800 + 120 ×
// 0.866, −600 + 120 × 0.5) = (903.9, −540).
std::array<float, 2> level12a::zoneAt(int t) {
    const float a = static_cast<float>(t) + 60;
    return {kLevel12aCentreX + kZoneOrbit * sinDeg(a), kLevel12aCentreY + kZoneOrbit * cosDeg(a)};
}

// ---------------------------------------------------------------------------------------------
// Scene.

int level12a::createent() {
    buildBorder(kLevel12aArena, ent1, shineent1);
    EntityShininess(shineent1, 1);
    bgmesh = buildRippleFloor(kLevel12aFloorScale, kLevel12aFloorScale, 0, kLevel12aFloorZ);
    EntityColor(bgmesh, 0, 0, 0);
    // The zone sphere exists only in challenge mode. Update and getp1 both check ent2 for null,
    // and getp1 then uses zoneAt.
    if (practicemode == 1) {
        ent2 = CreateSphere(32);
        ScaleEntity(ent2, kZoneScale, kZoneScale, kZoneScale);
        EntityColor(ent2, 0, 0, 255);
        EntityBlend(ent2, 3);
        EntityAlpha(ent2, 0.8f);
    }
    // ::backgrounds is the global setting, not the member function. With it off, the sky pointers
    // stay null and backgrounds() returns at once.
    if (::backgrounds == 1) {
        for (std::size_t i = 0; i < skies.size(); ++i) skies[i] = makeSkySphere(kLevel12aSkies[i]);
        buildBackdropField(kTankerRow, rocks);
    }
    camzoom2d = 0.0022f;
    return 0;
}

// ---------------------------------------------------------------------------------------------
// Per tick.

int level12a::Update(const std::shared_ptr<TTexture>& cubeTex, int gametimer, float fade, int showWarpPoints) {
    // A showWarpPoints of 0 is the play phase. Any other value hands the scene to the shared exit
    // phase.
    if (showWarpPoints == 0) {
        if (practicemode == 1 && ent2 != nullptr) {
            const auto at = zoneAt(gametimer);
            PositionEntity(ent2, at[0], at[1], 0);
            // After 2400 the zone no longer limits the ship, so its marker is hidden.
            if (gametimer > kZoneUntil) HideEntity(ent2);
            else ShowEntity(ent2);
        }
        if (shineent1 != nullptr) EntityTexture(shineent1, cubeTex);
        // Floor alpha falls as fade rises: a fade of 1 gives 0.8 − 0.25 = 0.55.
        if (bgmesh != nullptr) EntityAlpha(bgmesh, 0.8f - fade / 4);
        return 0;
    }
    // The callback hides the zone sphere during the exit phase, because the play branch that
    // positions it no longer runs.
    return stageExitPhase(*this, showWarpPoints, {{ent1, 0, 1}, {shineent1, 0.8f, -1}, {bgmesh, 0.5f, -1}}, nullptr,
                          [this] {
                              if (practicemode == 1 && ent2 != nullptr) HideEntity(ent2);
                          }, kExitAreaScaleUsual, kExitsInMadeOrderFromHiding);
}

int level12a::backgrounds(float, float, int) {
    if (::backgrounds != 1) return 0;
    animateSky(skies[0], kLevel12aSkyMotion[0], 0);
    animateSky(skies[1], kLevel12aSkyMotion[1], 0);
    // The third sky is created hidden and is only turned here, not faded like the other two.
    if (skies[2] != nullptr) TurnEntity(skies[2], kLevel12aSky3Turn[0], kLevel12aSky3Turn[1], kLevel12aSky3Turn[2]);
    updateDriftField(rocks.field, kTankerDrift, bordershidden, ready, camzoom);
    followWithSprites(rocks, 255, 100, 255, 0);
    // Every rock and its sprite is shown again each tick, whatever the drift step did to them.
    for (std::size_t i = 0; i < rocks.size(); ++i) {
        ShowEntity(rocks.field.objects[i]);
        ShowEntity(rocks.sprites[i]);
    }
    return 0;
}

int level12a::rotatecam(TCamera* cam, TCamera* bgcam) { return rotatecamWithWobble(*this, kWobbleLevel12a, cam, bgcam); }

int level12a::camera(int gametimer, TCamera* cam, TCamera* bgcam, int playerdying, player& p1, float& camx,
                     float& camy, float& bgcamx, float& bgcamy) {
    return cameraWithSteps(*this, kCameraAnchored, gametimer, cam, bgcam, playerdying, p1, camx, camy, bgcamx, bgcamy);
}

// The power zone: shots and the close-range attack only inside it, until 2400; the flags hold
// on ticks 1200 and 2400.
int level12a::getp1(player& p1) {
    // The base handling runs first. The zone rule only narrows the flags, and only in challenge
    // mode.
    borderbase::getp1(p1);
    if (practicemode != 1) return 0;
    if (gt > kZoneUntil) {
        practiceallowshots = 1;
        practiceallowcloserange = 1;
    } else if (gt < kZoneBreak || (gt > kZoneBreak && gt < kZoneUntil)) {
        // The sphere's own position is read when it exists, so the test matches what is drawn. Its
        // y is negated to compare with the ship's collision rectangle.
        const float zx = ent2 != nullptr ? EntityX(ent2) : zoneAt(gt)[0];
        const float zy = ent2 != nullptr ? -EntityY(ent2) : -zoneAt(gt)[1];
        // Inside means the ship's rectangle overlaps the circle of radius 80 round the zone
        // centre. Shooting and the close-range attack are granted or withheld together.
        const int inside = rectOverlapsCircle(p1.collrect, zx, zy, kZoneReach) != 0 ? 1 : 0;
        practiceallowshots = inside;
        practiceallowcloserange = inside;
    }
    return 0;
}

int level12a::getbonus() { return drawBonus(kBonusLaserMostly, practicemode); }
int level12a::checkbordercollisions(float x, float y) { return kBorderLevel12a.keeps(practicemode, x, y); }

// ---------------------------------------------------------------------------------------------
// The wave script.

int level12a::GetData(int canmove, int gametimer, SpawnList& spawnpointlist, EnemyList& enemylist,
                      TextList& textlist, int combo, GlBulletList&) {
    gt = gametimer;
    storeStageParams(*this, kLevel12aParams);
    // Drawn on every call, the set-up call too.
    laserAt = kLaserPoints[static_cast<std::size_t>(Rand(0, 3))];
    // Nothing spawns before the first tick or while the wave is paused, but gt, the params and
    // laserAt have already been updated by then.
    if (canmove != 1 || gametimer <= 0) return 0;
    const int t = gametimer;
    const auto tf = static_cast<float>(t);
    if (t < kLevel12aStreamUntil && t % kLevel12aBulletEvery == 0) {
        // The stream's source walks the rim of radius 380 one degree per tick. At t = 4 it is at
        // (round(800 + 379.07), round(600 + 26.51)) = (1179, 627). The bullet's angle argument is
        // the rim angle plus 180.
        const float x = std::round(800 + kLevel12aRim * cosDeg(tf));
        const float y = std::round(600 + kLevel12aRim * sinDeg(tf));
        enemylist.addLast(enemybullet::Create(x, y, "", 3, tf + 180, 20));
    }
    if (t < kLevel12aStreamUntil && t % kSplitterEvery == 0) {
        const auto r = static_cast<float>(Rand(0, 359));
        const float x = std::round(800 + kLevel12aRim * cosDeg(r));
        const float y = std::round(600 + kLevel12aRim * sinDeg(r));
        // Each splitter is aimed from its random rim point towards the centre.
        const float a = angleBetween(x, y, 800, 600);
        spawnWithMarker(spawnpointlist, [&] { return splitter::Create(x, y, "12b", 1.2f, a, 0); }, x, y, 120, 1);
    }
    // The bounds are strict: no laser comes on tick 1200 itself, the first comes at 1230 and the
    // last at 2370.
    if (t > kLevel12aStreamUntil && t < kLasersUntil && t % kLaserEvery == 0)
        spawnWithMarker(spawnpointlist, [&] { return lasergit12b::Create(laserAt[0], laserAt[1], "grunt1", 0.25f, 0, 20); },
                        laserAt[0], laserAt[1], 120, 1);
    // The bonus grunts follow the unlocking of the exits, not a fixed tick. The limit of 3000
    // equals bonusendtime in kLevel12aParams.
    if (exitsunlocked > 0 && t < kLevel12aBonusUntil && t % kLevel12aGruntEvery == 0) {
        const auto r = static_cast<float>(Rand(0, 359));
        const float x = 800 + kLevel12aGruntRing * cosDeg(r);
        const float y = 600 + kLevel12aGruntRing * sinDeg(r);
        auto g = spawnWithMarker(spawnpointlist, [&] { return grunt::Create(x, y, "grunt2", 2, 0, 0); }, x, y, 30, 1);
        g->behaviour = 2;
        g->orbitrad = 10;
    }
    // The end of the wave and the exit handling come from judgeExits, which uses the stored
    // params.
    return judgeExits(t, combo, textlist, WaveEnd::AfterBonusEndWithExits);
}

// The record is the score; the pro target wins.
int level12a::getchallenge(int, std::int64_t scoregained, int, int, int) {
    // Stores scoregained in record (12, 0) if it beats the stored value, and sets
    // gotnewchallengescore.
    storeBetterRecord(stageRecord(12, 0), scoregained, true, gotnewchallengescore);
    // Counts as won only in challenge mode with exitsunlocked at 2.
    return practicemode == 1 && exitsunlocked == 2 ? 1 : 0;
}

int level12a::Free() {
    // freeStageKit releases the shared stage entities. The skies and the tanker field that this
    // stage made are released separately.
    freeStageKit(*this);
    for (TMesh*& sky : skies) freeEntityRef(sky);
    freeBackdropField(rocks);
    return 0;
}
