/*
 * Builds an arena from the first border mesh with the kit's background plane and one sky sphere,
 * and rocks both cameras with the shared sway constants. Its wave script stores the stage
 * parameters and never spawns anything. It reports the wave as over from wave tick 600 on. Update
 * animates the shine and the plane only while showWarpPoints is 0, and it hands every tick to the
 * kit's exit phase. Free releases the kit's entities and then the sky sphere.
 */
#include "stages/standin_stage.h"

#include "app/entity_refs.h"
#include "engine3d/commands.h"
#include "stages/exit_phase.h"
#include "stages/stage_kit.h"
#include "stages/stage_params.h"

namespace {

// bordermeshes[0] is level 1's diamond, its inner corners 3.85 model units from its centre:
// scaled 100 the ship stays inside the bullet circle of radius 400.
const BorderLook kArena = {.mesh = 0, .scale = {100, 100, 100}, .blend = 3, .shininess = 1};
// Equal radii make this ellipse a circle of radius 400, used by checkbordercollisions.
constexpr ArenaEllipse kBulletArea = {.rx = 400, .ry = 400};

const SkyLook kSky = {.texture = &starstex, .scale = 150, .alpha = 0.6f};
const SkyMotion kSkyMotion = {.baseAlpha = 0.6f, .turn = {0.05f, 0.05f, 0}};

// The standard sway: the play camera tilts with the opening swing and rocks by 3 degrees, the
// background camera follows with its own constants.
const CameraSway kSway = {
    .play = {.pitch = {.a = 0.15f, .A = 3}, .yaw = {.a = 0.15f, .A = 3}, .roll = {.a = 0.1f, .A = 3, .trig = Trig::Sin}},
    .background = {.pitch = {.a = 0.5f, .A = 2}, .yaw = {.a = 0.5f, .A = 3}, .roll = {.a = 0.5f, .A = -4, .trig = Trig::Sin}},
};

const StageParams kParams = {.leveltitle = "Stand-in", .exitchecktime = 2400, .midwavetime = 1200,
                             .bonusendtime = 3000, .medaltarget = 600, .exit2combo = 150, .exit3combo = 180,
                             .camspeed = 0.25f, .leveltuning = 2, .camzoom = 1.0f, .camdiv = 20.0f};

// From this wave tick on, GetData returns 1 on every call.
constexpr int kWaveEndTick = 600;

}  // namespace

int StandInStage::createent() {
    buildBorder(kArena, ent1, shineent1);
    bgmesh = makeBackPlane({});
    skysphere1 = makeSkySphere(kSky);
    return 0;
}

int StandInStage::Update(const std::shared_ptr<TTexture>& cubeTex, int, float fade, int showWarpPoints) {
    if (showWarpPoints == 0) {
        // The shine border takes the cube texture anew on each tick of play.
        if (shineent1 != nullptr) EntityTexture(shineent1, cubeTex);
        animateBackPlane(bgmesh, index, camtimer, fade);
    }
    return stageExitPhase(*this, showWarpPoints, {{ent1, 0, 1}, {shineent1, 0.8f, -1}, {bgmesh, 0.5f, -1}});
}

int StandInStage::GetData(int canmove, int gametimer, SpawnList&, EnemyList&, TextList&, int, GlBulletList&) {
    // The parameters are stored on every call, even before movement starts, so they are already in
    // place on the first moving tick.
    storeStageParams(*this, kParams);
    // While movement is not allowed, or gametimer is 0 or below, the wave never reports its end.
    if (canmove != 1 || gametimer <= 0) return 0;
    return gametimer >= kWaveEndTick ? 1 : 0;
}

int StandInStage::Free() {
    freeStageKit(*this);
    freeEntityRef(skysphere1);
    return 0;
}

int StandInStage::backgrounds(float overlayfade, float bgfade, int) {
    // The sky's alpha follows the sum of the two fades.
    animateSky(skysphere1, kSkyMotion, overlayfade + bgfade);
    return 0;
}

int StandInStage::rotatecam(TCamera* cam, TCamera* bgcam) { return rotatecamWithSway(*this, kSway, cam, bgcam); }

int StandInStage::checkbordercollisions(float x, float y) { return kBulletArea.containsWorld(x, y); }
