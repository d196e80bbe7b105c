/*
 * Builds and runs the "Yikes! Spikes!" stage: a spiked hub whose three arms end in cogs, turning
 * inside a circular arena, with three batteries that can be shot outside the challenge. Update
 * advances cogrot on each tick, and placeArms sets every cog, arm piece and hub roll from it;
 * checktrapcollisions, drawlines and addeffects rebuild the same arm geometry through armAngle and
 * cogWorld. Meshes sit in world coordinates centred on (800, -600), while enemies, the battery hit
 * circles and the blasts use arena coordinates centred on (800, 600), so y changes sign between
 * the two. Killing all three batteries, or opening the exits, calls blowCogs: it hides the
 * machinery and sets cogsgone and cogex, which switch the wave script and fire the cog explosion
 * once in addeffects.
 */
#include "stages/level9a.h"

#include "app/degree_trig.h"
#include "app/entity_refs.h"
#include "app/game_textures.h"
#include "app/geometry.h"
#include "app/settings.h"
#include "app/template_meshes.h"
#include "enemies/enemybullet.h"
#include "enemies/looping_star.h"
#include "enemies/steering_craft.h"
#include "engine3d/commands.h"
#include "platform/random.h"
#include "session/effects/glshrap.h"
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

const BorderLook kLevel9aArena = {.mesh = 14, .scale = {70, 70, 70}, .shineShrink = 0.1f, .blend = 3};
// The hub is drawn twice at scale 30, the shine copy placed at z -5.
constexpr float kLevel9aHubScale = 30, kHubShineZ = -5;
// Arm pieces sit 210 from the hub centre and cogs 420 from it; the cog shine is a little larger
// than its cog, and the arm piece shine a little smaller than its piece.
constexpr float kDecorScale = 30, kDecorShineScale = 29.9f, kDecorRadius = 210;
constexpr float kCogScale = 80, kCogShineScale = 81, kCogRadius = 420;
// armAngle adds cogrot / 2 to each offset, so the three arms stay about 120 degrees apart as they
// turn.
constexpr std::array<float, level9a::kArms> kArmOffsets = {3, 122, 239};
// Used only to place the cogs in createent; from the first Update, placeArms moves them to
// cogWorld.
constexpr std::array<float, level9a::kArms> kCogStart = {0, 123, 238};
// Base roll of each arm piece; placeArms subtracts cogrot / 2 from it.
constexpr std::array<float, level9a::kArms> kDecorRoll = {177, 58, -59};
// The arm piece model lies across its length axis: a quarter turn more lines it up with its arm.
constexpr float kDecorModelTurn = 90;
// Set on the cogs and arm pieces, so EntityCollided in checktrapcollisions reports contact with
// them.
constexpr int kSolidType = 2;  // touching it kills; player shots die on it

// The batteries: meshes at radius 480 on world angles 150, 270, 390 (battery1, battery2,
// battery3); their hit circles of 50 on arena radius 490. Hit-test order: upper left, upper
// right, bottom.
constexpr float kLevel9aBatteryScale = 50, kLevel9aBatteryRadius = 480;
// Where a battery mesh goes: its angle around the world centre and its z roll.
struct BatteryPlace {
    float worldAngle, roll;
};
// Worked: battery1 at 150 degrees lands at x = 800 + 480 cos 150 ≈ 384.3 and y = -600 + 480 sin
// 150 = -360, upper left; battery2 at 270 lands at y = -1080, the bottom; battery3 at 390 (30)
// lands upper right.
constexpr std::array<BatteryPlace, 3> kBatteryPlaces = {{{150, -30}, {270, 90}, {390, 210}}};  // battery1, 2, 3
// Each battery's starting energy, restored by resetproperties.
constexpr int kLevel9aBatteryEnergy = 60;
// The hit centres lie at radius 490 with y flipped to arena: 800 - 490 cos 30 ≈ 375.65 and 600 -
// 490 sin 30 = 355.
const std::array<StageTargetRow, 3> kBatteries = {
    StageTargetRow{.x = 375.65f, .y = 355, .radius = 50, .energy = kLevel9aBatteryEnergy},
    StageTargetRow{.x = 1224.35f, .y = 355, .radius = 50, .energy = kLevel9aBatteryEnergy},
    StageTargetRow{.x = 800, .y = 1090, .radius = 50, .energy = kLevel9aBatteryEnergy}};
// Where each battery (same order) blows up, arena.
constexpr std::array<std::array<float, 2>, 3> kBatteryBlasts = {{{384.31f, 360}, {1215.69f, 360}, {800, 1080}}};

// Outside the challenge the ship respawns on a circle of this radius that turns with the cogs.
constexpr float kRespawnRadius = 200;
// World y of the challenge start, set in createent, in Update and in practicereset.
constexpr float kLevel9aChallengeStartY = -800;
// cogvel grows by 0.002 on each moving tick until it reaches 1, so the cogs get to full speed
// after about 500 ticks.
constexpr float kCogAccel = 0.002f, kCogTopSpeed = 1;

// The arm lines: radius 50 to 380, a green glow then a white core.
constexpr float kLevel9aLineFrom = 50, kLineTo = 380;
constexpr std::array<GlowPass, 2> kArmGlow = {GlowPass{.r = 0, .g = 1, .b = 0, .a = 0.6f, .width = 10},
                                              GlowPass{.r = 1, .g = 1, .b = 1, .a = 1, .width = 5}};
// Distance from an arm line within which the ship counts as touching it.
constexpr float kArmReach = 3;

// Bullets are kept inside a circle of radius 500, the size of the black backdrop disc.
const BorderRule kLevel9aBulletCircle{circleShape(500)};

const SkyLook kLevel9aSky1 = {.texture = &sky2tex, .scale = 200, .alpha = 0.25f};
const SkyLook kLevel9aSky2 = {.texture = &starstex, .scale = 100, .alpha = 0.6f};
const SkyLook kLevel9aSky3 = {.texture = &sky2tex, .scale = 160, .alpha = 0.5f, .rotation = {0, 90, 0}, .hidden = true};
constexpr float kLevel9aSky1Alpha = 0.5f, kLevel9aSky2Alpha = 0.4f;
constexpr std::array<float, 3> kLevel9aSkyTurn = {0.05f, 0.05f, 0};
constexpr std::array<float, 3> kLevel9aSky2Turn = {0, 0.05f, 0.05f};
const DriftParams kLevel9aRockDrift = {.hiddenSpeedDivisor = 1, .turn = {0.1f, 0.1f, 0.05f}, .hiddenTurn = {0.1f, 0.1f, 0.05f}};
const SpriteLook kLevel9aGlow = {.texture = &blobtex, .colour = {0, 255, 0}, .hidden = true};
constexpr float kLevel9aRockStep = 24;

// ---------------------------------------------------------------------------------------------
// The wave.

const StageParams kLevel9aParams = {.leveltitle = "Yikes! Spikes!", .exitchecktime = 2400, .midwavetime = 1200,
                             .bonusendtime = 3000, .medaltarget = 2200, .exit2combo = 500, .exit3combo = 600,
                             .camspeed = 1.0f, .leveltuning = 1};
// Equal to exitchecktime and bonusendtime in kLevel9aParams: the challenge ends at the first, the
// bonus run at the second.
constexpr int kLevel9aDeadline = 2400, kLevel9aBonusEnd = 3000;
// Radius of the arena circle that enemies enter on, around (800, 600).
constexpr float kLevel9aRingRadius = 450;
// Ring spawns wait 30 ticks behind their marker, bonus spawns 120.
constexpr int kRingMarker = 30, kLevel9aBonusMarker = 120;
// Hub bullets start only once btime, the ticks counted since the cogs went, passes 100.
constexpr int kHubBulletsAfter = 100;
// In the challenge arm 0 throws balls from tick 701 and arm 2 from 1401; arm 1 never throws.
constexpr int kChallengeArm0From = 701, kChallengeArm2From = 1401;

// Gives a shine copy full shininess and its alpha; an fx of 0 leaves the entity's FX as it was.
void setShine(TMesh* mesh, float alpha, int fx) {
    EntityShininess(mesh, 1);
    EntityAlpha(mesh, alpha);
    if (fx != 0) EntityFX(mesh, fx);
}

// Freezes a spark where it was made and, when half is set, halves its alpha before it joins the
// list.
void addStill(GlShrapList& list, const std::shared_ptr<glshrap>& spark, bool half) {
    spark->moving = 0;
    if (half) spark->Alpha /= 2;
    list.addLast(spark);
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Geometry.

float level9a::armAngle(int k) const { return kArmOffsets[static_cast<std::size_t>(k)] + cogrot / 2; }

// Angles run from world +y, with sin for x and cos for y; at cogrot 0, arm 0 (3 degrees) gives
// about (822, -180.6).
std::array<float, 2> level9a::cogWorld(int k) const {
    const float a = armAngle(k);
    return {800 + kCogRadius * sinDeg(a), -600 + kCogRadius * cosDeg(a)};
}

// The cells follow the kBatteries order (upper left, upper right, bottom), so the second cell
// takes battery3 and flashb3 and the third takes battery2 and flashb2, matching where those meshes
// sit, while the energy, dead and ex fields keep their 1, 2, 3 order.
std::array<StageTargetCell, level9a::kArms> level9a::batteryCells() {
    return {StageTargetCell{.wholeEnergy = &b1energy, .flash = &flashb1, .dead = &b1dead, .ex = &b1ex, .mesh = &battery1},
            StageTargetCell{.wholeEnergy = &b2energy, .flash = &flashb3, .dead = &b2dead, .ex = &b2ex, .mesh = &battery3},
            StageTargetCell{.wholeEnergy = &b3energy, .flash = &flashb2, .dead = &b3dead, .ex = &b3ex, .mesh = &battery2}};
}

void level9a::reportCounters(std::vector<std::pair<std::string, double>>& out) const {
    out.emplace_back("b1energy", b1energy);
    out.emplace_back("b2energy", b2energy);
    out.emplace_back("b3energy", b3energy);
    out.emplace_back("cogsgone", cogsgone);
    out.emplace_back("cogrot", cogrot);
    out.emplace_back("btime", btime);
}

// ---------------------------------------------------------------------------------------------
// Scene.

int level9a::createent() {
    aspectcorrector = 0.0003f;
    // Batteries are made only outside the challenge; in the challenge every battery path (shots,
    // drains, flashes) is skipped as well.
    if (practicemode != 1) {
        for (const auto& [mesh, place] : {std::pair{&battery1, kBatteryPlaces[0]}, std::pair{&battery2, kBatteryPlaces[1]},
                                          std::pair{&battery3, kBatteryPlaces[2]}}) {
            TMesh* b = copyOrCube(newbatterymesh);
            ScaleEntity(b, kLevel9aBatteryScale, kLevel9aBatteryScale, kLevel9aBatteryScale);
            EntityTexture(b, metaltex2tex);
            PositionEntity(b, 800 + kLevel9aBatteryRadius * cosDeg(place.worldAngle),
                           -600 + kLevel9aBatteryRadius * sinDeg(place.worldAngle), 0);
            RotateEntity(b, 0, 0, place.roll);
            *mesh = b;
        }
    }
    // The border is built only when its template mesh exists.
    if (bordermeshes[kLevel9aArena.mesh] != nullptr) {
        buildBorder(kLevel9aArena, ent1, shineent1);
        EntityShininess(shineent1, 1);
    }
    // Hub and hub shine are both copies of the spiked ring; the shine gets alpha 0.8 and FX 33.
    ent2 = copyOrCube(mesh12aspikering);
    ScaleEntity(ent2, kLevel9aHubScale, kLevel9aHubScale, kLevel9aHubScale);
    PositionEntity(ent2, 800, -600, 0);
    EntityTexture(ent2, metaltex);
    shineent2 = copyOrCube(mesh12aspikering);
    ScaleEntity(shineent2, kLevel9aHubScale, kLevel9aHubScale, kLevel9aHubScale);
    PositionEntity(shineent2, 800, -600, kHubShineZ);
    setShine(shineent2, 0.8f, 33);
    // Each arm gets a solid piece of kSolidType and a shine copy; placeArms gives both their
    // position and roll on every tick.
    for (std::size_t k = 0; k < kArms; ++k) {
        armdecarr[k] = copyOrCube(armdecoratormesh);
        ScaleEntity(armdecarr[k], kDecorScale, kDecorScale, kDecorScale);
        EntityTexture(armdecarr[k], metaltex);
        EntityType(armdecarr[k], kSolidType);
        shinearmdecarr[k] = copyOrCube(armdecoratormesh);
        ScaleEntity(shinearmdecarr[k], kDecorShineScale, kDecorShineScale, kDecorShineScale);
        setShine(shinearmdecarr[k], 0.8f, 33);
    }
    for (std::size_t k = 0; k < kArms; ++k) {
        cogs[k] = copyOrCube(newspikebordergearmesh);
        ScaleEntity(cogs[k], kCogScale, kCogScale, kCogScale);
        EntityTexture(cogs[k], metaltex);
        EntityType(cogs[k], kSolidType);
        EntityShininess(cogs[k], 1);
        shinecogs[k] = copyOrCube(newspikebordergearmesh);
        ScaleEntity(shinecogs[k], kCogShineScale, kCogShineScale, kCogShineScale);
        setShine(shinecogs[k], 0.6f, 0);
        // Cog and shine start at the same point: arm 1 at 123 degrees gives about (1152.2,
        // -828.7).
        const float b = kCogStart[k];
        for (TMesh* cog : {cogs[k], shinecogs[k]})
            PositionEntity(cog, 800 + kCogRadius * sinDeg(b), -600 + kCogRadius * cosDeg(b), 0);
    }
    // The start point begins at the challenge position; outside the challenge, Update moves it
    // onto the respawn circle once the ship can move.
    p1startx = 800;
    p1starty = kLevel9aChallengeStartY;
    // A flat black disc of radius 500 behind the arena at z 10; Update textures it with the ripple
    // frames.
    bgmesh = CreateSphere(32);
    ScaleEntity(bgmesh, 500, 500, 0);
    EntityAlpha(bgmesh, 0.99f);
    EntityFX(bgmesh, 1);
    PositionEntity(bgmesh, 800, -600, 10);
    EntityColor(bgmesh, 0, 0, 0);
    if (::backgrounds == 1) {
        skysphere1 = makeSkySphere(kLevel9aSky1);
        skysphere2 = makeSkySphere(kLevel9aSky2);
        skysphere3 = makeSkySphere(kLevel9aSky3);
        buildBackdrop();
    }
    camzoom2d = 0.002f;
    return 0;
}

void level9a::buildBackdrop() {
    // All kRocks rocks go into the drift field, each with its own glow sprite.
    for (int i = 0; i < kRocks; ++i) {
        const auto k = static_cast<std::size_t>(i);
        spr[k] = makeBackdropSprite(kLevel9aGlow);
        TMesh* rock = copyOrCube(mesh12aspikering);
        EntityTexture(rock, metaltex2tex);
        const auto z = static_cast<float>(Rand(-50, 200));
        const float speed = Rnd(0.3f, 1.0f);
        const auto d = static_cast<float>(static_cast<int>(Rnd(10, 150)));
        // Speed 0.5 gives a rock scale of 4.5 and a glow of 8.75.
        const float size = 2 + 5 * speed;
        ScaleEntity(rock, size, size, size);
        const float glowSize = 2.5f + 12.5f * speed;
        ScaleSprite(spr[k], glowSize, glowSize);
        // The distance is cut to a whole number before 20 is added; backdropRingPoint places rock
        // i from it and kLevel9aRockStep.
        const auto at = backdropRingPoint(i, kLevel9aRockStep, d + 20);
        PositionEntity(rock, at[0], at[1], z);
        const auto pitch = static_cast<float>(Rand(0, 360));
        const auto yaw = static_cast<float>(Rand(0, 360));
        const auto roll = static_cast<float>(Rand(0, 360));
        RotateEntity(rock, pitch, yaw, roll);
        EntityAlpha(rock, 0);
        rocks.add(rock, z, speed / 20);
    }
}

int level9a::backgrounds(float overlayfade, float bgfade, int) {
    if (::backgrounds != 1) return 0;
    const float fade = overlayfade + bgfade;
    animateSky(skysphere1, {.baseAlpha = kLevel9aSky1Alpha, .turn = kLevel9aSkyTurn}, fade);
    animateSky(skysphere2, {.baseAlpha = kLevel9aSky2Alpha, .turn = kLevel9aSky2Turn}, fade);
    // The third sky only turns here; its alpha is left alone and it stays hidden until the exit
    // phase shows it.
    if (skysphere3 != nullptr) TurnEntity(skysphere3, kLevel9aSkyTurn[0], kLevel9aSkyTurn[1], kLevel9aSkyTurn[2]);
    updateDriftField(rocks, kLevel9aRockDrift, 0, ready);
    for (std::size_t k = 0; k < rocks.size(); ++k) {
        TMesh* rock = rocks.objects[k];
        TSprite* glow = spr[k];
        if (glow != nullptr) {
            // Each glow copies its rock's current drift alpha, so the glows fade along with the
            // rocks.
            EntityAlpha(glow, rocks.alpha[k]);
            EntityColor(glow, 0, static_cast<float>(Rand(100, 255)), 0);
            PositionEntity(glow, EntityX(rock), EntityY(rock), EntityZ(rock));
            ShowEntity(glow);
        }
        ShowEntity(rock);
    }
    return 0;
}

void level9a::placeArms() {
    // Everything here comes from cogrot alone, so a repeated call in the same tick places nothing
    // differently.
    const float c = cogrot;
    for (TMesh* hub : {ent2, shineent2})
        if (hub != nullptr) RotateEntity(hub, 0, 0, 2 * c);
    for (int k = 0; k < kArms; ++k) {
        const auto i = static_cast<std::size_t>(k);
        const auto cog = cogWorld(k);
        for (TMesh* m : {cogs[i], shinecogs[i]}) {
            if (m == nullptr) continue;
            PositionEntity(m, cog[0], cog[1], 0);
            // Cogs spin about their own centres at 2.5 × cogrot while those centres orbit at
            // cogrot / 2, and the hub turns at 2 × cogrot.
            RotateEntity(m, 0, 0, 2.5f * c);
        }
        const float a = armAngle(k);
        for (TMesh* m : {armdecarr[i], shinearmdecarr[i]}) {
            if (m == nullptr) continue;
            PositionEntity(m, 800 + kDecorRadius * sinDeg(a), -600 + kDecorRadius * cosDeg(a), 0);
            // Roll is the base roll minus cogrot / 2 plus the quarter turn: arm 0 at cogrot 0 gets
            // 267 degrees.
            RotateEntity(m, 0, 0, kDecorRoll[i] - c / 2 + kDecorModelTurn);
        }
    }
}

void level9a::blowCogs() {
    // May be called on every tick: cogex moves only from 0 to 1 here, and addeffects moves it to
    // 2, so the cog explosion fires once.
    cogsgone = 1;
    if (cogex == 0) cogex = 1;
    for (TMesh* m : {ent2, shineent2})
        if (m != nullptr) HideEntity(m);
    for (const auto* set : {&cogs, &shinecogs, &armdecarr, &shinearmdecarr})
        for (TMesh* m : *set)
            if (m != nullptr) HideEntity(m);
}

int level9a::Update(const std::shared_ptr<TTexture>& cubeTex, int gametimer, float fade, int showWarpPoints) {
    if (showWarpPoints != 0) {
        // The border, shine and disc go through stageExitPhase, and the callback hides the hub,
        // the batteries, the cogs and the arm pieces and reveals the third sky.
        stageExitPhase(*this, showWarpPoints, {{ent1, 0, 1}, {shineent1, 0.8f, -1}, {bgmesh, 0.5f, -1}}, nullptr,
                       [this] {
                           for (TMesh* m : {ent2, shineent2, battery1, battery2, battery3})
                               if (m != nullptr) HideEntity(m);
                           for (const auto* set : {&cogs, &shinecogs, &armdecarr, &shinearmdecarr})
                               for (TMesh* m : *set)
                                   if (m != nullptr) HideEntity(m);
                           if (skysphere3 != nullptr) ShowEntity(skysphere3);
                       });
        return 0;
    }
    // The shine copies take the cube texture on every frame.
    for (TMesh* shine : {shineent1, shineent2})
        if (shine != nullptr) EntityTexture(shine, cubeTex);
    for (const auto* set : {&shinecogs, &shinearmdecarr})
        for (TMesh* m : *set)
            if (m != nullptr) EntityTexture(m, cubeTex);
    // btime counts the ticks since the cogs went; normalScript uses it to hold back the hub
    // bullets.
    if (cogsgone == 1) ++btime;
    if (practicemode != 1)
        for (const auto& cell : batteryCells()) takeTargetFlash(cell);
    // Checked on every tick once all three batteries are dead; blowCogs queues its explosion only
    // once.
    if (b1dead == 1 && b2dead == 1 && b3dead == 1) blowCogs();
    if (p1canmove == 1) {
        if (practicemode != 1) {
            // The respawn point trails the cogs: at cogrot 0 the angle is 270, giving (800, -800)
            // with cos for x and sin for y.
            const float a = 270 - cogrot / 2;
            p1startx = 800 + kRespawnRadius * cosDeg(a);
            p1starty = -600 + kRespawnRadius * sinDeg(a);
            if (cogvel < kCogTopSpeed) cogvel += kCogAccel;
            cogrot += cogvel;
        } else {
            p1startx = 800;
            p1starty = kLevel9aChallengeStartY;
            // In the challenge cogrot swings as 360 sin(0.4 t), so the arms at cogrot / 2 rock
            // through ±180 degrees with a period of 900 ticks.
            cogrot = 360 * sinDeg(0.4f * static_cast<float>(gametimer));
        }
    }
    // Runs even while the ship cannot move, so the machinery stays placed while cogrot is frozen.
    placeArms();
    stepRippleFrame(index, camtimer);
    if (bgmesh != nullptr) {
        EntityTexture(bgmesh, ripplebgtex[static_cast<std::size_t>(index)]);
        // Fade 0 keeps the disc at alpha 0.5; fade 0.8 gives 0.3.
        EntityAlpha(bgmesh, 0.5f - fade / 4);
    }
    return 0;
}

// ---------------------------------------------------------------------------------------------
// Hits and traps.

int level9a::checkshootables(bulletbase& shot) {
    // Batteries are shot only outside the challenge and while the border shows.
    if (practicemode == 1 || bordershidden != 0) return 0;
    const auto cells = batteryCells();
    return shootTargets(kBatteries, cells, shot.collrect, shot.damage).spent;
}

int level9a::checkCRAtrapcollisions(player& p1, int) {
    if (practicemode == 1 || bordershidden != 0 || p1.entity == nullptr) return 0;
    const auto cells = batteryCells();
    // The ship's y is negated to match the arena coordinates of kBatteries.
    return drainTargets(kBatteries, cells, EntityX(p1.entity), -EntityY(p1.entity));
}

// The arm test takes the ship's entity: while the ship cannot move its x and y stay pinned to
// the arena centre, which lies on every arm line.
int level9a::checktrapcollisions(player& p1) {
    if (bordershidden != 0 || p1.entity == nullptr) return 0;
    // Solid contact is tested first, so it still kills after the cogs have gone.
    if (EntityCollided(p1.entity, kSolidType) != nullptr) return 1;
    if (cogsgone != 0) return 0;
    // Each arm runs from the hub centre to its cog centre in world coordinates, which is why the
    // ship's x and y are used unflipped.
    std::array<WallSegment, kArms> arms{};
    for (int k = 0; k < kArms; ++k) {
        const auto cog = cogWorld(k);
        arms[static_cast<std::size_t>(k)] = {800, -600, cog[0], cog[1]};
    }
    return touchesAnySegment(arms, EntityX(p1.entity), EntityY(p1.entity), kArmReach);
}

int level9a::drawlines() {
    // Lines are drawn only while the border shows and the cogs stand, from radius 50 to 380 along
    // each arm's current angle.
    if (bordershidden != 0 || cogsgone != 0) return 0;
    std::array<WallSegment, kArms> lines{};
    for (int k = 0; k < kArms; ++k) {
        const float a = armAngle(k);
        lines[static_cast<std::size_t>(k)] = {800 + kLevel9aLineFrom * sinDeg(a), -600 + kLevel9aLineFrom * cosDeg(a),
                                              800 + kLineTo * sinDeg(a), -600 + kLineTo * cosDeg(a)};
    }
    drawGlowSegments(lines, 0, kArmGlow);
    return 0;
}

int level9a::checkbordercollisions(float x, float y) { return kLevel9aBulletCircle.keeps(practicemode, x, y); }

// ---------------------------------------------------------------------------------------------
// Effects.

int level9a::addeffects(GlShrapList& glshriplist, FlameRingList&, ExplosionList&) {
    if (bordershidden != 0) return 0;
    // Sparks are added only on even camtimer ticks while the cogs stand; the battery and cog
    // explosions below are checked on every call.
    if (cogsgone == 0 && static_cast<int>(camtimer) % 2 == 0) {
        for (int k = 0; k < kArms; ++k) {
            const auto cog = cogWorld(k);
            // Two frozen sparks at each cog centre, both at half alpha.
            addStill(glshriplist, glshrap::Create(cog[0], cog[1], 0, 0, 255, 0, 4, 0, 0, 0), true);
        }
        for (int k = 0; k < kArms; ++k) {
            const auto cog = cogWorld(k);
            addStill(glshriplist, glshrap::Create(cog[0], cog[1], 0, 1, 255, 1, 2, 0, 0, 0), true);
        }
        const auto a1 = static_cast<float>(Rand(0, 359));
        const float s1 = 5 + Rnd(0.1f, 1);
        // This hub spark is the only one here that keeps moving.
        glshriplist.addLast(glshrap::Create(800, -600, a1, 0, 1, 0, s1, 0, 0, 0));
        const auto a2 = static_cast<float>(Rand(0, 359));
        const float s2 = 2 + Rnd(0.1f, 1);
        addStill(glshriplist, glshrap::Create(800, -600, a2, 1, 1, 1, s2, 0, 0, 0), false);
        const float x3 = 800 + Rnd(-20, 20);
        const float y3 = -600 + Rnd(-20, 20);
        const float s3 = Rnd(0.1f, 1);
        addStill(glshriplist, glshrap::Create(x3, y3, 0, 1, 1, 1, s3, 0, 0, 0), false);
        // Seven random radii per call with one spark per arm at each, so 21 frozen sparks are
        // dotted along the arms.
        for (int pass = 0; pass < 7; ++pass) {
            const auto r = static_cast<float>(Rand(50, 380));
            for (int k = 0; k < kArms; ++k) {
                const float a = armAngle(k);
                const auto angle = static_cast<float>(Rand(0, 359));
                const float scale = Rnd(0.25f, 1);
                auto spark = glshrap::Create(800 + r * sinDeg(a), -600 + r * cosDeg(a), angle, 0, 1, 0, scale, 0, 0, 0);
                spark->speedmod = 0;
                addStill(glshriplist, spark, true);
            }
        }
    }
    const auto cells = batteryCells();
    // takeTargetExplosion reports 1 for a battery that is due to blow; its blast goes at the
    // matching kBatteryBlasts point in arena coordinates.
    for (std::size_t i = 0; i < cells.size(); ++i)
        if (takeTargetExplosion(cells[i]) == 1)
            glshriplist.addLast(bigexplosion::Create(kBatteryBlasts[i][0], kBatteryBlasts[i][1], 0, 0, 0, 0, 140, 0, 0, 0));
    if (cogex == 1) {
        // Moving cogex from 1 to 2 limits the cog explosion to a single call.
        cogex = 2;
        // Arena centre; the cog blasts below negate cogWorld's y for the same reason.
        auto boss = bossexplosion::Create(800, 600, 0, 1, 1, 1, 1, 8, 0, 0);
        boss->time = 110;
        glshriplist.addLast(boss);
        for (int k = 0; k < kArms; ++k) {
            const auto cog = cogWorld(k);
            auto blast = bossexplosion::Create(cog[0], -cog[1], 0, 1, 1, 1, 1, 8, 0, 0);
            blast->time = 110;
            glshriplist.addLast(blast);
        }
        const float c = cogrot;
        // Each theta is within a degree of 180 minus an arm angle, which mirrors the arm into
        // arena y: arm 1 at 122 + c/2 maps to 58 - c/2, against 57 - c/2 here.
        const std::array<float, kArms> theta = {180 - c / 2, 57 - c / 2, -58 - c / 2};
        // Thirteen blasts per arm, from the centre out to 480 in steps of 40, so 39 in all.
        for (int i = 0; i <= 12; ++i) {
            const float d = 40 * static_cast<float>(i);
            for (const float t : theta)
                glshriplist.addLast(bigexplosion::Create(800 + d * sinDeg(t), 600 + d * cosDeg(t), 0, 0, 0, 0, 140, 0, 0, 0));
        }
    }
    return 0;
}

// ---------------------------------------------------------------------------------------------
// Cameras, bonus, resets.

int level9a::rotatecam(TCamera* cam, TCamera* bgcam) { return rotatecamWithWobble(*this, kWobbleStandard, cam, bgcam); }

int level9a::camera(int gametimer, TCamera* cam, TCamera* bgcam, int playerdying, player& p1, float& camx,
                    float& camy, float& bgcamx, float& bgcamy) {
    return cameraWithSteps(*this, kCameraAnchored, gametimer, cam, bgcam, playerdying, p1, camx, camy, bgcamx, bgcamy);
}

int level9a::getbonus() { return Rand(0, 1); }

int level9a::resetproperties() {
    // Base state first, then this stage's own: batteries full at 60, cogs stopped at rest, nothing
    // dead or exploding.
    borderbase::resetproperties();
    cogrot = 0;
    b1energy = b2energy = b3energy = kLevel9aBatteryEnergy;
    btime = 0;
    b1dead = b2dead = b3dead = 0;
    cogvel = 0;
    b1ex = b2ex = b3ex = 0;
    cogsgone = 0;
    cogex = 0;
    doex = 0;
    return 0;
}

int level9a::practicereset(EnemyList& enemylist) {
    // The challenge reset stops the cogs at rest and returns the ship to its challenge start.
    borderbase::practicereset(enemylist);
    cogrot = 0;
    cogvel = 0;
    p1startx = 800;
    p1starty = kLevel9aChallengeStartY;
    return 0;
}

int level9a::Free() {
    // Frees the stage kit, then every cog, arm piece, battery, sky sphere, drift rock and glow
    // slot through its reference.
    freeStageKit(*this);
    for (auto* set : {&cogs, &shinecogs, &armdecarr, &shinearmdecarr})
        for (TMesh*& m : *set) freeEntityRef(m);
    for (TMesh** m : {&battery1, &battery2, &battery3, &skysphere1, &skysphere2, &skysphere3}) freeEntityRef(*m);
    freeDriftField(rocks);
    for (TSprite*& glow : spr) freeEntityRef(glow);
    return 0;
}

// ---------------------------------------------------------------------------------------------
// The wave script.

int level9a::GetData(int canmove, int gametimer, SpawnList& spawnpointlist, EnemyList& enemylist, TextList& textlist,
                     int combo, GlBulletList&) {
    // Stored on every call, before the movement check.
    storeStageParams(*this, kLevel9aParams);
    if (canmove != 1 || gametimer <= 0) return 0;
    const int t = gametimer;
    if (practicemode == 1) {
        // The challenge has no exits or bonus run; it ends with 1 at tick 2400.
        challengeScript(t, enemylist);
        return t >= kLevel9aDeadline ? 1 : 0;
    }
    normalScript(t, spawnpointlist, enemylist);
    if (exitsunlocked > 0) {
        // Opening the exits also removes the machinery, even if batteries still stand.
        blowCogs();
        if (t >= kLevel9aBonusEnd) return 1;
        // Every fourth tick a ship8c enters on the radius 450 ring at angle t, heading a + 180; at
        // t = 2404 that angle is 2404, which is 244 degrees.
        if (t % 4 == 0) {
            const auto a = static_cast<float>(t);
            const float x = 800 + kLevel9aRingRadius * cosDeg(a), y = 600 + kLevel9aRingRadius * sinDeg(a);
            spawnWithMarker(spawnpointlist, [&] { return ship8c::Create(x, y, "", 1.5f, a + 180, 60); }, x, y, kLevel9aBonusMarker);
            // The marker just made is the last entry in the list; dolines 0 is set on it.
            spawnpointlist.last()->dolines = 0;
        }
        return 0;
    }
    return judgeExits(t, combo, textlist);
}

void level9a::normalScript(int t, SpawnList& spawnpointlist, EnemyList& enemylist) {
    // Entry angles are 90..150 degrees plus cogrot / 2, so the spawns follow the turning cogs; the
    // point is cut to whole units, and the heading a + 180 is the opposite direction.
    const auto ringPoint = [this](float& a) {
        a = static_cast<float>(Rand(60, 120)) + cogrot / 2 + 30;
        return std::array<float, 2>{static_cast<float>(static_cast<int>(800 + kLevel9aRingRadius * cosDeg(a))),
                                    static_cast<float>(static_cast<int>(600 + kLevel9aRingRadius * sinDeg(a)))};
    };
    // Ticks 51 to 1199: a ship8c every 8 ticks.
    if (t >= 51 && t <= 1199 && t % 8 == 0) {
        float a = 0;
        const auto p = ringPoint(a);
        spawnWithMarker(spawnpointlist, [&] { return ship8c::Create(p[0], p[1], "", 1.3f, a + 180, 60); }, p[0], p[1], kRingMarker);
    }
    // Ticks 1201 to 2399 with the cogs standing: a norita8c from the ring every 6 ticks.
    if (t >= 1201 && t <= 2399 && t % 6 == 0 && cogsgone == 0) {
        float a = 0;
        const auto p = ringPoint(a);
        spawnWithMarker(spawnpointlist, [&] { return norita8c::Create(p[0], p[1], "", 1.0f, a + 180, 60); }, p[0], p[1], kRingMarker);
    }
    // Once the cogs are gone, norita8c instead go straight into enemylist at the centre every 4
    // ticks, with a random heading and no marker.
    if (t >= 1201 && t <= 2399 && t % 4 == 0 && cogsgone == 1)
        enemylist.addLast(norita8c::Create(800, 600, "", 1.6f, static_cast<float>(Rand(0, 359)), 60));
    // While the cogs are gone, a lasergit8c comes at the centre every 24 ticks, on any tick up to
    // 2399.
    if (t <= 2399 && t % 24 == 0 && cogsgone == 1) {
        spawnWithMarker(spawnpointlist, [&] { return lasergit8c::Create(800, 600, "", 1.2f, 0, 60); }, 800, 600, kRingMarker);
        spawnpointlist.last()->dolines = 0;
    }
    // Four bullets 90 degrees apart sweep as cogrot grows: cogrot / 2 = 30 gives turn 270 and
    // headings -270, -180, -90 and 0.
    if (t <= 2399 && t % 4 == 0 && cogsgone == 1 && btime > kHubBulletsAfter) {
        const float turn = 180 + 180 * sinDeg(cogrot / 2);
        for (const float h : {-turn, 90 - turn, 180 - turn, 270 - turn}) {
            auto bullet = enemybullet::Create(800, 600, "", 4, h, 20);
            bullet->gcol = 1;
            enemylist.addLast(bullet);
        }
    }
}

void level9a::armBall(int k, EnemyList& enemylist) {
    // 180 minus the arm angle mirrors the arm into arena y; the ball appears 50 to 480 along that
    // line.
    const float a = 180 - armAngle(k);
    const auto d = static_cast<float>(Rand(50, 480));
    auto ball = enemybullet::Create(800 + d * sinDeg(a), 600 + d * cosDeg(a), "ball", 1, a + 90, 20);
    ball->rd = 0;
    ball->bl = 0;
    ball->anglemod = Rnd(-1, 1);
    enemylist.addLast(ball);
}

void level9a::challengeScript(int t, EnemyList& enemylist) {
    // A ball every second tick before the deadline; at t = 1000 only arm 0 throws, and from 1401
    // arms 0 and 2 both do.
    if (t >= kLevel9aDeadline || t % 2 != 0) return;
    if (t >= kChallengeArm0From) armBall(0, enemylist);
    if (t >= kChallengeArm2From) armBall(2, enemylist);
}

// The record is the best combo; every challenge run that reaches its end is met.
int level9a::getchallenge(int, std::int64_t, int combo, int, int) {
    // The combo goes to the record for level 9, index 0, on every call, but only the challenge
    // reports 1.
    storeBetterRecord(stageRecord(9, 0), combo, true, gotnewchallengescore);
    return practicemode == 1 ? 1 : 0;
}
