/*
 * Runs the exit phase in two steps: exitPhase fades the border and the passed entities each tick,
 * and on the tick borderalpha drops below 0 it hides them, runs onHidden and calls raiseExits
 * once; later calls go to runExits, which updates the exits and fades in the exit area.
 * stageExitPhase uses the standard layout round (800, 600), stageExitPhaseAround a shifted one
 * without side exits. The exits and the area are kept in the stage's warp to warp4 and exitent.
 */
#include "stages/exit_phase.h"

#include <algorithm>

#include "app/game_textures.h"
#include "app/template_meshes.h"
#include "engine3d/commands.h"
#include "session/effects/warppoint.h"
#include "stages/borderbase.h"

namespace {

constexpr float kBorderFadeStep = 0.05f;
constexpr float kExitAreaFadeStep = 0.1f;
constexpr float kExitPhaseRingTurnStep = 0.1f;

// The exit area: border mesh 2 blown up under the exits, faded in with exitalpha.
constexpr int kExitAreaMesh = 2;
constexpr int kExitAreaCollisionType = 2;
constexpr float kExitAreaRadius = 10;

// The standard layout: (arena position, colour code) of each exit.
struct ExitPlace {
    float x, y;
    int r, g, b;
};
constexpr ExitPlace kNextA = {800, 350, 255, 0, 0};      // shown green
constexpr ExitPlace kRetry = {800, 850, 255, 255, 255};  // black, disc and rings only
constexpr ExitPlace kNextB = {550, 600, 0, 255, 0};      // shown yellow
constexpr ExitPlace kNextC = {1050, 600, 0, 0, 255};     // shown red

std::shared_ptr<warppoint> makeExit(const ExitPlace& p, int particles) {
    return warppoint::Create(p.x, p.y, p.r, p.g, p.b, particles);
}

// Where the exits stand: the standard arena round (800, 600), or another arena point, whose
// layout has the next and retry exits only, both with particles.
struct ExitCentre {
    float x = 800, y = 600;
    bool standard = true;
};

ExitPlace shifted(const ExitPlace& p, const ExitCentre& c) {
    // Moves a standard place by the centre's offset from (800, 600): with centre (5000, 600) the
    // next exit goes from (800, 350) to (5000, 350).
    return {p.x + c.x - 800, p.y + c.y - 600, p.r, p.g, p.b};
}

void raiseExits(borderbase& stage, float exitAreaScale, ExitBuildOrder order, const ExitCentre& centre = {}) {
    stage.warp = makeExit(shifted(kNextA, centre), 1);
    stage.warp2 = makeExit(shifted(kRetry, centre), centre.standard ? 0 : 1);
    // Side exits come only outside practice and only in the standard layout, so they use the
    // unshifted places; their particles follow openexit2 and openexit3.
    const bool sideExits = stage.practicemode != 1 && centre.standard;
    if (sideExits) {
        stage.warp3 = makeExit(kNextB, stage.openexit2);
        if (order == ExitBuildOrder::sideExitsAsMade) stage.warp3->createent();
        stage.warp4 = makeExit(kNextC, stage.openexit3);
        if (order == ExitBuildOrder::sideExitsAsMade) stage.warp4->createent();
    }
    if (sideExits && order == ExitBuildOrder::sideExitsLast) {
        stage.warp3->createent();
        stage.warp4->createent();
    }
    stage.warp->createent();
    stage.warp2->createent();
    if (sideExits && order == ExitBuildOrder::madeOrder) {
        stage.warp3->createent();
        stage.warp4->createent();
    }

    // The area starts at the stage's current exitalpha; runExits raises it by 0.1 a tick up to 1,
    // so from 0 it is fully shown after 10 ticks.
    TMesh* area = CopyMesh(bordermeshes[kExitAreaMesh]);
    ScaleEntity(area, exitAreaScale, exitAreaScale, exitAreaScale);
    PositionEntity(area, centre.x, -centre.y, 0);
    EntityType(area, kExitAreaCollisionType);
    EntityRadius(area, kExitAreaRadius);
    EntityBlend(area, 3);
    EntityTexture(area, metaltex);
    EntityAlpha(area, stage.exitalpha);
    stage.exitent = area;
    stage.setuprings();
    // In a shifted layout each ring is moved onto the layout's centre once setuprings has made
    // them.
    if (!centre.standard)
        for (TSprite* ring : stage.rings)
            if (ring != nullptr) PositionEntity(ring, centre.x, -centre.y, 0);
}

void runExits(borderbase& stage, float& ringAngle) {
    stage.warp->Update();
    stage.warp2->Update();
    if (stage.practicemode != 1) {
        // Tested because raiseExits makes warp3 and warp4 only with side exits.
        if (stage.warp3) stage.warp3->Update();
        if (stage.warp4) stage.warp4->Update();
    }
    stage.exitalpha = std::min(stage.exitalpha + kExitAreaFadeStep, 1.0f);
    if (stage.exitent != nullptr) EntityAlpha(stage.exitent, stage.exitalpha);
    ringAngle += kExitPhaseRingTurnStep;
    stage.updaterings();
}

}  // namespace

namespace {

int exitPhase(borderbase& stage, int showwarp, std::initializer_list<ExitFade> fading, float* ownRingAngle,
              const std::function<void()>& onHidden, float exitAreaScale, ExitRaising raising,
              const ExitCentre& centre) {
    if (showwarp != 1) return 0;
    // borderalpha keeps falling on every call with showwarp 1, before and after the hiding tick; a
    // reflective copy (base 0.8, sign -1) is at 0.3 when borderalpha is 0.5.
    stage.borderalpha -= kBorderFadeStep;
    for (const ExitFade& f : fading)
        if (f.mesh != nullptr) EntityAlpha(f.mesh, f.base + f.sign * stage.borderalpha);
    if (stage.bordershidden == 0) {
        if (stage.borderalpha < 0) {
            for (const ExitFade& f : fading)
                if (f.mesh != nullptr) HideEntity(f.mesh);
            stage.bordershidden = 1;
            if (onHidden) onHidden();
            // Runs only on this tick, since bordershidden is set just above and this branch is
            // skipped afterwards.
            raiseExits(stage, exitAreaScale, raising.order, centre);
        }
        // Without runFromHidingTick the exits first run on the next call; with it, on the hiding
        // tick itself.
        if (stage.bordershidden == 0 || !raising.runFromHidingTick) return 0;
    }
    if (stage.warp && stage.warp2) runExits(stage, ownRingAngle != nullptr ? *ownRingAngle : stage.ringangle);
    return 0;
}

}  // namespace

int stageExitPhase(borderbase& stage, int showwarp, std::initializer_list<ExitFade> fading, float* ownRingAngle,
                   const std::function<void()>& onHidden, float exitAreaScale, ExitRaising raising) {
    return exitPhase(stage, showwarp, fading, ownRingAngle, onHidden, exitAreaScale, raising, {});
}

int stageExitPhaseAround(borderbase& stage, int showwarp, std::initializer_list<ExitFade> fading, float cx,
                         float cy, const std::function<void()>& onHidden) {
    // With standard false no side exits are made, so the build order has nothing to order; only
    // the run from the hiding tick matters.
    return exitPhase(stage, showwarp, fading, nullptr, onHidden, kExitAreaScaleUsual, kExitsFromHiding,
                     {.x = cx, .y = cy, .standard = false});
}
