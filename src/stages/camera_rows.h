#pragma once
// The cameras the stage classes of the later levels share, as rows of constants a stage
// picks and one call:
//  - the tilt wobble of rotatecam (the stage kit's sway with the wobble's constants), with
//    the play zoom sinking in a boss phase for the stages that ask for it;
//  - the steps of camera after the base placement (the backdrop anchored, the play camera
//    raised, the play camera clamped to the arena);
//  - the centre-anchored camera, which keeps the play camera on the line from the arena
//    centre to the ship.
// World coordinates (y up) unless a name says arena; angles in degrees.
#include <climits>
#include <initializer_list>

#include "stages/stage_kit.h"

class TCamera;
class TMesh;
class TEntity;
class borderbase;
class player;

// ---------------------------------------------------------------------------------------------
// Tilt wobble. With t = camtimer and r = camstartrad:
//   play camera      pitch Ap r + Kp cos t,  yaw Ay r + Ky cos t,  roll Ar r + Kr sin t
//   backdrop camera  pitch B r + Lp cos t,   yaw B r + Ly cos t,   roll B r - Lr sin t
// and the play zoom breathes by breath sin(t / 4) (0.00017 unless the row says) unless the row
// has no breathing.
struct WobbleConstants {
    float Ar = 0.1f, Ay = 0.15f, Ap = 0.15f;
    float Kr = 3, Ky = 3, Kp = 3;
    float B = 0.5f;
    float Lr = 4, Ly = 3, Lp = 2;
    bool breathing = true;
    bool backdropWhileBordersShownOnly = false;
    float breath = 0.00017f;  // amplitude of the breathing, when the row has it
};

constexpr CameraSway wobbleSway(const WobbleConstants& c) {
    CameraSway sway;
    sway.play.pitch = {.a = c.Ap, .A = c.Kp, .trig = Trig::Cos};
    sway.play.yaw = {.a = c.Ay, .A = c.Ky, .trig = Trig::Cos};
    sway.play.roll = {.a = c.Ar, .A = c.Kr, .trig = Trig::Sin};
    sway.background.pitch = {.a = c.B, .A = c.Lp, .trig = Trig::Cos};
    sway.background.yaw = {.a = c.B, .A = c.Ly, .trig = Trig::Cos};
    sway.background.roll = {.a = c.B, .A = -c.Lr, .trig = Trig::Sin};
    sway.backgroundWhileBordersShownOnly = c.backdropWhileBordersShownOnly;
    sway.Z = c.breathing ? c.breath : 0.0f;
    return sway;
}

// The rows. The standard one: level10b, level10c, level11b, level8c, level11c, level12b,
// level13c, level13a, level13b, level14a, level14b.
inline constexpr WobbleConstants kWobbleStandard{};
inline constexpr WobbleConstants kWobbleLevel12a{.Ly = 4, .Lp = 4};
// Every camstartrad term negated: the opening swing tilts the other way.
inline constexpr WobbleConstants kWobbleLevel8b{.Ar = -0.1f, .Ay = -0.15f, .Ap = -0.15f, .B = -0.5f};
// level12c, level15a: the play camera's pitch and yaw rock without the opening tilt.
inline constexpr WobbleConstants kWobbleFlatPlay{.Ay = 0, .Ap = 0};
// level10a, level15b: a gentle rock; the backdrop camera stays still in the exit phase.
inline constexpr WobbleConstants kWobbleGentle{.Kr = 0.3f, .Ky = 0.3f, .Kp = 0.2f, .B = -0.5f,
                                               .backdropWhileBordersShownOnly = true};
inline constexpr WobbleConstants kWobbleLevel9c{.Kr = 0.3f, .Ky = 0.3f, .Kp = 0.2f, .B = -0.5f, .breathing = false,
                                                .backdropWhileBordersShownOnly = true};
// level15c: the backdrop camera without the opening tilt; no breathing in the challenge.
inline constexpr WobbleConstants kWobbleLevel15c{.B = 0};
inline constexpr WobbleConstants kWobbleLevel15cChallenge{.B = 0, .breathing = false};
// level9b: the standard wobble breathing more gently.
inline constexpr WobbleConstants kWobbleLevel9b{.breath = 0.00013f};

// In a boss phase the play zoom sinks by step per tick while it is above floor, from the
// phase fromPhase to toPhase (both included).
struct ZoomSink {
    int fromPhase = INT_MAX, toPhase = INT_MAX;
    float floor = 0;
    float step = 0;
};
inline constexpr ZoomSink kNoZoomSink{};
inline constexpr ZoomSink kZoomSinkLevel15b{.fromPhase = 2, .toPhase = 2, .floor = 0.0017f, .step = 0.0001f};
inline constexpr ZoomSink kZoomSinkLevel15c{.fromPhase = 2, .toPhase = INT_MAX, .floor = 0.002f, .step = 0.00002f};

// The rotatecam of a wobble row: the base rotatecam, the zoom sink for the stage's phase,
// then the wobble and the play zoom. Returns 0.
int rotatecamWithWobble(borderbase& stage, const WobbleConstants& row, TCamera* cam, TCamera* bgcam,
                        const ZoomSink& sink = kNoZoomSink, int phase = 0);

// ---------------------------------------------------------------------------------------------
// Camera steps after the base placement, in this order: the play camera raised (world y +
// raise, or + camyoffset), then, once ready = 1, the backdrop plane anchored at (anchorX, -600,
// anchorZ) (y anchorYNormal in the normal stage) and the play camera clamped to arena x 600..1000, y 200..850.
struct CameraSteps {
    float camzoomFirst = 0;        // above 0: camzoom set to it before the base step
    bool raiseByCamyoffset = false;
    float raise = 0;
    float anchorZ = 150;           // 0: no anchor
    float anchorX = 800;
    bool anchorInNormalOnly = false;
    bool clamp = false;
    float anchorYNormal = -600;  // world y of the backdrop anchor in the normal stage (-600 in a challenge)
};

// level8b, level8c, level12a, level12b, level13c, level13a.
inline constexpr CameraSteps kCameraAnchored{};
inline constexpr CameraSteps kCameraLevel15a{.anchorZ = 450};
inline constexpr CameraSteps kCameraLevel14a{.camzoomFirst = 1};
// level13b, level11b, level11c.
inline constexpr CameraSteps kCameraRaisedByOffset{.raiseByCamyoffset = true};
// level7c: its floor stands 10 left of the arena centre.
inline constexpr CameraSteps kCameraLevel7c{.raiseByCamyoffset = true, .anchorX = 790};
inline constexpr CameraSteps kCameraLevel14b{.raise = 200, .anchorInNormalOnly = true};
// level10b, level10c.
inline constexpr CameraSteps kCameraClamped{.clamp = true};
// level9b: raised by camyoffset (-60 in the normal stage), its floor anchored 70 lower there.
inline constexpr CameraSteps kCameraLevel9b{.raiseByCamyoffset = true, .anchorYNormal = -670};

// The camera of a steps row: the base camera, then the steps. Returns 0.
int cameraWithSteps(borderbase& stage, const CameraSteps& steps, int gametimer, TCamera* cam, TCamera* bgcam,
                    int playerdying, player& p1, float& camx, float& camy, float& bgcamx, float& bgcamy);

// ---------------------------------------------------------------------------------------------
// Centre-anchored camera (in place of the base camera): after a faster opening swing round
// (p1startx, y0), the play camera stands on the line from the arena centre towards the ship at
// 1/k of the ship's distance from the anchor entity; the backdrop plane is anchored at z 450.
struct CentreAnchor {
    float k = 2;
    float y0 = 805;     // arena y of the opening swing's centre
    int bonusrate = 0;  // above 0: written to the stage every tick
};
inline constexpr CentreAnchor kCentreLevel10a{.k = 2, .y0 = 805};  // anchor: shineent3
inline constexpr CentreAnchor kCentreLevel9c{.k = 4, .y0 = 695, .bonusrate = 250};  // anchor: center

int centreAnchoredCamera(borderbase& stage, const CentreAnchor& row, TEntity* anchor, TCamera* cam, TCamera* bgcam,
                         player& p1, float& camx, float& camy, float& bgcamx, float& bgcamy);

// ---------------------------------------------------------------------------------------------
// Sideways camera of the horizontal scrollers (level5a, level5c), in place of the base camera:
// the base opening swing round (p1startx, p1starty); once settled the play camera follows the
// ship on x only (camx += the ship's x step times camspeed, camy 600) and the background camera
// x by that step / camdiv while camtimer > 0, its y 0. The play camera stands camxoffset to the
// right of camx; once settled the backdrop plane is anchored at (800, -600, 150).
int sidewaysCamera(borderbase& stage, TCamera* cam, TCamera* bgcam, player& p1, float& camx, float& camy,
                   float& bgcamx, float& bgcamy);

// ---------------------------------------------------------------------------------------------
// Tilt-in camera (level4a, level6a), in place of the base camera: the play zoom grows from the
// stage's camzoom2d (0 at set-up) by 0.000005 a call up to zoomEnd. During the opening the
// play camera holds still over (camstartx, camstarty) while camstartrad shrinks (ready = 1 at
// 10); then it follows the ship by camspeed and, while camtimer > 0, the background camera's
// point by camspeed / the divisor (the stage's camdiv when followDivisor is 0). Once ready the
// floor bgmesh stands at (800, -600, 150).
struct TiltIn {
    float zoomEnd = 0.0018f;
    float followDivisor = 0;
    bool placeBackgroundCamera = true;  // the background camera goes to the followed point
};
inline constexpr TiltIn kTiltInLevel4a{.zoomEnd = 0.0018f, .followDivisor = 20};
inline constexpr TiltIn kTiltInLevel6a{.zoomEnd = 0.0017f, .placeBackgroundCamera = false};

int tiltInCamera(borderbase& stage, const TiltIn& row, TCamera* cam, TCamera* bgcam, player& p1, float& camx,
                 float& camy, float& bgcamx, float& bgcamy);

// The tail of a tilt-in stage's rotatecam after its sway: the background camera's zoom
// (bgZoomFactor x camzoom2d + bgZoomSway sin t, with the setting backgrounds on), then the
// arena meshes tilted by -0.5 camstartrad about x until ready and level after it.
void tiltInArena(borderbase& stage, TCamera* bgcam, float bgZoomFactor, float bgZoomSway,
                 std::initializer_list<TMesh*> arena);
