/*
 * Runs the eye stage. createent builds the three batteries at world radius 420 round (800, -600),
 * the laser, the border, the red disc and, in practice mode, four emitters. Update then drives the
 * laser each tick through laserSchedule and kills it once all three batteries are dead. addeffects
 * turns that laser state into spark streams and blasts, and GetData spawns the ring enemies and
 * judges the exits. The batteries are handled by the shared stage-target helpers through
 * batteryCells, which points each kBatteryRows entry at the matching member fields. Arena y is
 * world y negated, which is why player and emitter positions are flipped before use.
 */
#include "stages/level8b.h"

#include <algorithm>

#include "app/degree_trig.h"
#include "app/entity_refs.h"
#include "app/game_textures.h"
#include "app/geometry.h"
#include "app/settings.h"
#include "app/sound_helpers.h"
#include "app/sounds.h"
#include "app/template_meshes.h"
#include "enemies/enemybullet.h"
#include "enemies/homing_craft.h"
#include "enemies/looping_star.h"
#include "engine3d/commands.h"
#include "platform/audio.h"
#include "platform/draw2d_state.h"
#include "platform/random.h"
#include "session/effects/glshrap.h"
#include "session/effects/line_state.h"
#include "session/player.h"
#include "session/shots/bulletbase.h"
#include "session/stage_record.h"
#include "stages/border_shapes.h"
#include "stages/camera_rows.h"
#include "stages/exit_phase.h"
#include "stages/segment_walls.h"
#include "stages/stage_kit.h"
#include "stages/stage_params.h"
#include "stages/wave_script.h"

using platform::Rand;
using platform::Rnd;

namespace {

// ---------------------------------------------------------------------------------------------
// The scene (world coordinates unless a name says arena).

const BorderLook kLevel8bArena = {.mesh = 9, .scale = {60, 60, 60}, .shineShrink = 0.1f, .blend = 3};
// Applied about z to both the border and its shine copy, so the two stay aligned.
constexpr float kLevel8bArenaRoll = 90;
constexpr float kLevel8bLaserScale = 20;
// The radius is measured from the world centre (800, -600). For example, world angle 180 gives
// world x 800 - 420 = 380, which is battery 1's row x.
constexpr float kLevel8bBatteryScale = 50, kLevel8bBatteryRadius = 420;
constexpr int kLevel8bBatteryEnergy = 75;
// Batteries 1, 2, 3 stand at arena angles 180, 300, 60; their meshes are battery1, battery3,
// battery2.
const std::array<StageTargetRow, level8b::kBatteries> kBatteryRows = {
    StageTargetRow{.x = 380, .y = 600, .radius = 50, .energy = kLevel8bBatteryEnergy},
    StageTargetRow{.x = 1010, .y = 236.3f, .radius = 50, .energy = kLevel8bBatteryEnergy},
    StageTargetRow{.x = 1010, .y = 963.7f, .radius = 50, .energy = kLevel8bBatteryEnergy}};
struct BatteryMesh {
    float worldAngle, roll;
};
// World angle 420 wraps to 60, which puts the mesh at world y -600 + 363.7 = -236.3 and arena y
// 236.3. That is row 2, so battery3 sits in cell 2 and battery2 in cell 3. The roll turns each
// mesh to face the centre.
constexpr std::array<BatteryMesh, 3> kBatteryMeshes = {{{180, 0}, {300, 120}, {420, 240}}};  // battery1, 2, 3

// Emitter size, orbit radius about the centre, and orbit degrees per camtimer tick.
constexpr float kEmitterScale = 30, kEmitterRadius = 250, kEmitterTurn = 0.2f;

const SkyLook kLevel8bSky1 = {.texture = &starstex, .scale = 200, .alpha = 0.25f};
const SkyLook kLevel8bSky2 = {.texture = &starstex, .scale = 100, .alpha = 0.6f};
const SkyLook kLevel8bSky3 = {.texture = &starstex, .scale = 160, .alpha = 0.5f, .rotation = {0, 90, 0}, .hidden = true};
// backgrounds passes these to animateSky as base alphas every frame.
constexpr float kLevel8bSky1Alpha = 0.6f, kLevel8bSky2Alpha = 0.4f;
constexpr std::array<float, 3> kLevel8bSkyTurn = {0.05f, 0.05f, 0};
constexpr std::array<float, 3> kLevel8bSky2Turn = {0, 0.05f, 0.05f};
const SpriteLook kLevel8bGlow = {.texture = &blobtex, .colour = {255, 255, 0}};
// Angular step handed to backdropRingPoint, one per spike ball index.
constexpr float kLevel8bRockStep = 16;
constexpr std::array<float, 3> kLevel8bRockTurn = {0.1f, 0.1f, 0.05f};

// checkbordercollisions uses this rule in both normal and practice mode.
const BorderRule& kBullets = kBorderLevel8b;

// ---------------------------------------------------------------------------------------------
// The wave.

const StageParams kCreateParams = {.leveltitle = "Got My Eye On You!", .exitchecktime = 2400, .midwavetime = 1200,
                                   .bonusendtime = 3000, .medaltarget = 1200, .exit2combo = 600, .exit3combo = 850, .camspeed = 1.0f,
                                   .leveltuning = 2};
// GetData stores these on every wave call, so from the first tick they replace kCreateParams. The
// exit combos drop from 600/850 to 500/650 and the camera speed from 1.0 to 0.9.
const StageParams kLevel8bParams = {.leveltitle = "Got My Eye On You!", .exitchecktime = 2400, .midwavetime = 1200,
                             .bonusendtime = 3000, .medaltarget = 1200, .exit2combo = 500, .exit3combo = 650,
                             .camspeed = 0.9f, .leveltuning = 2};
constexpr int kLevel8bDeadline = 2400, kLevel8bBonusEnd = 3000;

// The laser: charge, fire, stop (three times a wave).
constexpr std::array<int, 3> kCharge = {450, 1250, 2050};
// The three arrays pair up by index. Charging starts 50 ticks before each firing, and the firings
// last 400, 400 and then 300 ticks, the last ending at the deadline.
constexpr std::array<int, 3> kLevel8bFire = {500, 1300, 2100};
constexpr std::array<int, 3> kStop = {900, 1700, 2400};
// Distance from the centre at which addeffects starts each beam stream.
constexpr float kRimRadius = 70;
// laserspeed climbs 4 a tick to 20 while firing and falls 3 a tick to 0 otherwise. From rest it
// reaches 20 in 5 ticks and takes 7 ticks to drop back (20, 17, …, 2, then clamped to 0).
constexpr float kBeamStep = 4, kBeamTop = 20, kBeamFall = 3;

// Spawn ring radius about the arena centre (800, 600), inside the red disc of 450.
constexpr float kLevel8bRingRadius = 400;
constexpr int kLevel8bMarker = 120;

// Linear scan, so a tick found in any entry of the schedule triggers.
bool level8bContains(const std::array<int, 3>& ticks, int t) {
    for (const int k : ticks)
        if (k == t) return true;
    return false;
}

// Stops the beam channel only when it is actually playing.
void stopBeamSound() {
    if (platform::audioChannelIsActive(powerbeamsnd) == platform::AudioActivity::Playing)
        platform::audioChannelStop(powerbeamsnd);
}

}  // namespace

// The cells hold pointers into this object's fields, so they are only valid while it lives. Cell i
// must match kBatteryRows[i], hence the swapped meshes for batteries 2 and 3.
std::array<StageTargetCell, level8b::kBatteries> level8b::batteryCells() {
    return {StageTargetCell{.wholeEnergy = &b1energy, .flash = &flashb1, .dead = &b1dead, .ex = &b1ex, .mesh = &battery1},
            StageTargetCell{.wholeEnergy = &b2energy, .flash = &flashb2, .dead = &b2dead, .ex = &b2ex, .mesh = &battery3},
            StageTargetCell{.wholeEnergy = &b3energy, .flash = &flashb3, .dead = &b3dead, .ex = &b3ex, .mesh = &battery2}};
}

// Counts batteries the target helper considers gone, from 0 to kBatteries.
int level8b::batteriesGone() {
    const auto cells = batteryCells();
    return targetsGone(kBatteryRows, cells);
}

void level8b::reportCounters(std::vector<std::pair<std::string, double>>& out) const {
    out.emplace_back("b1energy", b1energy);
    out.emplace_back("b2energy", b2energy);
    out.emplace_back("b3energy", b3energy);
    out.emplace_back("laserdead", laserdead);
    out.emplace_back("firing", firing);
}

// ---------------------------------------------------------------------------------------------
// Scene.

int level8b::createent() {
    storeStageParams(*this, kCreateParams);
    // Each mesh pointer is paired with its placement, so the loop writes battery1..3 in
    // world-angle order.
    for (const auto& [mesh, place] : {std::pair{&battery1, kBatteryMeshes[0]}, std::pair{&battery2, kBatteryMeshes[1]},
                                      std::pair{&battery3, kBatteryMeshes[2]}}) {
        TMesh* b = copyOrCube(newbatterymesh);
        ScaleEntity(b, kLevel8bBatteryScale, kLevel8bBatteryScale, kLevel8bBatteryScale);
        EntityTexture(b, metaltex2tex);
        PositionEntity(b, 800 + kLevel8bBatteryRadius * cosDeg(place.worldAngle), -600 + kLevel8bBatteryRadius * sinDeg(place.worldAngle), 0);
        RotateEntity(b, 0, 0, place.roll);
        *mesh = b;
    }
    // The emitters exist only in practice mode; backgrounds positions them each frame rather than
    // here.
    if (practicemode == 1) {
        for (TMesh*& e : emitters) {
            e = copyOrCube(mesh15bspikey);
            ScaleEntity(e, kEmitterScale, kEmitterScale, kEmitterScale);
            EntityTexture(e, metaltex);
            EntityBlend(e, 3);
            EntityType(e, 2);
        }
    }
    laser = copyOrCube(new9claser2mesh);
    PositionEntity(laser, 800, -600, 0);
    ScaleEntity(laser, kLevel8bLaserScale, kLevel8bLaserScale, kLevel8bLaserScale);
    EntityFX(laser, 1);
    EntityTexture(laser, metaltex);
    // The border is built only when its mesh loaded, so ent1 and shineent1 may remain null; Update
    // and Free cope with that.
    if (bordermeshes[kLevel8bArena.mesh] != nullptr) {
        buildBorder(kLevel8bArena, ent1, shineent1);
        RotateEntity(ent1, 0, 0, kLevel8bArenaRoll);
        RotateEntity(shineent1, 0, 0, kLevel8bArenaRoll);
        EntityShininess(shineent1, 1);
    }
    bgmesh = CreateSphere(32);
    // A z scale of 0 flattens the sphere into a disc of radius 450, placed just behind the arena
    // at z 10.
    ScaleEntity(bgmesh, 450, 450, 0);
    EntityAlpha(bgmesh, 0.99f);
    EntityFX(bgmesh, 1);
    PositionEntity(bgmesh, 800, -600, 10);
    EntityColor(bgmesh, 50, 0, 0);
    p1starty = -750;
    // The sky spheres and spike balls are made only with the backgrounds setting on; backgrounds()
    // returns before touching them otherwise.
    if (::backgrounds == 1) {
        skysphere1 = makeSkySphere(kLevel8bSky1);
        skysphere2 = makeSkySphere(kLevel8bSky2);
        skysphere3 = makeSkySphere(kLevel8bSky3);
        buildBackdrop();
    }
    return 0;
}

void level8b::buildBackdrop() {
    // One random factor f sets both sizes. For example, f = 0.1 gives a ball scale of 1.65 and a
    // glow of 4.45, and f = 0.5 gives 4.25 and 18.25. The ring radius is r truncated to an integer
    // plus 10.
    for (int i = 0; i < kRocks; ++i) {
        const auto k = static_cast<std::size_t>(i);
        spr[k] = makeBackdropSprite(kLevel8bGlow);
        TMesh* ball = copyOrCube(mesh15bspikey);
        const auto z = static_cast<float>(Rand(-10, 80));
        const float f = Rnd(0.1f, 0.5f);
        const auto r = static_cast<float>(static_cast<int>(Rnd(10, 150)));
        const float size = 1 + 6.5f * f;
        ScaleEntity(ball, size, size, size);
        const float glowSize = 1 + 34.5f * f;
        ScaleSprite(spr[k], glowSize, glowSize);
        const auto at = backdropRingPoint(i, kLevel8bRockStep, r + 10);
        PositionEntity(ball, at[0], at[1], z);
        const auto pitch = static_cast<float>(Rand(0, 360));
        const auto yaw = static_cast<float>(Rand(0, 360));
        const auto roll = static_cast<float>(Rand(0, 360));
        RotateEntity(ball, pitch, yaw, roll);
        EntityTexture(ball, metaltex);
        rocks.add(ball, z, f, 1);  // they stand at full alpha; nothing fades them
    }
}

int level8b::backgrounds(float overlayfade, float bgfade, int) {
    // The four emitters sit 90 degrees apart and orbit backwards at 0.2 degrees per camtimer tick.
    // At camtimer 450 they have turned by -90, so emitter 0 sits at (800, -850).
    if (practicemode == 1) {
        for (int k = 0; k < kEmitters; ++k) {
            TMesh* e = emitters[static_cast<std::size_t>(k)];
            if (e == nullptr) continue;
            const float a = 90 * static_cast<float>(k) - kEmitterTurn * camtimer;
            PositionEntity(e, 800 + kEmitterRadius * cosDeg(a), -600 + kEmitterRadius * sinDeg(a), 0);
            RotateEntity(e, camtimer, camtimer, camtimer);
        }
    }
    if (::backgrounds != 1) return 0;
    const float fade = overlayfade + bgfade;
    animateSky(skysphere1, {.baseAlpha = kLevel8bSky1Alpha, .turn = kLevel8bSkyTurn}, fade);
    animateSky(skysphere2, {.baseAlpha = kLevel8bSky2Alpha, .turn = kLevel8bSky2Turn}, fade);
    if (skysphere3 != nullptr) TurnEntity(skysphere3, kLevel8bSkyTurn[0], kLevel8bSkyTurn[1], kLevel8bSkyTurn[2]);
    // The spike balls keep their place and depth; they only turn, with a flickering glow.
    for (std::size_t k = 0; k < rocks.size(); ++k) {
        TMesh* ball = rocks.objects[k];
        TSprite* glow = spr[k];
        if (glow != nullptr) EntityColor(glow, 255, static_cast<float>(Rand(180, 255)), 0);
        // Reapplies the stored depth every frame, so the balls never drift in z.
        PositionEntity(ball, EntityX(ball), EntityY(ball), rocks.z[k]);
        if (glow != nullptr) PositionEntity(glow, EntityX(ball), EntityY(ball), EntityZ(ball));
        TurnEntity(ball, kLevel8bRockTurn[0], kLevel8bRockTurn[1], kLevel8bRockTurn[2]);
    }
    return 0;
}

// Once the laser is dead, no charge, fire or stop event happens. Resetting ballsize at a stop
// makes the next streams grow from nothing at 0.01 a tick. From the stop at 900, that gives a
// spark scale of 4.0 at the fire at 1300; the first fire at 500 starts at 5.0.
void level8b::laserSchedule(int t) {
    if (laserdead != 0) return;
    if (level8bContains(kCharge, t)) playSound(woopupsnd, 1, 1.0f);
    if (level8bContains(kLevel8bFire, t)) {
        firing = 1;
        playSound(powerbeamsnd, 1, 1.0f);
        playSound(electricsnd, 1, 1.0f);
    }
    if (level8bContains(kStop, t)) {
        firing = 0;
        ballsize = 0;
        stopBeamSound();
    }
}

// During the exit phase the border, shine and disc fade out and the laser, batteries and emitters
// are hidden. laserdead is set, and no other update runs.
int level8b::Update(const std::shared_ptr<TTexture>& cubeTex, int gametimer, float fade, int showWarpPoints) {
    if (showWarpPoints != 0) {
        stageExitPhase(*this, showWarpPoints, {{ent1, 0, 1}, {shineent1, 0.8f, -1}, {bgmesh, 0.5f, -1}}, nullptr,
                       [this] {
                           for (TMesh* m : {laser, battery1, battery2, battery3})
                               if (m != nullptr) HideEntity(m);
                           for (TMesh* e : emitters)
                               if (e != nullptr) HideEntity(e);
                           laserdead = 1;
                           if (skysphere3 != nullptr) ShowEntity(skysphere3);
                       }, kExitAreaScaleUsual, kExitsFromHiding);
        return 0;
    }
    if (laserdead == 0 && laser != nullptr) ShowEntity(laser);
    if (gametimer > 0) ballsize += 0.01f;
    laserSchedule(gametimer);
    // A frozen player cancels firing, so laserspeed winds down while the player cannot move.
    if (p1canmove == 0) firing = 0;
    // All three down kills the laser for good. doex asks addeffects for the single big blast.
    if (b1dead == 1 && b2dead == 1 && b3dead == 1) {
        firing = 0;
        if (laser != nullptr) HideEntity(laser);
        stopBeamSound();
        laserdead = 1;
        doex = 1;
    }
    laserspeed = firing == 1 ? std::min(laserspeed + kBeamStep, kBeamTop) : std::max(laserspeed - kBeamFall, 0.0f);
    for (const auto& cell : batteryCells()) takeTargetFlash(cell);
    // rot sets the beam angle in addeffects. The laser mesh turns by the same 0.5 a tick, so the
    // streams keep in step with it.
    rot += 0.5f;
    if (laser != nullptr) TurnEntity(laser, 0, 0, 0.5f);
    if (shineent1 != nullptr) EntityTexture(shineent1, cubeTex);
    // Advances index through the ripple frames; the disc shows that frame and fades with fade.
    stepRippleFrame(index, camtimer);
    if (bgmesh != nullptr) {
        EntityTexture(bgmesh, ripplebgtex[static_cast<std::size_t>(index)]);
        EntityAlpha(bgmesh, 0.5f - fade / 8);
    }
    return 0;
}

// ---------------------------------------------------------------------------------------------
// Hits, lines, effects.

int level8b::checkshootables(bulletbase& shot) {
    const auto cells = batteryCells();
    // Only the spent value from shootTargets reaches the caller.
    return shootTargets(kBatteryRows, cells, shot.collrect, shot.damage).spent;
}

int level8b::checkCRAtrapcollisions(player& p1, int) {
    const auto cells = batteryCells();
    // The player's world y is negated into arena coordinates to match the battery rows.
    return drainTargets(kBatteryRows, cells, p1.x, -p1.y);
}

// Only sets the line state, and not once the laser is dead.
int level8b::drawlines() {
    if (laserdead != 0) return 0;
    setLineColour(1, 1, 1, 0.25f);
    platform::setLineWidth(10);
    return 0;
}

int level8b::addeffects(GlShrapList& glshriplist, FlameRingList&, ExplosionList&) {
    // The streams are made every frame while the laser lives and a battery stands, even between
    // firings. Only their speed laserspeed and scale ballsize change with the schedule.
    if (laserdead == 0 && batteriesGone() < kBatteries) {
        for (int k = 0; k < 4; ++k) {
            const float a = rot + 90 * static_cast<float>(k);
            const float px = 800 + kRimRadius * cosDeg(a), py = -600 + kRimRadius * sinDeg(a);
            const float g = Rnd(0.5f, 0.8f);
            auto beam = glshrap::Create(px, py, a, 1, g, 0, ballsize, laserspeed, 0, 0);
            // A white core at a quarter of the beam's scale shares each beam's angle and speed.
            auto core = glshrap::Create(px, py, a, 1, 1, 1, ballsize * 0.25f, laserspeed, 0, 0);
            for (const auto& spark : {beam, core}) {
                spark->speedmod = 0;
                spark->Alpha *= 2;
                spark->checkcol = 1;
                glshriplist.addLast(spark);
            }
        }
        // A steady centre glow plus a white flicker jittered up to 10 units each way.
        const float g = Rnd(0.5f, 0.8f);
        const float s = 2 + Rnd(0.1f, 1);
        auto glow = glshrap::Create(800, -600, 0, 1, g, 0, s, 0, 0, 0);
        glow->moving = 0;
        glshriplist.addLast(glow);
        const float wx = 800 + Rnd(-10, 10);
        const float wy = -600 + Rnd(-10, 10);
        const float ws = Rnd(0.1f, 1);
        auto white = glshrap::Create(wx, wy, 0, 1, 1, 1, ws, 0, 0, 0);
        white->moving = 0;
        glshriplist.addLast(white);
    }
    const auto cells = batteryCells();
    // Each battery's explosion is taken once from its cell and placed at its arena row position.
    for (std::size_t i = 0; i < cells.size(); ++i)
        if (takeTargetExplosion(cells[i]) == 1)
            glshriplist.addLast(bigexplosion::Create(kBatteryRows[i].x, kBatteryRows[i].y, 0, 0, 0, 0, 140, 0, 0, 0));
    // bigex makes the blast happen only once; it is placed at the arena centre (800, 600).
    if (doex == 1 && bigex == 0) {
        bigex = 1;
        glshriplist.addLast(bossexplosion::Create(800, 600, 0, 0, 0, 0, 0, 0, 0, 0));
    }
    // Each emitter shows a colliding glow and four random sparks each frame until the borders
    // hide.
    if (practicemode == 1 && bordershidden == 0) {
        for (TMesh* e : emitters) {
            if (e == nullptr) continue;
            const float ex = EntityX(e), ey = EntityY(e);
            const float g = Rnd(0.5f, 0.8f);
            auto glow = glshrap::Create(ex, ey, 0, 1, g, 0, 3, 0, 0, 0);
            glow->moving = 0;
            glow->checkcol = 1;
            glshriplist.addLast(glow);
            for (int i = 0; i < 4; ++i) {
                const auto angle = static_cast<float>(Rand(0, 359));
                const float scale = Rnd(0.25f, 0.6f);
                const float speed = Rnd(0.5f, 1.5f);
                auto spark = glshrap::Create(ex, ey, angle, 1, 1, 1, scale, speed, 0, 0);
                spark->speedmod = 0;
                glshriplist.addLast(spark);
            }
        }
    }
    return 0;
}

// ---------------------------------------------------------------------------------------------
// Cameras, resets, freeing.

int level8b::rotatecam(TCamera* cam, TCamera* bgcam) { return rotatecamWithWobble(*this, kWobbleLevel8b, cam, bgcam); }

int level8b::camera(int gametimer, TCamera* cam, TCamera* bgcam, int playerdying, player& p1, float& camx,
                    float& camy, float& bgcamx, float& bgcamy) {
    return cameraWithSteps(*this, kCameraAnchored, gametimer, cam, bgcam, playerdying, p1, camx, camy, bgcamx, bgcamy);
}

int level8b::checkbordercollisions(float x, float y) { return kBullets.keeps(practicemode, x, y); }

// Restores the laser and full battery energy for a new run and silences any beam still playing.
int level8b::resetproperties() {
    borderbase::resetproperties();
    laserdead = 0;
    b1dead = b2dead = b3dead = 0;
    rot = 0;
    stopBeamSound();
    b1energy = b2energy = b3energy = kLevel8bBatteryEnergy;
    ballsize = 0;
    return 0;
}

int level8b::practicereset(EnemyList& enemylist) {
    borderbase::practicereset(enemylist);
    ballsize = 0;
    stopBeamSound();
    laserdead = 0;
    rot = 0;
    const auto cells = batteryCells();
    // Each battery is restored from its own row.
    for (std::size_t i = 0; i < cells.size(); ++i) restoreTarget(kBatteryRows[i], cells[i]);
    return 0;
}

int level8b::Free() {
    freeStageKit(*this);
    // Each pointer is passed by address, so freeEntityRef can clear the member itself.
    for (TMesh** m : {&laser, &battery1, &battery2, &battery3, &skysphere1, &skysphere2, &skysphere3}) freeEntityRef(*m);
    freeDriftField(rocks);
    for (TSprite*& glow : spr) freeEntityRef(glow);
    for (TMesh*& e : emitters) freeEntityRef(e);
    return 0;
}

// ---------------------------------------------------------------------------------------------
// The wave script.

void level8b::spawnOnRing(SpawnList& spawnpointlist, bool spinner) {
    // The angle is a whole degree and the coordinates are truncated. For example, 0 gives (1200,
    // 600) and 90 gives (800, 1000).
    const auto a = static_cast<float>(Rand(0, 359));
    const auto x = static_cast<float>(static_cast<int>(800 + kLevel8bRingRadius * cosDeg(a)));
    const auto y = static_cast<float>(static_cast<int>(600 + kLevel8bRingRadius * sinDeg(a)));
    if (spinner) {
        spawnWithMarker(spawnpointlist, [&] { return spinner9c::Create(x, y, "grunt12", 1.8f, 0, 0); }, x, y, kLevel8bMarker);
        // Only spinners lose their spawn lines; spawnWithMarker has just appended this entry.
        spawnpointlist.last()->dolines = 0;
    } else {
        spawnWithMarker(spawnpointlist, [&] { return ship9c::Create(x, y, "grunt12", 1.5f, 0, 0); }, x, y, kLevel8bMarker);
    }
}

// The bonus phase hides the laser and the batteries: they count as gone, so the hidden eye
// pours no sparks and hidden batteries take no shots.
void level8b::retireBatteries() {
    // Battery energy is left as it was; only the dead flags and hidden meshes make them count as
    // gone.
    laserdead = 1;
    if (laser != nullptr) HideEntity(laser);
    for (const auto& cell : batteryCells()) {
        if (*cell.mesh != nullptr) HideEntity(*cell.mesh);
        *cell.dead = 1;
    }
}

void level8b::emitterRings(EnemyList& enemylist) {
    for (TMesh* e : emitters) {
        if (e == nullptr) continue;
        for (int k = 0; k < 4; ++k) {
            // Four rings per emitter, 90 degrees apart, turning with camtimer/2. The emitter's
            // world y is negated into arena y.
            auto ring = enemybullet::Create(EntityX(e), -EntityY(e), "ring", 2, 90 * static_cast<float>(k) - camtimer / 2, 20);
            ring->thedist = 0;
            enemylist.addLast(ring);
        }
    }
}

int level8b::GetData(int canmove, int gametimer, SpawnList& spawnpointlist, EnemyList& enemylist, TextList& textlist,
                     int combo, GlBulletList&) {
    storeStageParams(*this, kLevel8bParams);
    // Parameters are stored before this early return, so they apply even while frozen.
    if (canmove != 1 || gametimer <= 0) return 0;
    const int t = gametimer;
    if (practicemode == 1) {
        if (t % 6 == 0 && t < kLevel8bDeadline && laserdead == 0) emitterRings(enemylist);
        // The challenge ends with all batteries down before 2400, or after 2400; tick 2400 itself
        // still returns 0.
        if ((batteriesGone() == kBatteries && t < kLevel8bDeadline) || t > kLevel8bDeadline) return 1;
        return 0;
    }
    // Tick 1200 spawns nothing. If the laser dies before 1200, both this row and the spinner row
    // spawn on every fourth tick.
    if (t < 1200 && t % 4 == 0) spawnOnRing(spawnpointlist, false);
    if (t > 1200 && t < kLevel8bDeadline && laserdead == 0 && t % 4 == 0) spawnOnRing(spawnpointlist, false);
    if (t < kLevel8bDeadline && laserdead == 1 && t % 4 == 0) spawnOnRing(spawnpointlist, true);
    // Once unlocked, every call retires the batteries and spawns spinners every 2 ticks until
    // 3000; judgeExits is no longer called.
    if (exitsunlocked > 0) {
        retireBatteries();
        if (t >= kLevel8bBonusEnd) return 1;
        if (t % 2 == 0) spawnOnRing(spawnpointlist, true);
        return 0;
    }
    const int end = judgeExits(t, combo, textlist);
    // Unlocking the exits also sets off the eye's big blast.
    if (exitsunlocked > 0) doex = 1;
    return end;
}

// The record is the best combo; the challenge is won with all three batteries down.
int level8b::getchallenge(int, std::int64_t, int combo, int, int) {
    // Stored in any mode, from combo only; the other arguments are ignored.
    storeBetterRecord(stageRecord(8, 1), combo, true, gotnewchallengescore);
    return practicemode == 1 && b1dead == 1 && b2dead == 1 && b3dead == 1 ? 1 : 0;
}
