// The heaviest ticks of play, ticked and drawn headless on the test stage, one case per
// scenario. One iteration is one tick (Update, checkpause, draw); the counters give the median
// and the worst tick in milliseconds and the mean population a tick started with.
//  - Swarm: 300 grunts (all fifteen looks, a third of them surging, some bursting into rings
//    when they die), 600 enemy bullets of every kind, the ship firing through its own input
//    (keys only, a shoot key held, the aim turned every 30 ticks), 3,000 sparks, a death wave
//    and a burst of the close-range attack running. Between ticks, outside the measured time,
//    the swarm, the bullets and the sparks are topped up to those numbers and the death wave and
//    the burst are started again, so every measured tick carries the whole load.
//  - StandingTargets: 60 shots fanned out from the ship into 300 enemies that survive every hit,
//    beside 600 still enemy bullets and 3,000 still sparks.
//  - Stage1aExpert: the real stage 1a in its c cell, an expert run, through the busiest stretch
//    of its wave (wave ticks 2160 to 2400: fourteen markers at a time along two edges, then the
//    bonus stream), the ship firing as in Swarm. Lives are topped up between ticks so the run
//    reaches the stretch; the models are the generated ones of the build folder.
//  - Stage7cChallenge: the real stage 7c's challenge from wave tick 1700 to 2400, its densest
//    bullets (a spray of eight every fourth tick and a ring of 72 every hundredth, on top of
//    the spikers left), the ship standing where it starts. Between ticks, outside the measured
//    time, the few enemies and bullets about to touch the ship are taken away, so the run keeps
//    its ship and its bullets (a death would clear them and turn the clock back).
//  - Stage7aChallengeSquares: the real stage 7a's challenge from wave tick 2060 to 2399, once
//    every dropper formation has laid its squares (over a thousand of them standing, each one
//    quad of the draw) beside the pulsers' waves and the droppers still flying. The ship waits
//    outside the arena, 1400 below its centre, out of reach of every square and wave (put there
//    again before each tick), so nothing clears the squares.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "app/degree_trig.h"
#include "app/geometry.h"
#include "app/settings.h"
#include "enemies/enemybase.h"
#include "enemies/enemybullet.h"
#include "enemies/grunt.h"
#include "enemies/square_dropper.h"
#include "engine3d/commands.h"
#include "headless_session.h"
#include "platform/keyboard.h"
#include "session/effects/glshrap.h"
#include "session/pickups/pod_bomb.h"
#include "session/pickups/rescuable.h"
#include "session/shots/bullet.h"
#include "session/newgame.h"
#include "session/player.h"
#include "template_models.h"
#include "tick_timing.h"

namespace {

constexpr int kGrunts = 300;
constexpr int kEnemyBullets = 600;
constexpr int kShots = 60;
constexpr int kSparks = 3000;
constexpr int kWarmUpTicks = 120;

// The test stage's arena: a circle of radius 400 round the arena centre.
constexpr float kCentreX = 800;
constexpr float kCentreY = 600;

// Keys-only control with one shoot key held at a time, as a player would fire.
class Trigger {
public:
    Trigger() : savedKeysonly_(keysonly) { keysonly = 1; }
    ~Trigger() {
        platform::releaseKey(held_);
        keysonly = savedKeysonly_;
    }
    void aim(int tick) {
        const std::array<int, 4> keys = {shootright, shootdown, shootleft, shootup};
        const int key = keys[static_cast<std::size_t>(tick / 30 % 4)];
        if (key == held_) return;
        platform::releaseKey(held_);
        platform::pressKey(key);
        held_ = key;
    }

private:
    int savedKeysonly_;
    int held_ = 0;
};

// Places drawn for the top-ups, apart from the game's own generator.
class Placer {
public:
    // A point of the arena between the given distances from its centre.
    std::pair<float, float> around(float inner, float outer) {
        const float a = std::uniform_real_distribution<float>(0, 360)(rng_);
        const float r = std::uniform_real_distribution<float>(inner, outer)(rng_);
        return {kCentreX + r * cosDeg(a), kCentreY + r * sinDeg(a)};
    }
    float real(float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(rng_); }
    int whole(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }

private:
    std::mt19937 rng_{1234};
};

struct Population {
    int grunts = 0, enemyBullets = 0;
};

Population countEnemies(newgame& g) {
    Population p;
    for (const std::shared_ptr<enemybase>& e : g.enemylist) {
        if (e->isbullet == 1)
            ++p.enemyBullets;
        else
            ++p.grunts;
    }
    return p;
}

const std::array<const char*, 15> kLooks = {"g",       "grunt1",  "grunt2",  "grunt3",  "grunt4",
                                            "grunt5",  "grunt6",  "grunt7",  "grunt8",  "grunt9",
                                            "grunt10", "grunt11", "grunt12", "grunt13", "grunt14"};
const std::array<const char*, 4> kBulletKinds = {"", "ring", "ball", "fall"};

void topUpSwarm(newgame& g, Placer& at, int& made) {
    const Population now = countEnemies(g);
    for (int i = now.grunts; i < kGrunts; ++i, ++made) {
        const auto [x, y] = at.around(180, 380);
        auto gr = grunt::Create(x, y, kLooks[static_cast<std::size_t>(made) % kLooks.size()], at.real(1, 1.8f), 0, 0);
        if (made % 3 == 0) gr->behaviour = 2;
        if (made % 5 == 0) gr->burst = 1;
        g.enemylist.addLast(gr);
    }
    for (int i = now.enemyBullets; i < kEnemyBullets; ++i, ++made) {
        const auto [x, y] = at.around(0, 300);
        const char* kind = kBulletKinds[static_cast<std::size_t>(made) % kBulletKinds.size()];
        auto b = enemybullet::Create(x, y, kind, at.real(1.5f, 3), static_cast<float>(at.whole(0, 359)), 20);
        if (made % 7 == 0) b->anglemod = 2;
        if (std::string(kind) == "fall") b->xv = -1;
        g.enemylist.addLast(b);
    }
}

// Holds the sparks at 3,000: tops them up, and drops the oldest beyond that (the death wave
// and the kills shed more each tick than fade).
void holdSparks(newgame& g, Placer& at) {
    std::size_t extra = g.glshriplist.count() > static_cast<std::size_t>(kSparks)
                            ? g.glshriplist.count() - static_cast<std::size_t>(kSparks)
                            : 0;
    for (std::shared_ptr<glshrap> spark : g.glshriplist) {
        if (extra == 0) break;
        g.glshriplist.remove(spark);
        --extra;
    }
    for (auto n = g.glshriplist.count(); n < static_cast<std::size_t>(kSparks); ++n) {
        const auto [x, y] = at.around(0, 390);
        g.glshriplist.addLast(glshrap::Create(x, -y, static_cast<float>(at.whole(0, 359)), 1, at.real(0.3f, 1), 0,
                                              at.real(1, 4), 2, 0, 0));
    }
}

// Keeps the death wave and the close-range burst running from tick to tick, through the
// session's own steps: a pod bomb at the ship as the red pod grants it (a new one once the last
// has spread out), and the attack's key pressed whenever no burst is running. The energy is
// refilled between ticks so that the attack never overheats; a new burst starts on the tick the
// last has run out, so the blast window never lapses.
void keepDeathWaveAndBurst(newgame& g) {
    // The swarm's kills drop pods the ship collects, and each death-wave pod adds a bomb: take
    // the pods away between ticks so the tick holds one death wave, as the scenario says.
    for (const std::shared_ptr<rescuable>& pod : g.rescuablelist) pod->Free();
    g.rescuablelist.clear();
    if (g.podbomblist.count() == 0) {
        auto bomb = podBomb::Create(g.p1->x, g.p1->y);
        bomb->doparticles = 1;
        g.podbomblist.addLast(bomb);
    }
    g.powerradius = 100;
    platform::releaseKey(closerangekey);
    if (g.powerradiusactive == 0) platform::pressKey(closerangekey);
}

// Pairs of enemies with models whose boxes overlap: the pairs the swarm's push moves.
int overlappingPairs(newgame& g) {
    std::vector<rect> boxes;
    for (const std::shared_ptr<enemybase>& e : g.enemylist)
        if (e->entity != nullptr) boxes.push_back(e->collrect);
    int pairs = 0;
    for (std::size_t i = 0; i < boxes.size(); ++i)
        for (std::size_t j = i + 1; j < boxes.size(); ++j) pairs += rectOverlapsRect(boxes[i], boxes[j]);
    return pairs;
}

using benchtick::Load;

// Times single ticks: prepare (outside the measured time), then one tick of the session.
// prepare(tick, load) tops the scenario up and adds what the tick starts with to load.
template <typename Prepare>
void measureTicks(benchmark::State& state, testsupport::HeadlessSession& session, Prepare prepare) {
    int tick = 0;
    Load warmUp;
    for (; tick < kWarmUpTicks; ++tick) {
        prepare(tick, warmUp);
        session.tick(1);
    }
    benchtick::timeTicks(
        state, [&](Load& load) { prepare(tick++, load); }, [&session] { return session.tick(1); });
    state.counters["lives_lost"] = session.game().totalliveslost;
}

// The whole swarm: grunts chasing and pushing apart, bullets, the ship's fire, sparks, the
// death wave and the burst.
void BM_HeaviestTick_Swarm(benchmark::State& state) {
    testsupport::HeadlessSession session;
    // The multiplier and combo achievements are held already: granting them would save the
    // settings, and the benchmark has no settings database.
    achievementFlags[1] = achievementFlags[7] = 1;
    testsupport::ExtraTemplates gruntModels(testsupport::gruntTemplates());
    Trigger trigger;
    Placer at;
    newgame& g = session.game();
    session.tickUntilWave();
    int made = 0;
    measureTicks(state, session, [&](int tick, Load& load) {
        topUpSwarm(g, at, made);
        holdSparks(g, at);
        keepDeathWaveAndBurst(g);
        trigger.aim(tick);
        const Population now = countEnemies(g);
        load.add("grunts", now.grunts);
        load.add("enemy_bullets", now.enemyBullets);
        load.add("shots", static_cast<double>(g.bulletlist.count()));
        load.add("sparks", static_cast<double>(g.glshriplist.count()));
        load.add("death_waves", static_cast<double>(g.podbomblist.count()));
        load.add("burst_ticks", g.powerradiusblasttime > 0 ? 1 : 0);
        load.add("overlapping_pairs", overlappingPairs(g));
        load.add("missiles", static_cast<double>(g.missilelist.count()));
        load.add("texts", static_cast<double>(g.textlist.count()));
    });
}
BENCHMARK(BM_HeaviestTick_Swarm)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(300);

// An enemy that stands still and never dies.
class Target : public enemybase {
public:
    const char* className() const override { return "target"; }
    int Update(player&, EnemyList&, float, RescuableList&) override { return 0; }
};

// Shots against a crowd that survives every hit: 300 standing targets round the ship, 600
// still enemy bullets beside them, 60 shots fanned out from the ship and 3,000 still sparks.
void placeTargets(newgame& g) {
    const float cx = g.p1->x;
    const float cy = -g.p1->y;
    for (int i = 0; i < kGrunts; ++i) {
        auto e = std::make_shared<Target>();
        const float a = static_cast<float>(i) * 1.2f;
        const float r = 120 + static_cast<float>(i % 10) * 25;
        e->x = cx + r * cosDeg(a);
        e->y = cy + r * sinDeg(a);
        e->collrect = rect::Create(e->x - 15, e->y - 15, 30, 30);
        e->energy = 1e9f;
        e->canNudge = 0;
        g.enemylist.addLast(e);
    }
    for (int i = 0; i < kEnemyBullets; ++i) {
        auto b = enemybullet::Create(cx + 500 + static_cast<float>(i % 30) * 10, cy + static_cast<float>(i / 30) * 10,
                                     "", 0, 0, 0);
        b->collrect = rect::Create(b->x - 5, b->y - 5, 10, 10);
        g.enemylist.addLast(b);
    }
}

void topUpShotsAndStillSparks(newgame& g) {
    for (int i = static_cast<int>(g.bulletlist.count()); i < kShots; ++i)
        g.bulletlist.addLast(bullet::Create(g.p1->x, g.p1->y, static_cast<float>(i * 6), 0, 1));
    for (int i = static_cast<int>(g.glshriplist.count()); i < kSparks; ++i) {
        auto spark = glshrap::Create(g.p1->x, g.p1->y, static_cast<float>(i), 1, 1, 1, 1, 0, 0, 0);
        spark->moving = 0;
        g.glshriplist.addLast(spark);
    }
}

void BM_HeaviestTick_StandingTargets(benchmark::State& state) {
    testsupport::HeadlessSession session;
    session.tickUntilWave();
    newgame& g = session.game();
    placeTargets(g);
    measureTicks(state, session, [&](int, Load& load) {
        topUpShotsAndStillSparks(g);
        load.add("enemies", static_cast<double>(g.enemylist.count()));
        load.add("shots", static_cast<double>(g.bulletlist.count()));
    });
}
BENCHMARK(BM_HeaviestTick_StandingTargets)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(600);

constexpr int kStretchFrom = 2160;
constexpr int kStretchTicks = 240;

void BM_HeaviestTick_Stage1aExpert(benchmark::State& state) {
    achievementFlags[1] = achievementFlags[7] = 1;
    auto session = testsupport::HeadlessSession::withRealStages(1, 2, BLORPTIDE_BUILD_DIR "/res", 7, 0, 1);
    testsupport::ExtraTemplates gruntModels(testsupport::gruntTemplates());
    Trigger trigger;
    newgame& g = session->game();
    int tick = 0;
    for (; tick < 20000 && g.gametimer < kStretchFrom; ++tick) {
        g.lives = 3;
        trigger.aim(tick);
        if (!session->tick(1)) break;
    }
    if (g.gametimer != kStretchFrom) {
        state.SkipWithError("the run did not reach the stretch");
        return;
    }
    benchtick::timeTicks(
        state,
        [&](Load& load) {
            g.lives = 3;
            trigger.aim(tick++);
            load.add("enemies", static_cast<double>(g.enemylist.count()));
            load.add("markers", static_cast<double>(g.spawnpointlist.count()));
            load.add("sparks", static_cast<double>(g.glshriplist.count()));
        },
        [&session] { return session->tick(1); });
    state.counters["lives_lost"] = g.totalliveslost;
    state.counters["last_wave_tick"] = g.gametimer;
}
BENCHMARK(BM_HeaviestTick_Stage1aExpert)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(kStretchTicks);

constexpr int kDenseFrom = 1700;
constexpr int kDenseTicks = 700;
constexpr float kShipClearance = 40;  // arena units round the ship kept free between ticks

// Takes away the enemies and bullets within kShipClearance of the ship.
void clearRoundShip(newgame& g) {
    const float sx = g.p1->x;
    const float sy = -g.p1->y;
    for (const std::shared_ptr<enemybase>& e : g.enemylist) {
        if (std::abs(e->x - sx) < kShipClearance && std::abs(e->y - sy) < kShipClearance) {
            e->Free();
            g.enemylist.remove(e);
        }
    }
}

void BM_HeaviestTick_Stage7cChallenge(benchmark::State& state) {
    achievementFlags[1] = achievementFlags[7] = 1;
    auto session = testsupport::HeadlessSession::withRealStages(7, 2, BLORPTIDE_BUILD_DIR "/res", 7, 1);
    newgame& g = session->game();
    for (int tick = 0; tick < 20000 && g.gametimer < kDenseFrom; ++tick) {
        clearRoundShip(g);
        if (!session->tick(1)) break;
    }
    if (g.gametimer != kDenseFrom) {
        state.SkipWithError("the run did not reach the dense stretch");
        return;
    }
    benchtick::timeTicks(
        state,
        [&g](Load& load) {
            clearRoundShip(g);
            int bullets = 0;
            for (const std::shared_ptr<enemybase>& e : g.enemylist) bullets += e->isbullet;
            load.add("enemy_bullets", bullets);
            load.add("enemies", static_cast<double>(g.enemylist.count()) - bullets);
            load.add("sparks", static_cast<double>(g.glshriplist.count()));
        },
        [&session] { return session->tick(1); });
    state.counters["lives_lost"] = g.totalliveslost;
    state.counters["last_wave_tick"] = g.gametimer;
}
BENCHMARK(BM_HeaviestTick_Stage7cChallenge)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(kDenseTicks);

constexpr int kSquaresFrom = 2060;
constexpr int kSquaresTicks = 340;

void parkShipBelowTheArena(newgame& g) {
    if (g.p1->entity == nullptr) return;
    PositionEntity(g.p1->entity, 800, -2000, 0);
    ResetEntity(g.p1->entity);
}

void BM_HeaviestTick_Stage7aChallengeSquares(benchmark::State& state) {
    auto session = testsupport::HeadlessSession::withRealStages(7, 0, BLORPTIDE_BUILD_DIR "/res", 7, 1);
    newgame& g = session->game();
    for (int tick = 0; tick < 20000 && g.gametimer < kSquaresFrom; ++tick) {
        if (g.gametimer > 0) parkShipBelowTheArena(g);
        if (!session->tick(1)) break;
    }
    if (g.gametimer != kSquaresFrom) {
        state.SkipWithError("the run did not reach the late challenge");
        return;
    }
    benchtick::timeTicks(
        state,
        [&g](Load& load) {
            parkShipBelowTheArena(g);
            int squares = 0;
            for (const std::shared_ptr<enemybase>& e : g.enemylist)
                squares += dynamic_cast<const dropsquare*>(e.get()) != nullptr ? 1 : 0;
            load.add("squares", squares);
            load.add("enemies", static_cast<double>(g.enemylist.count()) - squares);
            load.add("sparks", static_cast<double>(g.glshriplist.count()));
        },
        [&session] { return session->tick(1); });
    state.counters["lives_lost"] = g.totalliveslost;
    state.counters["last_wave_tick"] = g.gametimer;
}
BENCHMARK(BM_HeaviestTick_Stage7aChallengeSquares)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(kSquaresTicks);

}  // namespace
