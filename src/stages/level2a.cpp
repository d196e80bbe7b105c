/*
 * Builds and runs the "Surrounded!" stage: a ring arena over a flat black floor disc, a backdrop
 * of three sky spheres and flame trails, and a wave of grunts and minigunners that appear on a
 * circle inside the ring. createent and buildBackdrop make the scene once; Update, backgrounds,
 * rotatecam and camera animate it each frame. GetData runs the wave each tick: it draws spawnangle
 * and stores wavetick, then runs the normal or challenge schedule, plus a bonus run while exits
 * are unlocked. The spawn members read spawnangle or wavetick through spawnPoint. practicemode 1
 * selects the challenge, which halves the arena, floor and spawn radius, doubles most enemy speeds
 * and uses denser schedules.
 */
#include "stages/level2a.h"

#include "app/degree_trig.h"
#include "app/entity_refs.h"
#include "app/game_textures.h"
#include "app/settings.h"
#include "app/template_meshes.h"
#include "enemies/grunt.h"
#include "enemies/gunners.h"
#include "engine3d/commands.h"
#include "platform/random.h"
#include "session/effects/trail3d.h"
#include "session/stage_record.h"
#include "stages/exit_phase.h"
#include "stages/segment_walls.h"
#include "stages/spawn_coords.h"
#include "stages/stage_kit.h"
#include "stages/stage_params.h"
#include "stages/wave_script.h"

using platform::Rand;

namespace {

// ---------------------------------------------------------------------------------------------
// The scene.

// bordermeshes[2] is the ring; the challenge plays in one of half the size.
const BorderLook kLevel2aArena = {.mesh = 2, .scale = {55, 55, 55}, .shineShrink = 0.1f, .blend = 3};
// Every size here is half of kLevel2aArena's, as kSmallFloorRadius and kSmallSpawnRadius are
// halves of their full-size partners.
const BorderLook kSmallArena = {.mesh = 2, .scale = {27.5f, 27.5f, 27.5f}, .shineShrink = 0.1f, .blend = 3};
constexpr ArenaEllipse kLevel2aBulletArea = {.rx = 400, .ry = 400};

// The floor: a flat black disc under the ring.
constexpr int kLevel2aFloorSegments = 32;
constexpr float kLevel2aFloorRadius = 400;
constexpr float kSmallFloorRadius = 200;
constexpr float kLevel2aFloorZ = 150;
constexpr float kLevel2aFloorAlpha = 0.99f;

const SkyLook kLevel2aSky1 = {.texture = &sky1tex, .scale = 200, .alpha = 0.25f, .colour = {0, 255, 0}};
const SkyLook kLevel2aSky2 = {.texture = &spacesky1tex, .scale = 100, .alpha = 0.6f, .colour = {0, 255, 0}};
const SkyLook kLevel2aSky3 = {.texture = &starstex, .scale = 160, .alpha = 0.5f, .rotation = {0, 90, 0}, .hidden = true};
constexpr std::array<float, 3> kLevel2aSkyTurn = {0.05f, 0.05f, 0};
constexpr std::array<float, 3> kLevel2aSky2Turn = {0, 0.05f, 0.05f};

constexpr int kLevel2aTrailSections = 50;

// The sway; during the opening swing the arena itself is tilted about x by -0.5 camstartrad.
const CameraSway kLevel2aSway = {
    .play = {.pitch = {.A = 3}, .yaw = {.A = 3}, .roll = {.A = 3, .trig = Trig::Sin}},
    .background = {.pitch = {.A = 2}, .yaw = {.A = 3}, .roll = {.a = -0.5f, .A = 4, .trig = Trig::Sin, .tSign = -1}},
    .Z = 0.0001f,
};
constexpr float kArenaTilt = -0.5f;
constexpr float kLevel2aBackgroundZoomFactor = 650;

// ---------------------------------------------------------------------------------------------
// The wave.

const StageParams kLevel2aParams = {.leveltitle = "Surrounded!", .exitchecktime = 2400, .midwavetime = 1200,
                             .bonusendtime = 3000, .medaltarget = 600, .exit2combo = 150, .exit3combo = 220,
                             .camspeed = 0.25f, .levelEnemyFactor = 2};

// Spawns stand 30 inside the 400 floor and bullet circle; the challenge's 185 stands 15 inside its
// 200 floor.
constexpr float kLevel2aSpawnRadius = 370;
constexpr float kSmallSpawnRadius = 185;
// For the first 359 ticks the spawn point sweeps round the circle: a = -gametimer - 104.
constexpr int kSweepUntil = 360;
// The angle falls one degree per tick: tick 1 spawns at -105, tick 359 at -463.
constexpr int kSweepOffset = -104;
// The whirl's angle is 4 * wavetick, so its point goes once round the circle every 90 ticks.
constexpr float kWhirlStep = 4;  // degrees per wave tick of the whirl's point

constexpr int kLevel2aMarkerTicks = 60;
constexpr int kWhirlMarkerTicks = 5;
constexpr int kBonusGunnerMarkerTicks = 10;
constexpr int kGunnerMarkerSize = 2;

constexpr float kLevel2aGruntSpeed = 1.5f;  // times the speed factor
constexpr float kGunnerSpeed = 0.1f;
constexpr int kGunnerFireRate = 15;
constexpr float kWhirlGruntSpeed = 2.5f;
constexpr int kBonusGunnerFireRate = 10;

// Rules whose windows overlap both fire. At tick 1800, a multiple of both 9 and 200, a grunt and a
// minigunner appear at the same spawnangle. Ticks 1200 and 2400 lie outside every window.
constexpr WaveRule<level2a> kLevel2aWave[] = {
    {1, 1199, 13, &level2a::circleGrunt},
    {1201, 2399, 9, &level2a::circleGrunt},
    {1201, 2399, 200, &level2a::circleMinigunner},
};
// oppositeGrunt shares circleGrunt's timing, so the challenge spawns grunts in opposite pairs. At
// tick 7 they appear at -111 and 69 degrees.
constexpr WaveRule<level2a> kLevel2aChallengeWave[] = {
    {1, 1199, 7, &level2a::circleGrunt},
    {1, 1199, 7, &level2a::oppositeGrunt},
    {1201, 2399, 6, &level2a::circleGrunt},
    {1201, 2399, 60, &level2a::circleMinigunner},
};
// The bonus run, while extra exits were earned, up to the bonus end.
constexpr WaveRule<level2a> kLevel2aBonusRun[] = {
    {1, 2999, 5, &level2a::whirlGrunt},
};
// Bonus-run rules only run while exitsunlocked > 0, on top of the main schedule, with windows that
// reach the bonus end.
constexpr WaveRule<level2a> kChallengeBonusRun[] = {
    {1, 2999, 3, &level2a::whirlGrunt},
    {1, 2999, 20, &level2a::bonusMinigunner},
};

// The challenge's grunts and minigunners move twice as fast (not the bonus run's).
float speedFactor(int practicemode) { return practicemode == 1 ? 2.0f : 1.0f; }

using Level2aRules = std::span<const WaveRule<level2a>>;

}  // namespace

// ---------------------------------------------------------------------------------------------
// Scene.

int level2a::createent() {
    // The challenge arena is chosen here, once, so practicemode must be set before createent.
    const bool small = practicemode == 1;
    buildBorder(small ? kSmallArena : kLevel2aArena, ent1, shineent1);
    const float floorRadius = small ? kSmallFloorRadius : kLevel2aFloorRadius;
    bgmesh = CreateSphere(kLevel2aFloorSegments);
    // A zero z scale squashes the sphere into the floor disc of the chosen radius.
    ScaleEntity(bgmesh, floorRadius, floorRadius, 0);
    EntityAlpha(bgmesh, kLevel2aFloorAlpha);
    EntityFX(bgmesh, 1);
    PositionEntity(bgmesh, 800, -600, kLevel2aFloorZ);
    FlipMesh(bgmesh);
    RotateEntity(bgmesh, 0, 0, 135);
    EntityColor(bgmesh, 0, 0, 0);
    if (::backgrounds == 1) buildBackdrop();
    movecam = 0;
    camdiv = 80;
    camzoom2d = 0.002f;
    camz = -8;
    return 0;
}

void level2a::buildBackdrop() {
    skysphere1 = makeSkySphere(kLevel2aSky1);
    skysphere2 = makeSkySphere(kLevel2aSky2);
    skysphere3 = makeSkySphere(kLevel2aSky3);
    // Each trail takes its own random green and starting angle; its entity is created later, in
    // backgrounds.
    for (int i = 0; i < kTrails; ++i) {
        const int green = Rand(10, 180);
        auto trail = trail3d::Create(kLevel2aTrailSections, 255, green, 0);
        traillist.addLast(trail);
        trail->a = static_cast<float>(Rand(0, 359));
    }
}

int level2a::Update(const std::shared_ptr<TTexture>& cubeTex, int, float fade, int showWarpPoints) {
    if (showWarpPoints == 0) {
        if (shineent1 != nullptr) EntityTexture(shineent1, cubeTex);
        stepRippleFrame(index, camtimer);
        // The floor's alpha falls with fade: 0.8 at fade 0 and 0.55 at fade 1.
        if (bgmesh != nullptr) EntityAlpha(bgmesh, 0.8f - fade / 4);
        return 0;
    }
    stageExitPhase(*this, showWarpPoints, {{ent1, 0, 1}, {shineent1, 0.8f, -1}, {bgmesh, 0.5f, -1}});
    // kLevel2aSky3 is made hidden and only appears once the border has been hidden in the exit
    // phase.
    if (bordershidden == 1 && skysphere3 != nullptr) ShowEntity(skysphere3);
    return 0;
}

int level2a::backgrounds(float overlayfade, float bgfade, int) {
    if (::backgrounds != 1) return 0;
    // The two fades are summed, so each sky dims under either one.
    const float fade = overlayfade + bgfade;
    animateSky(skysphere1, {.baseAlpha = 0.8f, .turn = kLevel2aSkyTurn}, fade);
    animateSky(skysphere2, {.baseAlpha = 0.6f, .turn = kLevel2aSky2Turn}, fade);
    if (skysphere3 != nullptr) TurnEntity(skysphere3, kLevel2aSkyTurn[0], kLevel2aSkyTurn[1], kLevel2aSkyTurn[2]);
    // Every backgrounds call resets camzoom and movecam, whatever other code set them.
    camzoom = 1;
    movecam = 0;
    for (auto& trail : traillist) {
        // A trail with no entity yet is created on its first update.
        if (trail->ball == nullptr) trail->createent();
        trail->update();
    }
    return 0;
}

int level2a::rotatecam(TCamera* cam, TCamera* bgcam) {
    rotatecamWithSway(*this, kLevel2aSway, cam, bgcam);
    // During the opening swing the arena tilts with camstartrad: camstartrad 40 gives -20 about x.
    // Once ready, the tilt is 0.
    const float tilt = ready == 1 ? 0.0f : kArenaTilt * camstartrad;
    for (TMesh* mesh : {ent1, shineent1, bgmesh})
        if (mesh != nullptr) RotateEntity(mesh, tilt, 0, 0);
    // With the camzoom2d of 0.002 set in createent, this gives the background camera a zoom of
    // 1.3.
    if (::backgrounds == 1 && bgcam != nullptr) CameraZoom(bgcam, camzoom2d * kLevel2aBackgroundZoomFactor);
    return 0;
}

int level2a::camera(int gametimer, TCamera* cam, TCamera* bgcam, int playerdying, player& p1, float& camx,
                    float& camy, float& bgcamx, float& bgcamy) {
    borderbase::camera(gametimer, cam, bgcam, playerdying, p1, camx, camy, bgcamx, bgcamy);
    // Once ready, the floor is put back at the arena centre at its fixed depth after the base
    // camera moves.
    if (ready == 1 && bgmesh != nullptr) PositionEntity(bgmesh, 800, -600, kLevel2aFloorZ);
    return 0;
}

int level2a::checkbordercollisions(float x, float y) { return kLevel2aBulletArea.containsWorld(x, y); }

// Equal chances of 0 and 3.
int level2a::getbonus() { return Rand(0, 1) == 0 ? 0 : 3; }

int level2a::Free() {
    freeStageKit(*this);
    for (auto& trail : traillist) {
        trail->Free();
        traillist.remove(trail);
    }
    freeEntityRef(skysphere1);
    freeEntityRef(skysphere2);
    freeEntityRef(skysphere3);
    return 0;
}

// ---------------------------------------------------------------------------------------------
// The wave script.

int level2a::GetData(int canmove, int gametimer, SpawnList& spawnpointlist, EnemyList& enemylist, TextList& textlist,
                     int combo, GlBulletList&) {
    // Parameters are stored before the early return, so they are stored on set-up calls too.
    storeStageParams(*this, kLevel2aParams);
    if (canmove != 1 || gametimer <= 0) return 0;
    // Drawn on every call, the sweep's too, so the later draws keep their order.
    spawnangle = Rand(0, 359);
    if (gametimer < kSweepUntil) spawnangle = -gametimer + kSweepOffset;
    // whirlGrunt reads the tick from wavetick because spawn members receive only the lists.
    wavetick = gametimer;
    WaveLists w{spawnpointlist, enemylist, textlist};
    const bool challenge = practicemode == 1;
    runWaveRules<level2a>(challenge ? Level2aRules(kLevel2aChallengeWave) : Level2aRules(kLevel2aWave), *this, w, gametimer);
    // Bonus rules fire in addition to the main schedule's, possibly on the same tick.
    if (exitsunlocked > 0)
        runWaveRules<level2a>(challenge ? Level2aRules(kChallengeBonusRun) : Level2aRules(kLevel2aBonusRun), *this, w, gametimer);
    return judgeExits(gametimer, combo, textlist);
}

std::array<float, 2> level2a::spawnPoint(float a) const {
    const float rad = practicemode == 1 ? kSmallSpawnRadius : kLevel2aSpawnRadius;
    // At angle 0 and radius 370 the point is (800, 970); at 90 it is (1170, 600). Angle 0 lies
    // toward +y.
    return {truncated(800 + rad * sinDeg(a)), truncated(600 + rad * cosDeg(a))};
}

void level2a::circleGrunt(WaveLists& w) {
    const auto p = spawnPoint(static_cast<float>(spawnangle));
    spawnWithMarker(w.spawnpointlist, [&] { return grunt::Create(p[0], p[1], "grunt6", kLevel2aGruntSpeed * speedFactor(practicemode), 0, 0); },
                    p[0], p[1], kLevel2aMarkerTicks);
}

void level2a::oppositeGrunt(WaveLists& w) {
    // Adding 180 gives the diametrically opposite point on the same circle.
    const auto p = spawnPoint(static_cast<float>(spawnangle + 180));
    spawnWithMarker(w.spawnpointlist, [&] { return grunt::Create(p[0], p[1], "grunt6", kLevel2aGruntSpeed * speedFactor(practicemode), 0, 0); },
                    p[0], p[1], kLevel2aMarkerTicks);
}

void level2a::circleMinigunner(WaveLists& w) {
    const auto p = spawnPoint(static_cast<float>(spawnangle));
    // Minigunner markers use size 2; grunt markers pass no size.
    spawnWithMarker(
        w.spawnpointlist,
        [&] { return minigunner::Create(p[0], p[1], "grunt6", kGunnerSpeed * speedFactor(practicemode), 0, kGunnerFireRate); },
        p[0], p[1], kLevel2aMarkerTicks, kGunnerMarkerSize);
}

void level2a::whirlGrunt(WaveLists& w) {
    // The whirl ignores spawnangle, so its placement does not depend on that tick's draw.
    const auto p = spawnPoint(kWhirlStep * static_cast<float>(wavetick));
    // Whirl grunts use a fixed speed that the challenge does not double.
    spawnWithMarker(w.spawnpointlist, [&] { return grunt::Create(p[0], p[1], "grunt6", kWhirlGruntSpeed, 0, 0); }, p[0], p[1],
                    kWhirlMarkerTicks);
}

void level2a::bonusMinigunner(WaveLists& w) {
    // Each bonus minigunner takes a fresh random angle, separate from spawnangle.
    const auto p = spawnPoint(static_cast<float>(Rand(0, 359)));
    spawnWithMarker(w.spawnpointlist, [&] { return minigunner::Create(p[0], p[1], "grunt6", kGunnerSpeed, 0, kBonusGunnerFireRate); },
                    p[0], p[1], kBonusGunnerMarkerTicks, kGunnerMarkerSize);
}

// ---------------------------------------------------------------------------------------------
// The challenge: met with both extra exits; the score gained is kept as the record of level 2,
// variant a, clamped to the record's 32-bit range.

int level2a::getchallenge(int, std::int64_t scoregained, int, int, int) {
    storeBetterRecord(stageRecord(2, 0), scoregained, true, gotnewchallengescore);
    // The challenge is met only when both extra exits are unlocked.
    return exitsunlocked == 2 ? 1 : 0;
}
