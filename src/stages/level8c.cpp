/*
 * Builds and runs the "Big wheel!" stage. createent makes the killing border, a ripple floor,
 * three sky spheres and 25 backdrop rings, and Free releases the same set. On each tick Update
 * retextures the shine and the floor, or hands the scene to the exit phase once warp points show,
 * while backgrounds drifts the first 15 rings and moves a glow sprite onto each of them. GetData
 * stores the stage parameters and then drives the wave: it orders a wheel whenever the arena is
 * empty, bursts every wheel into bullets at tick 2399, and once the exits open it rings grunts
 * round the ship until the bonus end. The wheel is held as a weak pointer, so reportCounters can
 * read it without keeping it alive.
 */
#include "stages/level8c.h"

#include <vector>

#include "app/degree_trig.h"
#include "app/entity_refs.h"
#include "app/game_textures.h"
#include "app/geometry.h"
#include "app/settings.h"
#include "app/template_meshes.h"
#include "enemies/enemybullet.h"
#include "enemies/grunt.h"
#include "enemies/spike_monster.h"
#include "engine3d/commands.h"
#include "platform/random.h"
#include "session/player.h"
#include "session/stage_record.h"
#include "stages/bonus_tables.h"
#include "stages/border_shapes.h"
#include "stages/camera_rows.h"
#include "stages/exit_phase.h"
#include "stages/segment_walls.h"
#include "stages/stage_params.h"
#include "stages/wave_script.h"

using platform::Rand;
using platform::Rnd;

namespace {

// ---------------------------------------------------------------------------------------------
// The scene (world coordinates).

const BorderLook kLevel8cArena = {.scale = {180, 180, 100}, .shineShrink = 0.1f, .blend = 3, .source = &newborder11bmesh};
// Sits 0.1 under the arena's 180 in x and y but far deeper in z than its 100; createent applies it
// after buildBorder, over whatever scale that gave the shine.
constexpr std::array<float, 3> kLevel8cShineScale = {179.9f, 179.9f, 479.9f};
constexpr float kBorderRadius = 50;
constexpr int kBorderType = 2;  // the solid type: touching it kills here
constexpr std::array<float, 3> kLevel8cFloorScale = {185, 180, 1};
constexpr float kLevel8cFloorX = 790;
constexpr float kLevel8cFloorZ = 10;
constexpr float kLevel8cFloorAlpha = 0.5f;
constexpr float kLevel8cZoom = 0.002f;

const SkyLook kLevel8cSky1 = {.texture = &sky1tex, .scale = 200, .alpha = 0.25f, .colour = {150, 255, 0}, .blend = 1};
const SkyLook kLevel8cSky2 = {.texture = &sky1tex, .scale = 100, .alpha = 0.3f, .colour = {150, 255, 0}};
const SkyLook kLevel8cSky3 = {.texture = &sky1tex, .scale = 160, .alpha = 0.2f, .rotation = {0, 90, 0}, .hidden = true};
constexpr float kLevel8cSky1Alpha = 0.6f;
constexpr float kLevel8cSky2Alpha = 0.5f;
constexpr float kLevel8cSky3Alpha = 0.6f;
constexpr std::array<float, 3> kLevel8cSkyTurn = {0.1f, 0.1f, 0};
constexpr std::array<float, 3> kLevel8cSky3Turn = {0.025f, 0, 0};

// The backdrop rings drift at speed / 20 and turn slowly, also in the exit phase.
constexpr float kLevel8cRingStep = 16;
// Each animated ring's drift speed is its random 0.3..1 speed divided by this, so 0.015 to 0.05.
constexpr float kRingSpeedDivisor = 20;
const DriftParams kRingDrift = {
    .hiddenSpeedDivisor = 1, .turn = {0.1f, 0.1f, 0.05f}, .hiddenTurn = {0.1f, 0.1f, 0.05f}};
const SpriteLook kLevel8cGlow = {.texture = &blobtex, .colour = {255, 255, 0}, .hidden = true};

// ---------------------------------------------------------------------------------------------
// The wave.

const StageParams kLevel8cParams = {.leveltitle = "Big wheel!", .exitchecktime = 2400, .midwavetime = 1200,
                             .bonusendtime = 3000, .medaltarget = 3000, .exit2combo = 800, .exit3combo = 1000,
                             .camspeed = 0.5f, .leveltuning = 2};
constexpr int kLevel8cChallengeBonusRate = 75;

// Arena coordinates where every wheel and its spawn marker appear.
constexpr float kWheelX = 800, kWheelY = 270;
constexpr float kWheelSpeed = 4;
// Ticks the marker stands before the wheel is released; with kLastWheelOrder at 2278 the last
// wheel comes out at 2398, one tick before the burst.
constexpr int kWheelMarker = 120;
constexpr int kFirstWheel = 3;
// One tick before exitchecktime (2400), so the bullets are out before the exits are judged.
constexpr int kBurstTick = 2399;

// The burst: 36 headings 10 degrees apart, four speeds each.
constexpr int kBurstHeadings = 36;
constexpr float kLevel8cBurstStep = 10;
// Each heading gets one bullet per speed, so a wheel throws four nested rings of 36 bullets, 144
// in all.
constexpr std::array<float, 4> kBurstSpeeds = {4, 3, 2, 1};
constexpr float kLevel8cBulletStart = 20;

// The bonus run: four grunts on a circle of 250 round the ship every 10 ticks, those inside.
constexpr int kLevel8cBonusEvery = 10;
// Points on this circle that fall outside spikesmonster11b::kPlayBox are skipped.
constexpr float kBonusReach = 250;
constexpr int kLevel8cBonusMarker = 120;

}  // namespace

// ---------------------------------------------------------------------------------------------
// Scene.

int level8c::createent() {
    // The border, its radius and its shine are built only when the template mesh loaded; Update
    // tests shineent1 for null before using it.
    if (newborder11bmesh != nullptr) {
        buildBorder(kLevel8cArena, ent1, shineent1);
        EntityRadius(ent1, kBorderRadius);
        ScaleEntity(shineent1, kLevel8cShineScale[0], kLevel8cShineScale[1], kLevel8cShineScale[2]);
        EntityShininess(shineent1, 1);
    }
    // The floor is a copy of the template, flattened to a depth of 1, set 600 down in y and tinted
    // blue at half alpha; Update then swaps its texture and alpha on every tick.
    if (mesh11bbase != nullptr) {
        bgmesh = CopyMesh(mesh11bbase);
        ScaleEntity(bgmesh, kLevel8cFloorScale[0], kLevel8cFloorScale[1], kLevel8cFloorScale[2]);
        EntityAlpha(bgmesh, kLevel8cFloorAlpha);
        EntityFX(bgmesh, 1);
        PositionEntity(bgmesh, kLevel8cFloorX, -600, kLevel8cFloorZ);
        EntityColor(bgmesh, 0, 0, 255);
    }
    // Qualified because an unqualified backgrounds inside a member would name the member method
    // backgrounds, not the global setting.
    if (::backgrounds == 1) {
        skysphere1 = makeSkySphere(kLevel8cSky1);
        skysphere2 = makeSkySphere(kLevel8cSky2);
        skysphere3 = makeSkySphere(kLevel8cSky3);
        buildBackdrop();
    }
    camzoom2d = kLevel8cZoom;
    return 0;
}

void level8c::buildBackdrop() {
    // Every ring is textured and placed, but only the first kAnimatedRings go into the drift
    // field; the rest land in stillRocks at index i - kAnimatedRings, so ring 15 is stillRocks[0].
    for (int i = 0; i < kRings; ++i) {
        const auto k = static_cast<std::size_t>(i);
        SpriteLook glow = kLevel8cGlow;
        // Only green varies, 100..255 over red 255 and blue 0, so the glows range from orange to
        // yellow.
        glow.colour[1] = static_cast<float>(Rand(100, 255));
        spr[k] = makeBackdropSprite(glow);
        // Falls back to a cube when the spiked ring template is missing, so every slot holds a
        // mesh.
        TMesh* ring = mesh12aspikering != nullptr ? CopyMesh(mesh12aspikering) : CreateCube();
        const auto z = static_cast<float>(Rand(-50, 200));
        const float speed = Rnd(0.3f, 1);
        // One random speed sets both sizes: speed 0.5 gives a ring scale of 3.5 and a glow of
        // 7.25, so faster rings look bigger.
        const float size = 1 + 5 * speed;
        ScaleEntity(ring, size, size, size);
        const float glowSize = 1 + 12.5f * speed;
        ScaleSprite(spr[k], glowSize, glowSize);
        // The random distance is cut to a whole number before 20 is added; backdropRingPoint
        // places the ring from that distance, the ring's index and kLevel8cRingStep.
        const auto r = static_cast<float>(static_cast<int>(Rnd(10, 150)));
        const auto at = backdropRingPoint(i, kLevel8cRingStep, r + 20);
        PositionEntity(ring, at[0], at[1], z);
        const auto pitch = static_cast<float>(Rand(0, 360));
        const auto yaw = static_cast<float>(Rand(0, 360));
        const auto roll = static_cast<float>(Rand(0, 360));
        RotateEntity(ring, pitch, yaw, roll);
        // Rings start at alpha 0; backgrounds shows only those in the drift field.
        EntityAlpha(ring, 0);
        EntityTexture(ring, metaltex2tex);
        if (i < kAnimatedRings)
            rocks.add(ring, z, speed / kRingSpeedDivisor);
        else
            stillRocks[k - kAnimatedRings] = ring;
    }
}

void level8c::reportCounters(std::vector<std::pair<std::string, double>>& out) const {
    // With the wheel gone or never ordered, the lock yields null and every counter reports 0.
    const auto w = wheel.lock();
    out.emplace_back("wheel", w ? 1 : 0);
    out.emplace_back("x", w ? w->x : 0);
    out.emplace_back("y", w ? w->y : 0);
    out.emplace_back("direction", w ? w->direction : 0);
}

int level8c::Update(const std::shared_ptr<TTexture>& cubeTex, int, float fade, int showWarpPoints) {
    // A showWarpPoints of 0 is a normal play frame; any other value means the exit phase has
    // begun.
    if (showWarpPoints == 0) {
        if (shineent1 != nullptr) EntityTexture(shineent1, cubeTex);
        stepRippleFrame(index, camtimer);
        if (bgmesh != nullptr) {
            EntityTexture(bgmesh, ripplebgtex[static_cast<std::size_t>(index)]);
            // Fade dims the floor: fade 0 keeps alpha 0.4, fade 0.8 gives 0.2.
            EntityAlpha(bgmesh, 0.4f - fade / 4);
        }
        return 0;
    }
    // The border, the shine and the floor go through stageExitPhase, and the callback reveals the
    // third sky sphere, which was made hidden.
    stageExitPhase(*this, showWarpPoints, {{ent1, 0, 1}, {shineent1, 0.8f, -1}, {bgmesh, 0.5f, -1}}, nullptr,
                   [this] {
                       if (skysphere3 != nullptr) ShowEntity(skysphere3);
                   }, kExitAreaScaleUsual, kExitsAsMadeFromHiding);
    return 0;
}

int level8c::backgrounds(float overlayfade, float bgfade, int) {
    if (::backgrounds != 1) return 0;
    // Both fades add, so the two outer skies dim together; the third sky is always passed 0.
    const float fade = overlayfade + bgfade;
    animateSky(skysphere1, {.baseAlpha = kLevel8cSky1Alpha, .turn = kLevel8cSkyTurn}, fade);
    animateSky(skysphere2, {.baseAlpha = kLevel8cSky2Alpha, .turn = kLevel8cSkyTurn}, fade);
    animateSky(skysphere3, {.baseAlpha = kLevel8cSky3Alpha, .turn = kLevel8cSky3Turn}, 0);
    // The rings move first, so the glows below copy this tick's ring positions.
    updateDriftField(rocks, kRingDrift, 0, ready);
    // Only the drift field's rings are walked, so the glows made for the still rings (15..24) are
    // never placed or shown here.
    for (std::size_t k = 0; k < rocks.size(); ++k) {
        TMesh* ring = rocks.objects[k];
        TSprite* glow = spr[k];
        if (glow != nullptr) {
            // Green is rerolled between 100 and 255 on every frame, which makes the glows flicker.
            EntityColor(glow, 255, static_cast<float>(Rand(100, 255)), 0);
            PositionEntity(glow, EntityX(ring), EntityY(ring), EntityZ(ring));
            ShowEntity(glow);
        }
        ShowEntity(ring);
    }
    return 0;
}

int level8c::rotatecam(TCamera* cam, TCamera* bgcam) { return rotatecamWithWobble(*this, kWobbleStandard, cam, bgcam); }

int level8c::camera(int gametimer, TCamera* cam, TCamera* bgcam, int playerdying, player& p1, float& camx,
                    float& camy, float& bgcamx, float& bgcamy) {
    return cameraWithSteps(*this, kCameraAnchored, gametimer, cam, bgcam, playerdying, p1, camx, camy, bgcamx, bgcamy);
}

int level8c::checktrapcollisions(player& p1) {
    if (p1.entity == nullptr) return 0;
    // Any contact with an entity of type 2 gives 1; no ship entity or no contact gives 0.
    return EntityCollided(p1.entity, kBorderType) != nullptr ? 1 : 0;
}

int level8c::checkbordercollisions(float x, float y) { return kBorderLevel8c.keeps(practicemode, x, y); }

int level8c::getbonus() { return drawBonus(kBonusLevel8c, practicemode); }

int level8c::Free() {
    freeStageKit(*this);
    freeDriftField(rocks);
    // Every slot is passed by reference to freeEntityRef, the still rings and all 25 glows
    // included.
    for (TMesh*& ring : stillRocks) freeEntityRef(ring);
    for (TSprite*& glow : spr) freeEntityRef(glow);
    freeEntityRef(skysphere1);
    freeEntityRef(skysphere2);
    freeEntityRef(skysphere3);
    return 0;
}

// ---------------------------------------------------------------------------------------------
// The wave script.

int level8c::GetData(int canmove, int gametimer, SpawnList& spawnpointlist, EnemyList& enemylist, TextList& textlist,
                     int combo, GlBulletList&) {
    // Stored on every call, before the movement check, so the stage fields are set even on frames
    // when the wave does not run; in the challenge the pick-up rate then becomes 75 kills.
    storeStageParams(*this, kLevel8cParams);
    if (practicemode == 1) bonusrate = kLevel8cChallengeBonusRate;
    // Nothing runs while the ship cannot move, or before the first tick.
    if (canmove != 1 || gametimer <= 0) return 0;
    const int t = gametimer;
    // A wheel ordered later would come out of its marker after the burst and never leave.
    if (t >= kFirstWheel && t <= kLastWheelOrder && enemylist.empty() && spawnpointlist.empty())
        orderWheel(spawnpointlist);
    // The burst runs whether or not the exits have opened.
    if (t == kBurstTick) burstWheels(enemylist);
    // Once the exits open, judgeExits is no longer called: the wave returns 1 at bonusendtime
    // (3000) to end the stage, and until then keeps ringing grunts.
    if (exitsunlocked > 0) {
        if (t >= bonusendtime) return 1;
        gruntsAroundShip(spawnpointlist, t);
        return 0;
    }
    // Before the exits open, judgeExits decides from the tick and the combo with the
    // AtBonusEndWithExits ending.
    return judgeExits(t, combo, textlist, WaveEnd::AtBonusEndWithExits);
}

void level8c::orderWheel(SpawnList& spawnpointlist) {
    // spawnWithMarker builds the wheel through the lambda and returns it, so the same object can
    // get a hat and be kept in wheel.
    auto w = spawnWithMarker(spawnpointlist, [&] { return spikesmonster11b::Create(kWheelX, kWheelY, "grunt1", kWheelSpeed, 0, 0); },
                             kWheelX, kWheelY, kWheelMarker);
    if (practicemode == 1) w->givehat = 1;
    // Only the newest wheel is tracked; ordering another replaces the one reported.
    wheel = w;
}

void level8c::burstWheels(EnemyList& enemylist) {
    // Wheels, picked by isinv == 1, are first copied out, so enemylist is not changed while it is
    // being walked.
    std::vector<std::shared_ptr<enemybase>> wheels;
    for (const auto& enemy : enemylist)
        if (enemy->isinv == 1) wheels.push_back(enemy);
    for (const auto& w : wheels) {
        for (int k = 0; k < kBurstHeadings; ++k)
            for (const float s : kBurstSpeeds)
                enemylist.addLast(enemybullet::Create(w->x, w->y, "", s, kLevel8cBurstStep * static_cast<float>(k),
                                                      kLevel8cBulletStart));
        // A wheel is freed and removed only after all 144 of its bullets have been appended at its
        // last x and y.
        w->Free();
        enemylist.remove(w);
    }
}

void level8c::gruntsAroundShip(SpawnList& spawnpointlist, int t) const {
    // Runs only on every tenth tick.
    if (t % kLevel8cBonusEvery != 0) return;
    for (int j = 0; j < 4; ++j) {
        // The four points sit 90 degrees apart and turn with time: at t = 100 they lie at 100,
        // 190, 280 and 370 degrees, and at t = 110 each has moved 10 degrees on.
        const auto a = static_cast<float>(t + 90 * j);
        const float px = playerx + kBonusReach * cosDeg(a);
        // playery is negated to give the same y the play box test uses.
        const float py = -playery + kBonusReach * sinDeg(a);
        // A 1 by 1 rect at the point must overlap the play box, so near a wall fewer than four
        // grunts come.
        if (rectOverlapsRect(rect{px, py, 1, 1}, spikesmonster11b::kPlayBox) != 1) continue;
        spawnWithMarker(spawnpointlist, [&] { return grunt::Create(px, py, "grunt4", 1, 0, 0); }, px, py, kLevel8cBonusMarker);
    }
}

// ---------------------------------------------------------------------------------------------
// The challenge record: the best combo, kept in the record of level 8, variant c.

int level8c::getchallenge(int, std::int64_t, int combo, int, int) {
    // Outside the challenge nothing is stored and 0 is returned.
    if (practicemode != 1) return 0;
    // The combo goes to the record for level 8, index 2, with gotnewchallengescore handed to
    // storeBetterRecord.
    storeBetterRecord(stageRecord(8, 2), combo, true, gotnewchallengescore);
    return 1;
}
