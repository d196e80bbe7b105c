/*
 * Builds and runs a sideways corridor stage with a boss machine at its right end. createent builds
 * the scene (corridor border, spinning drum, floor, corner cannons, the four-part machine and,
 * with the backgrounds setting on, the backdrop). Each tick, Update moves the drum right as a
 * function of the game tick, and a red laser edge stands a fixed distance ahead of it. drawlines,
 * addeffects, checktrapcollisions and checkbordercollisions all read the same crusherx and `time`,
 * so the edge, its sparks, the kill test and the bullet bounds move together with the drum. In the
 * exit phase the machine and the drum are hidden and a single exit appears.
 */
#include "stages/level5c.h"

#include "app/draw_helpers.h"
#include "app/entity_refs.h"
#include "app/game_textures.h"
#include "app/geometry.h"
#include "app/level_profiles.h"
#include "app/settings.h"
#include "app/template_meshes.h"
#include "engine3d/commands.h"
#include "platform/random.h"
#include "session/effects/glshrap.h"
#include "session/effects/warppoint.h"
#include "session/player.h"
#include "session/stage_record.h"
#include "stages/bonus_tables.h"
#include "stages/camera_rows.h"
#include "stages/segment_walls.h"
#include "stages/single_exit.h"

using platform::Rand;
using platform::Rnd;

namespace {

// ---------------------------------------------------------------------------------------------
// The scene (world coordinates).

// bordermeshes[1] stretched into the long corridor.
const BorderLook kLevel5cCorridor = {.mesh = 1, .scale = {300, 70, 70}, .shineShrink = 0.1f, .blend = 3};
const BackPlaneLook kLevel5cFloor = {.scale = {900, 280, 0}, .z = 10, .alpha = 0.99f, .fx = 1, .roll = 0};
// Each tick the floor's alpha is 0.9 − fade/8, so a fade of 0.8 gives 0.8.
constexpr float kLevel5cFloorAlpha = 0.9f, kLevel5cFloorFadeDivisor = 8;

// World y is arena y negated throughout the stage, so -600 is arena y 600, and the edge and bullet
// bounds below are negated the same way.
constexpr float kCorridorY = -600;  // the drum and the floor stand on the corridor's middle
constexpr std::array<float, 3> kDrumScale = {70, 230, 70};
constexpr std::array<float, 3> kDrumShineScale = {70.1f, 230.1f, 70.1f};
// The drum and the solid machine parts get this collision type, but checktrapcollisions kills the
// ship only when the thing it hit is the drum.
constexpr int kWallType = 2;

// The corner cannons: position and roll.
struct CannonPlace {
    float x, y, roll;
};
// Both cannons stand at x 1640, one above and one below the corridor's middle, angled 50 degrees
// apart.
constexpr CannonPlace kCannon1 = {1640, -340, 295}, kCannon2 = {1640, -865, 245};
constexpr float kCannonZ = -25, kLevel5cCannonScale = 20;

// The boss machine: four parts, each with a shiny copy, turning about the pitch by a factor of
// the game time (the base stands still).
constexpr float kMachineX = 1340, kMachineY = -620;
// The shine copies are scaled 0.1 larger so they sit just outside the bodies.
constexpr float kMachineScale = 60, kMachineShineScale = 60.1f;
// Member pointers let one table build and turn each part and its shiny copy; pitch is pitchPerTick
// × gametimer, so at tick 100 the shaft is pitched 400 and the second base -20.
struct MachinePart {
    TMesh* const* mesh;
    TMesh* level5c::*body;
    TMesh* level5c::*shine;
    float pitchPerTick;
    bool shiny;  // shininess 1 and FX 1 on the part and its copy
    bool solid;  // collision type 2 (the lasers bounce off it)
};
const std::array<MachinePart, 4> kMachine = {{
    {&newboss6cbasemesh, &level5c::bossbase, &level5c::shinebossbase, 0, true, true},
    {&newboss6cbase2mesh, &level5c::bossbase2, &level5c::shinebossbase2, -1.0f / 5, true, true},
    {&newboss6cshaftmesh, &level5c::bossshaft, &level5c::shinebossshaft, 4, true, true},
    {&newboss6cheadmesh, &level5c::bosshead, &level5c::shinebosshead, -2, false, false},
}};

// The third sky starts hidden and is only ever turned in backgrounds.
const SkyLook kLevel5cSky1 = {.texture = &sky5tex, .scale = 200, .alpha = 0.25f};
const SkyLook kLevel5cSky2 = {.texture = &starstex, .scale = 100, .alpha = 0.6f};
const SkyLook kLevel5cSky3 = {.texture = &sky5tex, .scale = 160, .alpha = 0.5f, .rotation = {0, 90, 0}, .hidden = true};
constexpr float kLevel5cSky1Alpha = 0.4f, kLevel5cSky2Alpha = 0.6f;
constexpr std::array<float, 3> kLevel5cSkyTurn = {0.05f, 0.05f, 0};
constexpr std::array<float, 3> kLevel5cSky2Turn = {0, 0.05f, 0.05f};

// The backdrop's ring of grunt models with flickering green-yellow glows.
const SpriteLook kLevel5cGlow = {.texture = &blobtex, .colour = {0, 255, 0}};
constexpr float kLevel5cFieldRingStep = 8;
constexpr float kFieldObjectTurn = 0.1f;

// The sway: the play camera rocks gently; the backdrop camera keeps an opening tilt while the
// border is shown.
constexpr SwayRow kPlaySway = {.pitch = {.a = 0.15f, .A = 2, .tSign = -1},
                               .yaw = {.A = 2},
                               .roll = {.a = 0.1f, .A = 2, .trig = Trig::Sin}};
// rotatecam chooses between these two rows by bordershidden; both rock the play camera the same
// way.
constexpr CameraSway kSwayBorderShown = {
    .play = kPlaySway,
    .background = {.pitch = {.a = -0.1f, .A = 2},
                   .yaw = {.a = -0.1f, .A = 3},
                   .roll = {.a = -0.1f, .A = 4, .trig = Trig::Sin, .tSign = -1}},
    .Z = 0.0001f,
};
constexpr CameraSway kSwayBorderHidden = {
    .play = kPlaySway,
    .background = {.pitch = {.A = 2}, .yaw = {.A = 3}, .roll = {.A = 4, .trig = Trig::Sin, .tSign = -1}},
    .Z = 0.0001f,
};

// ---------------------------------------------------------------------------------------------
// The drum and the laser edge.

constexpr float kStartAhead = 200;  // the ship starts and respawns this far ahead of the drum
// At tick 1000 in the normal stage the drum is at 250, so the edge stands at x 650.
constexpr float kEdgeAhead = 400;   // the laser edge stands this far ahead of the drum
constexpr float kEdgeTop = 330, kEdgeBottom = 874;  // arena y
constexpr float kEdgeBoxWidth = 5;
// The edge's lifetime is counted in `time`, which only advances while the ship can move.
constexpr int kEdgeLifetime = 3000, kChallengeEdgeLifetime = 1500;
// Fifty-four sparks spaced 10 apart cover arena y 330 to 860, inside the edge's span.
constexpr int kLevel5cBurstSparks = 54;
constexpr float kLevel5cBurstStep = 10;
constexpr GlowPass kEdgePasses[] = {{.r = 1, .g = 0, .b = 0, .a = 0.8f, .width = 10}, {.width = 4}};

// The drum's advance: crusherx = step × gametimer below the stop tick while the ship can move;
// its yaw is yawFactor × crusherx.
struct DrumAdvance {
    // Normal stage: the drum stops at 0.25 × 2899 ≈ 724.75; challenge: 0.5 × 1449 ≈ 724.5, so both
    // ends are at the same place, but the challenge's drum spins four times faster per unit moved.
    int stopTick;
    float step;
    float yawFactor;
};
constexpr DrumAdvance kDrum = {2900, 0.25f, 1}, kChallengeDrum = {1450, 0.5f, 4};
// From 700 the drum goes to 560, then 448, approaching 0 without a fixed number of ticks.
constexpr float kDrumEaseBack = 0.2f;  // challenge: share of the way home a tick while the ship is dead

// Bullets live within arena y 320..870 and from 50 right of the drum to x 1700.
constexpr float kBulletTop = -870, kBulletBottom = -320;
// The left bound follows the drum, so the bullet zone shrinks as it advances.
constexpr float kBulletBehindDrum = 50, kBulletRight = 1700;

constexpr SingleExitPlace kLevel5cExit = {1300, 620};
constexpr int kExplosionRingX = 1300;
// A death at or after tick 3100 sends the wave back to tick 3000 (see resettime).
constexpr int kRespawnTick = 3000, kRespawnFrom = 3100;

}  // namespace

// ---------------------------------------------------------------------------------------------
// Scene.

int level5c::createent() {
    targettype = 1;
    // Practice mode only changes the bonus rate here; the normal rate comes from the base.
    if (practicemode == 1) bonusrate = 90;
    cannon1 = CopyMesh(new6ccornercannonmesh);
    cannon2 = CopyMesh(new6ccornercannonmesh);
    for (auto [cannon, at] : {std::pair{cannon1, kCannon1}, {cannon2, kCannon2}}) {
        ScaleEntity(cannon, kLevel5cCannonScale, kLevel5cCannonScale, kLevel5cCannonScale);
        EntityTexture(cannon, metaltex);
        PositionEntity(cannon, at.x, at.y, kCannonZ);
        RotateEntity(cannon, 0, 0, at.roll);
    }
    // buildBorder fills ent1 and shineent1 with the corridor and its shiny copy.
    buildBorder(kLevel5cCorridor, ent1, shineent1);
    EntityShininess(shineent1, 1);
    ent2 = CopyMesh(crushermesh);
    ScaleEntity(ent2, kDrumScale[0], kDrumScale[1], kDrumScale[2]);
    // The drum starts at x 0, matching crusherx 0 set below.
    PositionEntity(ent2, 0, kCorridorY, 0);
    EntityType(ent2, kWallType);
    EntityFX(ent2, 1);
    EntityTexture(ent2, metaltex);
    shineent2 = CopyMesh(crushermesh);
    ScaleEntity(shineent2, kDrumShineScale[0], kDrumShineScale[1], kDrumShineScale[2]);
    PositionEntity(shineent2, 0, kCorridorY, 0);
    EntityShininess(shineent2, 1);
    EntityAlpha(shineent2, 0.8f);
    EntityFX(shineent2, 33);
    bgmesh = makeBackPlane(kLevel5cFloor);
    FlipMesh(bgmesh);
    buildMachine();
    if (::backgrounds == 1) buildBackdrop();
    camxoffset = 200;
    crusherx = 0;
    time = 0;
    explRingX = kExplosionRingX;
    // The ship starts 200 ahead of the drum, between the drum and the edge at 400.
    p1startx = crusherx + kStartAhead;
    p1starty = kCorridorY;
    return 0;
}

void level5c::buildMachine() {
    for (const MachinePart& part : kMachine) {
        // The reference writes the copy straight into the level5c field the table names, so Free
        // and the show and hide calls reach it.
        TMesh*& body = this->*part.body;
        body = CopyMesh(*part.mesh);
        // The negative x scale mirrors the model so it faces back down the corridor.
        ScaleEntity(body, -kMachineScale, kMachineScale, kMachineScale);
        PositionEntity(body, kMachineX, kMachineY, 0);
        EntityTexture(body, metaltex2tex);
        TMesh*& shine = this->*part.shine;
        shine = CopyMesh(*part.mesh);
        ScaleEntity(shine, -kMachineShineScale, kMachineShineScale, kMachineShineScale);
        PositionEntity(shine, kMachineX, kMachineY, 0);
        EntityAlpha(shine, 0.8f);
        if (part.shiny) {
            for (TMesh* m : {body, shine}) {
                EntityShininess(m, 1);
                EntityFX(m, 1);
            }
        }
        // Only the body gets the collision type; the shiny copy never collides.
        if (part.solid) EntityType(body, kWallType);
    }
}

void level5c::buildBackdrop() {
    skysphere1 = makeSkySphere(kLevel5cSky1);
    skysphere2 = makeSkySphere(kLevel5cSky2);
    skysphere3 = makeSkySphere(kLevel5cSky3);
    for (int i = 0; i < kFieldObjects; ++i) {
        const auto k = static_cast<std::size_t>(i);
        spr[k] = makeBackdropSprite(kLevel5cGlow);
        TMesh* object = CopyMesh(newg1mesh);
        rockz[k] = static_cast<float>(Rand(-10, 100));
        rockspd[k] = Rnd(0.1f, 0.5f);
        // The radius is truncated to a whole number and then gets 10 added, so ring radii run from
        // 20 to 160.
        const auto r = static_cast<float>(static_cast<int>(Rnd(10, 150)));
        // A speed of 0.3 gives a model size of 1.75 and a glow size of 2.05, so faster objects are
        // also larger.
        const float size = 1 + 2.5f * rockspd[k];
        ScaleEntity(object, size, size, size);
        const float glowSize = 1 + 3.5f * rockspd[k];
        ScaleSprite(spr[k], glowSize, glowSize);
        const auto at = backdropRingPoint(i, kLevel5cFieldRingStep, r + 10);
        PositionEntity(object, at[0], at[1], rockz[k]);
        RotateEntity(object, 90, 0, 90);
        EntityAlpha(object, 1);
        EntityTexture(object, metaltex);
        rocks[k] = object;
    }
}

// Addresses rather than values let callers null or test the live fields.
std::array<TMesh**, 8> level5c::bossMeshes() {
    return {&bossbase, &bossbase2, &bossshaft, &bosshead, &shinebossbase, &shinebossbase2, &shinebossshaft,
            &shinebosshead};
}

void level5c::showMachine() {
    for (TMesh** m : bossMeshes())
        if (*m != nullptr) ShowEntity(*m);
    if (ent2 != nullptr) ShowEntity(ent2);
    if (shineent2 != nullptr) ShowEntity(shineent2);
}

void level5c::hideMachine() {
    for (TMesh** m : bossMeshes())
        if (*m != nullptr) HideEntity(*m);
    if (ent2 != nullptr) HideEntity(ent2);
    if (shineent2 != nullptr) HideEntity(shineent2);
    // Setting bossdead stops Update turning the parts; resettime and practicereset clear it again.
    bossdead = 1;
}

void level5c::colourHead(int flash) {
    // A negative flash leaves the colour unchanged; 1 turns the head red (255,0,0) and any other
    // value resets it to white.
    if (flash < 0) return;
    const float gb = flash == 1 ? 0.0f : 255.0f;
    for (TMesh* head : {bosshead, shinebosshead})
        if (head != nullptr) EntityColor(head, 255, gb, gb);
}

void level5c::placeDrum(float yaw) {
    for (TMesh* drum : {ent2, shineent2}) {
        if (drum == nullptr) continue;
        RotateEntity(drum, 0, yaw, 0);
        PositionEntity(drum, crusherx, kCorridorY, 0);
    }
}

int level5c::Update(const std::shared_ptr<TTexture>& cubeTex, int gametimer, float fade, int showWarpPoints) {
    const auto t = static_cast<float>(gametimer);
    // The turn is set absolutely from the tick, not added each frame, so after a respawn the parts
    // jump to the pose for that tick.
    if (bossdead == 0) {
        for (const MachinePart& part : kMachine) {
            for (TMesh* m : {this->*part.body, this->*part.shine})
                if (m != nullptr) RotateEntity(m, part.pitchPerTick * t, 0, 0);
        }
    }
    for (TMesh* shine : {shinebossbase, shinebossbase2, shinebossshaft, shinebosshead, shineent1, shineent2})
        if (shine != nullptr) EntityTexture(shine, cubeTex);
    const DrumAdvance& drum = practicemode == 1 ? kChallengeDrum : kDrum;
    // While the ship is dead, or from the stop tick on, the drum stays where it was; in the
    // challenge, backgrounds eases it home instead.
    if (gametimer < drum.stopTick && p1canmove == 1) {
        crusherx = drum.step * t;
        // In the normal stage the respawn point follows the drum at 200 ahead; the challenge keeps
        // its start at 200 from x 0.
        if (practicemode != 1 && gametimer > 0) p1startx = crusherx + kStartAhead;
        // Yaw grows with distance, so the drum appears to roll as it advances.
        placeDrum(drum.yawFactor * crusherx);
    }
    stepRippleFrame(index, camtimer);
    if (bgmesh != nullptr) {
        EntityTexture(bgmesh, ripplebgtex[static_cast<std::size_t>(index)]);
        EntityAlpha(bgmesh, kLevel5cFloorAlpha - fade / kLevel5cFloorFadeDivisor);
    }
    // `time` drives the edge and its sparks, so they pause while the ship is dead.
    if (p1canmove == 1) time += 1;
    // The exit phase: the machine and the drum go, the border stays, the exit rises where the
    // boss stood.
    if (showWarpPoints == 1 && bordershidden == 0) hideMachine();
    singleExitPhase(*this, warp3, kLevel5cExit, showWarpPoints);
    return 0;
}

int level5c::backgrounds(float overlayfade, float bgfade, int) {
    // Only in the challenge, and only while the ship cannot move: the drum is pulled back toward x
    // 0 before the next try.
    if (practicemode == 1 && p1canmove == 0) {
        crusherDX = (0 - crusherx) * kDrumEaseBack;
        crusherx += crusherDX;
        placeDrum(kChallengeDrum.yawFactor * crusherx);
    }
    // The drum easing above happens whatever the setting; only the backdrop depends on it.
    if (::backgrounds != 1) return 0;
    const float fade = overlayfade + bgfade;
    animateSky(skysphere1, {.baseAlpha = kLevel5cSky1Alpha, .turn = kLevel5cSkyTurn}, fade);
    animateSky(skysphere2, {.baseAlpha = kLevel5cSky2Alpha, .turn = kLevel5cSky2Turn}, fade);
    if (skysphere3 != nullptr) TurnEntity(skysphere3, kLevel5cSkyTurn[0], kLevel5cSkyTurn[1], kLevel5cSkyTurn[2]);
    for (std::size_t k = 0; k < rocks.size(); ++k) {
        TMesh* object = rocks[k];
        if (object == nullptr) continue;
        if (spr[k] != nullptr) EntityColor(spr[k], 255, Rnd(200, 255), 0);
        // rockz never changes after buildBackdrop, so this keeps each model at its starting depth;
        // only the glow follows it and the model spins.
        PositionEntity(object, EntityX(object), EntityY(object), rockz[k]);
        if (spr[k] != nullptr) PositionEntity(spr[k], EntityX(object), EntityY(object), EntityZ(object));
        TurnEntity(object, kFieldObjectTurn, kFieldObjectTurn, kFieldObjectTurn);
    }
    return 0;
}

int level5c::rotatecam(TCamera* cam, TCamera* bgcam) {
    return rotatecamWithSway(*this, bordershidden == 0 ? kSwayBorderShown : kSwayBorderHidden, cam, bgcam);
}

int level5c::camera(int, TCamera* cam, TCamera* bgcam, int, player& p1, float& camx, float& camy, float& bgcamx,
                    float& bgcamy) {
    return sidewaysCamera(*this, cam, bgcam, p1, camx, camy, bgcamx, bgcamy);
}

int level5c::Free() {
    freeStageKit(*this);
    for (TMesh** m : bossMeshes()) freeEntityRef(*m);
    freeEntityRef(cannon1);
    freeEntityRef(cannon2);
    freeEntityRef(skysphere1);
    freeEntityRef(skysphere2);
    freeEntityRef(skysphere3);
    for (TMesh*& object : rocks) freeEntityRef(object);
    for (TSprite*& glow : spr) freeEntityRef(glow);
    return 0;
}

// ---------------------------------------------------------------------------------------------
// The drum and the laser edge.

int level5c::edgeLifetime() const { return practicemode == 1 ? kChallengeEdgeLifetime : kEdgeLifetime; }

int level5c::drawlines() {
    // edgeLive decides whether the edge exists; while it does not, nothing is drawn.
    if (!edgeLive()) return 0;
    const float x = crusherx + kEdgeAhead;
    // The segment is in world coordinates, so the arena y values are negated.
    const WallSegment edge[] = {{x, -kEdgeTop, x, -kEdgeBottom}};
    drawGlowSegments(edge, 0, kEdgePasses);
    return 0;
}

// One spark a tick runs along the edge until `time` 3000, when 54 burst along it. The sparks keep
// that clock in both modes: the challenge's edge stops showing and killing at 1500, its sparks
// run on to 3000 and burst there.
int level5c::addeffects(GlShrapList& glshriplist, FlameRingList&, ExplosionList&) {
    const float x = crusherx + kEdgeAhead;
    if (time < kEdgeLifetime) {
        // Each tick one spark appears at a random height along the edge, at a random angle.
        const auto y = static_cast<float>(-Rand(static_cast<int>(kEdgeTop), static_cast<int>(kEdgeBottom)));
        const auto angle = static_cast<float>(Rand(0, 359));
        auto spark = glshrap::Create(x, y, angle, 255, 0, 0, 0.8f, 2.0f, 0, 0);
        spark->speed = 1;
        spark->speedmod = 0.05f;
        glshriplist.addLast(spark);
    } else if (time == kEdgeLifetime) {
        for (int i = 0; i < kLevel5cBurstSparks; ++i) {
            const float y = -kEdgeTop - kLevel5cBurstStep * static_cast<float>(i);
            const auto angle = static_cast<float>(Rand(0, 359));
            auto spark = glshrap::Create(x, y, angle, 255, 0, 0, 1.5f, 1, 0, 0);
            spark->speed = 1;
            spark->speedmod = 0.05f;
            glshriplist.addLast(spark);
        }
    }
    return 0;
}

int level5c::checktrapcollisions(player& p1) {
    // The drum kills on contact whether or not the edge is still live.
    if (ent2 != nullptr && p1.entity != nullptr && EntityCollided(p1.entity, kWallType) == ent2) return 1;
    if (!edgeLive()) return 0;
    // In arena coordinates: a box 5 wide at the edge's x, from y 330 with height 544.
    const rect edge = {crusherx + kEdgeAhead, kEdgeTop, kEdgeBoxWidth, kEdgeBottom - kEdgeTop};
    return rectOverlapsRect(p1.collrect, edge);
}

int level5c::checkbordercollisions(float x, float y) {
    // Returns 1 inside the zone, for example at (1000, -600) while the drum is below 950.
    return y >= kBulletTop && y <= kBulletBottom && x >= crusherx + kBulletBehindDrum && x <= kBulletRight ? 1 : 0;
}

// ---------------------------------------------------------------------------------------------
// The exit, the respawn and the record.

int level5c::checkwarpcollisions(const rect& r) {
    // Each call counts toward a 120-call grace period; until it passes, and afterwards unless
    // warp3 exists and overlaps r, the answer is -2; an overlap answers 2.
    hiddentimer += 1;
    if (hiddentimer <= 120) return -2;
    return warp3 && rectOverlapsRect(warp3->collrect, r) == 1 ? 2 : -2;
}

int level5c::drawExitText(float x, float y, int, int, int practicemodeNow, int, int) {
    const float centreX = 300 * screenScaleX - x;
    // The argument also overwrites the stage's own practicemode field.
    if (practicemodeNow == 1) {
        practicemode = 1;
        drawText("finish", centreX, y + 515 * screenScaleY, 1);
        return 0;
    }
    const levelprofiledata* next = stageRecord(6, 2);
    drawText(next != nullptr ? next->Name : "???", centreX, y + 515 * screenScaleY, 1);
    drawText("hard", centreX, y + 545 * screenScaleY, 1);
    return 0;
}

// A death in the boss phase restarts the wave 100 ticks before the boss, with the machine
// shown and turning again (bossdead cleared, also when the end rule had already hidden it).
int level5c::resettime(int gametimer, int deadtime) {
    // Before tick 3100 the caller's death tick is kept unchanged.
    if (gametimer < kRespawnFrom) return deadtime;
    showMachine();
    bossdead = 0;
    return kRespawnTick;
}

int level5c::resetproperties() {
    borderbase::resetproperties();
    time = 0;
    return 0;
}

int level5c::practicereset(EnemyList&) {
    // Repeats createent's starting state and re-shows the machine, so a challenge retry begins
    // with the drum home.
    crusherx = 0;
    time = 0;
    explRingX = kExplosionRingX;
    p1startx = crusherx + kStartAhead;
    p1starty = kCorridorY;
    bossdead = 0;
    showMachine();
    return 0;
}

// Draws from the table weighted toward laser shots, according to practicemode.
int level5c::getbonus() { return drawBonus(kBonusLaserMostly, practicemode); }

// The points gained are kept in the record of level 5, variant c, when greater; finishing the
// wave is the goal.
int level5c::getchallenge(int, std::int64_t scoregained, int, int, int) {
    // The normal stage reports no challenge result.
    if (practicemode != 1) return 0;
    // The record is written only when scoregained beats the stored value; gotnewchallengescore is
    // set when it does.
    storeBetterRecord(stageRecord(5, 2), scoregained, true, gotnewchallengescore);
    return 1;
}

void level5c::reportCounters(std::vector<std::pair<std::string, double>>& out) const {
    // Exposes the drum position and the living-tick clock that the edge depends on.
    out.emplace_back("crusherx", crusherx);
    out.emplace_back("time", time);
}
