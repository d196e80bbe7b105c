// The base bodies of borderbase: cameras, pick-up kinds, the respawn clock and the small copies.
// The exits and their texts are in borderbase_exits.cpp, the HUD in stage_hud.cpp.
#include "stages/borderbase.h"

#include "app/degree_trig.h"
#include "app/settings.h"
#include "engine3d/commands.h"
#include "session/player.h"
#include "stages/bonus_tables.h"
#include "stages/respawn_rules.h"
#include "stages/stage_params.h"
#include "stages/stage_kit.h"

namespace {

constexpr float kOpeningRadius = 1000;
constexpr float kBorderbaseOpeningShrink = 0.008f;  // per tick: 1000 reaches 10 on the 574th tick
constexpr float kBorderbaseOpeningFloor = 0.5f;
constexpr float kBorderbaseOpeningSettled = 10;
constexpr float kBorderbasePlayCameraZ = -400;

// The ship's last step in world units: where its hull stands now less where it stood at the
// start of the tick. The hull's entity is what the walls stopped; x is its copy.
struct Step {
    float x, y;
};
Step shipStep(const player& p1) {
    const float nowX = p1.entity != nullptr ? EntityX(p1.entity) : p1.x;
    const float nowY = p1.entity != nullptr ? EntityY(p1.entity) : p1.y;
    return {nowX - p1.lastx, nowY - p1.lasty};
}

}  // namespace

int borderbase::addcombo() { return 0; }

int borderbase::resettime(int, int deadtime) { return restartTick(ClockRestart::Rewind, deadtime); }

int borderbase::getbonus() { return drawBonus(kBonusAnyKind, practicemode); }

int borderbase::backgrounds(float, float, int) { return 0; }

int borderbase::getcamcoords() { return holdCamCoords(*this, {p1startx, p1starty}); }

int borderbase::getpowerradius(float powerradiustime) {
    zoompwr = powerradiustime * 0.000005f;
    return 0;
}

int borderbase::rotatecam(TCamera* cam, TCamera* bgcam) {
    camtimer += 1;
    if (bgcam != nullptr) CameraZoom(bgcam, camzoom);
    // The close-range attack's zoom-out shows only during the opening swing.
    const float zoom = ready == 1 ? camzoom2d : camzoom2d - zoompwr;
    zoomPlayCamera(cam, zoom - wideWindowZoomCut());
    if (ready == 1 && ::backgrounds == 1 && bgcam != nullptr) RotateEntity(bgcam, 0, 0, camrot);
    return 0;
}

int borderbase::drawlines() { return 0; }

int borderbase::resetproperties() {
    hiddentimer = 0;
    warp = nullptr;
    warp2 = nullptr;
    warp3 = nullptr;
    warp4 = nullptr;
    borderalpha = 1;
    bordershidden = 0;
    exitalpha = 0;
    ringangle = 0;
    ready = 0;
    camtimer = 0;
    camstartrad = kOpeningRadius;
    camangle = 0;
    return 0;
}

int borderbase::getp1(player& p1) {
    playerx = p1.x;
    playery = p1.y;
    p1canmove = p1.canmove;
    p1.allowmove = playerallowmove;
    return 0;
}

int borderbase::checkshootables(bulletbase&) { return 0; }
int borderbase::checktrapcollisions(player&) { return 0; }
int borderbase::checkCRAtrapcollisions(player&, int) { return 0; }
int borderbase::checkenemytrapcollisions(enemybase&) { return 0; }
int borderbase::addeffects(GlShrapList&, FlameRingList&, ExplosionList&) { return 0; }
int borderbase::addinitialenemies(EnemyList&) { return 0; }
int borderbase::addglsprites(GlSpriteList&) { return 0; }

int borderbase::camera(int, TCamera* cam, TCamera* bgcam, int, player& p1, float& camx, float& camy,
                       float& bgcamx, float& bgcamy) {
    const Step d = shipStep(p1);
    if (ready == 0) {
        // The opening swing: circling in on the ship's start point on a shrinking radius.
        camangle += 1;
        camstartrad -= camstartrad * kBorderbaseOpeningShrink;
        if (camstartrad < kBorderbaseOpeningFloor) camstartrad = kBorderbaseOpeningFloor;
        const auto angle = static_cast<float>(camangle);
        camx = camstartrad * cosDeg(angle) + p1startx + d.x * camspeed;
        camy = camstartrad * sinDeg(angle) - p1starty - d.y * camspeed;
        if (camstartrad <= kBorderbaseOpeningSettled) ready = 1;
        if (cam != nullptr) PositionEntity(cam, camx, -camy, kBorderbasePlayCameraZ);
        return 0;
    }
    // Settled: follow the ship by camspeed of its step, the background by camspeed / camdiv.
    if (camtimer > 0 && ::backgrounds == 1) {
        bgcamx += d.x * camspeed / camdiv;
        bgcamy += d.y * camspeed / camdiv;
    }
    camx += d.x * camspeed;
    camy -= d.y * camspeed;
    if (cam != nullptr) PositionEntity(cam, camx, -camy, kBorderbasePlayCameraZ);
    if (::backgrounds == 1 && bgcam != nullptr) PositionEntity(bgcam, bgcamx, bgcamy, camz);
    return 0;
}

int borderbase::addText(TextList&, int, int, int, std::int64_t, int, int, int, int, int, int, int) { return 0; }

int borderbase::checkbordercollisions(float, float) { return 0; }

int borderbase::getsecs(int newSecs, int tick) {
    secs = newSecs;
    thistick = tick;
    return 0;
}

int borderbase::addhair(HairList&) { return 0; }
int borderbase::getchallenge(int, std::int64_t, int, int, int) { return 0; }
int borderbase::practicereset(EnemyList&) { return 0; }
int borderbase::checkvegcollisions(crveg&) { return 0; }
int borderbase::getpuck(puck&) { return 0; }
int borderbase::addmsdbonuses(MsdBonusList&, int) { return 0; }
int borderbase::addpigs(PigList&, int, int) { return 0; }
int borderbase::addtutorialpanels(PanelList&, int, BurstList&) { return 0; }
int borderbase::boostpowerradius() { return 0; }
