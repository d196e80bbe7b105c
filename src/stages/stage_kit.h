#pragma once
// The stage kit: the pieces every stage builds its arena and backdrop from, each with its
// constants as data so a stage states its own values in a row and calls one function.
//  - the border and its reflective shine copy;
//  - the background plane behind the arena and its ripple animation;
//  - sky spheres round the background camera (only with the setting `backgrounds` on);
//  - drifting fields (rocks, cubes) in the background region, and backdrop sprites;
//  - the camera sway of the usual `rotatecam` override;
//  - the border test of `checkbordercollisions` as a shape;
//  - freeing the kit's entities of a stage.
//
// World coordinates throughout (y up); the arena centre (800, 600) stands at world (800, -600),
// the background region round world (-1000, 0, `camz`).
#include <array>
#include <vector>

#include "app/game_textures.h"

class TMesh;
class TSprite;
class TCamera;
class borderbase;

// ---------------------------------------------------------------------------------------------
// Border and shine.

struct BorderLook {
    int mesh = 0;                                    // entry of bordermeshes
    std::array<float, 3> scale = {100, 100, 100};
    float shineShrink = 0;   // the shine copy is this much smaller on every axis (0 or 0.1)
    float x = 800, y = -600;  // world position of the border (the shine stays at the centre)
    int blend = 0;            // 3: additive
    float shininess = 0;      // applied when above 0
    TMesh* const* source = nullptr;  // a template border (its address) in place of bordermeshes[mesh]
};

// ent = a copy of bordermeshes[look.mesh] (or of the template look.source), scaled, at (x, y, 0), collision type 2 (the ship
// slides along it, the player's bullets die on it), texture metaltex, blend and shininess as
// given. shine = a second copy, scaled less shineShrink, at (800, -600, -1), alpha 0.8, FX 33
// (full-bright, forced alpha); the stage's Update gives it the cube texture while the wave runs.
void buildBorder(const BorderLook& look, TMesh*& ent, TMesh*& shine);

// A copy of a template mesh for a piece of the arena, or a plain cube where the template is
// missing (it did not load).
TMesh* copyOrCube(TMesh* source);

// ---------------------------------------------------------------------------------------------
// Background plane.

struct BackPlaneLook {
    bool sphere = false;  // a cube unless a sphere is asked for
    std::array<float, 3> scale = {280, 280, 0.001f};
    float z = 1;
    float alpha = 0;
    int fx = 32;
    float roll = 135;
};

// A flat black mesh at (800, -600, z), rolled by look.roll, drawn behind the arena.
TMesh* makeBackPlane(const BackPlaneLook& look);

// The ripple frame alone: index steps by 1 on the ticks where camtimer is a multiple of 2 and
// wraps after 11.
void stepRippleFrame(int& index, float camtimer);

// One tick of the ripple animation: index steps by 1 on the ticks where camtimer is a multiple
// of 2 and wraps after 11 (12 frames of ripplebgtex); alpha 0.8 - fade / 4.
void animateBackPlane(TMesh* bgmesh, int& index, float camtimer, float fade);

// ---------------------------------------------------------------------------------------------
// Sky spheres.

struct SkyLook {
    const TextureRef* texture = nullptr;  // address: textures load after rows exist
    float scale = 200;
    float alpha = 1;
    std::array<float, 3> colour = {255, 255, 255};
    std::array<float, 3> rotation = {0, 0, 0};
    std::array<float, 3> position = {-1000, 0, 0};
    int blend = 3;  // 0: left as it is
    int fx = 1;
    bool hidden = false;  // made hidden, shown by the stage later (in the exit phase)
};

// A 16-segment sphere flipped to be seen from inside, textured, tinted, at its position; none
// (null) unless the setting `backgrounds` is 1.
TMesh* makeSkySphere(const SkyLook& look);

struct SkyMotion {
    float baseAlpha = 1;
    std::array<float, 3> turn = {0, 0, 0};  // degrees per tick (TurnEntity)
};

// One tick: alpha = baseAlpha - fade, then the turn. Nothing for a sphere that was not made.
void animateSky(TMesh* sky, const SkyMotion& motion, float fade);

// ---------------------------------------------------------------------------------------------
// Drifting field: objects flying towards the background camera and starting again far away.

struct DriftParams {
    float fadeInAbove = 100;       // while z is above this the alpha rises ...
    float fadeInStep = 0.04f;      // ... by this step ...
    float fadeCap = 1e30f;         // ... up to this cap (most fields have none)
    float fadeOutAt = 10;          // once ready = 1, objects at or nearer than this fade out ...
    float fadeOutStep = 0.025f;    // ... by this step, and start again far away at alpha 0
    bool fadeOutOnlyWhenBordersHidden = false;  // the fade-out waits for the exit phase
    float nearLimit = -205;        // an object below this z starts again at once
    float farZ = 200;              // where objects start again
    float hiddenSpeedDivisor = 10;  // in the exit phase objects slow to speed / this
    std::array<float, 3> turn = {1, 1, 1};              // degrees per tick during the wave
    std::array<float, 3> hiddenTurn = {0.1f, 0.1f, 0.05f};  // and in the exit phase
    bool turnScalesWithSpeed = false;  // the wave's turn is multiplied by each object's speed
    float hiddenFixedStep = 0;         // above 0: in the exit phase objects fall by this instead
    float zoomPull = 0;                // during the wave objects also fall by this x camzoom a tick
};

// The objects of a field with their depth, speed and alpha (the stages' rocks, rockz,
// rockspd, rockalpha). Each object keeps the x and y it was placed at.
struct DriftField {
    std::vector<TMesh*> objects;
    std::vector<float> z, speed, alpha;

    // Adds an object already placed and scaled by the stage; it starts at startAlpha (the
    // fields that fade in start at 0).
    void add(TMesh* object, float startZ, float objectSpeed, float startAlpha = 0);
    std::size_t size() const { return objects.size(); }
};

// Point i of a ring of the background region: (-1000 + r sin(step i), r cos(step i)).
std::array<float, 2> backdropRingPoint(int i, float stepDegrees, float r);

// One tick for every object, in order: alpha rises while far; the alpha is applied and the
// object placed at its x, y and z; z falls by its speed and the object turns (slower in the
// exit phase); near objects fade out once ready = 1 and restart far away; an object past the
// near limit restarts far away.
// camzoom: the backdrop camera's zoom, for fields with a zoomPull.
void updateDriftField(DriftField& field, const DriftParams& params, int bordershidden, int ready, float camzoom = 0);

// Frees the field's objects and empties it.
void freeDriftField(DriftField& field);

// ---------------------------------------------------------------------------------------------
// Backdrop sprites.

struct SpriteLook {
    const TextureRef* texture = nullptr;
    std::array<float, 3> colour = {255, 255, 255};
    int blend = 3;
    bool hidden = false;
};

TSprite* makeBackdropSprite(const SpriteLook& look);

// Frees every sprite of the range and clears its slot.
void freeSprites(std::vector<TSprite*>& sprites);

// ---------------------------------------------------------------------------------------------
// Camera sway: the usual rotatecam override.

enum class Trig { Sin, Cos };

// One rotation axis: offset + a * camstartrad + A * trig(tSign * t), t = camtimer in degrees.
// The camstartrad term tilts the view strongly during the opening swing and fades as it settles.
struct SwayAxis {
    float offset = 0;
    float a = 0;
    float A = 0;
    Trig trig = Trig::Cos;
    float tSign = 1;
};

struct SwayRow {
    SwayAxis pitch, yaw, roll;
};

struct CameraSway {
    SwayRow play;
    SwayRow background;                         // applied only with the setting `backgrounds` on
    bool backgroundWhileBordersShownOnly = false;  // and then only while bordershidden = 0
    float Z = 0.00017f;  // breathing of the play zoom: camzoom2d - zoompwr + Z sin(t / 4)
};

// The sway after the base rotatecam: the play camera rotated by the play row, the background
// camera by the background row, the play camera zoom with its breathing (Z 0: none).
void applySway(const borderbase& stage, const CameraSway& sway, TCamera* cam, TCamera* bgcam);

// The whole usual override: the base rotatecam, then applySway. Returns 0.
int rotatecamWithSway(borderbase& stage, const CameraSway& sway, TCamera* cam, TCamera* bgcam);

// The smallest zoom the play camera is given. A stage may zoom in from 0 (its camzoom2d starts
// at 0 and rises), and the wide-window cut takes 0.0007 more off; at 0 or below the camera's
// projection is undefined (a field of view of 180 degrees or more).
inline constexpr float kPlayZoomFloor = 0.00001f;

// Every zoom the session and the stages hand the play camera goes through here: zoom, kept at
// kPlayZoomFloor or above. Nothing without a camera.
void zoomPlayCamera(TCamera* cam, float zoom);

// The zoom taken off the play camera in wide windows: 0.0007 when screenScaleX exceeds
// screenScaleY by 0.15 or more, else 0.
float wideWindowZoomCut();

// ---------------------------------------------------------------------------------------------
// Border test: an ellipse round an arena point (a circle is an ellipse with rx = ry).

struct ArenaEllipse {
    float rx = 400, ry = 400;
    float cx = 800, cy = 600;  // arena centre of the shape

    // checkbordercollisions: 1 when the world point (x, y) lies strictly inside, i.e. arena
    // point (x, -y); else 0.
    int containsWorld(float x, float y) const;
};

// ---------------------------------------------------------------------------------------------
// Freeing: the usual Free of a stage's kit entities.

// FreeEntity on ent1 .. ent3, their shines, bgmesh and exitent where they exist, the exit-ring
// sprites, and Free on each exit (warppoint); each pointer is cleared. The stage's own
// entities (sky spheres, fields, props) are the stage's to free.
void freeStageKit(borderbase& stage);
