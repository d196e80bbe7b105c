/*
 * Runs the turning-grid stage: a grid of posts turns round the world point (800, -600), the ship
 * lights the tiles it enters, and lasers between posts switch between fixed patterns on a clock.
 * Each Update tick advances the laser clock, turns the grid with placeGrid, which refreshes
 * innerAt and outerAt, and then walkTiles tests the ship against the refreshed tiles. onTrap,
 * drawlines, tileMark and addeffects all read those post positions, so placeGrid must run before
 * them each tick. GetData spawns gunners, enforces the 2400-tick limit, runs the frenzy spawns
 * once phase2 is set, and ends the wave. The tiles take negated world y, matching
 * contains(playerx, -playery).
 */
#include "stages/level10c.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "app/degree_trig.h"
#include "app/entity_refs.h"
#include "app/game_textures.h"
#include "app/settings.h"
#include "app/sound_helpers.h"
#include "app/sounds.h"
#include "app/template_meshes.h"
#include "enemies/bigheart.h"
#include "enemies/falcon_sun.h"
#include "enemies/homing_craft.h"
#include "engine3d/commands.h"
#include "platform/random.h"
#include "session/effects/glshrap.h"
#include "session/player.h"
#include "session/stage_record.h"
#include "stages/bonus_tables.h"
#include "stages/camera_rows.h"
#include "stages/challenge_timeout.h"
#include "stages/exit_phase.h"
#include "stages/level10_kit.h"
#include "stages/respawn_rules.h"
#include "stages/segment_walls.h"
#include "stages/single_exit.h"
#include "stages/stage_params.h"
#include "stages/wave_script.h"

using platform::Rand;
using platform::Rnd;

namespace {

// ---------------------------------------------------------------------------------------------
// The grid: posts round the world centre, turned by ballsrot.

constexpr float kLevel10cCentreX = 800, kLevel10cCentreY = -600;  // world
// Inner post k stands 150 from the centre at ballsrot + 45 + 90k. With ballsrot 0, post 0 sits
// near (906, -494).
constexpr float kLevel10cInnerRadius = 150;
// Added to ballsrot each grid-phase tick, so the grid turns once every 7200 ticks. It does not
// turn in the frenzy or the exit phase.
constexpr float kGridTurn = 0.05f;
constexpr float kPostScale = 10;
constexpr int kPostSegments = 8;

// Outer post j stands `distance` from inner post `from`, in the direction ballsrot + angle.
struct OuterPostRow {
    // Index into innerAt. Rows 8..11 go 283 (about 200 times the square root of 2) along a
    // diagonal and give the outer square's corners, which kLevel10cFrame joins.
    int from;
    float distance, angle;
};
// Traced for row 8, {0, 283, 45}, with ballsrot 0: inner post 0 is near (906, -494), and 283 along
// 45 degrees adds about 200 to each axis, giving a corner near (1106, -294).
constexpr std::array<OuterPostRow, level10c::kOuterPosts> kOuterPostRows = {{
    {0, 200, 90}, {0, 200, 0}, {1, 200, 90}, {1, 200, 180}, {2, 200, 180}, {2, 200, 270},
    {3, 200, 270}, {3, 200, 0}, {0, 283, 45}, {1, 283, 135}, {2, 283, 225}, {3, 283, 315},
}};

// A post of the grid: inner (balls) or outer (balls2), by index.
struct PostRef {
    // true picks outerAt or balls2, false picks innerAt or balls.
    bool outer;
    int i;
};
constexpr PostRef in(int i) { return {false, i}; }
constexpr PostRef out(int i) { return {true, i}; }

// The tiles' corners, clockwise on screen.
constexpr std::array<std::array<PostRef, 4>, level10c::kTiles> kTileCorners = {{
    {out(8), out(1), in(0), out(0)},
    {in(0), in(1), out(2), out(0)},
    {out(2), in(1), out(3), out(9)},
    {in(1), in(2), out(4), out(3)},
    {in(0), in(3), in(2), in(1)},
    {out(1), out(7), in(3), in(0)},
    {out(7), out(11), out(6), in(3)},
    {in(3), out(6), out(5), in(2)},
    {in(2), out(5), out(10), out(4)},
}};

// Tile marks: 141 from an inner post in the direction ballsrot + angle.
struct MarkRow {
    // Index of the inner post the mark is measured from.
    int from;
    float angle;
};
constexpr float kMarkDistance = 141;
// One row per tile, indexed like gridList, showfruit and lighttiles.
constexpr std::array<MarkRow, level10c::kTiles> kTileMarks = {{
    {0, 45}, {0, 135}, {1, 135}, {1, -135}, {1, 315}, {0, 315}, {3, 315}, {2, 315}, {2, 225},
}};

// The outer square's four sides, between corner posts 8..11. They are deadly whenever traps apply,
// whatever the laser pattern.
constexpr std::array<std::array<PostRef, 2>, 4> kLevel10cFrame = {{
    {out(8), out(9)}, {out(10), out(9)}, {out(10), out(11)}, {out(8), out(11)},
}};
// Laser i here matches lasersActive[i] and entry i of each pattern. Lasers 0, 3, 6 and 9 join
// neighbouring inner posts, so they are the centre tile's four sides.
constexpr std::array<std::array<PostRef, 2>, level10c::kLasers> kLaserEnds = {{
    {in(0), in(1)}, {in(0), out(0)}, {in(0), out(1)}, {in(0), in(3)}, {in(1), out(2)}, {in(1), out(3)},
    {in(1), in(2)}, {in(2), out(4)}, {in(2), out(5)}, {in(2), in(3)}, {in(3), out(6)}, {in(3), out(7)},
}};

// The laser patterns 1..4 (pattern 0 keeps the lasers as they are).
using LaserSet = std::array<int, level10c::kLasers>;
// An entry of 1 makes that laser live. Pattern 3, the value after a reset, is row index 2, which
// lights only lasers 0, 3, 6 and 9, the sides of the centre tile.
constexpr std::array<LaserSet, 4> kPatterns = {{
    {0, 1, 1, 0, 1, 1, 0, 1, 1, 0, 1, 1},
    {0, 1, 0, 1, 1, 0, 1, 0, 1, 0, 1, 0},
    {1, 0, 0, 1, 0, 0, 1, 0, 0, 1, 0, 0},
    {1, 0, 1, 0, 0, 1, 0, 1, 0, 1, 0, 1},
}};
// With the clock at 40, (40 + 60) % 100 is 0, so the warning flash starts, and at 100 the pattern
// switches. From a reset, the pattern goes 3, 4, then 5 wraps to 0 (keeping pattern 4's lasers),
// then 1, 2, 3 and so on.
constexpr int kPatternEvery = 100, kFlashAhead = 60, kLastPattern = 4;

// Distance from a frame side or live laser within which the ship is caught.
constexpr float kLevel10cTrapReach = 3;
// The first glow pass colour is chosen per draw: kFlashGlow while flashlines is 1, otherwise this
// red.
constexpr GlowPass kLevel10cGlow = {.r = 1, .g = 0, .b = 0, .a = 0.8f, .width = 8};
constexpr GlowPass kFlashGlow = {.r = 1, .g = 0.3f, .b = 0.5f, .a = 0.8f, .width = 8};
// A narrower second pass with default colour values, drawn over the glow.
constexpr GlowPass kLevel10cCore = {.width = 3};

// ---------------------------------------------------------------------------------------------
// The scene.

const BorderLook kLevel10cArena = {.mesh = 9, .scale = {60, 60, 60}, .shineShrink = 0.1f, .blend = 3};
// Size and height of the rippling floor, tinted green in createent.
constexpr float kLevel10cFloorScale = 460, kLevel10cFloorZ = 10;
constexpr float kFruitScale = 40;
// Degrees per backgrounds call on each axis of the spinning fruit.
constexpr float kFruitTurn = 0.2f;

// Only the third sky is tinted, and only its alpha follows overlayfade + bgfade in backgrounds.
const std::array<SkyLook, 3> kLevel10cSkies = {{
    {.texture = &starstex, .scale = 100, .alpha = 0.5f},
    {.texture = &starstex, .scale = 120, .alpha = 0.3f},
    {.texture = &starstex, .scale = 160, .alpha = 0.3f, .colour = {0, 255, 0}},
}};
constexpr std::array<SkyMotion, 3> kLevel10cSkyMotion = {{
    {.baseAlpha = 0.5f, .turn = {0, 0.1f, 0}},
    {.baseAlpha = 0.3f, .turn = {0, 0.1f, 0}},
    {.baseAlpha = 0.5f, .turn = {0, 0.1f, 0}},
}};

// Rocks hardly move in the grid phase and rush through at 4 a tick in the frenzy.
constexpr float kLevel10cRockRingStep = 16, kRockRingOffset = 60;
const DriftParams kLevel10cRockDrift = {.fadeOutOnlyWhenBordersHidden = true,
                                .turn = {0.1f, 0.1f, 0.2f},
                                .hiddenFixedStep = 0.001f};
// Set on every rock each backgrounds call once the frenzy runs with borders shown.
constexpr float kFrenzyRockSpeed = 4;

// Bullet bounds for checkbordercollisions, a circle of radius 440.
constexpr ArenaEllipse kLevel10cBulletCircle = {.rx = 440, .ry = 440};

// ---------------------------------------------------------------------------------------------
// The wave.

const StageParams kLevel10cParams = {.leveltitle = "Big Nasty Grid!", .exitchecktime = 2400, .midwavetime = 1200,
                             .bonusendtime = 3000, .medaltarget = 1400, .exit2combo = 120, .exit3combo = 160,
                             .camspeed = 0.5f, .leveltuning = 2, .levelEnemyFactor = 3};
// Checked against gametimer in GetData, and gunners stop at the same tick.
constexpr int kLevel10cDeadline = 2400;
// phasetimer grows only after the ninth tile, so phase2 is set on its 101st tick.
constexpr int kFrenzyAfter = 100;  // phasetimer above this starts the frenzy
// Combo thresholds passed to unlockExitsByCombo, tested with ComboTest::Exceeds.
constexpr int kExitAbove2 = 800, kExitAbove3 = 1000;

constexpr int kGunnerEvery = 30;
// Gunners spawn at this radius round (800, 600), the spawn frame rather than the grid's world
// centre.
constexpr float kGunnerCircle = 365;
// A wotsit is due on every fourth gametimer tick until hearttimer reaches 1400.
constexpr int kWotsitEvery = 4, kWotsitsUntil = 1400;
constexpr float kWotsitCircle = 385;
// Both are compared with hearttimer, the frenzy tick count kept by Update.
constexpr int kLevel10cHeartAt = 1200, kWaveEndsAfter = 1500;

constexpr int kLevel10cChallengeGoal = 12;
constexpr int kFruitBurst = 50;

// Unit vector for an angle in degrees: x from the cosine, y from the sine.
std::array<float, 2> dir(float a) { return {cosDeg(a), sinDeg(a)}; }

}  // namespace

// Until createent runs, all lasers are live and no tile is recorded as visited (-1).
level10c::level10c() {
    lasersActive.fill(1);
    gridOrder.fill(-1);
}

void level10c::reportCounters(std::vector<std::pair<std::string, double>>& out) const {
    out.emplace_back("gridindex", gridindex);
    out.emplace_back("pattern", pattern);
    out.emplace_back("phase2", phase2);
    out.emplace_back("fruitcollected", fruitcollected);
}

// ---------------------------------------------------------------------------------------------
// Scene.

int level10c::createent() {
    // The fruit exists only in practice mode. It starts in tile 0.
    if (practicemode == 1) {
        practicedofruitgrid = 1;
        fruit = CopyMesh(msdbananamesh);
        ScaleEntity(fruit, kFruitScale, kFruitScale, kFruitScale);
        EntityFX(fruit, 1);
        EntityTexture(fruit, metaltex2tex);
        showfruit[0] = 1;
    }
    // Grid state is cleared here as well as in resetGrid, since createent builds a fresh stage.
    lasersActive.fill(1);
    gridList = {};
    gridOrder.fill(-1);
    lighttiles.fill(0);
    buildBorder(kLevel10cArena, ent1, shineent1);
    EntityShininess(shineent1, 1);
    bgmesh = buildRippleFloor(kLevel10cFloorScale, kLevel10cFloorScale, 0, kLevel10cFloorZ);
    EntityColor(bgmesh, 0, 255, 0);
    // Every post is the same textured sphere with entity type 2.
    auto makePost = [] {
        TMesh* post = CreateSphere(kPostSegments);
        ScaleEntity(post, kPostScale, kPostScale, kPostScale);
        EntityTexture(post, metaltex);
        EntityType(post, 2);
        return post;
    };
    // Posts are created before placeGrid so it can position them at once.
    for (TMesh*& post : balls) post = makePost();
    for (TMesh*& post : balls2) post = makePost();
    placeGrid();
    // Skies and rocks are built only when the global backgrounds option is 1. Otherwise they stay
    // null, which Free and backgrounds allow for.
    if (::backgrounds == 1) {
        for (std::size_t i = 0; i < skies.size(); ++i) skies[i] = makeSkySphere(kLevel10cSkies[i]);
        buildRocks();
    }
    camzoom2d = 0.002f;
    return 0;
}

void level10c::buildRocks() {
    // Each rock gets a matching glow sprite in spr at the same index.
    for (int i = 0; i < kRocks; ++i) {
        const auto k = static_cast<std::size_t>(i);
        spr[k] = makeBackdropSprite({.texture = &blobtex, .colour = {255, static_cast<float>(Rand(100, 255)), 0}});
        TMesh* rock = CopyMesh(mesh14cbomb);
        const auto z = static_cast<float>(Rand(-10, 400));
        const float speed = Rnd(0, 0.001f);
        // Rnd(0, 0.001) keeps speed below 0.001, so size stays just over 5 and the glow just over
        // 20. At speed 0.001 they would be 5.0245 and 20.06.
        const float size = 5 + 24.5f * speed;
        ScaleEntity(rock, size, size, size);
        const float glowSize = 20 + 60.5f * speed;
        ScaleSprite(spr[k], glowSize, glowSize);
        EntityColor(rock, 255, 100, 100);
        const float r = std::trunc(Rnd(10, 150));
        const auto at = backdropRingPoint(i, kLevel10cRockRingStep, r + kRockRingOffset);
        PositionEntity(rock, at[0], at[1], z);
        const auto pitch = static_cast<float>(Rand(0, 360));
        const auto yaw = static_cast<float>(Rand(0, 360));
        const auto roll = static_cast<float>(Rand(0, 360));
        RotateEntity(rock, pitch, yaw, roll);
        // Rocks start invisible. Their alpha is left to updateDriftField.
        EntityAlpha(rock, 0);
        EntityTexture(rock, metaltex);
        rocks.add(rock, z, speed);
    }
}

void level10c::placeGrid() {
    // Inner posts must be computed first, because each outer row is measured from innerAt.
    for (int k = 0; k < kInnerPosts; ++k) {
        const auto d = dir(ballsrot + 45 + 90 * static_cast<float>(k));
        innerAt[static_cast<std::size_t>(k)] = {kLevel10cCentreX + kLevel10cInnerRadius * d[0], kLevel10cCentreY + kLevel10cInnerRadius * d[1]};
    }
    for (std::size_t j = 0; j < kOuterPostRows.size(); ++j) {
        const OuterPostRow& row = kOuterPostRows[j];
        const auto d = dir(ballsrot + row.angle);
        const auto& from = innerAt[static_cast<std::size_t>(row.from)];
        outerAt[j] = {from[0] + row.distance * d[0], from[1] + row.distance * d[1]};
    }
    for (std::size_t k = 0; k < balls.size(); ++k)
        if (balls[k] != nullptr) PositionEntity(balls[k], innerAt[k][0], innerAt[k][1], 0);
    for (std::size_t j = 0; j < balls2.size(); ++j)
        if (balls2[j] != nullptr) PositionEntity(balls2[j], outerAt[j][0], outerAt[j][1], 0);
    auto at = [this](PostRef p) {
        return p.outer ? outerAt[static_cast<std::size_t>(p.i)] : innerAt[static_cast<std::size_t>(p.i)];
    };
    // Tiles take the corners clockwise with y negated, matching the negated-y test in walkTiles.
    for (std::size_t i = 0; i < gridList.size(); ++i) {
        const auto& c = kTileCorners[i];
        const auto a = at(c[0]), b = at(c[1]), e = at(c[2]), f = at(c[3]);
        gridList[i].Update(a[0], -a[1], b[0], -b[1], e[0], -e[1], f[0], -f[1]);
    }
}

// Measures 141 from the row's inner post at ballsrot + angle, so the mark turns with the grid.
std::array<float, 2> level10c::tileMark(int i) const {
    const MarkRow& row = kTileMarks[static_cast<std::size_t>(i)];
    const auto& from = innerAt[static_cast<std::size_t>(row.from)];
    const auto d = dir(ballsrot + row.angle);
    return {from[0] + kMarkDistance * d[0], from[1] + kMarkDistance * d[1]};
}

namespace {

template <std::size_t N>
std::array<WallSegment, N> segmentsOf(const std::array<std::array<PostRef, 2>, N>& ends,
                                      const std::array<std::array<float, 2>, 4>& inner,
                                      const std::array<std::array<float, 2>, 12>& outer) {
    auto at = [&](PostRef p) {
        return p.outer ? outer[static_cast<std::size_t>(p.i)] : inner[static_cast<std::size_t>(p.i)];
    };
    std::array<WallSegment, N> out{};
    for (std::size_t i = 0; i < N; ++i) {
        const auto a = at(ends[i][0]), b = at(ends[i][1]);
        out[i] = {a[0], a[1], b[0], b[1]};
    }
    return out;
}

}  // namespace

int level10c::onTrap(float x, float y) const {
    // The frame is tested whatever the pattern. Each laser is tested alone, and only when
    // lasersActive marks it live.
    const auto frame = segmentsOf(kLevel10cFrame, innerAt, outerAt);
    if (touchesAnySegment(frame, x, y, kLevel10cTrapReach) == 1) return 1;
    const auto lasers = segmentsOf(kLaserEnds, innerAt, outerAt);
    for (std::size_t i = 0; i < lasers.size(); ++i)
        if (lasersActive[i] == 1 && touchesAnySegment(std::span(&lasers[i], 1), x, y, kLevel10cTrapReach) == 1) return 1;
    return 0;
}

void level10c::showPosts(bool shown) {
    // Skips posts that were never created.
    auto apply = [shown](TMesh* post) {
        if (post == nullptr) return;
        if (shown) {
            ShowEntity(post);
        } else {
            HideEntity(post);
        }
    };
    for (TMesh* post : balls) apply(post);
    for (TMesh* post : balls2) apply(post);
}

// ---------------------------------------------------------------------------------------------
// The grid phase.

int level10c::Update(const std::shared_ptr<TTexture>& cubeTex, int gametimer, float fade, int showWarpPoints) {
    // HUD lines are rebuilt every tick. The timeout readout shows only in the grid phase.
    hudextraline1.clear();
    hudextraline2.clear();
    if (bordershidden == 0) {
        if (practicemode == 1) {
            hudextraline1 = "fruit collected:";
            hudextraline2 = std::to_string(fruitcollected) + "/12";
        } else if (phase2 == 0) {
            timeoutLines(*this, gametimer);
        }
    }
    if (showWarpPoints == 0) {
        // In the frenzy the lasers and posts stay off every tick. hearttimer counts frenzy ticks
        // for GetData's spawns and wave end.
        if (phase2 == 1) {
            lasersActive.fill(0);
            showPosts(false);
            ++hearttimer;
        } else {
            // The laser clock and its switches pause while the ship cannot move: a switch is
            // taken only on the tick the clock reaches it.
            if (p1canmove == 1) {
                ++timer;
                if (timer > 1 && (timer + kFlashAhead) % kPatternEvery == 0) {
                    flashlines = 1;
                    playSound(woopupsnd, 1, 1.0f);
                }
                if (timer > 1 && timer % kPatternEvery == 0) {
                    flashlines = 0;
                    ++pattern;
                    playSound(electricsnd, 1, 1.0f);
                    if (pattern > kLastPattern) pattern = 0;
                }
            }
            // Applied every tick from the current pattern, even while the ship cannot move.
            // Pattern 0 leaves whatever the previous pattern set.
            if (pattern > 0) lasersActive = kPatterns[static_cast<std::size_t>(pattern - 1)];
            ballsrot += kGridTurn;
            // The grid turns first, so the tile test below uses this tick's positions.
            placeGrid();
            walkTiles();
        }
        if (shineent1 != nullptr) EntityTexture(shineent1, cubeTex);
        rippleFloor(bgmesh, index, camtimer, fade);
        return 0;
    }
    // The exit phase fades the arena and floor, hides the fruit, and turns off the lasers and
    // posts.
    stageExitPhase(*this, showWarpPoints, {{ent1, 0, 1}, {shineent1, 0.8f, -1}, {bgmesh, 0.5f, -1}}, nullptr,
                   [this] {
                       if (practicemode == 1 && fruit != nullptr) HideEntity(fruit);
                       lasersActive.fill(0);
                       showPosts(false);
                   }, kExitAreaScaleUsual, kExitsAsMadeFromHiding);
    return 0;
}

// The ship lights each tile it enters (the challenge keeps gridindex at 0 and only notes the
// last tile entered); the ninth tile starts the frenzy's countdown; a fruit touched moves on.
void level10c::walkTiles() {
    int fruitTile = -1;
    // Once all nine tiles are lit, no tile is tested again.
    if (gridindex < kTiles) {
        for (int i = 0; i < kTiles; ++i) {
            const auto k = static_cast<std::size_t>(i);
            if (gridList[k].contains(playerx, -playery) != 1) continue;
            const bool seen = std::find(gridOrder.begin(), gridOrder.end(), i) != gridOrder.end();
            // The fruit is noted before the seen check, so a fruit in an already visited tile
            // still counts.
            if (practicemode == 1 && showfruit[k] == 1) fruitTile = i;
            if (seen) continue;
            // In practice mode gridindex stays 0, so slot 0 is overwritten and only the last tile
            // entered counts as seen. Re-entering any other tile plays the sound again.
            gridOrder[static_cast<std::size_t>(gridindex)] = i;
            if (practicemode != 1) {
                ++gridindex;
                lighttiles[k] = 1;
            }
            // gridindex is already raised here, so the frenzy sound plays for the ninth tile and
            // the bonus sound for the others.
            playSound(gridindex == kTiles ? frenzynoisesnd : fruitbonus3snd, 1, 1.0f);
        }
    }
    // phasetimer is raised only once gridindex reaches 9, because of the short-circuit.
    if (practicemode != 1 && gridindex == kTiles && ++phasetimer > kFrenzyAfter) phase2 = 1;
    if (fruitTile < 0) return;
    showfruit[static_cast<std::size_t>(fruitTile)] = 0;
    ++fruitcollected;
    doexp = 1;
    // The fruit moves to the next tile. After tile 8 it clears tiles 1..8 and returns to tile 0.
    if (fruitTile < kTiles - 1) {
        showfruit[static_cast<std::size_t>(fruitTile + 1)] = 1;
    } else {
        std::fill(showfruit.begin() + 1, showfruit.begin() + kTiles, 0);
        showfruit[0] = 1;
    }
}

int level10c::checktrapcollisions(player& p1) {
    // No traps while borders are hidden, in the frenzy, or after the script ended the wave.
    if (bordershidden != 0 || phase2 != 0 || atend != 0) return 0;
    // Prefers the ship entity's position and falls back to the stored x and y.
    const float x = p1.entity != nullptr ? EntityX(p1.entity) : p1.x;
    const float y = p1.entity != nullptr ? EntityY(p1.entity) : p1.y;
    return onTrap(x, y);
}

int level10c::drawlines() {
    if (atend == 1) return 0;
    const std::array<GlowPass, 2> passes = {flashlines == 1 ? kFlashGlow : kLevel10cGlow, kLevel10cCore};
    // The frame is drawn only in the grid phase with borders shown. Lasers are drawn whenever
    // live, and the frenzy clears them all.
    if (phase2 == 0 && bordershidden == 0) drawGlowSegments(segmentsOf(kLevel10cFrame, innerAt, outerAt), 0, passes);
    const auto lasers = segmentsOf(kLaserEnds, innerAt, outerAt);
    std::array<WallSegment, kLasers> live{};
    std::size_t n = 0;
    // Live lasers are packed into a prefix of live so they are drawn in one call.
    for (std::size_t i = 0; i < lasers.size(); ++i)
        if (lasersActive[i] == 1) live[n++] = lasers[i];
    if (n > 0) drawGlowSegments(std::span(live.data(), n), 0, passes);
    return 0;
}

int level10c::addeffects(GlShrapList& glshriplist, FlameRingList&, ExplosionList&) {
    if (phase2 == 0 && bordershidden == 0) {
        // Each call adds one faint white spark at the mark of every lit tile. Tile 3's spark has
        // speedmod 0.
        for (int i = 0; i < kTiles; ++i) {
            if (lighttiles[static_cast<std::size_t>(i)] != 1) continue;
            const auto mark = tileMark(i);
            const auto angle = static_cast<float>(Rand(0, 359));
            auto spark = glshrap::Create(mark[0], mark[1], angle, 255, 255, 255, 6, 1, 0.6f, 0.6f);
            spark->Alpha = 0.3f;
            if (i == 3) spark->speedmod = 0;
            glshriplist.addLast(spark);
        }
    }
    // Set by walkTiles when a fruit is collected. It is cleared here so the 50-spark burst happens
    // once.
    if (doexp == 1) {
        doexp = 0;
        // Falls back to the grid's world centre when there is no fruit.
        const float fx = fruit != nullptr ? EntityX(fruit) : kLevel10cCentreX;
        const float fy = fruit != nullptr ? EntityY(fruit) : kLevel10cCentreY;
        for (int n = 0; n < kFruitBurst; ++n) {
            const auto angle = static_cast<float>(Rand(0, 359));
            const float red = Rnd(0.7f, 1);
            const float scale = Rnd(0.25f, 8);
            const auto top = static_cast<float>(Rand(1, 8));
            auto spark = glshrap::Create(fx, fy, angle, red, 1, 0, scale, top, 0, 0);
            spark->speedmod = 0;
            glshriplist.addLast(spark);
        }
    }
    return 0;
}

int level10c::backgrounds(float overlayfade, float bgfade, int bglevelover) {
    if (practicemode == 1 && fruit != nullptr) {
        // The fruit stands at the first tile marked 1. If none is marked, it keeps its last
        // position.
        const auto at = std::find(showfruit.begin(), showfruit.begin() + kTiles, 1);
        if (at != showfruit.begin() + kTiles) {
            const auto mark = tileMark(static_cast<int>(at - showfruit.begin()));
            PositionEntity(fruit, mark[0], mark[1], 0);
        }
        TurnEntity(fruit, kFruitTurn, kFruitTurn, kFruitTurn);
    }
    if (::backgrounds != 1) return 0;
    for (std::size_t i = 0; i < skies.size(); ++i)
        animateSky(skies[i], kLevel10cSkyMotion[i], i == 2 ? overlayfade + bgfade : 0);
    if (bordershidden == 0) {
        // In the frenzy the rocks rush, and their depths are scattered once per stage, guarded by
        // shuffled.
        if (bglevelover == 0 && phase2 == 1) {
            camzoom = 1;
            for (float& speed : rocks.speed) speed = kFrenzyRockSpeed;
            if (shuffled == 0) {
                shuffled = 1;
                for (float& z : rocks.z) z = static_cast<float>(Rand(-200, 200));
            }
        }
    } else {
        camzoom = 1;
        if (skies[2] != nullptr) ShowEntity(skies[2]);
    }
    updateDriftField(rocks, kLevel10cRockDrift, bordershidden, ready);
    // Each glow follows its rock's position and alpha, with a fresh green shade each call.
    for (std::size_t i = 0; i < rocks.size(); ++i) {
        TSprite* glow = spr[i];
        if (glow == nullptr) continue;
        TMesh* rock = rocks.objects[i];
        EntityAlpha(glow, rocks.alpha[i]);
        EntityColor(glow, 0, static_cast<float>(Rand(220, 255)), 0);
        PositionEntity(glow, EntityX(rock), EntityY(rock), EntityZ(rock));
    }
    return 0;
}

int level10c::rotatecam(TCamera* cam, TCamera* bgcam) { return rotatecamWithWobble(*this, kWobbleStandard, cam, bgcam); }

int level10c::camera(int gametimer, TCamera* cam, TCamera* bgcam, int playerdying, player& p1, float& camx,
                     float& camy, float& bgcamx, float& bgcamy) {
    return cameraWithSteps(*this, kCameraClamped, gametimer, cam, bgcam, playerdying, p1, camx, camy, bgcamx, bgcamy);
}

// Play resumes from the tick of the death.
int level10c::resettime(int, int deadtime) { return restartTick(ClockRestart::Continue, deadtime); }
int level10c::getbonus() { return drawBonus(kBonusLevel10c, practicemode); }
int level10c::checkbordercollisions(float x, float y) { return kLevel10cBulletCircle.containsWorld(x, y); }

// ---------------------------------------------------------------------------------------------
// Resets and freeing.

void level10c::resetGrid() {
    // Laser pattern 3 boxes the centre tile, and the fruit goes back to tile 0.
    timer = 0;
    pattern = 3;
    phasetimer = 0;
    hearttimer = 0;
    phase2 = 0;
    gridindex = 0;
    lasersActive.fill(1);
    atend = 0;
    gridList = {};
    gridOrder.fill(-1);
    lighttiles.fill(0);
    std::fill(showfruit.begin(), showfruit.begin() + kTiles, 0);
    showfruit[0] = 1;
    fruitcollected = 0;
}

// A retry after a timeout must bring the frenzy back, so canextend is restored here too.
int level10c::resetproperties() {
    borderbase::resetproperties();
    ballsrot = 0;
    canextend = 1;
    resetGrid();
    return 0;
}

int level10c::practicereset(EnemyList&) {
    resetGrid();
    return 0;
}

// Frees the posts, skies, rocks, glows and fruit, leaving the refs null.
int level10c::Free() {
    freeStageKit(*this);
    for (TMesh*& post : balls) freeEntityRef(post);
    for (TMesh*& post : balls2) freeEntityRef(post);
    for (TMesh*& sky : skies) freeEntityRef(sky);
    freeDriftField(rocks);
    for (TSprite*& glow : spr) freeEntityRef(glow);
    freeEntityRef(fruit);
    return 0;
}

// ---------------------------------------------------------------------------------------------
// The wave script.

int level10c::GetData(int canmove, int gametimer, SpawnList& spawnpointlist, EnemyList& enemylist, TextList&,
                      int combo, GlBulletList&) {
    // Parameters are stored on every call, even before the early return.
    storeStageParams(*this, kLevel10cParams);
    if (canmove != 1 || gametimer <= 0) return 0;
    if (phase2 == 0 && gametimer % kGunnerEvery == 0 && gametimer < kLevel10cDeadline) {
        const auto r = static_cast<float>(Rand(-30, 30));
        const auto k = static_cast<float>(Rand(0, 3));
        // One of four directions 90 degrees apart that turn with the grid, jittered by up to 30
        // degrees. With ballsrot 0, k 1 and r 0, the angle is 90, giving (800, 965).
        const float a = 90 * k + ballsrot + r;
        const float x = std::trunc(800 + kGunnerCircle * cosDeg(a));
        const float y = std::trunc(600 + kGunnerCircle * sinDeg(a));
        spawnWithMarker(spawnpointlist, [&] { return gunner10c::Create(x, y, "grunt2", 0.5f, 0, 5); }, x, y, 120, 1);
    }
    // The time limit holds only while the grid is unfinished: a grid lit before 2400 lifts it,
    // even while the frenzy is still 100 ticks away.
    if (phase2 == 0 && gridindex < kTiles && gametimer >= kLevel10cDeadline) {
        // Every enemy is set to die after one tick. In practice mode the fruit is cleared and
        // hidden, and canextend 0 blocks frenzy spawns.
        for (const auto& enemy : enemylist) {
            enemy->autokill = 1;
            enemy->autokilltime = 1;
        }
        if (practicemode == 1) {
            std::fill(showfruit.begin(), showfruit.end(), 0);
            if (fruit != nullptr) HideEntity(fruit);
        }
        atend = 1;
        canextend = 0;
        wavefailed = 1;
        return 1;
    }
    // Runs only on calls that reach past the deadline test.
    unlockExitsByCombo(combo, kExitAbove2, kExitAbove3, ComboTest::Exceeds);
    if (phase2 == 1 && canextend == 1) {
        if (gametimer % kWotsitEvery == 0 && hearttimer < kWotsitsUntil) {
            const auto a = static_cast<float>(Rand(0, 359));
            const float x = std::trunc(800 + kWotsitCircle * cosDeg(a));
            const float y = std::trunc(600 + kWotsitCircle * sinDeg(a));
            spawnWithMarker(spawnpointlist, [&] { return wotsit10c::Create(x, y, "grunt13", 3, 0, 5); }, x, y, 30, 1);
        }
        if (hearttimer == kLevel10cHeartAt)
            spawnWithMarker(spawnpointlist, [&] { return bigheart::Create(800, 600, "grunt13", 3, 0, 2); }, 800, 600, 240, 2);
    }
    // Success needs more than 1500 frenzy ticks and no enemies left. A late heart therefore holds
    // the wave open.
    if (phase2 == 1 && hearttimer > kWaveEndsAfter && enemylist.empty()) {
        wavefailed = 0;
        atend = 1;
        return 1;
    }
    return 0;
}

// The record is the most fruit collected in one challenge; 12 or more wins.
int level10c::getchallenge(int, std::int64_t, int, int, int) {
    // The record is offered on every call, but the challenge counts as won only in practice mode
    // with at least 12 fruit.
    storeBetterRecord(stageRecord(10, 2), fruitcollected, true, gotnewchallengescore);
    return practicemode == 1 && fruitcollected >= kLevel10cChallengeGoal ? 1 : 0;
}
