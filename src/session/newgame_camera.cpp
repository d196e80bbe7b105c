// The session's cameras and backdrop, once per tick: while the ship lives the stage moves the
// cameras; while it explodes the session glides the play camera back to the stage's starting
// view and the background camera home. Then the stage turns the cameras and animates its
// backdrop, and the star sphere is placed and turned.
#include <cmath>

#include "app/degree_trig.h"
#include "app/geometry.h"
#include "app/settings.h"
#include "engine3d/camera.h"
#include "engine3d/commands.h"
#include "engine3d/mesh.h"
#include "session/newgame.h"
#include "session/player.h"
#include "stages/borderbase.h"
#include "stages/stage_kit.h"

namespace {

// The death glide: 5% of the distance a tick, at least 2 units, snapping onto the start once
// within a 2 x 2 box of it (judged before the move).
void glideCamerasHome(newgame& g, borderbase& stage) {
    const float a = angleBetween(g.camx, g.camy, stage.camstartx, -stage.camstarty) - 90;
    const bool close = rectOverlapsRect(rect{g.camx - 1, -g.camy - 1, 2, 2},
                                        rect{stage.camstartx - 1, stage.camstarty - 1, 2, 2}) != 0;
    const float dx = g.camx - stage.camstartx;
    const float dy = -g.camy - stage.camstarty;
    float d = 0.05f * std::sqrt(dx * dx + dy * dy);
    if (d < 2) d = 2;
    g.camx += d * cosDeg(a);
    g.camy += d * sinDeg(a);
    if (close) {
        g.camx = stage.camstartx;
        g.camy = -stage.camstarty;
    }
    if (stage.movecamondeath == 1) PositionEntity(g.cam, g.camx + stage.camxoffset, -g.camy + stage.camyoffset, -400);
    if (backgrounds == 1) {
        const float e = 0.05f * pointDistance(-1000, 0, g.bgcamx, g.bgcamy);
        const float b = angleBetween(-1000, 0, g.bgcamx, g.bgcamy) + 90;
        g.bgcamx += e * cosDeg(b);
        g.bgcamy += e * sinDeg(b);
        PositionEntity(g.backgroundcamera, g.bgcamx, g.bgcamy, stage.camz);
    }
}

}  // namespace

int newgame::updatecamera() {
    borderbase& stage = *currentStage();
    stage.getcamcoords();
    stage.getpowerradius(static_cast<float>(powerradiustime));
    if (playerdying == 0) {
        stage.camera(gametimer, cam, backgroundcamera, playerdying, *p1, camx, camy, bgcamx, bgcamy);
    } else {
        glideCamerasHome(*this, stage);
    }
    stage.rotatecam(cam, backgroundcamera);
    if (screenScaleX != screenScaleY && screenScaleDiff >= 0.15f) zoomPlayCamera(cam, cam->zoom - screenScaleDiff * 0.0001f);
    return 0;
}

int newgame::animateborders() {
    borderbase& stage = *currentStage();
    stage.addglsprites(glspritelist);
    stage.backgrounds(overlayfade, bgfade, bglevelover);
    if (backgrounds == 1) {
        ScaleEntity(stars, 150, 150, 150);
        PositionEntity(stars, -1000, 0, stage.camz);
    } else {
        ScaleEntity(stars, 800, 800, 800);
        PositionEntity(stars, stage.camstartx, stage.camstarty, 0);
    }
    TurnEntity(stars, 0, 0.05f, 0);
    return 0;
}
