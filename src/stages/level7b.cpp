/*
 * Runs the "Seeing Stars!" stage: `createent` builds the cannons, rings, orbs, border and skies,
 * `Update` spins the rings and drifts the orbs' colours each tick, and `GetData` spawns the wave
 * from a rule table. The orbs' red and green fields are the shared state. `checkshootables` raises
 * green, the drift lowers it, and `leftCharged`/`rightCharged` read it to decide whether a laser
 * kills and is drawn, and whether its cannon spawns. Tables of member pointers let a single loop
 * serve all three orbs, rings and places.
 */
#include "stages/level7b.h"

#include <algorithm>
#include <array>
#include <tuple>

#include "app/degree_trig.h"
#include "app/entity_refs.h"
#include "app/game_textures.h"
#include "app/geometry.h"
#include "app/settings.h"
#include "app/template_meshes.h"
#include "enemies/falcon_sun.h"
#include "enemies/looping_star.h"
#include "enemies/steering_craft.h"
#include "engine3d/commands.h"
#include "platform/random.h"
#include "session/effects/glshrap.h"
#include "session/player.h"
#include "session/shots/bulletbase.h"
#include "session/stage_record.h"
#include "stages/camera_rows.h"
#include "stages/exit_phase.h"
#include "stages/segment_walls.h"
#include "stages/stage_kit.h"
#include "stages/stage_params.h"
#include "stages/wave_script.h"

using platform::Rand;

namespace {

// ---------------------------------------------------------------------------------------------
// The scene (world coordinates).

const BorderLook kLevel7bStar = {.scale = {180, 180, 180}, .shineShrink = 0.1f, .blend = 3, .source = &starbordermesh};
// The ripple plane is built but hidden in `createent`; `Update` still sets its texture frame and
// its alpha.
const BackPlaneLook kRipplePlane = {.scale = {280, 280, 1}, .z = 10, .alpha = 0.25f, .fx = 1, .roll = 135};
// `Update` sets the plane's alpha to this minus half the fade, so a fade of 0.4 gives 0.3.
constexpr float kRippleAlpha = 0.5f;

// A cannon's world position.
struct PartPlace {
    float x, y, z;
};
constexpr float kLevel7bOrbScale = 20, kLevel7bRingScale = 20, kLevel7bCannonScale = 33;
constexpr int kLevel7bOrbSegments = 16;
// World y is arena y negated, so these cannons sit at arena y 478.
constexpr PartPlace kRightCannon = {1184, -478, -25}, kLeftCannon = {400, -478, -25};
constexpr float kRightCannonRoll = 301, kLeftCannonRoll = 240;

const SkyLook kLevel7bSky1 = {.texture = &sky8tex, .scale = 200, .alpha = 0.25f};
const SkyLook kLevel7bSky2 = {.texture = &starstex, .scale = 100, .alpha = 0.6f};
const SkyLook kLevel7bSky3 = {.texture = &starstex, .scale = 160, .alpha = 0.5f, .rotation = {0, 90, 0}, .hidden = true};
// Base alphas passed to `animateSky` for the first two skies.
constexpr float kLevel7bSky1Alpha = 0.5f, kLevel7bSky2Alpha = 0.4f;
// Per-tick turn of sky 1; `backgrounds` also turns sky 3 by this amount.
constexpr std::array<float, 3> kLevel7bSkyTurn = {0.05f, 0.05f, 0};
constexpr std::array<float, 3> kLevel7bSky2Turn = {0, 0.05f, 0.05f};

// ---------------------------------------------------------------------------------------------
// Orbs, rings and lasers.

constexpr int kCharged = 180;
// A hit moves 8 × damage from red to green, so damage 1.5 adds 12 green.
constexpr int kGreenPerDamage = 8;
// Every 8 ticks each orb loses one green and gains one red. A full green orb (255) drops below the
// charged 180 after 76 steps, which is 608 ticks.
constexpr int kDriftEvery = 8;
// A hit sets the ring's spin to 12. It then falls by 0.1 a tick and stops at 1, so it settles
// after about 110 ticks.
constexpr float kHitSpin = 12, kSpinFall = 0.1f, kSpinFloor = 1;

// The orb a shot box hits, in test order: its colour fields, its mesh, and the ring set spinning.
struct OrbRow {
    // The box is 40 × 40 with its corner 20 up and left of the orb's arena position: (780, 280) is
    // centred on (800, 300).
    rect box;  // arena
    int level7b::*red;
    int level7b::*green;
    TMesh* level7b::*orb;
    float level7b::*ringvel;
};
// Rows are tested in order and the first overlap returns, so one shot charges at most one orb.
// Rows 2 and 3 pair orb3 with ring2 and orb2 with ring3, matching their positions.
const std::array<OrbRow, 3> kOrbs = {{
    {{780, 280, 40, 40}, &level7b::o1r, &level7b::o1g, &level7b::orb1, &level7b::ring1vel},
    {{589, 890, 40, 40}, &level7b::o3r, &level7b::o3g, &level7b::orb3, &level7b::ring2vel},
    {{976, 890, 40, 40}, &level7b::o2r, &level7b::o2g, &level7b::orb2, &level7b::ring3vel},
}};
// A ring mesh, its spin field, and its world position, the same as the orb it surrounds.
struct RingRow {
    TMesh* level7b::*ring;
    float level7b::*vel;
    float x, y;  // world
};
const std::array<RingRow, 3> kRings = {{
    {&level7b::ring1, &level7b::ring1vel, 800, -300},
    {&level7b::ring2, &level7b::ring2vel, 609, -910},
    {&level7b::ring3, &level7b::ring3vel, 996, -910},
}};
struct OrbPlace {
    TMesh* level7b::*orb;
    float x, y;  // world
};
const std::array<OrbPlace, 3> kOrbPlaces = {{
    {&level7b::orb1, 800, -300}, {&level7b::orb2, 996, -910}, {&level7b::orb3, 609, -910}}};

// A laser kills along 181 boxes of 2 x 2, box i at (x0 + slope i, 533 + i): the left line
// leans left going down, the right one right. It is drawn, and its sparks thrown, through the
// boxes' centres, so what shows is what kills.
constexpr int kLaserBoxes = 181;
// Box i has its top at arena y 533 + i, so the 181 boxes span y 533 to 713.
constexpr float kLaserTop = 533;
// Over 180 boxes the line moves 62 sideways. The left laser runs from x 668 to 606, the right from
// 912 to 974.
constexpr float kLaserSlope = 0.344444f;
constexpr float kLevel7bLaserBox = 2;
struct Laser {
    float x0;
    float slope;
    // The y values are negated from arena to world. The half-box offsets put the ends at the first
    // and last box centres.
    WallSegment drawn() const {  // world, through the box centres
        const float last = static_cast<float>(kLaserBoxes - 1);
        return {x0 + kLevel7bLaserBox / 2, -(kLaserTop + kLevel7bLaserBox / 2), x0 + slope * last + kLevel7bLaserBox / 2,
                -(kLaserTop + last + kLevel7bLaserBox / 2)};
    }
};
constexpr Laser kLeftLaser = {668, -kLaserSlope};
constexpr Laser kRightLaser = {912, kLaserSlope};
// A wide translucent red pass, then a narrower pass whose other fields are left default.
constexpr GlowPass kLaserPasses[] = {{.r = 1, .g = 0, .b = 0, .a = 0.8f, .width = 10}, {.width = 4}};

// Tests all 181 boxes one by one and stops at the first overlap.
bool onLaser(const Laser& laser, const rect& ship) {
    for (int i = 0; i < kLaserBoxes; ++i) {
        const auto fi = static_cast<float>(i);
        if (rectOverlapsRect(ship, rect{laser.x0 + laser.slope * fi, kLaserTop + fi, kLevel7bLaserBox, kLevel7bLaserBox}) != 0)
            return true;
    }
    return false;
}

// The challenge ring: radius 80 round (800, 600 - 100 cos(ringtime)).
constexpr float kLevel7bRingRadius = 80;
// With ringtime 90 the centre is at arena y 600; at 180 it is at 700; at 0 or 360 it is at 500.
constexpr float kRingSwing = 100;
// `ringtime` grows by 0.5 per tick while `ready` is 1, so one full swing takes 720 ticks.
constexpr float kLevel7bRingGrowth = 0.5f;
constexpr float kRingTimeStart = 90;
// 36 segments of 10 degrees each close the circle.
constexpr int kLevel7bRingSegments = 36;
constexpr GlowPass kLevel7bRingPasses[] = {{.r = 1, .g = 0, .b = 0, .a = 0.6f, .width = 10}, {.width = 5}};

// Enemy bullets outside radius 400 round the centre are removed.
constexpr ArenaEllipse kLevel7bBulletCircle{};

// ---------------------------------------------------------------------------------------------
// The wave.

const StageParams kLevel7bParams = {.leveltitle = "Seeing Stars!", .exitchecktime = 2400, .midwavetime = 1200,
                             .bonusendtime = 3000, .medaltarget = 1700, .exit2combo = 550, .exit3combo = 750,
                             .camspeed = 0.5f, .leveltuning = 2};

constexpr const char* kLevel7bLook = "grunt12";
constexpr int kLevel7bMarkerTicks = 60;
// Cannon-side spawns use the last two points.
constexpr std::array<std::array<float, 2>, 5> kLevel7bSpawnPoints = {
    {{800, 374}, {650, 860}, {950, 860}, {475, 510}, {1126, 510}}};  // the first three beside the orbs
constexpr float kSunSpeed = 1.9f, kStarSpeed = 1.1f, kBonusSunSpeed = 2.3f, kThingySpeed = 1.3f;
constexpr float kLeftCannonX = 457, kRightCannonX = 1126, kLevel7bCannonY = 510;
// Mirror headings about 90. With the ±20 spread the left cannon aims between 5 and 45 and the
// right between 135 and 175.
constexpr float kLeftHeading = 25, kRightHeading = 155;
constexpr int kHeadingSpread = 20;

// Stars run through 1199 and suns from 1201, splitting the wave around midwavetime 1200. The
// bonusSun row runs until 2999 but spawns only once an exit is unlocked.
constexpr WaveRule<level7b> kLevel7bWave[] = {
    {1201, 2399, 10, &level7b::sun},
    {1, 1199, 12, &level7b::star},
    {1, 2399, 10, &level7b::leftCannon},
    {1, 2399, 10, &level7b::rightCannon},
    {1, 2999, 6, &level7b::bonusSun},
};

template <class Enemy>
void spawnAtPoint(WaveLists& w, int last, float speed) {
    // `Rand` is inclusive here, as for the spark angles, so `last` 2 picks one of the three
    // orb-side points and 4 picks any of the five. `last` must stay below 5.
    const auto& p = kLevel7bSpawnPoints[static_cast<std::size_t>(Rand(0, last))];
    spawnWithMarker(w.spawnpointlist, [&] { return Enemy::Create(p[0], p[1], kLevel7bLook, speed, 0, 0); }, p[0], p[1], kLevel7bMarkerTicks);
}

// A missing template gives a null copy, which the build loops skip.
TMesh* level7bCopyOf(TMesh* source) { return source != nullptr ? CopyMesh(source) : nullptr; }

}  // namespace

// ---------------------------------------------------------------------------------------------
// Scene.

int level7b::createent() {
    // cannon2 negates its x and y scales, mirroring the right cannon; z keeps the positive scale.
    for (auto [mesh, scale, roll, at] : {std::tuple{&cannon1, kLevel7bCannonScale, kRightCannonRoll, kRightCannon},
                                         std::tuple{&cannon2, -kLevel7bCannonScale, kLeftCannonRoll, kLeftCannon}}) {
        *mesh = level7bCopyOf(new6ccornercannonmesh);
        // The field stays null, and `Update`, `hideOrbsAndCannons` and `Free` test for null before
        // use.
        if (*mesh == nullptr) continue;
        ScaleEntity(*mesh, scale, scale, kLevel7bCannonScale);
        RotateEntity(*mesh, 0, 0, roll);
        PositionEntity(*mesh, at.x, at.y, at.z);
        EntityTexture(*mesh, metaltex2tex);
    }
    for (const RingRow& row : kRings) {
        TMesh* ring = level7bCopyOf(ringbulletmesh);
        this->*row.ring = ring;
        if (ring == nullptr) continue;
        ScaleEntity(ring, kLevel7bRingScale, kLevel7bRingScale, kLevel7bRingScale);
        PositionEntity(ring, row.x, row.y, 0);
        EntityTexture(ring, metaltex);
    }
    // Spheres need no template, so the orbs always exist. They start red, matching the initial
    // 255/0 fields.
    for (const OrbPlace& place : kOrbPlaces) {
        TMesh* orb = CreateSphere(kLevel7bOrbSegments);
        this->*place.orb = orb;
        ScaleEntity(orb, kLevel7bOrbScale, kLevel7bOrbScale, kLevel7bOrbScale);
        PositionEntity(orb, place.x, place.y, 0);
        EntityColor(orb, 255, 0, 0);
        EntityTexture(orb, metaltex2tex);
    }
    if (starbordermesh != nullptr) {
        buildBorder(kLevel7bStar, ent1, shineent1);
        EntityShininess(shineent1, 1);
    }
    bgmesh = makeBackPlane(kRipplePlane);
    HideEntity(bgmesh);
    // Skies exist only with the backgrounds setting on; `backgrounds` returns early otherwise.
    if (::backgrounds == 1) {
        skysphere1 = makeSkySphere(kLevel7bSky1);
        skysphere2 = makeSkySphere(kLevel7bSky2);
        skysphere3 = makeSkySphere(kLevel7bSky3);
    }
    camzoom2d = 0.0019f;
    return 0;
}

int level7b::Update(const std::shared_ptr<TTexture>& cubeTex, int gametimer, float fade, int showWarpPoints) {
    if (showWarpPoints == 1) {
        // The finishing callback turns the orbs green, hides orbs, rings and cannons, and shows
        // the third sky.
        stageExitPhase(*this, showWarpPoints, {{ent1, 0, 1}, {shineent1, 0.8f, -1}, {bgmesh, 0.5f, -1}}, nullptr,
                       [this] {
                           allOrbsGreen();
                           hideOrbsAndCannons();
                           if (skysphere3 != nullptr) ShowEntity(skysphere3);
                       });
        // During the exit phase nothing below runs: no ring spin, colour drift or ripple frame.
        return 0;
    }
    // The challenge ring moves only while `ready` is 1.
    if (ready == 1) ringtime += kLevel7bRingGrowth;
    for (const RingRow& row : kRings) {
        float& vel = this->*row.vel;
        vel -= kSpinFall;
        if (vel < kSpinFloor) vel = kSpinFloor;
        // Spin is applied to both x and y axes by the current velocity.
        if (TMesh* ring = this->*row.ring) TurnEntity(ring, vel, vel, 0);
    }
    if (gametimer % kDriftEvery == 0) {
        for (const OrbRow& row : kOrbs) {
            this->*row.green = std::max(this->*row.green - 1, 0);
            this->*row.red = std::min(this->*row.red + 1, 255);
        }
    }
    // Colours are pushed every tick, so hits and drift show at once.
    for (const OrbRow& row : kOrbs)
        if (TMesh* orb = this->*row.orb)
            EntityColor(orb, static_cast<float>(this->*row.red), static_cast<float>(this->*row.green), 0);
    if (shineent1 != nullptr) EntityTexture(shineent1, cubeTex);
    stepRippleFrame(index, camtimer);
    if (bgmesh != nullptr) {
        // `index` is advanced by `stepRippleFrame` and used unchecked as the frame number.
        EntityTexture(bgmesh, ripplebgtex[static_cast<std::size_t>(index)]);
        EntityAlpha(bgmesh, kRippleAlpha - fade / 2);
    }
    return 0;
}

// Setting all greens to 255 makes both `leftCharged` and `rightCharged` true, switching the lasers
// off and the cannons on.
void level7b::allOrbsGreen() {
    for (const OrbRow& row : kOrbs) {
        this->*row.red = 0;
        this->*row.green = 255;
    }
}

void level7b::hideOrbsAndCannons() {
    for (TMesh* m : {orb1, orb2, orb3, ring1, ring2, ring3, cannon1, cannon2})
        if (m != nullptr) HideEntity(m);
}

// Back to all red (lasers live, cannons idle), with the ring centred at arena y 600.
void level7b::resetOrbs() {
    for (const OrbRow& row : kOrbs) {
        this->*row.red = 255;
        this->*row.green = 0;
    }
    ringtime = kRingTimeStart;
}

// Base reset first, then the orbs and ring phase.
int level7b::resetproperties() {
    borderbase::resetproperties();
    resetOrbs();
    return 0;
}

int level7b::practicereset(EnemyList&) {
    resetOrbs();
    return 0;
}

int level7b::backgrounds(float, float, int) {
    if (::backgrounds != 1) return 0;
    animateSky(skysphere1, {.baseAlpha = kLevel7bSky1Alpha, .turn = kLevel7bSkyTurn}, 0);
    animateSky(skysphere2, {.baseAlpha = kLevel7bSky2Alpha, .turn = kLevel7bSky2Turn}, 0);
    if (skysphere3 != nullptr) TurnEntity(skysphere3, kLevel7bSkyTurn[0], kLevel7bSkyTurn[1], kLevel7bSkyTurn[2]);
    return 0;
}

int level7b::rotatecam(TCamera* cam, TCamera* bgcam) { return rotatecamWithWobble(*this, kWobbleStandard, cam, bgcam); }

int level7b::camera(int gametimer, TCamera* cam, TCamera* bgcam, int playerdying, player& p1, float& camx,
                    float& camy, float& bgcamx, float& bgcamy) {
    return cameraWithSteps(*this, kCameraAnchored, gametimer, cam, bgcam, playerdying, p1, camx, camy, bgcamx, bgcamy);
}

int level7b::checkbordercollisions(float x, float y) { return kLevel7bBulletCircle.containsWorld(x, y); }

int level7b::getbonus() { return 0; }

// The shared kit is freed first, then every mesh this stage made itself.
int level7b::Free() {
    freeStageKit(*this);
    for (TMesh** m : {&orb1, &orb2, &orb3, &ring1, &ring2, &ring3, &cannon1, &cannon2, &skysphere1, &skysphere2,
                      &skysphere3})
        freeEntityRef(*m);
    return 0;
}

// ---------------------------------------------------------------------------------------------
// Orbs, lasers and the ring.

int level7b::checkshootables(bulletbase& shot) {
    for (const OrbRow& row : kOrbs) {
        if (rectOverlapsRect(shot.collrect, row.box) == 0) continue;
        this->*row.ringvel = kHitSpin;
        // Truncated to an int: damage 1 adds 8, but damage 0.1 adds nothing.
        const auto add = static_cast<int>(static_cast<float>(kGreenPerDamage) * shot.damage);
        // Both colours are clamped to 0..255.
        this->*row.red = std::max(this->*row.red - add, 0);
        this->*row.green = std::min(this->*row.green + add, 255);
        return 1;
    }
    return 0;
}

float level7b::ringCentreY() const { return 600 - kRingSwing * cosDeg(ringtime); }

int level7b::checktrapcollisions(player& p1) {
    // A charged side's laser cannot kill, matching `drawlines`, which skips it too.
    if (!leftCharged() && onLaser(kLeftLaser, p1.collrect)) return 1;
    if (!rightCharged() && onLaser(kRightLaser, p1.collrect)) return 1;
    // The ship's y is negated into arena space. Outside the ellipse counts as a kill, and only in
    // the challenge.
    if (practicemode == 1 && pointInEllipse(p1.x, -p1.y, 800, ringCentreY(), kLevel7bRingRadius, kLevel7bRingRadius) == 0) return 1;
    return 0;
}

std::array<WallSegment, 2> level7b::laserLines() { return {kLeftLaser.drawn(), kRightLaser.drawn()}; }

int level7b::drawlines() {
    const auto lines = laserLines();
    if (!leftCharged()) drawGlowSegments(std::span(&lines[0], 1), 0, kLaserPasses);
    if (!rightCharged()) drawGlowSegments(std::span(&lines[1], 1), 0, kLaserPasses);
    if (practicemode == 1 && bordershidden == 0) {
        // Negated to world y for drawing.
        const float c = -ringCentreY();
        std::array<WallSegment, kLevel7bRingSegments> ring{};
        for (int k = 0; k < kLevel7bRingSegments; ++k) {
            const auto a = static_cast<float>(10 * k), b = static_cast<float>(10 * (k + 1));
            // Each segment joins the circle points at angles 10k and 10(k + 1) degrees.
            ring[static_cast<std::size_t>(k)] = {800 + kLevel7bRingRadius * sinDeg(a), c + kLevel7bRingRadius * cosDeg(a),
                                                 800 + kLevel7bRingRadius * sinDeg(b), c + kLevel7bRingRadius * cosDeg(b)};
        }
        drawGlowSegments(ring, 0, kLevel7bRingPasses);
    }
    return 0;
}

// Red sparks along both lasers, live or not, at one random box of the line each tick.
int level7b::addeffects(GlShrapList& glshriplist, FlameRingList&, ExplosionList&) {
    // Sparks stop once the border is hidden.
    if (bordershidden != 0) return 0;
    // Both lasers spark at the same box index this tick.
    const auto i = static_cast<float>(Rand(0, kLaserBoxes - 1));
    for (const Laser& laser : {kLeftLaser, kRightLaser}) {
        const float x = laser.x0 + laser.slope * i + kLevel7bLaserBox / 2;
        const float y = -(kLaserTop + i + kLevel7bLaserBox / 2);
        const auto angle = static_cast<float>(Rand(0, 359));
        glshriplist.addLast(glshrap::Create(x, y, angle, 255, 0, 0, 1, 0.1f, 0, 0));
    }
    return 0;
}

// ---------------------------------------------------------------------------------------------
// The wave script (the same in the challenge).

int level7b::GetData(int canmove, int gametimer, SpawnList& spawnpointlist, EnemyList& enemylist, TextList& textlist,
                     int combo, GlBulletList&) {
    // Params are stored before the move check, so they are set even on ticks that spawn nothing.
    storeStageParams(*this, kLevel7bParams);
    if (canmove != 1 || gametimer <= 0) return 0;
    WaveLists w{spawnpointlist, enemylist, textlist};
    runWaveRules<level7b>(kLevel7bWave, *this, w, gametimer);
    // After an exit is unlocked the orbs are forced green on every call, so the drift never
    // re-arms the lasers.
    if (exitsunlocked > 0) allOrbsGreen();
    return judgeExits(gametimer, combo, textlist, WaveEnd::AtBonusEndWithExits);
}

void level7b::sun(WaveLists& w) { spawnAtPoint<sun8b>(w, 2, kSunSpeed); }

void level7b::star(WaveLists& w) { spawnAtPoint<star8b>(w, 2, kStarSpeed); }

void level7b::bonusSun(WaveLists& w) {
    // Bonus suns may appear at any of the five points, including beside the cannons.
    if (exitsunlocked > 0) spawnAtPoint<sun8b>(w, 4, kBonusSunSpeed);
}

void level7b::leftCannon(WaveLists& w) {
    // A cannon fires only while both of its orbs are charged.
    if (!leftCharged()) return;
    const auto heading = kLeftHeading + static_cast<float>(Rand(-kHeadingSpread, kHeadingSpread));
    spawnWithMarker(w.spawnpointlist, [&] { return thingy8b::Create(kLeftCannonX, kLevel7bCannonY, kLevel7bLook, kThingySpeed, heading, 0); },
                    kLeftCannonX, kLevel7bCannonY, kLevel7bMarkerTicks);
}

void level7b::rightCannon(WaveLists& w) {
    if (!rightCharged()) return;
    const auto heading = kRightHeading + static_cast<float>(Rand(-kHeadingSpread, kHeadingSpread));
    spawnWithMarker(w.spawnpointlist, [&] { return thingy8b::Create(kRightCannonX, kLevel7bCannonY, kLevel7bLook, kThingySpeed, heading, 0); },
                    kRightCannonX, kLevel7bCannonY, kLevel7bMarkerTicks);
}

// The score gained is kept as the record of level 7, variant b; the goal is both extra exits
// earned at the judgement.
int level7b::getchallenge(int, std::int64_t scoregained, int, int, int) {
    // Outside the challenge nothing is recorded and the goal is never met.
    if (practicemode != 1) return 0;
    // The record slot is level 7, variant index 1.
    storeBetterRecord(stageRecord(7, 1), scoregained, true, gotnewchallengescore);
    // Met only when both extra exits have been earned.
    return exitsunlocked == 2 ? 1 : 0;
}

void level7b::reportCounters(std::vector<std::pair<std::string, double>>& out) const {
    out.emplace_back("o1g", o1g);
    out.emplace_back("o2g", o2g);
    out.emplace_back("o3g", o3g);
    // `ringtime` is reported only in the challenge, where the ring is used.
    if (practicemode == 1) out.emplace_back("ringtime", ringtime);
}
