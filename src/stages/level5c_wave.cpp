// The wave script of level5c and its challenge version: the same spawns at two paces, each
// placed relative to the drum (X = Int(crusherx + 800), X7 = Int(crusherx + 700)), all behind
// spawn markers.
#include "enemies/boss6c.h"
#include "enemies/homing_chasers.h"
#include "enemies/lane_enemies.h"
#include "enemies/lasercannon.h"
#include "enemies/spinner2.h"
#include "enemies/timed_spinner.h"
#include "platform/random.h"
#include "stages/level5c.h"
#include "stages/single_exit.h"
#include "stages/spawn_coords.h"
#include "stages/stage_params.h"
#include "stages/wave_script.h"

using platform::Rand;

namespace {

const StageParams kLevel5cWaveParams = {.leveltitle = "Crush-o-matic!", .exitchecktime = 3100, .midwavetime = 1500,
                             .bonusendtime = 100000, .medaltarget = 3900, .exit2combo = 1000, .exit3combo = 2000,
                             .camspeed = 1.0f, .leveltuning = 1.0f, .levelEnemyFactor = 6.0f};

// What differs between the normal wave and the challenge, besides the schedule.
struct WavePace {
    int warning;       // the markers of most spawns
    int longWarning;   // the middle spinner, the timed spinners and the boss
    float openingSpinnerSpeed, edgeSpinnerSpeed;
    float cannonSpeed, cannonRate;
    bool fastPaddles;  // the challenge's lone paddles: progress 5, speed 8, yvmod 0.4
    int practice;      // the lane spinners' and the boss's practice flag
    float timedSpin;   // the timed spinners turn by -timedSpin and +timedSpin
    int timedLife;
    int bossTick;
    int cornerEvery;   // the corner cannons, while the boss lives
    float cornerSpeed;
    int endAfter;      // the wave ends on the first call after this with no boss
};
constexpr WavePace kNormal = {.warning = 25, .longWarning = 120, .openingSpinnerSpeed = 2.5f,
                              .edgeSpinnerSpeed = 4.4f, .cannonSpeed = 2, .cannonRate = 70, .fastPaddles = false,
                              .practice = 0, .timedSpin = 0.25f, .timedLife = 1600, .bossTick = 3100,
                              .cornerEvery = 25, .cornerSpeed = 3.5f, .endAfter = 3330};
constexpr WavePace kLevel5cWaveChallenge = {.warning = 15, .longWarning = 60, .openingSpinnerSpeed = 2.8f,
                                 .edgeSpinnerSpeed = 2.8f, .cannonSpeed = 3, .cannonRate = 40, .fastPaddles = true,
                                 .practice = 1, .timedSpin = 0.9f, .timedLife = 800, .bossTick = 1550,
                                 .cornerEvery = 15, .cornerSpeed = 2.5f, .endAfter = 1650};

const WavePace& paceOf(const level5c& stage) { return stage.practicemode == 1 ? kLevel5cWaveChallenge : kNormal; }

// The wave tables keep their short names in a namespace of their own: the library compiles in
// unity batches, and the rows read best with a short row maker.
namespace level5c_wave_rules {

// Rows due on the same tick spawn in table order; a one-off row runs from its tick to its tick.
using Rule = WaveRule<level5c>;
constexpr Rule once(int tick, void (level5c::*spawn)(WaveLists&)) { return {tick, tick, 1, spawn}; }

constexpr Rule kWave[] = {
    {101, 249, 2, &level5c::openingSpinner},
    {301, 599, 10, &level5c::topPaddle},
    {401, 799, 10, &level5c::bottomPaddle},
    {751, 1199, 10, &level5c::paddlePair},
    once(700, &level5c::laserCannonPair),
    once(850, &level5c::laserCannonPair),
    once(800, &level5c::middleSpinner),
    once(1100, &level5c::spinnerPair),
    {1201, 2899, 6, &level5c::edgeSpinner},
    once(1300, &level5c::timedSpinners),
    {1401, 2899, 200, &level5c::laserCannonPair},
    once(3100, &level5c::bossArrives),
};
// The challenge has no counterpart of the paddle pair.
constexpr Rule kChallengeWave[] = {
    {51, 124, 2, &level5c::openingSpinner},
    {151, 599, 10, &level5c::topPaddle},
    {201, 399, 10, &level5c::bottomPaddle},
    once(350, &level5c::laserCannonPair),
    once(425, &level5c::laserCannonPair),
    once(400, &level5c::middleSpinner),
    once(599, &level5c::spinnerPair),
    {601, 1449, 12, &level5c::edgeSpinner},
    once(650, &level5c::timedSpinners),
    {701, 1449, 100, &level5c::laserCannonPair},
    {701, 1449, 450, &level5c::middleLaserCannon},
    once(1550, &level5c::bossArrives),
};

}  // namespace level5c_wave_rules

// The lanes (arena y).
constexpr float kTopPaddleY = 380, kBottomPaddleY = 824;
constexpr float kPairPaddleTopY = 480, kPairPaddleBottomY = 674;
constexpr float kTopLaneY = 420, kBottomLaneY = 780, kMiddleY = 600, kMiddleCannonY = 580;
constexpr float kTimedTopY = 400, kTimedBottomY = 800;
constexpr float kOpeningX = 700;
constexpr int kLaneYFrom = 360, kLaneYTo = 850;
constexpr int kXSpread = 50;
constexpr float kPaddleTravel = 400, kPairPaddleTravel = 250;
constexpr float kSpinnerTravel = 50, kLevel5cWaveSpinnerRate = 40;
constexpr float kTimedEnergy = 60;
constexpr float kLevel5cWaveBossX = 1300, kLevel5cWaveBossY = 620;
// The corner cannons: launch point and heading (arena), each heading spread by up to 20.
struct Corner {
    float x, y, heading;
};
constexpr Corner kLevel5cWaveCorners[] = {{1600, 360, 145}, {1600, 850, 205}};
constexpr int kCornerSpread = 20;
constexpr float kCornerRate = 40;
constexpr float kCornerTurnAcceleration = 0.05f, kCornerTurnSpeed = 1.0f;

}  // namespace

int level5c::GetData(int canmove, int gametimer, SpawnList& spawnpointlist, EnemyList& enemylist, TextList& textlist,
                     int combo, GlBulletList&) {
    colourHead(bossHeadFlash(enemylist));
    storeStageParams(*this, kLevel5cWaveParams);
    unlockExitsByCombo(combo);
    if (practicemode == 1) resetcrusher = 0;
    if (gametimer <= 0) return 0;
    const WavePace& pace = paceOf(*this);
    if (canmove == 1) {
        WaveLists w{spawnpointlist, enemylist, textlist};
        namespace rules = level5c_wave_rules;
        runWaveRules<level5c>(practicemode == 1 ? std::span<const rules::Rule>(rules::kChallengeWave) : std::span<const rules::Rule>(rules::kWave),
                              *this, w, gametimer);
        if (gametimer > pace.bossTick && gametimer % pace.cornerEvery == 0 && bossAlive(enemylist)) cornerCannons(w);
    }
    if (gametimer <= pace.endAfter || bossAlive(enemylist)) return 0;
    if (bossdead == 0) hideMachine();
    return 1;
}

void level5c::openingSpinner(WaveLists& w) {
    const WavePace& pace = paceOf(*this);
    const auto x = kOpeningX + static_cast<float>(Rand(-kXSpread, kXSpread));
    const auto y = static_cast<float>(Rand(kLaneYFrom, kLaneYTo));
    const auto heading = static_cast<float>(Rand(0, 359));
    spawnWithMarker(w.spawnpointlist, [&] { return spinner14a::Create(x, y, "rocket", pace.openingSpinnerSpeed, heading, 0); }, x, y,
                    pace.warning);
}

void level5c::edgeSpinner(WaveLists& w) {
    const WavePace& pace = paceOf(*this);
    const float x = truncated(crusherx + 700 + static_cast<float>(Rand(-kXSpread, kXSpread)));
    const auto y = static_cast<float>(Rand(kLaneYFrom, kLaneYTo));
    const auto heading = static_cast<float>(Rand(0, 359));
    spawnWithMarker(w.spawnpointlist, [&] { return spinner14a::Create(x, y, "rocket", pace.edgeSpinnerSpeed, heading, 0); }, x, y,
                    pace.warning);
}

namespace {

void lanePaddle(level5c& stage, WaveLists& w, float y, float travel, float angle) {
    const WavePace& pace = paceOf(stage);
    const float x = truncated(stage.crusherx + 800);
    auto p = spawnWithMarker(w.spawnpointlist, [&] { return paddle::Create(x, y, "rocket", travel, angle, 0); }, x, y, pace.warning);
    if (!pace.fastPaddles) return;
    p->xspd = 5;
    p->xspd2 = 8;
    p->yvmod = 0.4f;
}

void laneCannon(level5c& stage, WaveLists& w, float y) {
    const WavePace& pace = paceOf(stage);
    const float x = truncated(stage.crusherx + 800);
    spawnWithMarker(w.spawnpointlist, [&] { return lasercannon::Create(x, y, "rocket", pace.cannonSpeed, 0, pace.cannonRate); }, x,
                    y, pace.warning);
}

void laneSpinner(level5c& stage, WaveLists& w, float x, float y, const char* look, float rate, int warning) {
    auto s = spawnWithMarker(w.spawnpointlist, [&] { return l6cspinner::Create(x, y, look, kSpinnerTravel, 0, rate); }, x, y, warning);
    s->practice = paceOf(stage).practice;
}

}  // namespace

void level5c::topPaddle(WaveLists& w) { lanePaddle(*this, w, kTopPaddleY, kPaddleTravel, 0); }

void level5c::bottomPaddle(WaveLists& w) { lanePaddle(*this, w, kBottomPaddleY, kPaddleTravel, 180); }

void level5c::paddlePair(WaveLists& w) {
    lanePaddle(*this, w, kPairPaddleTopY, kPairPaddleTravel, 0);
    lanePaddle(*this, w, kPairPaddleBottomY, kPairPaddleTravel, 180);
}

void level5c::laserCannonPair(WaveLists& w) {
    laneCannon(*this, w, kTopLaneY);
    laneCannon(*this, w, kBottomLaneY);
}

void level5c::middleLaserCannon(WaveLists& w) { laneCannon(*this, w, kMiddleCannonY); }

void level5c::middleSpinner(WaveLists& w) {
    laneSpinner(*this, w, crusherx + 800, kMiddleY, "", 0, paceOf(*this).longWarning);
}

void level5c::spinnerPair(WaveLists& w) {
    const float x = truncated(crusherx + 800);
    const int warning = paceOf(*this).warning;
    laneSpinner(*this, w, x, kTopLaneY, "rocket", kLevel5cWaveSpinnerRate, warning);
    laneSpinner(*this, w, x, kBottomLaneY, "rocket", kLevel5cWaveSpinnerRate, warning);
}

void level5c::timedSpinners(WaveLists& w) {
    const WavePace& pace = paceOf(*this);
    const float x = truncated(crusherx + 700);
    for (auto [y, spin] : {std::pair{kTimedTopY, -pace.timedSpin}, {kTimedBottomY, pace.timedSpin}}) {
        // A structured binding reaches the lambda through an init-capture: clang before 16 cannot
        // capture one directly.
        auto s = spawnWithMarker(w.spawnpointlist, [&, y = y] { return timedSpinner::Create(x, y, "", 0, 0, 5); }, x, y,
                                 pace.longWarning, 2);
        s->spinspeed = spin;
        s->energy = kTimedEnergy;
        s->canNudge = 0;
        s->life = pace.timedLife;
    }
}

void level5c::bossArrives(WaveLists& w) {
    const WavePace& pace = paceOf(*this);
    auto boss = spawnWithMarker(w.spawnpointlist, [&] { return boss6c::Create(kLevel5cWaveBossX, kLevel5cWaveBossY, "", 0, 0, 0); }, kLevel5cWaveBossX, kLevel5cWaveBossY,
                                pace.longWarning);
    boss->practice = pace.practice;
}

void level5c::cornerCannons(WaveLists& w) {
    const WavePace& pace = paceOf(*this);
    for (const Corner& c : kLevel5cWaveCorners) {
        const float heading = c.heading + static_cast<float>(Rand(-kCornerSpread, kCornerSpread));
        auto s = spawnWithMarker(w.spawnpointlist, [&] { return spinner2::Create(c.x, c.y, "rocket", pace.cornerSpeed, heading,
                                                                    kCornerRate); },
                                 c.x, c.y, pace.warning);
        s->TurnAcceleration = kCornerTurnAcceleration;
        s->TurnSpeed = kCornerTurnSpeed;
    }
}
