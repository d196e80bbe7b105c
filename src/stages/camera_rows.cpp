#include "stages/camera_rows.h"

#include <algorithm>

#include "app/degree_trig.h"
#include "app/geometry.h"
#include "app/settings.h"
#include "engine3d/commands.h"
#include "session/player.h"
#include "stages/borderbase.h"
#include "stages/stage_params.h"

namespace {

// The play camera's world z, the same depth the base camera uses.
constexpr float kCameraRowsPlayCameraZ = -400;

// The clamped play camera's arena bounds.
constexpr float kClampLeft = 600, kClampRight = 1000;
// Arena units: camy grows downwards, and the camera stands at world y -camy.
constexpr float kClampTop = 200, kClampBottom = 850;

// The centre-anchored camera's opening swing: faster than the base's.
constexpr float kAnchoredShrink = 0.01f;
// With a shrink of 0.01 from 1000, camstartrad falls to 10 on the 459th tick (1000 x 0.99^459 ≈
// 9.9), so ready is set long before this floor can matter.
constexpr float kSwingFloor = 0.5f;
constexpr float kSwingSettled = 10;
constexpr float kAnchoredBackdropZ = 450;

// Does nothing until the swing has settled; the default point is the arena centre in world
// coordinates.
void anchorBackdrop(const borderbase& stage, float z, float x = 800, float y = -600) {
    if (stage.ready == 1 && stage.bgmesh != nullptr) PositionEntity(stage.bgmesh, x, y, z);
}

// Where the ship's hull stands (world): its entity, or its copy before it has one.
struct CameraRowsShipPoint {
    float x, y;
};
CameraRowsShipPoint shipAt(const player& p1) {
    if (p1.entity != nullptr) return {EntityX(p1.entity), EntityY(p1.entity)};
    return {p1.x, p1.y};
}

// Without both entities, the distance is taken from the hull point to the anchor, or to the arena
// centre when there is no anchor.
float distanceToAnchor(const player& p1, TEntity* anchor) {
    if (p1.entity != nullptr && anchor != nullptr) return EntityDistance(p1.entity, anchor);
    const CameraRowsShipPoint s = shipAt(p1);
    const float ax = anchor != nullptr ? EntityX(anchor) : 800.0f;
    const float ay = anchor != nullptr ? EntityY(anchor) : -600.0f;
    return pointDistance(s.x, s.y, ax, ay);
}

}  // namespace

int rotatecamWithWobble(borderbase& stage, const WobbleConstants& row, TCamera* cam, TCamera* bgcam,
                        const ZoomSink& sink, int phase) {
    // The base rotatecam advances camtimer and applies the zoom from camzoom2d as it stood before
    // this call's sink.
    stage.borderbase::rotatecam(cam, bgcam);
    // The sink stops once camzoom2d is no longer above the floor, so it can end up to one step
    // below it.
    if (phase >= sink.fromPhase && phase <= sink.toPhase && stage.camzoom2d > sink.floor) stage.camzoom2d -= sink.step;
    applySway(stage, wobbleSway(row), cam, bgcam);
    return 0;
}

int cameraWithSteps(borderbase& stage, const CameraSteps& steps, int gametimer, TCamera* cam, TCamera* bgcam,
                    int playerdying, player& p1, float& camx, float& camy, float& bgcamx, float& bgcamy) {
    if (steps.camzoomFirst > 0) stage.camzoom = steps.camzoomFirst;
    stage.borderbase::camera(gametimer, cam, bgcam, playerdying, p1, camx, camy, bgcamx, bgcamy);
    const float raise = steps.raiseByCamyoffset ? stage.camyoffset : steps.raise;
    // Only the entity moves. The base step positions the camera from camx and camy on every call,
    // so the raise is reapplied and never builds up.
    if (raise != 0 && cam != nullptr) PositionEntity(cam, EntityX(cam), EntityY(cam) + raise, EntityZ(cam));
    if (steps.anchorZ > 0 && (!steps.anchorInNormalOnly || stage.practicemode == 0))
        anchorBackdrop(stage, steps.anchorZ, steps.anchorX, stage.practicemode == 0 ? steps.anchorYNormal : -600);
    // Writing the clamped values back makes the next tick's follow start from inside the bounds.
    if (steps.clamp && stage.ready == 1) {
        camx = std::clamp(camx, kClampLeft, kClampRight);
        camy = std::clamp(camy, kClampTop, kClampBottom);
        if (cam != nullptr) PositionEntity(cam, camx, -camy, kCameraRowsPlayCameraZ);
    }
    return 0;
}

int centreAnchoredCamera(borderbase& stage, const CentreAnchor& row, TEntity* anchor, TCamera* cam, TCamera* bgcam,
                         player& p1, float& camx, float& camy, float& bgcamx, float& bgcamy) {
    // Written on every call, so it overrides any value the stage set elsewhere.
    if (row.bonusrate > 0) stage.bonusrate = row.bonusrate;
    const CameraRowsShipPoint ship = shipAt(p1);
    const float stepX = ship.x - p1.lastx, stepY = ship.y - p1.lasty;
    if (stage.ready == 1) {
        if (stage.camtimer > 0) {
            bgcamx += stepX * camspeed / stage.camdiv;
            bgcamy += stepY * camspeed / stage.camdiv;
        }
        // With k = 2 and the ship 200 from the anchor, the camera stands 100 from the centre.
        // Since sin(a + 180) = -sin(a), camy = 600 - reach sin(a).
        const float reach = distanceToAnchor(p1, anchor) / row.k;
        const float a = angleBetween(ship.x, ship.y, 800, -600) + 90;
        camx = 800 + reach * cosDeg(a);
        camy = 600 + reach * sinDeg(a + 180);
        if (cam != nullptr) PositionEntity(cam, camx, -camy, kCameraRowsPlayCameraZ);
        if (backgrounds == 1 && bgcam != nullptr) PositionEntity(bgcam, bgcamx, bgcamy, stage.camz);
    } else {
        stage.camangle += 1;
        stage.camstartrad = std::max(stage.camstartrad - stage.camstartrad * kAnchoredShrink, kSwingFloor);
        const auto angle = static_cast<float>(stage.camangle);
        camx = stage.p1startx + stage.camstartrad * cosDeg(angle) + stepX * camspeed;
        // The swing circles (p1startx, row.y0) in arena units instead of the ship's start point.
        camy = row.y0 + stage.camstartrad * sinDeg(angle) - stepY * camspeed;
        if (stage.camstartrad <= kSwingSettled) stage.ready = 1;
        if (cam != nullptr) PositionEntity(cam, camx, -camy, kCameraRowsPlayCameraZ);
    }
    anchorBackdrop(stage, kAnchoredBackdropZ);
    return 0;
}

int sidewaysCamera(borderbase& stage, TCamera* cam, TCamera* bgcam, player& p1, float& camx, float& camy,
                   float& bgcamx, float& bgcamy) {
    constexpr float kArenaMiddleY = 600;
    constexpr float kBackdropZ = 150;
    // The base swing places the camera without the offset, so it is placed again here with
    // camxoffset added.
    if (stage.ready == 0) {
        stage.borderbase::camera(0, cam, bgcam, 0, p1, camx, camy, bgcamx, bgcamy);
        if (cam != nullptr) PositionEntity(cam, camx + stage.camxoffset, -camy, kCameraRowsPlayCameraZ);
    } else {
        const float stepX = shipAt(p1).x - p1.lastx;
        if (stage.camtimer > 0) {
            bgcamx += stepX * camspeed / stage.camdiv;
            // Held at 0: the background camera follows on x only.
            bgcamy = 0;
        }
        camx += stepX * camspeed;
        camy = kArenaMiddleY;
        if (cam != nullptr) PositionEntity(cam, camx + stage.camxoffset, -kArenaMiddleY, kCameraRowsPlayCameraZ);
        if (backgrounds == 1 && bgcam != nullptr) PositionEntity(bgcam, bgcamx, bgcamy, stage.camz);
    }
    anchorBackdrop(stage, kBackdropZ);
    return 0;
}

int tiltInCamera(borderbase& stage, const TiltIn& row, TCamera* cam, TCamera* bgcam, player& p1, float& camx,
                 float& camy, float& bgcamx, float& bgcamy) {
    constexpr float kZoomStep = 0.000005f;
    constexpr float kOpeningShrink = 0.008f, kOpeningFloor = 0.5f, kOpeningSettled = 10;
    constexpr float kFloorZ = 150;
    const float dx = shipAt(p1).x - p1.lastx;
    const float dy = shipAt(p1).y - p1.lasty;
    // This grows whether or not the swing has settled: 0.0018 / 0.000005 = 360 calls from 0.
    if (stage.camzoom2d < row.zoomEnd) stage.camzoom2d += kZoomStep;
    if (stage.ready == 1) {
        const float divisor = row.followDivisor > 0 ? row.followDivisor : stage.camdiv;
        if (stage.camtimer > 0) {
            bgcamx += dx * camspeed / divisor;
            bgcamy += dy * camspeed / divisor;
        }
        camx += dx * camspeed;
        camy -= dy * camspeed;
        if (cam != nullptr) PositionEntity(cam, camx, -camy, kCameraRowsPlayCameraZ);
        if (row.placeBackgroundCamera && backgrounds == 1 && bgcam != nullptr)
            PositionEntity(bgcam, bgcamx, bgcamy, stage.camz);
    } else {
        // The opening: held over the start point while the swing settles.
        stage.camangle += 1;
        stage.camstartrad = std::max(stage.camstartrad - stage.camstartrad * kOpeningShrink, kOpeningFloor);
        // camstarty is in world y, so negating it keeps the camera at world (camstartx,
        // camstarty).
        camx = stage.camstartx;
        camy = -stage.camstarty;
        if (cam != nullptr) PositionEntity(cam, camx, -camy, kCameraRowsPlayCameraZ);
        if (stage.camstartrad <= kOpeningSettled) stage.ready = 1;
    }
    if (stage.ready == 1 && stage.bgmesh != nullptr) PositionEntity(stage.bgmesh, 800, -600, kFloorZ);
    return 0;
}

void tiltInArena(borderbase& stage, TCamera* bgcam, float bgZoomFactor, float bgZoomSway,
                 std::initializer_list<TMesh*> arena) {
    constexpr float kArenaTilt = -0.5f;
    if (backgrounds == 1 && bgcam != nullptr)
        CameraZoom(bgcam, stage.camzoom2d * bgZoomFactor + bgZoomSway * sinDeg(stage.camtimer));
    // At camstartrad 1000 the tilt is -500 degrees, and about -5 just before settling. It snaps to
    // 0 on the call where ready is 1.
    const float tilt = stage.ready == 1 ? 0.0f : kArenaTilt * stage.camstartrad;
    for (TMesh* mesh : arena)
        if (mesh != nullptr) RotateEntity(mesh, tilt, 0, 0);
}
