#pragma once
// A headless run for the tick benchmarks, started as the driver starts one: the program's
// start-up on the null backends, the input of the options (or of their replay), the seed, and
// the session of the options' stage, stepped one tick at a time.
#include <array>
#include <cstddef>
#include <memory>
#include <string>

#include "app/resource_loading.h"
#include "app/startup_state.h"
#include "engine3d/commands.h"
#include "platform/clock.h"
#include "platform/random.h"
#include "session/driver_input.h"
#include "session/driver_run.h"
#include "enemies/enemybase.h"
#include "session/newgame.h"
#include "session/player.h"
#include "session/session_globals.h"
#include "session/session_runner.h"
#include "session/stage_run.h"
#include "stages/stage_params.h"
#include "tick_timing.h"

namespace benchtick {

class Run {
public:
    explicit Run(driver::Options options) {
        resFolder = BLORPTIDE_BUILD_DIR "/res";
        input_ = driver::loadHeadlessInput(options);
        startHeadlessProgram();
        driver::attachJoystickPorts(driver::joystickPortsNamed(input_.events));
        chooseInputMode();
        resetSessionGlobals();
        resetStageParams();
        platform::seedRnd(options.seed);
        player_ = std::make_unique<driver::InputPlayer>(input_.events);
        runner_ = std::make_unique<SessionRunner>(options.stage.level, options.stage.sublevel,
                                                  options.challenge ? 1 : 0, 0);
    }
    // The world goes with the run, so the next run starts from an empty one as a new process does.
    ~Run() {
        runner_->finish();
        runner_.reset();
        ClearWorld(1, 1, 1);
    }
    newgame& game() { return runner_->game(); }
    bool step() {
        ++tick_;
        player_->applyThrough(tick_);
        const bool running = runner_->step();
        platform::advanceManualClock(tickMilliseconds(tick_));
        return running;
    }

private:
    driver::RunInput input_;
    std::unique_ptr<driver::InputPlayer> player_;
    std::unique_ptr<SessionRunner> runner_;
    long tick_ = 0;
};

// Puts the ship outside the arena, 2000 below its centre, with its collision reset: nothing
// it fires hits, and no death clears the field. Called before each measured tick.
inline void parkShip(newgame& g) {
    PositionEntity(g.p1->entity, 800, -2000, 0);
    ResetEntity(g.p1->entity);
}

// The ship outside the arena, above it or below it by turns of switchEvery wave ticks, its
// collision reset and three lives kept.
inline void parkShipByTurns(newgame& g, int switchEvery) {
    const bool above = (g.gametimer / switchEvery) % 2 == 0;
    PositionEntity(g.p1->entity, 800, above ? 1200.0f : -2400.0f, 0);
    ResetEntity(g.p1->entity);
    g.lives = 3;
}

// Steps the run until its wave has begun (wave tick 1), for at most maxTicks ticks and not past
// the session's end; whether it began.
inline bool stepUntilWaveStarts(Run& run, int maxTicks = 20000) {
    newgame& g = run.game();
    for (int t = 0; t < maxTicks && g.gametimer < 1; ++t)
        if (!run.step()) break;
    return g.gametimer >= 1;
}

// The live enemy objects (slot 0) and, in the next slots, how many of them have each of the
// given class names.
template <std::size_t N>
std::array<double, N + 1> countEnemies(newgame& g, const std::array<const char*, N>& names) {
    std::array<double, N + 1> counts{};
    for (const auto& e : g.enemylist) {
        counts[0] += 1;
        const std::string name = e->className();
        for (std::size_t i = 0; i < N; ++i)
            if (name == names[i]) counts[i + 1] += 1;
    }
    return counts;
}

// Adds what a tick starts with to the load: the live enemy objects ("enemies") and the enemy
// bullets among them ("bullets").
inline void addEnemyAndBulletLoad(newgame& g, Load& load) {
    const auto now = countEnemies<1>(g, {"enemybullet"});
    load.add("enemies", now[0]);
    load.add("bullets", now[1]);
}

// The first live enemy of class Enemy in the session's list, or null.
template <typename Enemy>
std::shared_ptr<Enemy> findEnemy(newgame& g) {
    for (const auto& e : g.enemylist)
        if (auto found = std::dynamic_pointer_cast<Enemy>(e)) return found;
    return nullptr;
}

// Steps the run, the ship parked once the wave has begun, until the session holds a boss of
// class Boss for which ready(boss) is true, for at most maxTicks ticks. That boss, or null when
// none was ready by then or the session ended first.
template <typename Boss, typename Ready>
std::shared_ptr<Boss> stepUntilBossReady(Run& run, Ready ready, int maxTicks = 20000) {
    newgame& g = run.game();
    for (int t = 0; t < maxTicks; ++t) {
        if (g.gametimer > 0) parkShip(g);
        if (!run.step()) return nullptr;
        if (auto boss = findEnemy<Boss>(g); boss != nullptr && ready(*boss)) return boss;
    }
    return nullptr;
}

}  // namespace benchtick
