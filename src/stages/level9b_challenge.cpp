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
// The file's own names sit in a namespace of its own: the library compiles in unity batches,
// and the wave table reads best with short row makers.
namespace level9b_challenge_rules {

// What a rule makes.
enum class Made {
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
EnemyRef make(float x, float y, const std::string& look, float a, float b, float c) {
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
    Made made;
    Maker maker;
    const char* look;
    float a, b, c;  // the class's arguments after the look (a: the generator's firerate)
    Extra extra;
};

constexpr ChallengeRule at(int from, int to, int every, Maker maker, const char* look, float a, float b, float c,
                           Extra extra = {}) {
    return {from, to, every, Made::AtPoint, maker, look, a, b, c, extra};
}
constexpr ChallengeRule once(int t, Maker maker, const char* look, float a, float b, float c, Extra extra = {}) {
    return at(t, t, 1, maker, look, a, b, c, extra);
}
constexpr ChallengeRule made(int from, int to, int every, Made what) {
    return {from, to, every, what, nullptr, "", 0, 0, 0, {}};
}
constexpr ChallengeRule generator(int from, int to, int every, float firerate, int gentype = 0) {
    return {from, to, every, Made::Generator, nullptr, "", firerate, 0, 0, {.gentype = gentype}};
}
constexpr ChallengeRule factorOnly(int from, int to, float factor) {
    return {from, to, 1, Made::FactorOnly, nullptr, "", 0, 0, 0, {.factor = factor}};
}

constexpr Maker kGrunt = &make<grunt>;
constexpr Maker kHarvester = &make<harvester>;
constexpr Maker kTank = &make<tank>;
constexpr Maker kMinigunner = &make<minigunner>;
constexpr Maker kRingshot = &make<ringshot>;
constexpr Maker kSpreader = &make<spreader>;
constexpr Maker kElectrode = &make<electrode>;
constexpr Maker kFourway = &make<fourway>;
constexpr Maker kLauncher = &make<evillauncher>;
constexpr Maker kMine = &make<mine>;
constexpr Maker kSpinner = &make<spinner>;
constexpr Maker kThreeway = &make<threeway>;
constexpr Maker kTriplering = &make<triplering>;

// clang-format off
const ChallengeRule kRules[] = {
    at(11, 99, 7, kGrunt, "grunt1", 1.5f, 0, 0),
    at(151, 249, 7, kGrunt, "grunt2", 1.7f, 0, 0, {.surging = true}),
    at(301, 399, 4, kGrunt, "grunt3", 1.8f, 0, 0),
    at(301, 399, 20, kHarvester, "grunt3", 1.8f, 0, 0),
    at(451, 549, 4, kGrunt, "grunt4", 1.8f, 0, 0),
    at(451, 549, 15, kHarvester, "grunt3", 1.8f, 0, 0),
    at(601, 699, 4, kGrunt, "grunt5", 1.8f, 0, 0),
    at(601, 699, 45, kTank, "grunt3", 0, 0, 20, {.factor = 2, .still = true}),
    at(751, 849, 4, kGrunt, "grunt6", 1.8f, 0, 0),
    at(751, 849, 45, kMinigunner, "grunt3", 0, 0, 10, {.factor = 2, .still = true}),
    at(901, 999, 4, kGrunt, "grunt7", 1.8f, 0, 0),
    at(901, 999, 20, kRingshot, "grunt3", 0, 0, 10, {.factor = 2, .still = true}),
    at(1051, 1149, 4, kGrunt, "grunt8", 1.8f, 0, 0),
    at(1051, 1149, 20, kHarvester, "grunt3", 0, 0, 10, {.factor = 2}),
    once(1100, kSpreader, "grunt8", 3, 0, 6, {.still = true}),
    at(1051, 1149, 4, kGrunt, "grunt9", 1.8f, 0, 0),
    at(1051, 1149, 40, kElectrode, "grunt3", 2, 0, 10, {.factor = 2}),
    made(1401, 1499, 1, Made::RingOrbiter),
    at(1701, 1799, 4, kGrunt, "grunt4", 1.8f, 0, 0),
    at(1801, 1899, 4, kGrunt, "grunt5", 1.8f, 0, 0),
    at(1801, 1899, 40, kFourway, "grunt5", 1.8f, 0, 4),
    at(1801, 1899, 20, kLauncher, "", 0, 0, 50, {.still = true}),
    at(1801, 1899, 8, kMine, "grunt5", 1.8f, 0, 4),
    once(2000, kSpinner, "grunt5", 1.8f, 0, 4),
    at(2101, 2199, 5, kMine, "grunt5", 1.8f, 0, 4),
    at(2101, 2199, 20, kThreeway, "grunt5", 0, 0, 12),
    at(2251, 2349, 4, kMine, "grunt5", 4, 0, 4),
    factorOnly(2401, 2499, 3),
    at(2401, 2499, 40, kSpinner, "grunt5", 1.8f, 0, 2, {.spinspeed = 0.2f}),
    at(2601, 2699, 5, kGrunt, "grunt6", 1.8f, 0, 4),
    generator(2601, 2699, 30, 4),
    at(2851, 2949, 10, kSpreader, "grunt8", 3, 0, 6, {.still = true}),
    at(3101, 3199, 4, kGrunt, "grunt7", 1.8f, 0, 0),
    at(3101, 3199, 15, kRingshot, "grunt3", 0, 0, 10, {.factor = 3, .still = true}),
    at(3201, 3299, 4, kGrunt, "grunt7", 1.8f, 0, 0),
    at(3201, 3299, 30, kFourway, "grunt3", 0, 0, 10, {.factor = 3, .still = true}),
    at(3351, 3449, 4, kGrunt, "grunt9", 1.8f, 0, 0),
    at(3351, 3449, 20, kElectrode, "grunt3", 2, 0, 10, {.factor = 2}),
    factorOnly(3501, 3599, 4),
    once(3510, kSpinner, "grunt5", 1.8f, 0, 2, {.spinspeed = 2}),
    at(3501, 3599, 10, kThreeway, "grunt5", 0, 0, 20),
    at(3651, 3749, 4, kMine, "grunt5", 4, 0, 4),
    at(3651, 3749, 35, kSpreader, "grunt8", 3, 0, 6, {.still = true}),
    at(3651, 3749, 35, kFourway, "grunt8", 1, 0, 6),
    at(3851, 3949, 12, kFourway, "grunt8", 1, 0, 6),
    factorOnly(3501, 3599, 4),
    at(3501, 3599, 40, kSpinner, "grunt5", 1.2f, 0, 5, {.spinspeed = 10}),
    factorOnly(3501, 3599, 4),
    at(3501, 3599, 50, kSpinner, "grunt5", 1, 0, 5, {.spinspeed = 10}),
    at(3501, 3599, 35, kFourway, "grunt8", 1, 0, 6),
    generator(3801, 3899, 30, 8, 2),
    at(4001, 4099, 10, kLauncher, "", 0, 0, 50, {.still = true}),
    at(4001, 4099, 10, kThreeway, "grunt5", 0, 0, 20),
    at(4151, 4249, 5, kMinigunner, "grunt3", 1, 0, 10, {.still = true}),
    at(4151, 4249, 50, kFourway, "grunt8", 3, 0, 6),
    at(4201, 4299, 10, kLauncher, "", 0, 0, 50, {.still = true}),
    generator(4351, 4449, 30, 4),
    generator(4651, 4749, 40, 4),
    at(4651, 4749, 10, kRingshot, "grunt8", 1, 0, 6),
    generator(4851, 4949, 40, 4),
    at(4851, 4949, 10, kLauncher, "", 0, 0, 50, {.still = true}),
    at(4851, 4949, 50, kSpinner, "grunt5", 1.8f, 0, 5, {.spinspeed = 10}),
    at(5051, 5149, 20, kElectrode, "grunt3", 2, 0, 10, {.factor = 2}),
    at(5051, 5149, 10, kThreeway, "grunt5", 0, 0, 20),
    made(5201, 5299, 2, Made::StraightDash),
    at(5201, 5299, 20, kRingshot, "grunt8", 0, 0, 6),
    at(5401, 5499, 10, kLauncher, "", 0, 0, 50, {.still = true}),
    at(5401, 5499, 10, kThreeway, "grunt5", 0, 0, 10),
    at(5501, 5599, 35, kSpinner, "grunt5", 1.8f, 0, 3, {.spinspeed = 10}),
    at(5501, 5599, 10, kLauncher, "", 0, 0, 50, {.still = true}),
    generator(5501, 5599, 40, 4),
    at(5601, 5699, 10, kTriplering, "", 2, 0, 10),
    at(5601, 5699, 10, kLauncher, "", 0, 0, 50, {.still = true}),
    made(5751, 5849, 1, Made::RingOrbiter),
    at(5951, 6049, 10, kSpreader, "grunt8", 6, 0, 6, {.still = true}),
    generator(6151, 6949, 50, 12, 2),
    made(6351, 6449, 2, Made::StraightDash),
    at(6351, 6449, 20, kRingshot, "grunt8", 0, 0, 6),
    made(7100, 7100, 1, Made::BossPair),
    made(7200, 7200, 1, Made::BigBoss),
    made(7301, INT_MAX, 1, Made::End),
};
// clang-format on

constexpr int kMarker = 120;
constexpr float kEvilRescuableSpeed = 3;

// P: a side first, then the point along it.
constexpr std::array<float, 5> kSideYs = {360, 476, 582, 691, 840};
constexpr std::array<float, 4> kSideXs = {596, 730, 860, 996};
constexpr float kLeftX = 460, kRightX = 1140, kTopY = 360, kBottomY = 840;

struct Point {
    float x, y;
};

Point drawSpawnPoint() {
    switch (Rand(0, 3)) {
    case 0: return {kLeftX, kSideYs[static_cast<std::size_t>(Rand(0, 4))]};
    case 1: return {kRightX, kSideYs[static_cast<std::size_t>(Rand(0, 4))]};
    case 2: return {kSideXs[static_cast<std::size_t>(Rand(1, 4) - 1)], kTopY};
    default: return {kSideXs[static_cast<std::size_t>(Rand(1, 4) - 1)], kBottomY};
    }
}

// The ring orbiters: radius 250 +- 20 round the centre; the marker stands at the sine/cosine
// point of the angle while the orbiter itself starts at the cosine/sine point.
constexpr float kRingRadius = 250;
constexpr int kRingJitter = 20;
constexpr float kRingCentreX = 800, kRingCentreY = 600;
constexpr float kOrbiterSpeed = 2, kOrbiterRate = 60;

// The straight dashes' markers stand in the top band.
constexpr int kDashLeft = 430, kDashRight = 1170, kDashTop = 330, kDashBottom = 450;

constexpr float kGeneratorSpeed = 0.6f;
constexpr int kAngleAhead = 180;
constexpr float kGeneratorEnergy = 20;

constexpr Point kBossMarker = {800, 400};
constexpr float kBossAngles[] = {270, 90};
constexpr float kBigBossYpos = -400;

void spawnRule(const ChallengeRule& rule, int t, Point p, SpawnList& spawnpointlist) {
    switch (rule.made) {
    case Made::AtPoint: {
        EnemyRef enemy = spawnWithMarker(
            spawnpointlist, [&] { return rule.maker(p.x, p.y, rule.look, rule.a, rule.b, rule.c); }, p.x, p.y, kMarker);
        if (rule.extra.still) enemy->canNudge = 0;
        if (rule.extra.surging) {
            auto& g = static_cast<grunt&>(*enemy);
            g.behaviour = 2;
            g.orbitrad = 10;
        }
        if (rule.extra.spinspeed >= 0) static_cast<spinner&>(*enemy).spinspeed = rule.extra.spinspeed;
        return;
    }
    case Made::RingOrbiter: {
        const auto a = static_cast<float>(Rand(0, 359));
        const float r = kRingRadius + static_cast<float>(Rand(-kRingJitter, kRingJitter));
        auto o = spawnWithMarker(spawnpointlist, [&] { return orbiter10a::Create(r, p.y, "grunt3", kOrbiterSpeed, a, kOrbiterRate); },
                                 kRingCentreX + r * sinDeg(a), kRingCentreY + r * cosDeg(a), kMarker);
        o->canfire = 1;
        return;
    }
    case Made::StraightDash: {
        // The marker first, then the dash, then the marker's own position.
        enemyspawnpoint& marker = addSpawnMarker(spawnpointlist);
        auto s = straight::Create(p.x, p.y, "grunt3", 2, 0, 10);
        const auto my = static_cast<float>(Rand(kDashTop, kDashBottom));
        const auto mx = static_cast<float>(Rand(kDashLeft, kDashRight));
        marker.Create(mx, my, kMarker, s, 1);
        return;
    }
    case Made::Generator: {
        auto g = spawnWithMarker(
            spawnpointlist,
            [&] { return newGenerator::Create(p.x, p.y, "", kGeneratorSpeed, static_cast<float>(t + kAngleAhead), rule.a); },
            p.x, p.y, kMarker);
        g->energy = kGeneratorEnergy;
        g->checkenemycount = 0;
        if (rule.extra.gentype > 0) g->gentype = rule.extra.gentype;
        return;
    }
    case Made::BossPair:
        for (const float angle : kBossAngles)
            spawnWithMarker(spawnpointlist, [&] { return boss1::Create(1, p.y, "grunt8", 0, angle, 20); }, kBossMarker.x,
                            kBossMarker.y, kMarker);
        return;
    case Made::BigBoss: {
        auto b = spawnWithMarker(spawnpointlist, [&] { return boss6b2::Create(2, p.y, "", 400, 0, 20); }, kBossMarker.x,
                                 kBossMarker.y, kMarker);
        b->ypos = kBigBossYpos;
        return;
    }
    case Made::FactorOnly:
    case Made::End: return;
    }
}

}  // namespace level9b_challenge_rules
}  // namespace

int level9bChallenge(int t, SpawnList& spawnpointlist) {
    namespace rules = level9b_challenge_rules;
    evilrescuablespeed = rules::kEvilRescuableSpeed;
    const rules::Point p = rules::drawSpawnPoint();
    for (const rules::ChallengeRule& rule : rules::kRules) {
        if (t < rule.from || t > rule.to || t % rule.every != 0) continue;
        if (rule.made == rules::Made::End) return 1;
        if (rule.extra.factor > 0) levelEnemyFactor = rule.extra.factor;
        rules::spawnRule(rule, t, p, spawnpointlist);
    }
    return 0;
}
