/*
 * Builds and runs the rectangle stage: a bordered rectangle with its long sides along x, a blue
 * rippling floor, and, with the backgrounds setting on, sky spheres and a ring of DNA strands with
 * green glow sprites. On every call GetData draws the shared side and lane. It then runs the
 * normal or the challenge rule table, whose spawn members read those two values, and adds bonus
 * strands while exits are unlocked. In the challenge the ship is frozen until the border hides,
 * pick-ups come only on every 9999th kill, spreaders sweep and strands burst. Bullets stop within
 * 3 units of the four edges, and getchallenge stores the score gained as the record.
 */
#include "stages/level2c.h"

#include "app/degree_trig.h"
#include "app/entity_refs.h"
#include "app/game_textures.h"
#include "app/settings.h"
#include "app/template_meshes.h"
#include "enemies/dnastrand.h"
#include "enemies/splitter.h"
#include "enemies/spreader.h"
#include "engine3d/commands.h"
#include "platform/random.h"
#include "session/stage_record.h"
#include "stages/exit_phase.h"
#include "stages/segment_walls.h"
#include "stages/spawn_coords.h"
#include "stages/stage_kit.h"
#include "stages/stage_params.h"
#include "stages/wave_script.h"

using platform::Rand;
using platform::Rnd;

namespace {

// ---------------------------------------------------------------------------------------------
// The scene.

// bordermeshes[1] is the plain rectangle, turned a quarter so its long sides run along x.
const BorderLook kLevel2cArena = {.mesh = 1, .scale = {100, 100, 100}, .shineShrink = 0.1f, .blend = 3};
// The same quarter turn goes to the border and its shine.
constexpr float kLevel2cArenaRoll = 90;
const BackPlaneLook kLevel2cFloor = {.scale = {400, 300, 1}, .z = 1, .alpha = 0.25f, .fx = 1, .roll = 0};
// Reapplied on every running tick in Update, replacing the look's 0.25.
constexpr float kLevel2cFloorAlpha = 0.7f;
// Floor z once ready is 1, set on every camera call from then on.
constexpr float kLevel2cFloorSettledZ = 150;

// The rectangle's sides in world coordinates; a point within 3 units of one is on the edge.
constexpr std::array<WallSegment, 4> kEdges = {{
    {400, -300, 1200, -300},
    {400, -900, 1200, -900},
    {400, -300, 400, -900},
    {1200, -300, 1200, -900},
}};
// A point within this distance of any edge in kEdges makes checkbordercollisions return 0.
constexpr float kEdgeReach = 3;

const SkyLook kLevel2cSky1 = {.texture = &sky6tex, .scale = 200, .alpha = 0.25f};
const SkyLook kLevel2cSky2 = {.texture = &sky8tex, .scale = 100, .alpha = 0.6f};
// The third sphere is created hidden. backgrounds only turns it and leaves its alpha alone.
const SkyLook kLevel2cSky3 = {.texture = &spacesky1tex, .scale = 160, .alpha = 0.5f, .rotation = {0, 90, 0}, .hidden = true};
constexpr std::array<float, 3> kLevel2cSkyTurn = {0.05f, 0.05f, 0};
constexpr std::array<float, 3> kLevel2cSky2Turn = {0, 0.05f, 0.05f};

// The glow colour is applied again on every backgrounds call.
const SpriteLook kLevel2cGlow = {.texture = &blobtex, .colour = {0, 255, 0}};
constexpr float kStrandRingStep = 8;  // degrees between neighbouring strands on the backdrop ring
// A fixed turn added on every call, on top of each strand's own spin.
constexpr std::array<float, 3> kStrandDrift = {0.1f, 0.1f, 0.05f};

const CameraSway kLevel2cSway = {
    .play = {.pitch = {.a = 0.15f, .A = 3, .tSign = -1},
             .yaw = {.a = 0.15f, .A = 3},
             .roll = {.a = 0.1f, .A = 3, .trig = Trig::Sin}},
    .background = {.pitch = {.a = 0.15f, .A = 2},
                   .yaw = {.a = 0.15f, .A = 3},
                   .roll = {.a = 0.15f, .A = 4, .trig = Trig::Sin, .tSign = -1}},
};

// ---------------------------------------------------------------------------------------------
// The wave.

const StageParams kLevel2cParams = {.leveltitle = "deadly dna!", .exitchecktime = 2400, .midwavetime = 1200,
                             .bonusendtime = 3000, .medaltarget = 1700, .exit2combo = 250, .exit3combo = 350,
                             .camspeed = 0.05f, .leveltuning = 1, .levelEnemyFactor = 4};

// The look string used for every enemy this stage spawns.
constexpr const char* kLevel2cLook = "grunt12";
// The short sides: x and heading by side.
constexpr std::array<float, 2> kLevel2cSideX = {460, 1140};
// Indexed by side, in step with kLevel2cSideX: side 0 is x 460 with heading 0, side 1 is x 1140
// with heading 180.
constexpr std::array<float, 2> kSideHeading = {0, 180};
// Lane y values, indexed by lane 0..4.
constexpr std::array<float, 5> kLanes = {360, 476, 582, 691, 840};
// The long sides: x by Rand(0, 5); the top (y 360, heading 90) or the bottom (y 840, heading 270).
constexpr std::array<float, 6> kLevel2cColumns = {460, 596, 730, 860, 996, 1140};
constexpr std::array<float, 2> kLongSideY = {360, 840};
// Indexed by side, like kLongSideY, so the top row (y 360) always gets heading 90 and the bottom
// row (y 840) heading 270.
constexpr std::array<float, 2> kLongSideHeading = {90, 270};

// Warning for every normal-wave marker. The bonus strands use 60 instead.
constexpr int kLevel2cMarkerTicks = 120;
constexpr int kSpreaderMarkerSize = 2;
// Splitter speed on the short sides. Long-side splitters use 0.8, or 2.0 in the challenge.
constexpr float kSplitterSpeed = 1.2f;
constexpr float kStrandSpeed = 1.3f;
constexpr float kLongSplitterSpeed = 0.8f;
constexpr float kChallengeLongSplitterSpeed = 2.0f;
constexpr float kSpreaderFireRate = 8;
// Written into each spreader's time field right after it spawns.
constexpr int kSpreaderStartTime = 90;

// The bonus run's strands: from just inside the four sides, every fourth tick.
constexpr int kLevel2cBonusEvery = 4;
constexpr int kLevel2cBonusMarkerTicks = 60;
constexpr float kBonusStrandSpeed = 1.4f;
struct BonusSide {
    float x, y, heading;  // a negative coordinate is drawn: x from kLevel2cColumns[1..4], y from kLanes
};
// For example, row 2 spawns at y 330 with heading 90, with x drawn from kLevel2cColumns[1..4],
// that is 596..996.
constexpr std::array<BonusSide, 4> kBonusSides = {{{430, -1, 0}, {1170, -1, 180}, {-1, 330, 90}, {-1, 870, 270}}};

// The normal wave and the challenge's (spreaders every 100 ticks, not 180).
constexpr WaveRule<level2c> kLevel2cWave[] = {
    {1, 599, 40, &level2c::sideSplitter},
    {601, 1199, 180, &level2c::sideSpreader},
    {601, 1199, 10, &level2c::sideStrand},
    {1201, 2199, 20, &level2c::longSideSplitter},
    {1601, 2199, 90, &level2c::topSpreader},
};
// The same rows as the normal wave, except side spreaders every 100 ticks instead of 180 and top
// spreaders every 50 instead of 90.
constexpr WaveRule<level2c> kLevel2cChallengeWave[] = {
    {1, 599, 40, &level2c::sideSplitter},
    {601, 1199, 100, &level2c::sideSpreader},
    {601, 1199, 10, &level2c::sideStrand},
    {1201, 2199, 20, &level2c::longSideSplitter},
    {1601, 2199, 50, &level2c::topSpreader},
};
using Level2cRules = std::span<const WaveRule<level2c>>;

// The challenge hands out a pick-up only on every 9999th kill.
constexpr int kLevel2cChallengeBonusRate = 9999;

}  // namespace

// ---------------------------------------------------------------------------------------------
// Scene.

int level2c::createent() {
    aspectcorrector = 0.0002f;
    camzoom2d = 0.0019f;
    camz = 0;
    // The challenge freezes the ship from the start. Update freezes it again on each running tick
    // and releases it once the border hides.
    if (practicemode == 1) playerallowmove = 0;
    buildBorder(kLevel2cArena, ent1, shineent1);
    RotateEntity(ent1, 0, 0, kLevel2cArenaRoll);
    RotateEntity(shineent1, 0, 0, kLevel2cArenaRoll);
    EntityShininess(shineent1, 1);
    bgmesh = makeBackPlane(kLevel2cFloor);
    // The floor is tinted blue.
    EntityColor(bgmesh, 0, 0, 255);
    if (::backgrounds == 1) {
        skysphere1 = makeSkySphere(kLevel2cSky1);
        skysphere2 = makeSkySphere(kLevel2cSky2);
        skysphere3 = makeSkySphere(kLevel2cSky3);
        buildStrands();
    }
    return 0;
}

void level2c::buildStrands() {
    for (int i = 0; i < kStrands; ++i) {
        const auto k = static_cast<std::size_t>(i);
        spr[k] = makeBackdropSprite(kLevel2cGlow);
        TMesh* strand = CopyMesh(newdnamesh);
        auto z = static_cast<float>(Rand(-180, 180));
        // Rand gives integers, so -9..9 are pushed out tenfold (5 becomes 50, -9 becomes -90),
        // while 0 stays 0.
        if (z > -10 && z < 10) z *= 10;  // none too near the background camera's plane
        // factor 0.1..0.5 gives a strand size of 1.35..2.75, a glow of 4.05..16.25, and is stored
        // as the strand's spin speed.
        const float factor = Rnd(0.1f, 0.5f);
        const auto r = static_cast<float>(static_cast<int>(Rnd(10, 150)));
        const float size = 1 + 3.5f * factor;
        ScaleEntity(strand, size, size, size);
        const float glow = 1 + 30.5f * factor;
        ScaleSprite(spr[k], glow, glow);
        const float a = kStrandRingStep * static_cast<float>(i);
        // An ellipse-like ring centred at (-1000, 0): x uses r + 8 and y uses r + 5, at 8 degrees
        // times the strand's index.
        PositionEntity(strand, -1000 + (r + 8) * sinDeg(a), (r + 5) * cosDeg(a), z);
        const auto pitch = static_cast<float>(Rand(0, 360));
        const auto yaw = static_cast<float>(Rand(0, 360));
        const auto roll = static_cast<float>(Rand(0, 360));
        RotateEntity(strand, pitch, yaw, roll);
        EntityAlpha(strand, 1);
        EntityTexture(strand, astex);
        // rocks, rockz and rockspd are parallel by index. The glow sprite is not placed here;
        // backgrounds moves it to its strand on each call.
        rocks[k] = strand;
        rockz[k] = z;
        rockspd[k] = factor;
    }
}

int level2c::Update(const std::shared_ptr<TTexture>& cubeTex, int, float, int showWarpPoints) {
    // Set on every call in the challenge, so no other setting of bonusrate lasts past the next
    // Update.
    if (practicemode == 1) bonusrate = kLevel2cChallengeBonusRate;
    if (showWarpPoints == 0) {
        if (practicemode == 1) playerallowmove = 0;
        if (shineent1 != nullptr) EntityTexture(shineent1, cubeTex);
        // stepRippleFrame advances index, which then picks the floor's frame from ripplebgtex.
        stepRippleFrame(index, camtimer);
        if (bgmesh != nullptr) {
            EntityTexture(bgmesh, ripplebgtex[static_cast<std::size_t>(index)]);
            EntityAlpha(bgmesh, kLevel2cFloorAlpha);
        }
        return 0;
    }
    // No ring angle is passed here, unlike the capsule stage.
    stageExitPhase(*this, showWarpPoints, {{ent1, 0, 1}, {shineent1, 0.8f, -1}, {bgmesh, 0.5f, -1}});
    // Once the border has gone, the frozen ship of the challenge may fly to the exits.
    if (bordershidden == 1) playerallowmove = 1;
    return 0;
}

int level2c::backgrounds(float, float, int) {
    if (::backgrounds != 1) return 0;
    // Fixed alphas: this backdrop does not fade with the overlay.
    animateSky(skysphere1, {.baseAlpha = 0.2f, .turn = kLevel2cSkyTurn}, 0);
    animateSky(skysphere2, {.baseAlpha = 0.1f, .turn = kLevel2cSky2Turn}, 0);
    // Null when the backgrounds setting is off.
    if (skysphere3 != nullptr) TurnEntity(skysphere3, kLevel2cSkyTurn[0], kLevel2cSkyTurn[1], kLevel2cSkyTurn[2]);
    camzoom = 1;
    for (std::size_t k = 0; k < rocks.size(); ++k) {
        TMesh* strand = rocks[k];
        if (strand == nullptr) continue;
        const float x = EntityX(strand), y = EntityY(strand);
        // The strands keep the z they were built with; unlike the capsule stage's rocks, they do
        // not drift in depth.
        PositionEntity(strand, x, y, rockz[k]);
        if (spr[k] != nullptr) {
            EntityColor(spr[k], 0, 255, 0);
            PositionEntity(spr[k], x, y, rockz[k]);
        }
        // 0.25 times the speed gives 0.025..0.125 degrees per axis per call.
        const float spin = 0.25f * rockspd[k];
        TurnEntity(strand, spin, spin, spin);
        TurnEntity(strand, kStrandDrift[0], kStrandDrift[1], kStrandDrift[2]);
    }
    return 0;
}

int level2c::rotatecam(TCamera* cam, TCamera* bgcam) { return rotatecamWithSway(*this, kLevel2cSway, cam, bgcam); }

int level2c::camera(int gametimer, TCamera* cam, TCamera* bgcam, int playerdying, player& p1, float& camx,
                    float& camy, float& bgcamx, float& bgcamy) {
    // camzoom is set before the base camera runs, and the floor is moved after it.
    camzoom = 1;
    borderbase::camera(gametimer, cam, bgcam, playerdying, p1, camx, camy, bgcamx, bgcamy);
    if (ready == 1 && bgmesh != nullptr) PositionEntity(bgmesh, 800, -600, kLevel2cFloorSettledZ);
    return 0;
}

// Returns 0 on an edge, otherwise 1.
int level2c::checkbordercollisions(float x, float y) { return touchesAnySegment(kEdges, x, y, kEdgeReach) == 1 ? 0 : 1; }

// Always 2, in the challenge too.
int level2c::getbonus() { return 2; }

int level2c::Free() {
    freeStageKit(*this);
    // Each strand and each sprite is freed through a reference to its array slot.
    for (TMesh*& strand : rocks) freeEntityRef(strand);
    for (TSprite*& glow : spr) freeEntityRef(glow);
    freeEntityRef(skysphere1);
    freeEntityRef(skysphere2);
    freeEntityRef(skysphere3);
    return 0;
}

// ---------------------------------------------------------------------------------------------
// The wave script.

int level2c::GetData(int canmove, int gametimer, SpawnList& spawnpointlist, EnemyList& enemylist, TextList& textlist,
                     int combo, GlBulletList&) {
    // Stored on every call. The challenge differs only through its rule table and the practicemode
    // checks in the spawn members.
    storeStageParams(*this, kLevel2cParams);
    // Drawn on every call, the set-up call too, so every later draw depends on them.
    side = Rand(0, 1);
    // All spawns due on one tick share side and lane. For example, on a tick that is a multiple of
    // both 180 and 10 in 601..1199, the spreader and the strand appear at the same point.
    lane = Rand(0, 4);
    if (canmove != 1 || gametimer <= 0) return 0;
    WaveLists w{spawnpointlist, enemylist, textlist};
    // The chosen table runs in full on each tick; Level2cRules wraps either array as a span.
    runWaveRules<level2c>(practicemode == 1 ? Level2cRules(kLevel2cChallengeWave) : Level2cRules(kLevel2cWave), *this, w, gametimer);
    if (exitsunlocked > 0) {
        // With exits unlocked, reaching the bonus end returns 1 before this tick's bonus strand
        // and before judgeExits.
        if (gametimer >= bonusendtime) return 1;
        bonusStrand(w, gametimer);
    }
    return judgeExits(gametimer, combo, textlist, WaveEnd::AtBonusEndWithExits);
}

void level2c::sideSplitter(WaveLists& w) {
    // x and heading come from side, and y from lane.
    const float x = pick(kLevel2cSideX, side), y = pick(kLanes, lane);
    spawnWithMarker(w.spawnpointlist, [&] { return splitter::Create(x, y, kLevel2cLook, kSplitterSpeed, pick(kSideHeading, side), 0); }, x, y,
                    kLevel2cMarkerTicks);
}

void level2c::spawnSpreader(WaveLists& w, float x, float y, float heading) {
    auto s = spawnWithMarker(w.spawnpointlist, [&] { return spreader::Create(x, y, kLevel2cLook, 0, heading, kSpreaderFireRate); }, x, y,
                             kLevel2cMarkerTicks, kSpreaderMarkerSize);
    // Each spreader starts without spin, aimed along its spawn heading, with its time set to 90.
    s->spinspeed = 0;
    s->ang = heading;
    s->time = kSpreaderStartTime;
    if (practicemode == 1) s->wibble = 1;  // the challenge's fans sweep
}

// The spreader takes the shared side and lane, like the splitters.
void level2c::sideSpreader(WaveLists& w) { spawnSpreader(w, pick(kLevel2cSideX, side), pick(kLanes, lane), pick(kSideHeading, side)); }

void level2c::sideStrand(WaveLists& w) {
    const float x = pick(kLevel2cSideX, side), y = pick(kLanes, lane);
    auto s = spawnWithMarker(w.spawnpointlist, [&] { return dnastrand::Create(x, y, kLevel2cLook, kStrandSpeed, pick(kSideHeading, side), 0); },
                             x, y, kLevel2cMarkerTicks);
    // Strands burst in the challenge only.
    if (practicemode == 1) s->burst = 1;
}

void level2c::longSideSplitter(WaveLists& w) {
    // The column is drawn anew for each spawn. The row and heading come from the shared side.
    const float x = pick(kLevel2cColumns, Rand(0, 5));
    const float y = pick(kLongSideY, side);
    const float speed = practicemode == 1 ? kChallengeLongSplitterSpeed : kLongSplitterSpeed;
    spawnWithMarker(w.spawnpointlist, [&] { return splitter::Create(x, y, kLevel2cLook, speed, pick(kLongSideHeading, side), 0); }, x, y,
                    kLevel2cMarkerTicks);
}

// Always on the top row, at y 360 with heading 90, in a random column.
void level2c::topSpreader(WaveLists& w) { spawnSpreader(w, pick(kLevel2cColumns, Rand(0, 5)), kLongSideY[0], kLongSideHeading[0]); }

void level2c::bonusStrand(WaveLists& w, int gametimer) {
    // The point is drawn on every call of the run, the strand comes every fourth tick.
    const BonusSide& b = kBonusSides[static_cast<std::size_t>(Rand(0, 3))];
    // Only the branch that is chosen runs, and each row has exactly one negative coordinate, so
    // each call makes two Rand draws in all.
    const float x = b.x >= 0 ? b.x : pick(kLevel2cColumns, Rand(1, 4));
    const float y = b.y >= 0 ? b.y : pick(kLanes, Rand(0, 4));
    // The strand spawns only on multiples of 4, even though the draws above happen on every call.
    if (gametimer % kLevel2cBonusEvery != 0) return;
    auto s = spawnWithMarker(w.spawnpointlist, [&] { return dnastrand::Create(x, y, kLevel2cLook, kBonusStrandSpeed, b.heading, 0); }, x, y,
                             kLevel2cBonusMarkerTicks);
    if (practicemode == 1) s->burst = 1;
}

// ---------------------------------------------------------------------------------------------
// The challenge: met with both extra exits; the score gained is kept as the record of level 2,
// variant c, clamped to the record's 32-bit range.

int level2c::getchallenge(int, std::int64_t scoregained, int, int, int) {
    // Stored as stageRecord(2, 2) without checking practicemode.
    storeBetterRecord(stageRecord(2, 2), scoregained, true, gotnewchallengescore);
    // The return is 1 only when both extra exits are unlocked.
    return exitsunlocked == 2 ? 1 : 0;
}
