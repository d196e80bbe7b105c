/*
 * Builds level9b's scene and runs its normal wave; the challenge script is handed to
 * level9bChallenge. createent picks the challenge or normal border and backdrop from practicemode,
 * then makes the three sky spheres. Update animates the ripple backdrop until showWarpPoints is
 * set, then runs the exit phase; Free releases the stage kit and the spheres. GetData stores the
 * stage parameters on every call and sends ticks above 0 on which the ship can move to the
 * challenge or to normalWave. normalWave keeps its count of firing enemies in the member firing,
 * which reportCounters reports alongside the challenge record.
 */
#include "stages/level9b.h"

#include <array>

#include "app/game_textures.h"
#include "app/entity_refs.h"
#include "app/level_profiles.h"
#include "app/settings.h"
#include "app/template_meshes.h"
#include "enemies/shuriken_generator.h"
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
// The scene (world coordinates).

constexpr int kBonusRate = 200;
// Replaces kBonusRate outside the challenge, once in createent and again on each Update before the
// exit phase.
constexpr int kNormalBonusRate = 999;
constexpr float kLevel9bZoom = 0.0023f;
// Applied only in the normal game; the challenge sets camyoffset to 0.
constexpr float kNormalCamYOffset = -60;

const BorderLook kNormalBorder = {.scale = {100, 100, 100}, .shineShrink = 0.1f, .blend = 3, .source = &border9bmesh};
const BorderLook kChallengeBorder = {.scale = {100, 100, 100}, .shineShrink = 0.1f, .blend = 3, .source = &bordermesh};
// Degrees of roll given to both the border and its shine, in the challenge only.
constexpr float kChallengeBorderRoll = 90;

const SkyLook kLevel9bSky1 = {.texture = &starstex, .scale = 200, .alpha = 0.25f};
const SkyLook kLevel9bSky2 = {.texture = &sky2tex, .scale = 100, .alpha = 0.6f};
const SkyLook kLevel9bSky3 = {.texture = &sky2tex, .scale = 160, .alpha = 0.5f, .rotation = {0, 90, 0}, .hidden = true};
constexpr float kLevel9bSky1Alpha = 0.8f, kLevel9bSky2Alpha = 0.3f;
constexpr std::array<float, 3> kLevel9bSkyTurn = {0.05f, 0.05f, 0};
constexpr std::array<float, 3> kLevel9bSky2Turn = {0, 0.05f, 0.05f};

// ---------------------------------------------------------------------------------------------
// The normal wave.

const StageParams kLevel9bParams = {.leveltitle = "combo-tastic!", .exitchecktime = 2400, .midwavetime = 1200,
                             .bonusendtime = 3000, .medaltarget = 2500, .exit2combo = 1000, .exit3combo = 1400,
                             .camspeed = 0.1f, .leveltuning = 2};

constexpr int kEvery = 120;
constexpr int kLastWaveTick = 2399;
// normalWave uses it twice: it holds back the three-generator batch and, once exits are unlocked,
// ends the wave with 1.
constexpr int kCrowd = 3;  // firing enemies at which no generator comes (and, with exits, the end)
constexpr float kLevel9bGeneratorSpeed = 0.6f;
// Added to the spawning tick to give the generator's angle argument: a generator made at tick 240
// gets 420.
constexpr int kLevel9bAngleAhead = 180;
constexpr int kLevel9bMarker = 120;

struct Level9bPoint {
    float x, y;
};
// randomGeneratorPoint picks one of these with Rand(0, 4); the two bottom points below each get a
// generator in every batch.
constexpr std::array<Level9bPoint, 5> kGeneratorPoints = {{{800, 350}, {435, 455}, {435, 650}, {1150, 455}, {1150, 650}}};
constexpr std::array<Level9bPoint, 2> kBottomPoints = {{{500, 875}, {1095, 875}}};

void warpInGenerator(SpawnList& spawnpointlist, Level9bPoint at, int gametimer, float firerate) {
    // The lambda is handed to spawnWithMarker, which gets the same point and a marker value of
    // 120; the firerate passes straight through, 2 for a batch and 1 for the single generators
    // after exits.
    spawnWithMarker(spawnpointlist,
                    [&] { return newGenerator::Create(at.x, at.y, "", kLevel9bGeneratorSpeed, static_cast<float>(gametimer + kLevel9bAngleAhead),
                                         firerate); },
                    at.x, at.y, kLevel9bMarker);
}

Level9bPoint randomGeneratorPoint() { return kGeneratorPoints[static_cast<std::size_t>(Rand(0, 4))]; }

// Enemies with a firerate of 0 or below are not counted, so they never hold back generators or end
// the wave.
int firingEnemies(EnemyList& enemylist) {
    int n = 0;
    for (const auto& enemy : enemylist)
        if (enemy->firerate > 0) ++n;
    return n;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Scene.

int level9b::createent() {
    // Set first so the challenge keeps 200; the normal branch overrides it.
    bonusrate = kBonusRate;
    const bool challenge = practicemode == 1;
    const BorderLook& border = challenge ? kChallengeBorder : kNormalBorder;
    // With no source mesh no border is built and ent1 and shineent1 keep their values.
    if (*border.source != nullptr) {
        buildBorder(border, ent1, shineent1);
        EntityShininess(shineent1, 1);
        if (challenge) {
            RotateEntity(ent1, 0, 0, kChallengeBorderRoll);
            RotateEntity(shineent1, 0, 0, kChallengeBorderRoll);
        }
    }
    if (challenge) {
        bgmesh = CreateCube();
        ScaleEntity(bgmesh, 400, 300, 1);
        EntityAlpha(bgmesh, 0.25f);
        EntityFX(bgmesh, 1);
        PositionEntity(bgmesh, 800, -600, 1);
        EntityColor(bgmesh, 0, 0, 255);
        camyoffset = 0;
    } else {
        bonusrate = kNormalBonusRate;
        // With no base mesh bgmesh stays unset; Update checks it for null before texturing it.
        if (b9bbasemesh != nullptr) {
            bgmesh = CopyMesh(b9bbasemesh);
            ScaleEntity(bgmesh, 100, 100, 0);
            EntityAlpha(bgmesh, 0.99f);
            EntityFX(bgmesh, 1);
            RotateEntity(bgmesh, 0, 0, -90);
            PositionEntity(bgmesh, 800, -670, 10);
            EntityColor(bgmesh, 0, 0, 0);
        }
        camyoffset = kNormalCamYOffset;
    }
    camzoom2d = kLevel9bZoom;
    skysphere1 = makeSkySphere(kLevel9bSky1);
    skysphere2 = makeSkySphere(kLevel9bSky2);
    skysphere3 = makeSkySphere(kLevel9bSky3);
    return 0;
}

void level9b::reportCounters(std::vector<std::pair<std::string, double>>& out) const {
    out.emplace_back("firing", firing);
    const levelprofiledata* record = stageRecord(9, 1);
    // misc of the level 9, variant b record, or 0 when stageRecord finds none.
    out.emplace_back("record", record != nullptr ? record->misc : 0);
}

int level9b::Update(const std::shared_ptr<TTexture>& cubeTex, int, float fade, int showWarpPoints) {
    if (showWarpPoints == 0) {
        if (practicemode == 0) bonusrate = kNormalBonusRate;
        if (shineent1 != nullptr) EntityTexture(shineent1, cubeTex);
        // stepRippleFrame moves index on from camtimer; the frame selects the ripple texture, and
        // the alpha falls from 0.5 at fade 0 to 0 at fade 1.
        stepRippleFrame(index, camtimer);
        if (bgmesh != nullptr) {
            EntityTexture(bgmesh, ripplebgtex[static_cast<std::size_t>(index)]);
            EntityAlpha(bgmesh, 0.5f - fade / 2);
        }
        return 0;
    }
    // skysphere3, made hidden, is shown from the exit phase's callback.
    stageExitPhase(*this, showWarpPoints, {{ent1, 0, 1}, {shineent1, 0.8f, -1}, {bgmesh, 0.8f, -1}}, nullptr,
                   [this] {
                       if (skysphere3 != nullptr) ShowEntity(skysphere3);
                   });
    return 0;
}

int level9b::backgrounds(float, float, int) {
    // The global setting, not this method; with it off no sky sphere turns.
    if (::backgrounds != 1) return 0;
    animateSky(skysphere1, {.baseAlpha = kLevel9bSky1Alpha, .turn = kLevel9bSkyTurn}, 0);
    animateSky(skysphere2, {.baseAlpha = kLevel9bSky2Alpha, .turn = kLevel9bSky2Turn}, 0);
    // skysphere3 only turns, with no alpha animation.
    if (skysphere3 != nullptr) TurnEntity(skysphere3, kLevel9bSkyTurn[0], kLevel9bSkyTurn[1], kLevel9bSkyTurn[2]);
    return 0;
}

int level9b::rotatecam(TCamera* cam, TCamera* bgcam) { return rotatecamWithWobble(*this, kWobbleLevel9b, cam, bgcam); }

int level9b::camera(int gametimer, TCamera* cam, TCamera* bgcam, int playerdying, player& p1, float& camx,
                    float& camy, float& bgcamx, float& bgcamy) {
    return cameraWithSteps(*this, kCameraLevel9b, gametimer, cam, bgcam, playerdying, p1, camx, camy, bgcamx, bgcamy);
}

int level9b::checkbordercollisions(float x, float y) { return kBorderLevel9b.keeps(practicemode, x, y); }

int level9b::getbonus() { return drawBonus(kBonusLaserOnly, practicemode); }

int level9b::Free() {
    freeStageKit(*this);
    freeEntityRef(skysphere1);
    freeEntityRef(skysphere2);
    freeEntityRef(skysphere3);
    return 0;
}

// ---------------------------------------------------------------------------------------------
// The wave script.

int level9b::GetData(int canmove, int gametimer, SpawnList& spawnpointlist, EnemyList& enemylist, TextList& textlist,
                     int combo, GlBulletList&) {
    // Done before the canmove check so the parameters, including bonusendtime, are in place on
    // frozen ticks too.
    storeStageParams(*this, kLevel9bParams);
    if (canmove != 1 || gametimer <= 0) return 0;
    if (practicemode == 1) return level9bChallenge(gametimer, spawnpointlist);
    return normalWave(gametimer, spawnpointlist, enemylist, textlist, combo);
}

int level9b::normalWave(int t, SpawnList& spawnpointlist, EnemyList& enemylist, TextList& textlist, int combo) {
    // Counted once: a tick that brings three generators may bring them with two already alive.
    firing = firingEnemies(enemylist);
    // Example: at tick 240 with two firing enemies three generators warp in, leaving five; from
    // tick 2400 no batch comes.
    if (t <= kLastWaveTick && t % kEvery == 0 && firing < kCrowd) {
        warpInGenerator(spawnpointlist, randomGeneratorPoint(), t, 2);
        for (const Level9bPoint at : kBottomPoints) warpInGenerator(spawnpointlist, at, t, 2);
    }
    // With exits, at tick 1200 and firing below 3, the batch and the single generator both come,
    // four in one tick; three firing enemies end the wave before tick 3000.
    if (exitsunlocked >= 1 && t < bonusendtime) {
        if (firing >= kCrowd) return 1;
        if (t % kEvery == 0) warpInGenerator(spawnpointlist, randomGeneratorPoint(), t, 1);
    }
    // With exits earned the bonus run ends at tick 3000 whatever is alive.
    return judgeExits(t, combo, textlist, WaveEnd::AtBonusEndWithExits);
}

// ---------------------------------------------------------------------------------------------
// The challenge record: the points gained, kept in the record of level 9, variant b.

int level9b::getchallenge(int, std::int64_t scoregained, int, int, int) {
    // Outside the challenge the record is left alone.
    if (practicemode != 1) return 0;
    // Returns 1 whatever the score, so the challenge counts as met.
    storeBetterRecord(stageRecord(9, 1), scoregained, true, gotnewchallengescore);
    return 1;
}
