#pragma once
// A headless run for the tick benchmarks, started as the driver starts one (the generated
// models of the build folder, the options' stage, seed and replay), stepped one tick at a time
// with the manual clock. The world goes with the run, so the next run starts from an empty one
// as a new process does.
#include <memory>

#include "app/resource_loading.h"
#include "app/startup_state.h"
#include "engine3d/commands.h"
#include "platform/clock.h"
#include "platform/random.h"
#include "session/driver_input.h"
#include "session/driver_run.h"
#include "session/newgame.h"
#include "session/session_globals.h"
#include "session/session_runner.h"
#include "session/stage_run.h"
#include "stages/stage_params.h"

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

}  // namespace benchtick
