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
constexpr float kRingTurnStep = 0.1f;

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

void raiseExits(borderbase& stage, float exitAreaScale) {
    stage.warp = makeExit(kNextA, 1);
    stage.warp2 = makeExit(kRetry, 0);
    if (stage.practicemode != 1) {
        stage.warp3 = makeExit(kNextB, stage.openexit2);
        stage.warp4 = makeExit(kNextC, stage.openexit3);
        stage.warp3->createent();
        stage.warp4->createent();
    }
    stage.warp->createent();
    stage.warp2->createent();

    TMesh* area = static_cast<TMesh*>(CopyEntity(bordermeshes[kExitAreaMesh]));
    ScaleEntity(area, exitAreaScale, exitAreaScale, exitAreaScale);
    PositionEntity(area, 800, -600, 0);
    EntityType(area, kExitAreaCollisionType);
    EntityRadius(area, kExitAreaRadius);
    EntityBlend(area, 3);
    EntityTexture(area, metaltex);
    EntityAlpha(area, stage.exitalpha);
    stage.exitent = area;
    stage.setuprings();
}

void runExits(borderbase& stage, float& ringAngle) {
    stage.warp->Update();
    stage.warp2->Update();
    if (stage.practicemode != 1) {
        if (stage.warp3) stage.warp3->Update();
        if (stage.warp4) stage.warp4->Update();
    }
    stage.exitalpha = std::min(stage.exitalpha + kExitAreaFadeStep, 1.0f);
    if (stage.exitent != nullptr) EntityAlpha(stage.exitent, stage.exitalpha);
    ringAngle += kRingTurnStep;
    stage.updaterings();
}

}  // namespace

int stageExitPhase(borderbase& stage, int showwarp, std::initializer_list<ExitFade> fading, float* ownRingAngle,
                   const std::function<void()>& onHidden, float exitAreaScale) {
    if (showwarp != 1) return 0;
    stage.borderalpha -= kBorderFadeStep;
    for (const ExitFade& f : fading)
        if (f.mesh != nullptr) EntityAlpha(f.mesh, f.base + f.sign * stage.borderalpha);
    if (stage.bordershidden == 0) {
        if (stage.borderalpha < 0) {
            for (const ExitFade& f : fading)
                if (f.mesh != nullptr) HideEntity(f.mesh);
            stage.bordershidden = 1;
            if (onHidden) onHidden();
            raiseExits(stage, exitAreaScale);
        }
        return 0;
    }
    // The exits exist from the tick the border was hidden; they run from the tick after.
    if (stage.warp && stage.warp2) runExits(stage, ownRingAngle != nullptr ? *ownRingAngle : stage.ringangle);
    return 0;
}
