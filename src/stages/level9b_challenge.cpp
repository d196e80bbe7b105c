// level9b's challenge: a table of windows read by one loop. Each call draws its spawn point P on
// the arena's edge first (even when nothing spawns), then runs the rules in table order; a rule
// fires on the ticks of its window (both ends included) that are multiples of its period.
#include <array>
#include <climits>
#include <memory>
#include <span>
#include <string>

#include "app/degree_trig.h"
#include "enemies/boss1.h"
#include "enemies/boss6b.h"
#include "enemies/circling_gunners.h"
#include "enemies/electrode.h"
#include "enemies/grunt.h"
#include "enemies/gunners.h"
#include "enemies/harvester.h"
#include "enemies/ring_orbiters.h"
#include "enemies/shuriken_generator.h"
#include "enemies/spreader.h"
#include "enemies/straight_bouncers.h"
#include "platform/random.h"
#include "stages/level9b.h"
#include "stages/stage_params.h"
#include "stages/wave_script.h"

using platform::Rand;

namespace {

// What a rule makes.
enum class Level9bChallengeMade {
    AtPoint,      // maker's class at P with the row's arguments
    RingOrbiter,  // orbiter10a on the ring round the centre, firing
    StraightDash, // straight, its marker at a random point of the top band
    Generator,    // newGenerator at P with firerate a, uncapped, 20 energy
    BossPair,     // two boss1 at opposite ends of their ellipse
    BigBoss,      // boss6b2 over the arena's upper half
    FactorOnly,   // nothing: only the factor
    End,          // the run is over
};

using Maker = EnemyRef (*)(float x, float y, const std::string& look, float a, float b, float c);
template <typename Enemy>
EnemyRef level9bChallengeMake(float x, float y, const std::string& look, float a, float b, float c) {
    return Enemy::Create(x, y, look, a, b, c);
}

// What a rule sets beyond its class's arguments.
struct Extra {
    float factor = 0;      // above 0: levelEnemyFactor set when the rule fires
    bool still = false;    // canNudge 0: it cannot be pushed
    float spinspeed = -1;  // 0 or above: the spinner's spinspeed
    bool surging = false;  // the grunt's behaviour 2 and orbitrad 10
    int gentype = 0;       // above 0: the generator's gentype
};

struct ChallengeRule {
    int from, to;  // wave ticks, both included
    int every;     // period
    Level9bChallengeMade made;
    Maker maker;
    const char* look;
    float a, b, c;  // the class's arguments after the look (a: the generator's firerate)
    Extra extra;
};

constexpr ChallengeRule level9bChallengeAt(int from, int to, int every, Maker maker, const char* look, float a, float b, float c,
                           Extra extra = {}) {
    return {from, to, every, Level9bChallengeMade::AtPoint, maker, look, a, b, c, extra};
}
constexpr ChallengeRule level9bChallengeOnce(int t, Maker maker, const char* look, float a, float b, float c, Extra extra = {}) {
    return level9bChallengeAt(t, t, 1, maker, look, a, b, c, extra);
}
constexpr ChallengeRule made(int from, int to, int every, Level9bChallengeMade what) {
    return {from, to, every, what, nullptr, "", 0, 0, 0, {}};
}
constexpr ChallengeRule generator(int from, int to, int every, float firerate, int gentype = 0) {
    return {from, to, every, Level9bChallengeMade::Generator, nullptr, "", firerate, 0, 0, {.gentype = gentype}};
}
constexpr ChallengeRule factorOnly(int from, int to, float factor) {
    return {from, to, 1, Level9bChallengeMade::FactorOnly, nullptr, "", 0, 0, 0, {.factor = factor}};
}

constexpr Maker kGrunt = &level9bChallengeMake<grunt>;
constexpr Maker kHarvester = &level9bChallengeMake<harvester>;
constexpr Maker kLevel9bChallengeTank = &level9bChallengeMake<tank>;
constexpr Maker kLevel9bChallengeMinigunner = &level9bChallengeMake<minigunner>;
constexpr Maker kLevel9bChallengeRingshot = &level9bChallengeMake<ringshot>;
constexpr Maker kSpreader = &level9bChallengeMake<spreader>;
constexpr Maker kElectrode = &level9bChallengeMake<electrode>;
constexpr Maker kLevel9bChallengeFourway = &level9bChallengeMake<fourway>;
constexpr Maker kLauncher = &level9bChallengeMake<evillauncher>;
constexpr Maker kLevel9bChallengeMine = &level9bChallengeMake<mine>;
constexpr Maker kLevel9bChallengeSpinner = &level9bChallengeMake<spinner>;
constexpr Maker kLevel9bChallengeThreeway = &level9bChallengeMake<threeway>;
constexpr Maker kLevel9bChallengeTriplering = &level9bChallengeMake<triplering>;

// clang-format off
const ChallengeRule kLevel9bChallengeRules[] = {
    level9bChallengeAt(11, 99, 7, kGrunt, "grunt1", 1.5f, 0, 0),
    level9bChallengeAt(151, 249, 7, kGrunt, "grunt2", 1.7f, 0, 0, {.surging = true}),
    level9bChallengeAt(301, 399, 4, kGrunt, "grunt3", 1.8f, 0, 0),
    level9bChallengeAt(301, 399, 20, kHarvester, "grunt3", 1.8f, 0, 0),
    level9bChallengeAt(451, 549, 4, kGrunt, "grunt4", 1.8f, 0, 0),
    level9bChallengeAt(451, 549, 15, kHarvester, "grunt3", 1.8f, 0, 0),
    level9bChallengeAt(601, 699, 4, kGrunt, "grunt5", 1.8f, 0, 0),
    level9bChallengeAt(601, 699, 45, kLevel9bChallengeTank, "grunt3", 0, 0, 20, {.factor = 2, .still = true}),
    level9bChallengeAt(751, 849, 4, kGrunt, "grunt6", 1.8f, 0, 0),
    level9bChallengeAt(751, 849, 45, kLevel9bChallengeMinigunner, "grunt3", 0, 0, 10, {.factor = 2, .still = true}),
    level9bChallengeAt(901, 999, 4, kGrunt, "grunt7", 1.8f, 0, 0),
    level9bChallengeAt(901, 999, 20, kLevel9bChallengeRingshot, "grunt3", 0, 0, 10, {.factor = 2, .still = true}),
    level9bChallengeAt(1051, 1149, 4, kGrunt, "grunt8", 1.8f, 0, 0),
    level9bChallengeAt(1051, 1149, 20, kHarvester, "grunt3", 0, 0, 10, {.factor = 2}),
    level9bChallengeOnce(1100, kSpreader, "grunt8", 3, 0, 6, {.still = true}),
    level9bChallengeAt(1051, 1149, 4, kGrunt, "grunt9", 1.8f, 0, 0),
    level9bChallengeAt(1051, 1149, 40, kElectrode, "grunt3", 2, 0, 10, {.factor = 2}),
    made(1401, 1499, 1, Level9bChallengeMade::RingOrbiter),
    level9bChallengeAt(1701, 1799, 4, kGrunt, "grunt4", 1.8f, 0, 0),
    level9bChallengeAt(1801, 1899, 4, kGrunt, "grunt5", 1.8f, 0, 0),
    level9bChallengeAt(1801, 1899, 40, kLevel9bChallengeFourway, "grunt5", 1.8f, 0, 4),
    level9bChallengeAt(1801, 1899, 20, kLauncher, "", 0, 0, 50, {.still = true}),
    level9bChallengeAt(1801, 1899, 8, kLevel9bChallengeMine, "grunt5", 1.8f, 0, 4),
    level9bChallengeOnce(2000, kLevel9bChallengeSpinner, "grunt5", 1.8f, 0, 4),
    level9bChallengeAt(2101, 2199, 5, kLevel9bChallengeMine, "grunt5", 1.8f, 0, 4),
    level9bChallengeAt(2101, 2199, 20, kLevel9bChallengeThreeway, "grunt5", 0, 0, 12),
    level9bChallengeAt(2251, 2349, 4, kLevel9bChallengeMine, "grunt5", 4, 0, 4),
    factorOnly(2401, 2499, 3),
    level9bChallengeAt(2401, 2499, 40, kLevel9bChallengeSpinner, "grunt5", 1.8f, 0, 2, {.spinspeed = 0.2f}),
    level9bChallengeAt(2601, 2699, 5, kGrunt, "grunt6", 1.8f, 0, 4),
    generator(2601, 2699, 30, 4),
    level9bChallengeAt(2851, 2949, 10, kSpreader, "grunt8", 3, 0, 6, {.still = true}),
    level9bChallengeAt(3101, 3199, 4, kGrunt, "grunt7", 1.8f, 0, 0),
    level9bChallengeAt(3101, 3199, 15, kLevel9bChallengeRingshot, "grunt3", 0, 0, 10, {.factor = 3, .still = true}),
    level9bChallengeAt(3201, 3299, 4, kGrunt, "grunt7", 1.8f, 0, 0),
    level9bChallengeAt(3201, 3299, 30, kLevel9bChallengeFourway, "grunt3", 0, 0, 10, {.factor = 3, .still = true}),
    level9bChallengeAt(3351, 3449, 4, kGrunt, "grunt9", 1.8f, 0, 0),
    level9bChallengeAt(3351, 3449, 20, kElectrode, "grunt3", 2, 0, 10, {.factor = 2}),
    factorOnly(3501, 3599, 4),
    level9bChallengeOnce(3510, kLevel9bChallengeSpinner, "grunt5", 1.8f, 0, 2, {.spinspeed = 2}),
    level9bChallengeAt(3501, 3599, 10, kLevel9bChallengeThreeway, "grunt5", 0, 0, 20),
    level9bChallengeAt(3651, 3749, 4, kLevel9bChallengeMine, "grunt5", 4, 0, 4),
    level9bChallengeAt(3651, 3749, 35, kSpreader, "grunt8", 3, 0, 6, {.still = true}),
    level9bChallengeAt(3651, 3749, 35, kLevel9bChallengeFourway, "grunt8", 1, 0, 6),
    level9bChallengeAt(3851, 3949, 12, kLevel9bChallengeFourway, "grunt8", 1, 0, 6),
    factorOnly(3501, 3599, 4),
    level9bChallengeAt(3501, 3599, 40, kLevel9bChallengeSpinner, "grunt5", 1.2f, 0, 5, {.spinspeed = 10}),
    factorOnly(3501, 3599, 4),
    level9bChallengeAt(3501, 3599, 50, kLevel9bChallengeSpinner, "grunt5", 1, 0, 5, {.spinspeed = 10}),
    level9bChallengeAt(3501, 3599, 35, kLevel9bChallengeFourway, "grunt8", 1, 0, 6),
    generator(3801, 3899, 30, 8, 2),
    level9bChallengeAt(4001, 4099, 10, kLauncher, "", 0, 0, 50, {.still = true}),
    level9bChallengeAt(4001, 4099, 10, kLevel9bChallengeThreeway, "grunt5", 0, 0, 20),
    level9bChallengeAt(4151, 4249, 5, kLevel9bChallengeMinigunner, "grunt3", 1, 0, 10, {.still = true}),
    level9bChallengeAt(4151, 4249, 50, kLevel9bChallengeFourway, "grunt8", 3, 0, 6),
    level9bChallengeAt(4201, 4299, 10, kLauncher, "", 0, 0, 50, {.still = true}),
    generator(4351, 4449, 30, 4),
    generator(4651, 4749, 40, 4),
    level9bChallengeAt(4651, 4749, 10, kLevel9bChallengeRingshot, "grunt8", 1, 0, 6),
    generator(4851, 4949, 40, 4),
    level9bChallengeAt(4851, 4949, 10, kLauncher, "", 0, 0, 50, {.still = true}),
    level9bChallengeAt(4851, 4949, 50, kLevel9bChallengeSpinner, "grunt5", 1.8f, 0, 5, {.spinspeed = 10}),
    level9bChallengeAt(5051, 5149, 20, kElectrode, "grunt3", 2, 0, 10, {.factor = 2}),
    level9bChallengeAt(5051, 5149, 10, kLevel9bChallengeThreeway, "grunt5", 0, 0, 20),
    made(5201, 5299, 2, Level9bChallengeMade::StraightDash),
    level9bChallengeAt(5201, 5299, 20, kLevel9bChallengeRingshot, "grunt8", 0, 0, 6),
    level9bChallengeAt(5401, 5499, 10, kLauncher, "", 0, 0, 50, {.still = true}),
    level9bChallengeAt(5401, 5499, 10, kLevel9bChallengeThreeway, "grunt5", 0, 0, 10),
    level9bChallengeAt(5501, 5599, 35, kLevel9bChallengeSpinner, "grunt5", 1.8f, 0, 3, {.spinspeed = 10}),
    level9bChallengeAt(5501, 5599, 10, kLauncher, "", 0, 0, 50, {.still = true}),
    generator(5501, 5599, 40, 4),
    level9bChallengeAt(5601, 5699, 10, kLevel9bChallengeTriplering, "", 2, 0, 10),
    level9bChallengeAt(5601, 5699, 10, kLauncher, "", 0, 0, 50, {.still = true}),
    made(5751, 5849, 1, Level9bChallengeMade::RingOrbiter),
    level9bChallengeAt(5951, 6049, 10, kSpreader, "grunt8", 6, 0, 6, {.still = true}),
    generator(6151, 6949, 50, 12, 2),
    made(6351, 6449, 2, Level9bChallengeMade::StraightDash),
    level9bChallengeAt(6351, 6449, 20, kLevel9bChallengeRingshot, "grunt8", 0, 0, 6),
    made(7100, 7100, 1, Level9bChallengeMade::BossPair),
    made(7200, 7200, 1, Level9bChallengeMade::BigBoss),
    made(7301, INT_MAX, 1, Level9bChallengeMade::End),
};
// clang-format on

constexpr int kLevel9bChallengeMarker = 120;
constexpr float kEvilRescuableSpeed = 3;

// P: a side first, then the point along it.
constexpr std::array<float, 5> kSideYs = {360, 476, 582, 691, 840};
constexpr std::array<float, 4> kSideXs = {596, 730, 860, 996};
constexpr float kLevel9bChallengeLeftX = 460, kLevel9bChallengeRightX = 1140, kLevel9bChallengeTopY = 360, kBottomY = 840;

struct Level9bChallengePoint {
    float x, y;
};

Level9bChallengePoint drawSpawnPoint() {
    switch (Rand(0, 3)) {
    case 0: return {kLevel9bChallengeLeftX, kSideYs[static_cast<std::size_t>(Rand(0, 4))]};
    case 1: return {kLevel9bChallengeRightX, kSideYs[static_cast<std::size_t>(Rand(0, 4))]};
    case 2: return {kSideXs[static_cast<std::size_t>(Rand(1, 4) - 1)], kLevel9bChallengeTopY};
    default: return {kSideXs[static_cast<std::size_t>(Rand(1, 4) - 1)], kBottomY};
    }
}

// The ring orbiters: radius 250 +- 20 round the centre; the marker stands at the sine/cosine
// point of the angle while the orbiter itself starts at the cosine/sine point.
constexpr float kLevel9bChallengeRingRadius = 250;
constexpr int kRingJitter = 20;
constexpr float kRingCentreX = 800, kRingCentreY = 600;
constexpr float kOrbiterSpeed = 2, kOrbiterRate = 60;

// The straight dashes' markers stand in the top band.
constexpr int kDashLeft = 430, kDashRight = 1170, kDashTop = 330, kDashBottom = 450;

constexpr float kLevel9bChallengeGeneratorSpeed = 0.6f;
constexpr int kLevel9bChallengeAngleAhead = 180;
constexpr float kGeneratorEnergy = 20;

constexpr Level9bChallengePoint kBossMarker = {800, 400};
constexpr float kBossAngles[] = {270, 90};
constexpr float kBigBossYpos = -400;

void spawnRule(const ChallengeRule& rule, int t, Level9bChallengePoint p, SpawnList& spawnpointlist) {
    switch (rule.made) {
    case Level9bChallengeMade::AtPoint: {
        EnemyRef enemy = rule.maker(p.x, p.y, rule.look, rule.a, rule.b, rule.c);
        if (rule.extra.still) enemy->canNudge = 0;
        if (rule.extra.surging) {
            auto& g = static_cast<grunt&>(*enemy);
            g.behaviour = 2;
            g.orbitrad = 10;
        }
        if (rule.extra.spinspeed >= 0) static_cast<spinner&>(*enemy).spinspeed = rule.extra.spinspeed;
        spawnWithMarker(spawnpointlist, enemy, p.x, p.y, kLevel9bChallengeMarker);
        return;
    }
    case Level9bChallengeMade::RingOrbiter: {
        const auto a = static_cast<float>(Rand(0, 359));
        const float r = kLevel9bChallengeRingRadius + static_cast<float>(Rand(-kRingJitter, kRingJitter));
        auto o = orbiter10a::Create(r, p.y, "grunt3", kOrbiterSpeed, a, kOrbiterRate);
        spawnWithMarker(spawnpointlist, o, kRingCentreX + r * sinDeg(a), kRingCentreY + r * cosDeg(a), kLevel9bChallengeMarker);
        o->canfire = 1;
        return;
    }
    case Level9bChallengeMade::StraightDash: {
        auto s = straight::Create(p.x, p.y, "grunt3", 2, 0, 10);
        const auto my = static_cast<float>(Rand(kDashTop, kDashBottom));
        const auto mx = static_cast<float>(Rand(kDashLeft, kDashRight));
        spawnWithMarker(spawnpointlist, s, mx, my, kLevel9bChallengeMarker);
        return;
    }
    case Level9bChallengeMade::Generator: {
        auto g = newGenerator::Create(p.x, p.y, "", kLevel9bChallengeGeneratorSpeed, static_cast<float>(t + kLevel9bChallengeAngleAhead), rule.a);
        g->energy = kGeneratorEnergy;
        g->checkenemycount = 0;
        if (rule.extra.gentype > 0) g->gentype = rule.extra.gentype;
        spawnWithMarker(spawnpointlist, g, p.x, p.y, kLevel9bChallengeMarker);
        return;
    }
    case Level9bChallengeMade::BossPair:
        for (const float angle : kBossAngles)
            spawnWithMarker(spawnpointlist, boss1::Create(1, p.y, "grunt8", 0, angle, 20), kBossMarker.x,
                            kBossMarker.y, kLevel9bChallengeMarker);
        return;
    case Level9bChallengeMade::BigBoss: {
        auto b = spawnWithMarker(spawnpointlist, boss6b2::Create(2, p.y, "", 400, 0, 20), kBossMarker.x,
                                 kBossMarker.y, kLevel9bChallengeMarker);
        b->ypos = kBigBossYpos;
        return;
    }
    case Level9bChallengeMade::FactorOnly:
    case Level9bChallengeMade::End: return;
    }
}

}  // namespace

int level9bChallenge(int t, SpawnList& spawnpointlist) {
    evilrescuablespeed = kEvilRescuableSpeed;
    const Level9bChallengePoint p = drawSpawnPoint();
    for (const ChallengeRule& rule : kLevel9bChallengeRules) {
        if (t < rule.from || t > rule.to || t % rule.every != 0) continue;
        if (rule.made == Level9bChallengeMade::End) return 1;
        if (rule.extra.factor > 0) levelEnemyFactor = rule.extra.factor;
        spawnRule(rule, t, p, spawnpointlist);
    }
    return 0;
}
