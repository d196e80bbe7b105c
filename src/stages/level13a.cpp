/*
 * Runs the level13a stage in two forms chosen by practicemode. The normal form is a rolled arena
 * whose border check is a bow-tie of wall segments. The challenge is a smaller arena walled by a
 * spiral with a centre pillar. createent builds the border and a rippling floor, and, when
 * backgrounds is 1, three skies and columns of falling spiky cubes with glow sprites. Update swaps
 * the floor's ripple frame each tick, and backgrounds moves the cubes. GetData stores the params,
 * then either runs normalWave and hands the wave end to judgeExits, or returns challengeWave's end
 * flag directly.
 */
#include "stages/level13a.h"

#include <span>

#include "app/degree_trig.h"
#include "app/entity_refs.h"
#include "app/game_textures.h"
#include "app/geometry.h"
#include "app/settings.h"
#include "app/template_meshes.h"
#include "enemies/circling_gunners.h"
#include "enemies/spinner2.h"
#include "enemies/tanker.h"
#include "engine3d/commands.h"
#include "platform/random.h"
#include "session/stage_record.h"
#include "stages/bonus_tables.h"
#include "stages/camera_rows.h"
#include "stages/challenge_timeout.h"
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

constexpr float kLevel13aRoll = 90;
// The normal arena takes its mesh from bord13amesh and is rolled 90 degrees in createent; the
// challenge arena uses mesh 7 at scale 90 and is never rolled.
const BorderLook kLevel13aNormalArena = {.scale = {100, 100, 100}, .shineShrink = 0.1f, .blend = 3, .source = &bord13amesh};
const BorderLook kLevel13aChallengeArena = {.mesh = 7, .scale = {90, 90, 90}, .shineShrink = 0.1f, .blend = 3};
constexpr float kLevel13aFloorScale = 100, kLevel13aFloorAlpha = 0.25f, kLevel13aFloorZ = 10;
// Blue level of the floor colour: 200 in the normal form, 20 in the challenge, where the floor is
// also hidden.
constexpr float kFloorBlue = 200, kChallengeFloorBlue = 20;
// The challenge zooms out to 0.0016 and starts the ship at x 900.
constexpr float kNormalZoom = 0.0023f, kLevel13aChallengeZoom = 0.0016f, kLevel13aChallengeStartX = 900;

const SkyLook kLevel13aSky1 = {.texture = &sky8tex, .scale = 200, .alpha = 0.25f, .blend = 1};
const SkyLook kLevel13aSky2 = {.texture = &sky8tex, .scale = 100, .alpha = 0.3f};
const SkyLook kLevel13aSky3 = {.texture = &winbackdroptex, .scale = 160, .alpha = 0.2f, .rotation = {0, 90, 0},
                       .hidden = true};
// Shared by the first two skies. The third sky is only turned by its own motion's turn values and
// is never passed to animateSky.
const SkyMotion kLevel13aSkyMotion = {.baseAlpha = 0.4f, .turn = {0, 0.1f, 0}};
const SkyMotion kLevel13aSky3Motion = {.baseAlpha = 0.2f, .turn = {0.025f, 0, 0}};

// The falling spiky cubes: two columns either side of the backdrop centre, red and yellow.
constexpr float kCubeStartAlpha = 0.7f, kLevel13aCubeAlpha = 0.3f, kCubeFadeInCap = 0.8f, kLevel13aCubeFadeIn = 0.1f;
// These limits are compared against cubez, which is the cube's y position: fading in happens above
// -150, fading out below -250, and a faded cube restarts at 250.
constexpr float kCubeFadeInAbove = -150, kCubeFadeOutBelow = -250, kCubeFadeOut = 0.02f, kCubeRestart = 250;
// A glow is 1 + 12.5 times the cube's fall speed across; a speed-2 cube gets a glow of 26.
constexpr float kGlowPerSpeed = 12.5f;

// ---------------------------------------------------------------------------------------------
// Walls for enemy bullets (arena coordinates): the bow-tie, and the challenge's spiral with
// its pillar.

constexpr float kLevel13aWallReach = 3, kPillar = 40;
// Six segments: top and bottom edges from x 400 to 1200 at y 300 and y 900, and sides pinched in
// to x 600 and x 1000 at y 600.
constexpr WallSegment kBowTie[] = {{400, 300, 1200, 300},  {400, 900, 1200, 900},  {400, 300, 600, 600},
                                   {400, 900, 600, 600},   {1200, 300, 1000, 600}, {1200, 900, 1000, 600}};
// The first 13 pieces close back on (560, 588), and the 14th runs on to (596, 467); six loose
// pieces lie inside.
constexpr WallSegment kSpiral[] = {
    // The closed outer path.
    {560, 588, 266, 588}, {266, 588, 373, 336}, {373, 336, 570, 173}, {570, 173, 690, 131},
    {690, 131, 1012, 157}, {1012, 157, 1199, 288}, {1199, 288, 1306, 524}, {1306, 524, 1306, 702},
    {1306, 702, 1186, 915}, {1186, 915, 918, 1035}, {918, 1035, 697, 978}, {697, 978, 580, 856},
    {580, 856, 560, 588}, {560, 588, 596, 467},
    // The pieces inside.
    {699, 426, 801, 387}, {893, 398, 974, 464}, {1019, 521, 1042, 607}, {1028, 674, 975, 732},
    {934, 759, 871, 775}, {793, 722, 793, 648}};

// ---------------------------------------------------------------------------------------------
// The wave.

const StageParams kLevel13aParams = {.leveltitle = "Zap Zap Zap!", .exitchecktime = 2400, .midwavetime = 1200,
                             .bonusendtime = 3000, .medaltarget = 1500, .exit2combo = 300, .exit3combo = 500,
                             .camspeed = 0.05f, .leveltuning = 80};
// Used in place of the params' camspeed of 0.05; GetData sets it after storeStageParams.
constexpr float kLevel13aChallengeCamspeed = 0.5f;

// Spinners and tankers start on rows y 350 and y 850; laneX swings their x up to 340 either side
// of 800.
constexpr float kTopLane = 350, kBottomLane = 850, kLaneSwing = 340;
constexpr int kLanesUntil = 1200, kLaneEvery = 10;
// Headings in degrees: -90 for most spawns, -270 only for the top pair of bonus spinners.
constexpr float kSpinnerSpeed = 1.25f, kLevel13aDown = -90, kLevel13aUp = -270;
// Tankers come at ticks 1280 to 2160, which makes twelve pairs.
constexpr int kLevel13aTankersFrom = 1200, kLevel13aTankersUntil = 2200, kLevel13aTankerEvery = 80;
constexpr float kTankerSpeed = 1.5f;
constexpr int kLevel13aBonusEvery = 10;

// The challenge: orbiters behind 10-tick markers left of the spiral's mouth until 900; from
// 600 on the wave ends once no enemy is left, and at 2400 whatever is left.
constexpr int kOrbitersUntil = 900, kLevel13aOrbiterEvery = 9, kOrbiterMarker = 10;
constexpr float kOrbiterX = 350, kOrbiterY = 600;
constexpr int kClearCheckedAfter = 600, kTimeUp = 2400;

}  // namespace

// The result is cut to a whole number: laneX(0) is 800, laneX(90) is 1140 and laneX(270) is 460,
// so every lane x lies from 460 to 1140.
float level13a::laneX(float phi) { return static_cast<float>(static_cast<int>(800 + kLaneSwing * sinDeg(phi))); }

// ---------------------------------------------------------------------------------------------
// Scene.

int level13a::createent() {
    // practicemode 1 selects the challenge form throughout createent.
    const bool challenge = practicemode == 1;
    buildBorder(challenge ? kLevel13aChallengeArena : kLevel13aNormalArena, ent1, shineent1);
    if (!challenge) {
        RotateEntity(ent1, 0, 0, kLevel13aRoll);
        RotateEntity(shineent1, 0, 0, kLevel13aRoll);
    }
    EntityShininess(shineent1, 1);
    // The floor is a copy of mesh13aback, centred at (800, -600) at z 10. It is rolled 90 degrees
    // like the normal arena even in the challenge.
    bgmesh = CopyMesh(mesh13aback);
    ScaleEntity(bgmesh, kLevel13aFloorScale, kLevel13aFloorScale, 1);
    EntityAlpha(bgmesh, kLevel13aFloorAlpha);
    EntityFX(bgmesh, 1);
    PositionEntity(bgmesh, 800, -600, kLevel13aFloorZ);
    RotateEntity(bgmesh, 0, 0, kLevel13aRoll);
    EntityColor(bgmesh, 0, 0, challenge ? kChallengeFloorBlue : kFloorBlue);
    if (challenge) {
        HideEntity(bgmesh);
        // The challenge also turns practice bonuses off.
        practiceallowbonus = 0;
    }
    // Skies and cubes are made only when backgrounds is 1; otherwise buildCubes never runs.
    if (::backgrounds == 1) {
        skysphere1 = makeSkySphere(kLevel13aSky1);
        skysphere2 = makeSkySphere(kLevel13aSky2);
        skysphere3 = makeSkySphere(kLevel13aSky3);
        buildCubes();
    }
    movecam = 0;
    camzoom2d = kNormalZoom;
    if (challenge) {
        camzoom2d = kLevel13aChallengeZoom;
        p1startx = kLevel13aChallengeStartX;
    }
    return 0;
}

void level13a::buildCubes() {
    for (std::size_t i = 0; i < cubes.size(); ++i) {
        // Each glow gets full red with a random green from 100 to 255, no blue.
        spr[i] = makeBackdropSprite({.texture = &blobtex, .colour = {255, static_cast<float>(Rand(100, 255)), 0}});
        cubes[i] = CopyMesh(mesh13bspikey);
        // Fall speed is 1 to 3 and start height 0 to 350; cubez is placed as the cube's y, not its
        // z.
        cubespeed[i] = Rnd(1, 3);
        cubez[i] = Rnd(0, 350);
        cubealpha[i] = kCubeStartAlpha;
        const float s = Rnd(5, 8);
        ScaleEntity(cubes[i], s, s, s);
        EntityAlpha(cubes[i], kLevel13aCubeAlpha);
        EntityTexture(cubes[i], metaltex2tex);
        EntityShininess(cubes[i], 1);
        float x = 0;
        // Even cubes get x from -970 to -850, odd ones from -1150 to -1030, so the two columns
        // leave a gap round x -1000.
        if (i % 2 == 0) {
            x = static_cast<float>(Rand(0, 120)) - 970;
        } else {
            x = -1030 - static_cast<float>(Rand(0, 120));
        }
        const auto z = static_cast<float>(Rand(0, 150));
        PositionEntity(cubes[i], x, cubez[i], z);
        if (i % 2 == 0) EntityColor(cubes[i], 255, 0, 0);
        else EntityColor(cubes[i], 255, 255, 0);
        const float glow = 1 + kGlowPerSpeed * cubespeed[i];
        ScaleSprite(spr[i], glow, glow);
        // In the challenge the cubes and glows are built but hidden, and backgrounds never steps
        // them.
        if (practicemode == 1) {
            HideEntity(cubes[i]);
            HideEntity(spr[i]);
        }
    }
}

int level13a::Update(const std::shared_ptr<TTexture>& cubeTex, int, float fade, int showWarpPoints) {
    if (showWarpPoints == 0) {
        if (shineent1 != nullptr) EntityTexture(shineent1, cubeTex);
        // index, updated by stepRippleFrame from camtimer, picks the floor's frame in ripplebgtex.
        stepRippleFrame(index, camtimer);
        if (bgmesh != nullptr) {
            EntityTexture(bgmesh, ripplebgtex[static_cast<std::size_t>(index)]);
            // The floor alpha is 0.6 at fade 0 and drops to 0.35 at fade 1.
            EntityAlpha(bgmesh, 0.6f - fade / 4);
        }
        return 0;
    }
    // Unlike the branch above, this one returns stageExitPhase's result; its lambda scatters the
    // cubes.
    return stageExitPhase(*this, showWarpPoints, {{ent1, 0, 1}, {shineent1, 0.8f, -1}, {bgmesh, 0.5f, -1}}, nullptr,
                          [this] { scatterCubes(); }, kExitAreaScaleUsual, kExitsAsMadeFromHiding);
}

int level13a::backgrounds(float, float, int) {
    if (::backgrounds != 1) return 0;
    animateSky(skysphere1, kLevel13aSkyMotion, 0);
    animateSky(skysphere2, kLevel13aSkyMotion, 0);
    // The third sky is hidden when made and is only turned here.
    if (skysphere3 != nullptr) TurnEntity(skysphere3, kLevel13aSky3Motion.turn[0], kLevel13aSky3Motion.turn[1], kLevel13aSky3Motion.turn[2]);
    // Cubes move only outside the challenge, the only form in which they are shown.
    if (practicemode != 1) stepCubes();
    return 0;
}

// Each cube falls by its speed, fades in near the top, fades out below -250 and starts again
// at the top.
void level13a::stepCubes() {
    for (std::size_t i = 0; i < cubes.size(); ++i) {
        if (cubes[i] == nullptr) continue;
        cubez[i] -= cubespeed[i];
        // Alpha climbs by 0.1 a tick only while the cube is above -150 and its alpha is below 0.8.
        if (cubez[i] > kCubeFadeInAbove && cubealpha[i] < kCubeFadeInCap) cubealpha[i] += kLevel13aCubeFadeIn;
        EntityAlpha(cubes[i], cubealpha[i]);
        EntityAlpha(spr[i], cubealpha[i]);
        PositionEntity(cubes[i], EntityX(cubes[i]), cubez[i], EntityZ(cubes[i]));
        // The glow's green is re-rolled every tick, so its colour flickers while the glow follows
        // the cube.
        EntityColor(spr[i], 255, static_cast<float>(Rand(100, 255)), 0);
        PositionEntity(spr[i], EntityX(cubes[i]), EntityY(cubes[i]), EntityZ(cubes[i]));
        TurnEntity(cubes[i], cubespeed[i], cubespeed[i], cubespeed[i]);
        // Alpha is applied before this drop of 0.02 a tick, so a cube at 0.8 fades for about 40
        // ticks below -250 before it jumps back to 250 and fades in again.
        if (cubez[i] < kCubeFadeOutBelow) {
            cubealpha[i] -= kCubeFadeOut;
            if (cubealpha[i] <= 0) cubez[i] = kCubeRestart;
        }
    }
}

// With the border gone the cubes hang scattered round the backdrop centre, slowly turning.
void level13a::scatterCubes() {
    if (::backgrounds != 1) return;
    for (std::size_t i = 0; i < cubes.size(); ++i) {
        if (cubes[i] == nullptr) continue;
        // Scattered cubes land at x -1250 to -750, y -250 to 250 and z 50 to 950. Their new speed,
        // from -1 to 1, is what stepCubes uses next for both falling and turning.
        const auto x = static_cast<float>(Rand(-250, 250)) - 1000;
        const auto y = static_cast<float>(Rand(-250, 250));
        const auto z = static_cast<float>(Rand(50, 950));
        PositionEntity(cubes[i], x, y, z);
        cubespeed[i] = Rnd(-1, 1);
        const auto pitch = static_cast<float>(Rand(0, 359));
        const auto yaw = static_cast<float>(Rand(0, 359));
        const auto roll = static_cast<float>(Rand(0, 359));
        RotateEntity(cubes[i], pitch, yaw, roll);
    }
}

int level13a::rotatecam(TCamera* cam, TCamera* bgcam) { return rotatecamWithWobble(*this, kWobbleStandard, cam, bgcam); }

int level13a::camera(int gametimer, TCamera* cam, TCamera* bgcam, int playerdying, player& p1, float& camx,
                     float& camy, float& bgcamx, float& bgcamy) {
    return cameraWithSteps(*this, kCameraAnchored, gametimer, cam, bgcam, playerdying, p1, camx, camy, bgcamx, bgcamy);
}

int level13a::newaddtext(TextList& textlist, int gametimer, int combo, int fps, std::int64_t score, int nextmulti,
                         int level, int sublevel, int lives, int multiplier, int enemiesshot, int multipliercounter) {
    borderbase::newaddtext(textlist, gametimer, combo, fps, score, nextmulti, level, sublevel, lives, multiplier,
                           enemiesshot, multipliercounter);
    // The challenge clock is drawn over the base text only in practice mode.
    if (practicemode == 1) drawChallengeClock(*this);
    return 0;
}

int level13a::getbonus() { return drawBonus(kBonusLaserMostly, practicemode); }

int level13a::checkbordercollisions(float x, float y) {
    if (practicemode == 1) {
        // Arena coordinates flip the world y. In the challenge, a point that pointInEllipse
        // reports inside the 40-radius pillar round (800, 600) gets 0, as a wall hit does.
        if (pointInEllipse(x, -y, 800, 600, kPillar, kPillar) == 1) return 0;
        // Returns 0 when the point is within 3 units of any wall segment and 1 when it is clear of
        // them all.
        return touchesAnySegment(kSpiral, x, -y, kLevel13aWallReach) == 1 ? 0 : 1;
    }
    return touchesAnySegment(kBowTie, x, -y, kLevel13aWallReach) == 1 ? 0 : 1;
}

int level13a::Free() {
    // Frees the shared stage parts, then the skies, every cube and every glow sprite.
    freeStageKit(*this);
    freeEntityRef(skysphere1);
    freeEntityRef(skysphere2);
    freeEntityRef(skysphere3);
    for (TMesh*& cube : cubes) freeEntityRef(cube);
    for (TSprite*& glow : spr) freeEntityRef(glow);
    return 0;
}

// ---------------------------------------------------------------------------------------------
// The wave scripts.

int level13a::GetData(int canmove, int gametimer, SpawnList& spawnpointlist, EnemyList& enemylist,
                      TextList& textlist, int combo, GlBulletList&) {
    storeStageParams(*this, kLevel13aParams);
    // The challenge's camera speed is set after storeStageParams on every call, so 0.5 is the
    // value used rather than 0.05.
    if (practicemode == 1) camspeed = kLevel13aChallengeCamspeed;
    if (canmove != 1 || gametimer <= 0) return 0;
    const int t = gametimer;
    // The challenge skips judgeExits; its end flag comes straight from challengeWave.
    if (practicemode == 1) return challengeWave(t, spawnpointlist, enemylist);
    normalWave(t, spawnpointlist);
    return judgeExits(t, combo, textlist, WaveEnd::AfterBonusEndWithExits);
}

void level13a::normalWave(int t, SpawnList& spawnpointlist) {
    const auto tf = static_cast<float>(t);
    // Each spinner comes behind a marker at its own start point and moves at speed 1.25.
    auto spinner = [&spawnpointlist](float x, float y, const char* look, float heading) {
        spawnWithMarker(spawnpointlist, [&] { return spinner2::Create(x, y, look, kSpinnerSpeed, heading, 0); }, x, y);
    };
    // Every 10 ticks before 1200, two spinners go on the bottom lane mirrored about x 800, and two
    // on the top lane at phases 90 and 270 degrees ahead. For example, t = 10 gives x 859 and 740
    // on the bottom lane and 1134 and 465 on the top.
    if (t < kLanesUntil && t % kLaneEvery == 0) {
        spinner(laneX(tf), kBottomLane, "13b", kLevel13aDown);
        spinner(laneX(-tf), kBottomLane, "13b", kLevel13aDown);
        spinner(laneX(tf + 90), kTopLane, "13br", kLevel13aDown);
        spinner(laneX(tf + 270), kTopLane, "13br", kLevel13aDown);
    }
    // Both tankers of a pair share one x, one on each lane, and both head -90.
    if (t > kLevel13aTankersFrom && t < kLevel13aTankersUntil && t % kLevel13aTankerEvery == 0) {
        const float x = laneX(tf);
        spawnWithMarker(spawnpointlist, [&] { return tanker::Create(x, kTopLane, "13b", kTankerSpeed, kLevel13aDown, 0); }, x, kTopLane);
        spawnWithMarker(spawnpointlist, [&] { return tanker::Create(x, kBottomLane, "13b", kTankerSpeed, kLevel13aDown, 0); }, x, kBottomLane);
    }
    // Bonus spinners come every 10 ticks while exits are unlocked. The bottom pair heads -90 with
    // look 13br, the top pair heads -270 with look 13b, and each pair is mirrored about x 800.
    if (exitsunlocked > 0 && t < bonusendtime && t % kLevel13aBonusEvery == 0) {
        spinner(laneX(tf), kBottomLane, "13br", kLevel13aDown);
        spinner(laneX(-tf), kBottomLane, "13br", kLevel13aDown);
        spinner(laneX(tf), kTopLane, "13b", kLevel13aUp);
        spinner(laneX(-tf), kTopLane, "13b", kLevel13aUp);
    }
}

// The wave ends cleared, or when its time runs out; either way its time is the result.
int level13a::challengeWave(int t, SpawnList& spawnpointlist, EnemyList& enemylist) {
    if (t < kOrbitersUntil && t % kLevel13aOrbiterEvery == 0) {
        // The marker first, then the orbiter, then the marker's own position.
        enemyspawnpoint& marker = addSpawnMarker(spawnpointlist);
        // Each orbiter gets a rate from 10 to 20, and its marker an x from 260 to 440 at y 600.
        const auto rate = static_cast<float>(Rand(10, 20));
        auto orbiter = orbiter2::Create(0, 0, "", 3, 0, rate);
        const float x = kOrbiterX - static_cast<float>(Rand(-90, 90));
        marker.Create(x, kOrbiterY, kOrbiterMarker, orbiter, 1);
    }
    // After tick 600 only non-bullet entries keep the wave going; an empty list, or one that holds
    // only bullets, ends it with 1.
    if (t > kClearCheckedAfter) {
        bool enemyLeft = false;
        for (const auto& enemy : enemylist)
            if (enemy->isbullet == 0) enemyLeft = true;
        if (!enemyLeft) return 1;
    }
    // Otherwise the wave ends at tick 2400 whatever is left.
    return t >= kTimeUp ? 1 : 0;
}

// The fastest time, kept in the record of level 13, variant a; a wave that ran out of time
// counts too, with its time.
int level13a::getchallenge(int, std::int64_t, int, int seconds, int tick) {
    // Outside the challenge nothing is stored and 0 is returned.
    if (practicemode != 1) return 0;
    // Only the seconds and tick are used; the score, lives and combo arguments are ignored.
    storeBetterTime(stageRecord(13, 0), seconds, tick, gotnewchallengescore);
    return 1;
}
