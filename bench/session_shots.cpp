// The shooting steps of a crowded tick on the test stage: 300 enemies that survive every hit,
// 600 enemy bullets, 60 player shots (topped up before every tick) and 3,000 sparks, run
// through the whole newgame::Update and the headless draw. "median_us" and "worst_us" are the
// median and the slowest of the single ticks.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "app/degree_trig.h"
#include "enemies/enemybase.h"
#include "enemies/enemybullet.h"
#include "headless_session.h"
#include "session/effects/glshrap.h"
#include "session/newgame.h"
#include "session/player.h"
#include "session/shots/bullet.h"

namespace {

constexpr int kEnemies = 300;
constexpr int kEnemyBullets = 600;
constexpr int kShots = 60;
constexpr int kSparks = 3000;

// An enemy that stands still and never dies.
class Target : public enemybase {
public:
    const char* className() const override { return "target"; }
    int Update(player&, EnemyList&, float, RescuableList&) override { return 0; }
};

void fillArena(newgame& g) {
    const float cx = g.p1->x;
    const float cy = -g.p1->y;
    for (int i = 0; i < kEnemies; ++i) {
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

void topUp(newgame& g) {
    for (int i = static_cast<int>(g.bulletlist.count()); i < kShots; ++i)
        g.bulletlist.addLast(bullet::Create(g.p1->x, g.p1->y, static_cast<float>(i * 6), 0, 1));
    for (int i = static_cast<int>(g.glshriplist.count()); i < kSparks; ++i) {
        auto spark = glshrap::Create(g.p1->x, g.p1->y, static_cast<float>(i), 1, 1, 1, 1, 0, 0, 0);
        spark->moving = 0;
        g.glshriplist.addLast(spark);
    }
}

void BM_CrowdedShootingTick(benchmark::State& state) {
    testsupport::HeadlessSession session;
    session.tickUntilWave();
    newgame& g = session.game();
    fillArena(g);
    std::vector<double> ticks;
    for (auto _ : state) {
        state.PauseTiming();
        topUp(g);
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        session.tick();
        ticks.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
    }
    std::sort(ticks.begin(), ticks.end());
    state.counters["median_us"] = ticks[ticks.size() / 2];
    state.counters["worst_us"] = ticks.back();
    state.counters["enemies"] = static_cast<double>(g.enemylist.count());
}
BENCHMARK(BM_CrowdedShootingTick)->Iterations(600)->Unit(benchmark::kMicrosecond);

}  // namespace
