/*
 * Builds and runs the Electro-Tunnel stage. createent builds either the tunnel or, in practice
 * mode, the round challenge arena, adds an optional backdrop of sky spheres and lightning bolts,
 * and resets the counters the other methods share. Each tick GetData stores the stage parameters,
 * then spawns from the wave tables or from the challenge script; spawnside makes successive
 * electrodes alternate between the tunnel ends. Every frame the camera first settles onto the ship
 * and then follows its movement. Once the exit phase hides the border, Update and flashBolts
 * switch the bolts from random flashes to a steady glow, and Free releases everything createent
 * made.
 */
#include "stages/level4c.h"

#include <string>
#include <vector>

#include "app/degree_trig.h"
#include "app/entity_refs.h"
#include "app/game_textures.h"
#include "app/geometry.h"
#include "app/settings.h"
#include "app/template_meshes.h"
#include "enemies/electoorbiter.h"
#include "enemies/electrode.h"
#include "enemies/enemybullet.h"
#include "enemies/grunt.h"
#include "engine3d/commands.h"
#include "platform/random.h"
#include "session/player.h"
#include "session/stage_record.h"
#include "stages/exit_phase.h"
#include "stages/segment_walls.h"
#include "stages/stage_kit.h"
#include "stages/stage_params.h"
#include "stages/wave_script.h"

using platform::Rand;

namespace {

// ---------------------------------------------------------------------------------------------
// The scene.

// bordermeshes[3] stretched into the tunnel; bordermeshes[2] is the challenge's round arena.
const BorderLook kTunnel = {.mesh = 3, .scale = {70, 130, 70}, .shineShrink = 0.1f, .blend = 3};
const BorderLook kRoundArena = {.mesh = 2, .scale = {55, 55, 55}, .shineShrink = 0.1f, .blend = 3};

// Both floors sit at z 150, behind the play plane at z 0 where the challenge's centre sphere and
// its shine are placed.
constexpr float kLevel4cFloorZ = 150;
constexpr float kLevel4cFloorAlpha = 0.99f;
// A cube with a z scale of 0 flattens into a 630 by 110 floor; the round arena instead flattens a
// sphere into a 400 by 400 disc.
constexpr std::array<float, 3> kTunnelFloorScale = {630, 110, 0};
constexpr std::array<float, 3> kRoundFloorScale = {400, 400, 0};
constexpr float kRoundFloorRoll = 135;
constexpr int kLevel4cSphereSegments = 32;
constexpr float kCentreSphereScale = 15;
constexpr float kCentreShineScale = 14.9f;
constexpr float kLevel4cShineAlpha = 0.8f;
// Given to the centre sphere and to its shine alike.
constexpr int kLevel4cBorderCollisionType = 2;

const SkyLook kLevel4cSky1 = {.texture = &sky2tex, .scale = 200, .alpha = 0.25f};
const SkyLook kLevel4cSky2 = {.texture = &sky2tex, .scale = 100, .alpha = 0.6f};
// Starts hidden; Update shows it on the tick the border hides, and backgrounds turns it every
// frame.
const SkyLook kLevel4cSky3 = {.texture = &sky2tex, .scale = 160, .alpha = 0.6f, .rotation = {0, 90, 0}, .hidden = true};
// Sky 1 and sky 3 turn by this each frame, sky 2 by kSkyTurn2.
constexpr std::array<float, 3> kSkyTurn13 = {0.05f, 0.05f, 0};
constexpr std::array<float, 3> kSkyTurn2 = {0, 0.05f, 0.05f};

// The bolts: each flashes once every 200 ticks at a phase of its own and fades over 8 ticks; in
// the exit phase they all glow steadily.
struct BoltLook {
    // Alpha each bolt gets when it is built, before its first flash.
    float alpha = 0.1f;
    float scale = 14;
    int period = 200;
    // A flash sets the alpha to 0.8 and each tick takes 0.1 off, so a bolt hides about eight ticks
    // after flashing.
    float fadeStep = 0.1f;
    float flashAlpha = 0.8f;
    // In the exit phase the alpha is 0.1 + 0.02 sin(clock degrees), so it swings between 0.08 and
    // 0.12 once every 360 ticks.
    float glowBase = 0.1f, glowDepth = 0.02f;
    std::array<float, 3> exitTurn = {0.01f, 0.01f, 0.01f};
};
constexpr BoltLook kBolt{};

// ---------------------------------------------------------------------------------------------
// The camera: the zoom rises from 0 to 0.002, the opening radius shrinks to 10 with the camera
// on the ship, then it follows the ship (the backdrop by a twentieth).
constexpr float kZoomTop = 0.002f;
// Added each frame while the zoom is below kZoomTop, so from 0 it reaches the top after 400
// frames.
constexpr float kZoomRise = 0.000005f;
// Each opening frame multiplies the radius by 0.992; a radius of 100 would fall to 10, and the
// camera count as ready, after about 287 frames.
constexpr float kLevel4cOpeningShrink = 0.008f;
// The radius is never allowed below 0.5, which is under kLevel4cOpeningSettled, so the opening
// always ends.
constexpr float kLevel4cOpeningFloor = 0.5f;
constexpr float kLevel4cOpeningSettled = 10;
constexpr float kLevel4cPlayCameraZ = -400;
// The backdrop camera moves by the ship's movement divided by this: a ship step of 20 moves it by
// 1 with camspeed 1.
constexpr float kBackdropShare = 20;

// The sway of rotatecam: play (3 cos(-t), 3 cos t, 3 sin t), backdrop (2 cos(-t), 3 cos(-t),
// 4 sin t), the play zoom breathing by 0.0001 sin(t / 4).
constexpr CameraSway kLevel4cSway = [] {
    CameraSway sway;
    sway.play.pitch = {.A = 3, .trig = Trig::Cos, .tSign = -1};
    sway.play.yaw = {.A = 3, .trig = Trig::Cos};
    sway.play.roll = {.A = 3, .trig = Trig::Sin};
    sway.background.pitch = {.A = 2, .trig = Trig::Cos, .tSign = -1};
    sway.background.yaw = {.A = 3, .trig = Trig::Cos, .tSign = -1};
    sway.background.roll = {.A = 4, .trig = Trig::Sin};
    sway.Z = 0.0001f;
    return sway;
}();
// rotatecam gives the backdrop camera 0.25 while the border shows and 0.2 once it is hidden.
constexpr float kBackdropZoom = 0.25f;
constexpr float kBackdropZoomAtExits = 0.2f;

// Enemy bullets vanish on and outside this ellipse round the centre.
constexpr ArenaEllipse kBulletBorder = {.rx = 600, .ry = 400};

// ---------------------------------------------------------------------------------------------
// The wave.

const StageParams kLevel4cParams = {.leveltitle = "Electro-Tunnel!", .exitchecktime = 2400, .midwavetime = 1200,
                             .bonusendtime = 3000, .medaltarget = 1500, .exit2combo = 180, .exit3combo = 250,
                             .camspeed = 1.0f, .levelEnemyFactor = 2.0f};

// The ends of the tunnel.
constexpr float kLeftEndX = 270;
constexpr float kRightEndX = 1310;
// Arena y; the scene places the same axis at world y -600.
constexpr float kAxisY = 600;
// Grunts land within 50 of an end in x and within 80 of the axis in y.
constexpr int kEndScatterX = 50;
constexpr int kEndScatterY = 80;
// Warning time handed to spawnWithMarker for every wave spawn.
constexpr int kLevel4cWarning = 120;

// From .. to, every, spawn. Rows due on the same tick spawn in table order.
constexpr WaveRule<level4c> kLevel4cWave[] = {
    {1, 599, 10, &level4c::gruntAtAnEnd},
    {601, 1199, 10, &level4c::gruntAtAnEnd},
    {601, 1199, 100, &level4c::electrodeOnTheAxis},
    {1201, 2399, 25, &level4c::electrodeNearTheAxis},
};
// The bonus run, while exits are unlocked, until the bonus end.
constexpr WaveRule<level4c> kLevel4cBonusRun[] = {
    {1, 2999, 5, &level4c::gruntAtAnEnd},
};

// ---------------------------------------------------------------------------------------------
// The challenge: sparks out of the centre, orbiting electrodes in groups behind markers, and
// from tick 1301 crosses of four bullets turning with the clock.

constexpr float kLevel4cCentreX = 800;
// The arena centre in arena coordinates; the centre sphere stands at the matching world point
// (800, -600).
constexpr float kLevel4cCentreY = 600;
constexpr int kLevel4cChallengeEnd = 2400;
// A single spark appears behind a marker on this tick only.
constexpr int kMarkerSparkTick = 2;
// From tick 101 to 2399 one spark leaves the centre each tick at speed 3 and a random heading.
constexpr int kPourAfter = 100;
constexpr float kPourSpeed = 3;
constexpr int kLevel4cOrbiterWarning = 100;
// From tick 1301 a cross is fired every 4 ticks; its heading is t / 2, so each cross has turned 2
// degrees from the one before.
constexpr int kCrossAfter = 1300;
constexpr int kCrossEvery = 4;
constexpr float kLevel4cCrossSpeed = 4;
constexpr float kLevel4cCrossStart = 20;

// The orbiter table keeps its short names in a namespace of its own: the library compiles in
// unity batches, and the rows read best with a short row maker.
namespace level4c_orbiters {

// In sets the orbiter's movein and Out its moveout when spawned.
enum class Spiral { None, In, Out };

struct Orbiter {
    // R and a place the marker at distance R from the centre along the angle a in degrees; R, w
    // and a are passed on to the orbiter.
    float R, w, a;
    Spiral spiral = Spiral::None;
};
using Group = std::vector<Orbiter>;

// A fan: five orbiters at the radii 70 .. 340 on one ray.
Group fan(float w, float a) {
    // All five share the angle a, so they stand in one line out from the centre.
    Group g;
    for (float R : {70.0f, 140.0f, 200.0f, 270.0f, 340.0f}) g.push_back({R, w, a});
    return g;
}
// Two fans.
Group fans(float w, float a1, float a2) {
    // Ten orbiters: the fan at a1 first, then the fan at a2.
    Group g = fan(w, a1);
    const Group second = fan(w, a2);
    g.insert(g.end(), second.begin(), second.end());
    return g;
}
// A wheel: ten spiralling orbiters starting at 180 + 40 i.
Group wheel(float R, float w, Spiral spiral) {
    Group g;
    // Angles run 180, 220, .. 540 in steps of 40, all at the one radius R.
    for (int i = 0; i < 10; ++i) g.push_back({R, w, 180 + 40 * static_cast<float>(i), spiral});
    return g;
}
// Four at the quarters.
Group quarters(float R, float w) {
    Group g;
    for (float a : {0.0f, 90.0f, 180.0f, 270.0f}) g.push_back({R, w, a});
    return g;
}
// Three radii at the angle 180 with the sign of w alternating.
const Group kTriple = {{150, -2.5f, 180}, {250, 2.5f, 180}, {350, -2.5f, 180}};

// The orbiters of the ticks strictly between after and before that are multiples of every.
struct OrbiterRow {
    // The bounds are exclusive: {900, 1000, 15} is due at 915, 930, .. 990, six ticks in all.
    int after, before, every;
    Group group;

    // Called for every row on every challenge tick, so the rows are simply scanned, not indexed by
    // tick.
    bool due(int t) const { return t > after && t < before && t % every == 0; }
};
// after = tick - 1 and before = tick + 1 with every 1 leave only the tick itself due.
OrbiterRow at(int tick, Group group) { return {tick - 1, tick + 1, 1, std::move(group)}; }

const std::vector<OrbiterRow>& orbiterRows() {
    // Built once on the first call and shared by every later call.
    static const std::vector<OrbiterRow> rows = {
        at(150, {{100, 1.5f, 0}, {200, 1.5f, 0}, {300, 1.5f, 0}}),
        at(250, {{100, -2.5f, 180}, {200, -2.5f, 180}, {300, -2.5f, 180}}),
        at(300, {{300, 2.5f, 180}, {350, 2.5f, 180}, {300, -2.5f, 0}, {350, -2.5f, 0}}),
        at(400, quarters(150, 2.5f)),
        at(500, quarters(250, -2.5f)),
        at(600, quarters(350, 2.5f)),
        at(700, fans(-2.5f, 270, 90)),
        at(800, fans(2.5f, 0, 180)),
        {900, 1000, 15, kTriple},
        at(1100, wheel(350, -2.5f, Spiral::In)),
        at(1200, wheel(50, -2.5f, Spiral::Out)),
        at(1400, wheel(50, -2.5f, Spiral::Out)),
        {1500, 1700, 20, kTriple},
        at(1800, fans(-2.5f, 270, 90)),
        at(1950, fans(2.5f, 0, 180)),
        at(2050, wheel(350, -2.5f, Spiral::In)),
        at(2150, wheel(350, 2.5f, Spiral::In)),
        {2250, 2400, 20, kTriple},
    };
    return rows;
}

void spawnOrbiter(SpawnList& spawnpointlist, const Orbiter& o) {
    // spawnWithMarker hands back the created orbiter so the spiral flag can be set on it; with R
    // 100 and a 0 the marker stands at (900, 600) for 100 ticks.
    auto orbiter = spawnWithMarker(spawnpointlist, [&] { return electoorbiter::Create(o.R, 0, "grunt7", o.w, o.a, 0); },
                                   kLevel4cCentreX + o.R * cosDeg(o.a), kLevel4cCentreY + o.R * sinDeg(o.a),
                                   kLevel4cOrbiterWarning, 1);
    if (o.spiral == Spiral::In) orbiter->movein = 1;
    if (o.spiral == Spiral::Out) orbiter->moveout = 1;
}

}  // namespace level4c_orbiters

constexpr int kLevel4cChallengeGoal = 1200;

}  // namespace

// ---------------------------------------------------------------------------------------------
// Scene.

int level4c::createent() {
    // The counters are reset here, so a rebuilt stage reports them from 0.
    aspectcorrector = 0.0001f;
    spawnside = 0;
    pouredsparks = 0;
    // Practice mode builds the challenge arena in place of the tunnel.
    if (practicemode == 1)
        buildChallengeArena();
    else
        buildTunnel();
    // The :: reaches the global setting, which the member function backgrounds would otherwise
    // hide.
    if (::backgrounds == 1) buildBackdrop();
    // The play camera zooms in from nothing (camera); the session keeps the zoom it hands the
    // camera above its floor.
    camzoom2d = 0;
    // The challenge starts the ship lower, at -650.
    p1starty = practicemode == 1 ? -650 : -600;
    return 0;
}

void level4c::buildTunnel() {
    // buildBorder fills ent1 and shineent1 from the look.
    buildBorder(kTunnel, ent1, shineent1);
    EntityShininess(shineent1, 1);
    bgmesh = CreateCube();
    ScaleEntity(bgmesh, kTunnelFloorScale[0], kTunnelFloorScale[1], kTunnelFloorScale[2]);
    EntityAlpha(bgmesh, kLevel4cFloorAlpha);
    EntityFX(bgmesh, 1);
    EntityColor(bgmesh, 0, 0, 0);
    // Centred on the arena centre, with y negated for the world.
    PositionEntity(bgmesh, 800, -600, kLevel4cFloorZ);
}

void level4c::buildChallengeArena() {
    buildBorder(kRoundArena, ent1, shineent1);
    EntityShininess(shineent1, 1);
    bgmesh = CreateSphere(kLevel4cSphereSegments);
    ScaleEntity(bgmesh, kRoundFloorScale[0], kRoundFloorScale[1], kRoundFloorScale[2]);
    EntityAlpha(bgmesh, kLevel4cFloorAlpha);
    EntityFX(bgmesh, 1);
    PositionEntity(bgmesh, 800, -600, kLevel4cFloorZ);
    // Applied after scaling and placing; the disc is then rolled by 135 degrees.
    FlipMesh(bgmesh);
    RotateEntity(bgmesh, 0, 0, kRoundFloorRoll);
    EntityColor(bgmesh, 0, 0, 0);

    // The centre sphere and, just inside it at 14.9, its shine, both on the play plane.
    ent2 = CreateSphere(kLevel4cSphereSegments);
    ScaleEntity(ent2, kCentreSphereScale, kCentreSphereScale, kCentreSphereScale);
    EntityTexture(ent2, metaltex);
    PositionEntity(ent2, 800, -600, 0);
    EntityType(ent2, kLevel4cBorderCollisionType);
    EntityBlend(ent2, 3);
    shineent2 = CreateSphere(kLevel4cSphereSegments);
    ScaleEntity(shineent2, kCentreShineScale, kCentreShineScale, kCentreShineScale);
    EntityAlpha(shineent2, kLevel4cShineAlpha);
    PositionEntity(shineent2, 800, -600, 0);
    EntityType(shineent2, kLevel4cBorderCollisionType);
}

void level4c::buildBackdrop() {
    skysphere1 = makeSkySphere(kLevel4cSky1);
    skysphere2 = makeSkySphere(kLevel4cSky2);
    skysphere3 = makeSkySphere(kLevel4cSky3);
    for (std::size_t i = 0; i < bolts.size(); ++i) {
        // Without the template a bolt stays null, and every later loop skips it.
        TMesh* bolt = lightningmesh2mesh != nullptr ? CopyMesh(lightningmesh2mesh) : nullptr;
        boltsalpha[i] = kBolt.alpha;
        // A random phase from 0 to 199 spreads the flashes over the period.
        bolttime[i] = Rand(0, kBolt.period - 1);
        // The position is drawn before the null check, so the same Rand calls are made with or
        // without the template.
        const auto bx = static_cast<float>(-1000 + Rand(-55, 55));
        const auto by = static_cast<float>(Rand(-255, 255));
        const auto bz = static_cast<float>(Rand(0, 250));
        bolts[i] = bolt;
        if (bolt == nullptr) continue;
        PositionEntity(bolt, bx, by, bz);
        ScaleEntity(bolt, kBolt.scale, kBolt.scale, kBolt.scale);
        EntityBlend(bolt, 3);
        RotateEntity(bolt, 0, 0, 0);
        EntityColor(bolt, 255, 255, 0);
        EntityAlpha(bolt, kBolt.alpha);
        EntityFX(bolt, 1);
    }
}

int level4c::Update(const std::shared_ptr<TTexture>& cubeTex, int, float fade, int showWarpPoints) {
    // showWarpPoints 0 is the ordinary frame: the shines take the cube texture and the floor
    // ripples.
    if (showWarpPoints == 0) {
        if (shineent1 != nullptr) EntityTexture(shineent1, cubeTex);
        if (shineent2 != nullptr) EntityTexture(shineent2, cubeTex);
        animateBackPlane(bgmesh, index, camtimer, fade);
        return 0;
    }
    // Taken before stageExitPhase so that the switch to hidden can be seen on the one tick it
    // happens.
    const int wasHidden = bordershidden;
    // The central sphere keeps its alpha and hides with the border; its shine stays.
    stageExitPhase(*this, showWarpPoints,
                   {{ent1, 0, 1}, {shineent1, 0.8f, -1}, {bgmesh, 0.5f, -1}, {ent2, 1, 0}});
    // Runs only on the tick the border becomes hidden: the bolts are all shown with blend 1 and
    // the hidden sky appears.
    if (wasHidden == 0 && bordershidden == 1 && ::backgrounds == 1) {
        for (TMesh* bolt : bolts) {
            if (bolt == nullptr) continue;
            ShowEntity(bolt);
            EntityBlend(bolt, 1);
        }
        if (skysphere3 != nullptr) ShowEntity(skysphere3);
    }
    return 0;
}

int level4c::backgrounds(float overlayfade, float bgfade, int) {
    if (::backgrounds != 1) return 0;
    // The sky fade is the average of the two fades: 0.2 and 0.4 give 0.3.
    const float fade = 0.5f * (overlayfade + bgfade);
    animateSky(skysphere1, {.baseAlpha = 0.8f, .turn = kSkyTurn13}, fade);
    animateSky(skysphere2, {.baseAlpha = 0.6f, .turn = kSkyTurn2}, fade);
    if (skysphere3 != nullptr) TurnEntity(skysphere3, kSkyTurn13[0], kSkyTurn13[1], kSkyTurn13[2]);
    flashBolts();
    return 0;
}

void level4c::flashBolts() {
    for (std::size_t i = 0; i < bolts.size(); ++i) {
        TMesh* bolt = bolts[i];
        int& clock = bolttime[i];
        float& alpha = boltsalpha[i];
        // While the border shows, each bolt counts to 200, then flashes with a random yaw of -30
        // .. 30 and roll of 0 .. 359.
        if (bordershidden == 0) {
            clock += 1;
            alpha -= kBolt.fadeStep;
            if (clock >= kBolt.period) {
                clock = 0;
                alpha = kBolt.flashAlpha;
                const auto yaw = static_cast<float>(Rand(-30, 30));
                const auto roll = static_cast<float>(Rand(0, 359));
                if (bolt != nullptr) {
                    ShowEntity(bolt);
                    RotateEntity(bolt, 0, yaw, roll);
                }
            }
            // The clock and alpha were still advanced, keeping a missing bolt in step with the
            // rest.
            if (bolt == nullptr) continue;
            // A bolt whose alpha has fallen to 0 or below is hidden until its next flash shows it
            // again.
            if (alpha > 0)
                EntityAlpha(bolt, alpha);
            else
                HideEntity(bolt);
        } else {
            // The clock is read before it is incremented and is no longer wrapped, so the glow
            // keeps following the sine; a clock of 90 gives 0.12.
            alpha = kBolt.glowBase + kBolt.glowDepth * sinDeg(static_cast<float>(clock));
            clock += 1;
            if (bolt == nullptr) continue;
            EntityAlpha(bolt, alpha);
            TurnEntity(bolt, kBolt.exitTurn[0], kBolt.exitTurn[1], kBolt.exitTurn[2]);
        }
    }
}

int level4c::rotatecam(TCamera* cam, TCamera* bgcam) {
    rotatecamWithSway(*this, kLevel4cSway, cam, bgcam);
    if (::backgrounds == 1 && bgcam != nullptr)
        CameraZoom(bgcam, bordershidden == 0 ? kBackdropZoom : kBackdropZoomAtExits);
    return 0;
}

int level4c::camera(int, TCamera* cam, TCamera* bgcam, int, player& p1, float& camx, float& camy, float& bgcamx,
                    float& bgcamy) {
    // Raised every frame in the opening and in play alike.
    if (camzoom2d < kZoomTop) camzoom2d += kZoomRise;
    // The ship's entity position is used when it exists, otherwise the player's stored x and y.
    const float shipX = p1.entity != nullptr ? EntityX(p1.entity) : p1.x;
    const float shipY = p1.entity != nullptr ? EntityY(p1.entity) : p1.y;
    // Opening: the camera sits on the ship while the radius shrinks, and play starts when it
    // reaches 10.
    if (ready == 0) {
        camangle += 1;
        camstartrad -= camstartrad * kLevel4cOpeningShrink;
        if (camstartrad < kLevel4cOpeningFloor) camstartrad = kLevel4cOpeningFloor;
        camx = shipX;
        // camy is kept negated and negated back when placed, so the camera's world y equals the
        // ship's.
        camy = -shipY;
        if (camstartrad <= kLevel4cOpeningSettled) ready = 1;
        if (cam != nullptr) PositionEntity(cam, camx, -camy, kLevel4cPlayCameraZ);
        return 0;
    }
    // In play the camera moves by the ship's step since its last position, scaled by camspeed,
    // rather than being set to the ship.
    const float dx = shipX - p1.lastx;
    const float dy = shipY - p1.lasty;
    camx += dx * camspeed;
    camy += -dy * camspeed;
    // The backdrop camera follows only while camtimer is positive.
    if (camtimer > 0) {
        bgcamx += dx * camspeed / kBackdropShare;
        bgcamy += -dy * camspeed / kBackdropShare;
    }
    if (cam != nullptr) PositionEntity(cam, camx, -camy, kLevel4cPlayCameraZ);
    if (::backgrounds == 1 && bgcam != nullptr) PositionEntity(bgcam, bgcamx, -bgcamy, camz);
    // The floor is placed back at the centre every frame.
    if (bgmesh != nullptr) PositionEntity(bgmesh, 800, -600, kLevel4cFloorZ);
    return 0;
}

// Returns the ellipse test as an int.
int level4c::checkbordercollisions(float x, float y) { return kBulletBorder.containsWorld(x, y); }

int level4c::getbonus() { return 0; }

int level4c::Free() {
    freeStageKit(*this);
    freeEntityRef(skysphere1);
    freeEntityRef(skysphere2);
    freeEntityRef(skysphere3);
    for (TMesh*& bolt : bolts) freeEntityRef(bolt);
    return 0;
}

void level4c::reportCounters(std::vector<std::pair<std::string, double>>& out) const {
    out.emplace_back("spawnside", spawnside);
    // The spark count is reported only in practice mode.
    if (practicemode == 1) out.emplace_back("pouredsparks", pouredsparks);
}

// ---------------------------------------------------------------------------------------------
// The wave script.

int level4c::GetData(int canmove, int gametimer, SpawnList& spawnpointlist, EnemyList& enemylist, TextList& textlist,
                     int combo, GlBulletList&) {
    // Stored on every call, before the guards below.
    storeStageParams(*this, kLevel4cParams);
    // Nothing spawns while the ship cannot move or before the first tick.
    if (canmove != 1 || gametimer <= 0) return 0;
    WaveLists w{spawnpointlist, enemylist, textlist};
    if (practicemode == 1) {
        runChallenge(w, gametimer);
        // The challenge ends as soon as the timer reaches 2400.
        return gametimer >= kLevel4cChallengeEnd ? 1 : 0;
    }
    runWaveRules<level4c>(kLevel4cWave, *this, w, gametimer);
    // The bonus run adds its grunts on top of the main table only once exits are unlocked.
    if (exitsunlocked > 0) runWaveRules<level4c>(kLevel4cBonusRun, *this, w, gametimer);
    // The wave ends after the bonus end only once exits were earned; without them a combo kept
    // at the exit 2 target after the deadline lets the wave go on until it drops.
    return judgeExits(gametimer, combo, textlist, WaveEnd::AfterBonusEndWithExits);
}

// A random end: the side first, then x and y scattered round it.
void level4c::gruntAtAnEnd(WaveLists& w) {
    // 0 picks the left end, 1 the right.
    const int side = Rand(0, 1);
    // Side 1 with a scatter of -20 gives x 1290.
    const float x = (side == 0 ? kLeftEndX : kRightEndX) + static_cast<float>(Rand(-kEndScatterX, kEndScatterX));
    const float y = kAxisY + static_cast<float>(Rand(-kEndScatterY, kEndScatterY));
    spawnWithMarker(w.spawnpointlist, [&] { return grunt::Create(x, y, "grunt7", 3.5f, 0, 0); }, x, y, kLevel4cWarning, 1);
}

// Returns the current end and then flips it, so the first electrode after createent comes at the
// left end.
float level4c::nextElectrodeX() {
    // Both electrode spawns share this toggle, so the alternation carries over from the tick 601
    // .. 1199 rows into the later rows.
    const float x = spawnside == 0 ? kLeftEndX : kRightEndX;
    spawnside = 1 - spawnside;
    return x;
}

void level4c::electrodeOnTheAxis(WaveLists& w) {
    const float x = nextElectrodeX();
    spawnWithMarker(w.spawnpointlist, [&] { return electrode::Create(x, kAxisY, "", 6, 0, 0); }, x, kAxisY, kLevel4cWarning, 1);
}

void level4c::electrodeNearTheAxis(WaveLists& w) {
    const float x = nextElectrodeX();
    const float y = kAxisY + static_cast<float>(Rand(-kEndScatterY, kEndScatterY));
    spawnWithMarker(w.spawnpointlist, [&] { return electrode::Create(x, y, "", 5, 0, 0); }, x, y, kLevel4cWarning, 1);
}

void level4c::runChallenge(WaveLists& w, int t) {
    // The one marked spark of tick 2; the later ones pour out without markers.
    if (t == kMarkerSparkTick)
        spawnWithMarker(w.spawnpointlist, [&] { return enemybullet2::Create(kLevel4cCentreX, kLevel4cCentreY, "grunt7", 3.5f, 0, 0); }, kLevel4cCentreX,
                        kLevel4cCentreY, kLevel4cOrbiterWarning, 1);
    if (t > kPourAfter && t < kLevel4cChallengeEnd) {
        const auto heading = static_cast<float>(Rand(0, 359));
        w.enemylist.addLast(enemybullet2::Create(kLevel4cCentreX, kLevel4cCentreY, "", kPourSpeed, heading, 0));
        pouredsparks += 1;
    }
    // Within a tick the crosses come before the orbiter rows of their ticks (1400 and later).
    if (t > kCrossAfter && t < kLevel4cChallengeEnd && t % kCrossEvery == 0) {
        // At t 1304 the four bullets head 652, 742, 832 and 922.
        for (int k = 0; k < 4; ++k)
            w.enemylist.addLast(
                enemybullet::Create(kLevel4cCentreX, kLevel4cCentreY, "", kLevel4cCrossSpeed, static_cast<float>(t / 2 + 90 * k), kLevel4cCrossStart));
    }
    namespace orbiters = level4c_orbiters;
    // Every row is checked each tick, and a due row spawns its whole group, each orbiter behind a
    // marker of its own.
    for (const orbiters::OrbiterRow& row : orbiters::orbiterRows())
        if (row.due(t))
            for (const orbiters::Orbiter& o : row.group) orbiters::spawnOrbiter(w.spawnpointlist, o);
}

// ---------------------------------------------------------------------------------------------
// The challenge record: the best combo, kept in the record of level 4, variant c.

int level4c::getchallenge(int, std::int64_t, int combo, int, int) {
    // Outside practice mode there is no challenge result.
    if (practicemode != 1) return 0;
    // Level 4, variant c, is the record at index 2.
    storeBetterRecord(stageRecord(4, 2), combo, true, gotnewchallengescore);
    // The challenge counts as won with a combo of at least 1200.
    return combo >= kLevel4cChallengeGoal ? 1 : 0;
}
