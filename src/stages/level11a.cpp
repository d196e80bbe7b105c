/*
 * Runs stage 11a. createent builds the border, the skies and a still rock backdrop. Each tick,
 * Update turns a 36-corner ring and makes its corners breathe. ringEdges turns that ring into the
 * segments that drawlines shows and checktrapcollisions tests. GetData spawns the asteroid
 * streams, either from the kLevel11aWave table or, in challenge mode, through runChallenge, which
 * advances the phases and raises drawmessage once completion is reached. newaddtext shows that
 * message once per reset, and practicereset clears the phase and message state.
 */
#include "stages/level11a.h"

#include <cmath>
#include <string>

#include "app/degree_trig.h"
#include "app/entity_refs.h"
#include "app/fonts.h"
#include "app/game_textures.h"
#include "app/level_profiles.h"
#include "app/settings.h"
#include "app/template_meshes.h"
#include "enemies/drifting_rocks.h"
#include "engine3d/commands.h"
#include "platform/random.h"
#include "session/effects/ctext.h"
#include "session/player.h"
#include "session/stage_record.h"
#include "stages/bonus_tables.h"
#include "stages/border_shapes.h"
#include "stages/camera_rows.h"
#include "stages/exit_phase.h"
#include "stages/stage_kit.h"
#include "stages/stage_params.h"
#include "stages/wave_script.h"

using platform::Rand;
using platform::Rnd;

namespace {

// The stage's record key, used for the high-score line and for completion.
constexpr int kLevel11aLevel = 11, kLevel11aSublevel = 0;

// The ring: corners round the world centre, breathing round radius 250.
constexpr float kLevel11aCentreX = 800, kLevel11aCentreY = -600;  // world
// 36 corners of 10 degrees each close the full circle.
constexpr float kCornerStep = 10;                 // degrees between corners
// createent starts each corner at 250 ± 20. Update then swings it by ± 40, between 210 and 290.
constexpr float kRingMid = 250, kStartSwing = 20, kLevel11aSwing = 40;
// Per tick the whole ring turns 0.5 degrees and each corner's phase moves 1 degree.
constexpr float kLevel11aRingTurn = 0.5f, kBreathStep = 1;
// Distance from a ring edge that counts as a touch for the ship.
constexpr float kLevel11aTrapReach = 3;
// Drawn first as a wide red glow, then as the narrow white core on top.
constexpr GlowPass kLevel11aGlow = {.r = 1, .g = 0, .b = 0, .a = 0.8f, .width = 5};
constexpr GlowPass kLevel11aCore = {.r = 1, .g = 1, .b = 1, .a = 0.8f, .width = 2};

// The scene.
const BorderLook kLevel11aArena = {.mesh = 9, .scale = {100, 100, 100}, .shineShrink = 0.1f, .blend = 3};
// The third sky starts hidden and is shown at the onset of the exit phase.
const std::array<SkyLook, 3> kLevel11aSkies = {{
    {.texture = &sky5tex, .scale = 200, .alpha = 0.25f},
    {.texture = &starstex, .scale = 100, .alpha = 0.6f},
    {.texture = &sky5tex, .scale = 160, .alpha = 0.5f, .rotation = {0, 90, 0}, .hidden = true},
}};
// Only the first two go through animateSky; backgrounds just turns the third by its turn values.
constexpr std::array<SkyMotion, 3> kLevel11aSkyMotion = {{
    {.baseAlpha = 0.4f, .turn = {0.05f, 0.05f, 0}},
    {.baseAlpha = 0.6f, .turn = {0, 0.05f, 0.05f}},
    {.baseAlpha = 0.5f, .turn = {0.05f, 0.05f, 0}},
}};
// The rocks stand still and turn slowly, each with a green glow made orange in the backdrop.
const BackdropFieldRow kLevel11aRockRow = {.count = level11a::kRocks, .mesh = &newg1mesh, .texture = &metaltex,
                                   .spriteGreenMin = 255, .spriteGreenMax = 255, .zMin = -10, .zMax = 100,
                                   .speedMin = 0.1f, .speedMax = 0.5f, .radius = RingRadius::Truncated,
                                   .ringOffset = 10, .sizePerSpeed = 2.5f, .glowPerSpeed = 3.5f,
                                   .randomTurn = false, .rotation = {90, 0, 90}, .startAlpha = 1};
// Degrees per axis that each rock turns per backgrounds call.
constexpr float kLevel11aRockTurn = 0.1f;

// The wave.
const StageParams kLevel11aParams = {.leveltitle = "Rockin'!", .exitchecktime = 2400, .midwavetime = 1200,
                             .bonusendtime = 3000, .medaltarget = 2800, .exit2combo = 1200, .exit3combo = 1400,
                             .camspeed = 0.5f, .leveltuning = 2};
// The spawn line's centre circles 500 from (800, 600), and a rock sits up to 250 to either side
// along the perpendicular.
constexpr float kSpawnCircle = 500, kSpawnHalfLine = 250;
constexpr float kRockScale = 20;
// Arguments of every vortex rock: radius 500, size 4, speed 1.5.
constexpr float kVortexRadius = 500, kVortexSize = 4, kVortexSpeed = 1.5f;
// After exits unlock, a speed-6 rockB spawns every 16 ticks until tick 3000.
constexpr int kLevel11aBonusEvery = 16, kLevel11aBonusUntil = 3000;

using Level11aRule = WaveRule<level11a>;
// The last two rows share the window from 1201 to 2399, so rocks and vortices spawn together
// there.
constexpr std::array<Level11aRule, 4> kLevel11aWave = {{
    {1, 599, 16, &level11a::rockASpeed4},
    {601, 1199, 16, &level11a::rockBSpeed6},
    {1201, 2399, 30, &level11a::rockBSpeed4},
    {1201, 2399, 30, &level11a::vortex},
}};

// The challenge: phases of 3000 calls; the fifth completes it.
constexpr int kPhaseLength = 3000;
// practicelevel reaches 4 when the fifth phase begins.
constexpr int kCompletedAtLevel = 4;
// From the third phase on, runChallenge adds a vortex every 60 ticks outside the windows as well.
constexpr int kExtraVorticesFromLevel = 2;

}  // namespace

level11a::level11a() = default;

// Exposes the challenge level, the phase timer and the ring angle under these names.
void level11a::reportCounters(std::vector<std::pair<std::string, double>>& out) const {
    out.emplace_back("practicelevel", practicelevel);
    out.emplace_back("practicephasetimer", practicephasetimer);
    out.emplace_back("lineang", lineang);
}

// ---------------------------------------------------------------------------------------------
// Scene.

int level11a::createent() {
    aspectcorrector = 0.0001f;
    lineang = 0;
    for (int k = 0; k < kCorners; ++k) {
        const auto i = static_cast<std::size_t>(k);
        // Random starting phases make the corners breathe out of step.
        radang[i] = static_cast<float>(Rand(0, 359));
        // A phase of 90 starts a corner at 250 + 20 = 270.
        linerad[i] = kRingMid + kStartSwing * sinDeg(radang[i]);
    }
    camstartrad = 500;
    buildBorder(kLevel11aArena, ent1, shineent1);
    EntityShininess(shineent1, 1);
    camzoom2d = 0.0022f;
    // Bonus rate is 200 in challenge mode and 120 otherwise.
    bonusrate = practicemode == 1 ? 200 : 120;
    // Skies and rocks exist only with backgrounds on. backgrounds() returns early otherwise, and
    // the exit onset checks skies[2] for null.
    if (::backgrounds == 1) {
        for (std::size_t i = 0; i < skies.size(); ++i) skies[i] = makeSkySphere(kLevel11aSkies[i]);
        buildBackdropField(kLevel11aRockRow, rocks);
    }
    camzoom2d = 0.002f;
    return 0;
}

// Corner k lies at angle lineang + 10k and radius linerad[k] round (800, -600). With lineang 0,
// corner 9 sits at (800 + r, -600).
std::array<WallSegment, level11a::kCorners> level11a::ringEdges() const {
    std::array<std::array<float, 2>, kCorners> corner{};
    for (std::size_t k = 0; k < corner.size(); ++k) {
        const float a = lineang + kCornerStep * static_cast<float>(k);
        corner[k] = {kLevel11aCentreX + linerad[k] * sinDeg(a), kLevel11aCentreY + linerad[k] * cosDeg(a)};
    }
    std::array<WallSegment, kCorners> edges{};
    for (std::size_t k = 0; k < edges.size(); ++k) {
        const auto& a = corner[k];
        // The modulo joins the last corner back to corner 0.
        const auto& b = corner[(k + 1) % corner.size()];
        edges[k] = {a[0], a[1], b[0], b[1]};
    }
    return edges;
}

// ---------------------------------------------------------------------------------------------
// Per tick.

int level11a::Update(const std::shared_ptr<TTexture>& cubeTex, int, float, int showWarpPoints) {
    // A zero showWarpPoints is normal play; any other value runs the exit phase.
    if (showWarpPoints == 0) {
        if (shineent1 != nullptr) EntityTexture(shineent1, cubeTex);
        stepRippleFrame(index, camtimer);
        lineang += kLevel11aRingTurn;
        for (std::size_t k = 0; k < linerad.size(); ++k) {
            radang[k] += kBreathStep;
            // The phase adds lineang, so the ring's own turn also moves every corner's breathing.
            linerad[k] = kRingMid + kLevel11aSwing * sinDeg(lineang + radang[k]);
        }
        return 0;
    }
    // Exit phase over both border entities; its onset shows the third sky.
    return stageExitPhase(*this, showWarpPoints, {{ent1, 0, 1}, {shineent1, 0.8f, -1}}, nullptr, [this] {
        if (::backgrounds == 1 && skies[2] != nullptr) ShowEntity(skies[2]);
    });
}

int level11a::backgrounds(float overlayfade, float bgfade, int) {
    if (::backgrounds != 1) return 0;
    // Both fades are summed into the one value given to animateSky.
    const float f = overlayfade + bgfade;
    animateSky(skies[0], kLevel11aSkyMotion[0], f);
    animateSky(skies[1], kLevel11aSkyMotion[1], f);
    if (skies[2] != nullptr) TurnEntity(skies[2], kLevel11aSkyMotion[2].turn[0], kLevel11aSkyMotion[2].turn[1], kLevel11aSkyMotion[2].turn[2]);
    camz = -50;
    camzoom = 1;
    for (std::size_t i = 0; i < rocks.size(); ++i) {
        TMesh* rock = rocks.field.objects[i];
        TSprite* glow = rocks.sprites[i];
        // Each glow gets a new green from 200 to 255 every call.
        EntityColor(glow, 255, Rnd(200, 255), 0);
        // The rock is placed at its stored z; the field never moves it here.
        PositionEntity(rock, EntityX(rock), EntityY(rock), rocks.field.z[i]);
        PositionEntity(glow, EntityX(rock), EntityY(rock), EntityZ(rock));
        TurnEntity(rock, kLevel11aRockTurn, kLevel11aRockTurn, kLevel11aRockTurn);
    }
    return 0;
}

int level11a::rotatecam(TCamera* cam, TCamera* bgcam) { return rotatecamWithWobble(*this, kWobbleFlatPlay, cam, bgcam); }

int level11a::drawlines() {
    // Hidden borders neither draw nor kill.
    if (bordershidden != 0) return 0;
    const auto edges = ringEdges();
    const std::array<GlowPass, 2> passes = {kLevel11aGlow, kLevel11aCore};
    drawGlowSegments(edges, 0, passes);
    return 0;
}

int level11a::checktrapcollisions(player& p1) {
    if (bordershidden != 0) return 0;
    // Uses the ship's entity position when it has one, and its stored x, y otherwise.
    const float x = p1.entity != nullptr ? EntityX(p1.entity) : p1.x;
    const float y = p1.entity != nullptr ? EntityY(p1.entity) : p1.y;
    return touchesAnySegment(ringEdges(), x, y, kLevel11aTrapReach);
}

int level11a::getbonus() { return drawBonus(kBonusLevel11a, practicemode); }
int level11a::checkbordercollisions(float x, float y) { return kBorderLevel11a.keeps(practicemode, x, y); }

// ---------------------------------------------------------------------------------------------
// HUD.

int level11a::newaddtext(TextList& textlist, int gametimer, int combo, int fps, std::int64_t score, int nextmulti,
                         int level, int sublevel, int lives, int multiplier, int enemiesshot, int multipliercounter) {
    hudextraline1.clear();
    hudextraline2.clear();
    if (practicemode == 1) {
        // The wave is shown 1-based: practicelevel 0 reads "wave: 1".
        hudextraline1 = "wave: " + std::to_string(practicelevel + 1);
        const levelprofiledata* record = stageRecord(kLevel11aLevel, kLevel11aSublevel);
        // Shows the record's misc as the high score, or 0 when no record is found.
        hudextraline2 = "high: " + std::to_string(record != nullptr ? record->misc : 0);
    }
    // runChallenge raises drawmessage on every call after completion, but donemessage lets the
    // text appear only once until practicereset.
    if (drawmessage == 1 && donemessage == 0) {
        drawmessage = 0;
        donemessage = 1;
        textlist.addLast(cText::Create(400, 500, 1, 2, "Challenge Complete!", fontLarge));
        // The message stays twice as long as a normal text.
        textlist.last()->life *= 2;
    }
    // The base lines follow, after the extra lines are set.
    return borderbase::newaddtext(textlist, gametimer, combo, fps, score, nextmulti, level, sublevel, lives,
                                  multiplier, enemiesshot, multipliercounter);
}

// ---------------------------------------------------------------------------------------------
// The wave script.

void level11a::rockA(WaveLists& w, float speed) {
    const float c = camtimer;
    // The spawn centre turns backwards 0.1 degrees per camtimer tick, and the rock's heading turns
    // forward at the same rate.
    const float theta = -0.1f * c;
    const auto r = static_cast<float>(Rand(-250, 250));
    // Truncated to whole units. At camtimer 0 the rock spawns at (800 + r, 1100) with heading -90.
    const float x = std::trunc(800 + kSpawnCircle * sinDeg(theta) + r * sinDeg(theta + 90));
    const float y = std::trunc(600 + kSpawnCircle * cosDeg(theta) + r * cosDeg(theta + 90));
    w.enemylist.addLast(asteroid11a::Create(x, y, "", speed, 0.1f * c - 90, kRockScale));
}

// The x offset turns with 0.15 camtimer while the centre and the y offset turn with 0.5.
void level11a::rockB(WaveLists& w, float speed) {
    const float c = camtimer;
    // Same layout as rockA, at five times the turning rate.
    const float theta = -0.5f * c;
    const auto r = static_cast<float>(Rand(-250, 250));
    const float x = std::trunc(800 + kSpawnCircle * sinDeg(theta) + r * sinDeg(-0.15f * c + 90));
    const float y = std::trunc(600 + kSpawnCircle * cosDeg(theta) + r * cosDeg(theta + 90));
    w.enemylist.addLast(asteroid11a::Create(x, y, "", speed, 0.5f * c - 90, kRockScale));
}

void level11a::vortex(WaveLists& w) {
    const auto angle = static_cast<float>(Rand(0, 359));
    auto rock = vortexasteroid::Create(kVortexRadius, kVortexSize, "rocket", kVortexSpeed, angle, 0);
    w.enemylist.addLast(rock);
    // Collisions are switched off on the rock after it is listed.
    rock->docoll = 0;
}

int level11a::GetData(int canmove, int gametimer, SpawnList& spawnpointlist, EnemyList& enemylist,
                      TextList& textlist, int combo, GlBulletList&) {
    // Parameters are stored on every call, even before the movement check.
    storeStageParams(*this, kLevel11aParams);  // not levelEnemyFactor: the value of the stage before holds
    // Nothing spawns while the ship cannot move or before the first tick.
    if (canmove != 1 || gametimer <= 0) return 0;
    WaveLists w{spawnpointlist, enemylist, textlist};
    if (practicemode == 1) {
        runChallenge(w, gametimer);
        return 0;
    }
    runWaveRules<level11a>(kLevel11aWave, *this, w, gametimer);
    // Extra bonus stream once exits are unlocked.
    if (exitsunlocked > 0 && gametimer < kLevel11aBonusUntil && gametimer % kLevel11aBonusEvery == 0) rockB(w, 6);
    // The exit judgement's result is what ends the wave in normal play.
    return judgeExits(gametimer, combo, textlist, WaveEnd::AtBonusEndWithExits);
}

// Phases of 3000 calls, each a little faster; the fifth and every later call marks the
// challenge completed. The wave never ends here.
void level11a::runChallenge(WaveLists& w, int t) {
    practicephasetimer += 1;
    // At 3000 calls the phase start moves on by 3000, so P keeps step with gametimer while the
    // challenge runs without a pause.
    if (practicephasetimer == kPhaseLength) {
        practicephase += kPhaseLength;
        practicelevel += 1;
        practicephasetimer = 0;
    }
    if (practicelevel >= kCompletedAtLevel) {
        // Re-marks the record and re-raises the message on every call from here on.
        completeEndlessChallenge(kLevel11aLevel, kLevel11aSublevel);
        drawmessage = 1;
    }
    const int P = practicephase;
    const auto L = static_cast<float>(practicelevel);
    // P is the start of the current phase. In phase 1 (P 3000), rockA spawns every 16 ticks at
    // speed 4.7 while t < 3600.
    if (t < P + 600 && t % 16 == 0) rockA(w, 4 + 0.7f * L);
    // The strict bounds leave out ticks P + 600 and P + 1200 themselves.
    if (t > P + 600 && t < P + 1200 && t % 16 == 0) rockB(w, 6 + 0.3f * L);
    if (t > P + 1200 && t < P + 2400 && t % 30 == 0) rockB(w, 4 + 0.3f * L);
    if (t > P + 1200 && t < P + 2400 && t % 60 == 0) vortex(w);
    // A second rockB stream runs through the whole phase. On ticks that are multiples of 16 it
    // adds to rockA and to the 600 to 1200 stream.
    if (t < P + 3000 && t % 16 == 0) rockB(w, 6 + 0.3f * L);
    if (practicelevel >= kExtraVorticesFromLevel && t % 60 == 0) vortex(w);
}

int level11a::practicereset(EnemyList&) {
    // Only the phase counters and the message flags are reset; the enemy list and ring state are
    // left as they are.
    practicelevel = 0;
    practicephase = 0;
    practicephasetimer = 0;
    drawmessage = 0;
    donemessage = 0;
    return 0;
}

int level11a::Free() {
    // Releases the stage kit, then each sky and the rock field.
    freeStageKit(*this);
    for (TMesh*& sky : skies) freeEntityRef(sky);
    freeBackdropField(rocks);
    return 0;
}
