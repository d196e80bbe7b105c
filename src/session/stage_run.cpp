#include "session/stage_run.h"

#include <cstdio>
#include <string>

#include "app/graphics_open.h"
#include "app/precaching.h"
#include "app/resource_loading.h"
#include "app/settings.h"
#include "app/shutdown.h"
#include "app/sounds.h"
#include "app/startup.h"
#include "app/startup_state.h"
#include "platform/backend.h"
#include "platform/clock.h"
#include "platform/joystick.h"
#include "platform/keyboard.h"
#include "platform/log.h"
#include "platform/mouse.h"
#include "platform/paths.h"
#include "platform/random.h"
#include "platform/window.h"
#include "session/driver_input.h"
#include "session/driver_run.h"
#include "session/driver_text.h"
#include "session/session_globals.h"
#include "session/session_report.h"
#include "session/session_runner.h"
#include "stages/stage_params.h"

int tickMilliseconds(long t) { return static_cast<int>((t * 1000) / 60 - ((t - 1) * 1000) / 60); }

namespace {

void printReport(SessionRunner& runner, long tick, bool final) {
    driver::Report report = sessionReport(runner, tick);
    report.final = final;
    std::string line = driver::formatReport(report);
    line += '\n';
    std::fwrite(line.data(), 1, line.size(), stdout);
    std::fflush(stdout);
}

}  // namespace

void startHeadlessProgram() {
    platform::selectBackend(platform::Backend::Null);
    platform::useManualClock(0);
    // A new process holds no key, has its pointer at 0,0 and no joystick attached, and has the
    // focus. A run started after another in the same process (benchmarks, the search server,
    // tests) starts from that too, not from the keys its predecessor's input left held, its
    // pointer or its ports.
    platform::resetKeyboard();
    platform::resetMouse();
    platform::clearJoystickPorts();
    platform::clearCloseRequest();
    platform::setAppSuspended(false);
    startAudio(platform::AudioBackend::Silent);
    if (resFolder.empty()) resFolder = platform::joinPath(platform::programDir(), "res");
    currentModeWidth = screenwidth;
    currentModeHeight = screenheight;
    currentModeDepth = screendepth;
    medalFlags = {};
    runAchievementFlags = {};
    computeScreenScale();
    openGameGraphics();
    loadResources(false);
}

int runHeadlessStage(driver::Options options) {
    // Standard output carries the report lines alone.
    platform::sendPrintLinesToStderr(true);
    driver::RunInput input;
    try {
        input = driver::loadHeadlessInput(options);
    } catch (const driver::InputError& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return driver::kExitBadInput;
    }
    driver::Replay recording;
    if (!options.recordPath.empty()) recording = driver::beginRecording(options);

    startHeadlessProgram();
    driver::attachJoystickPorts(driver::joystickPortsNamed(input.events));
    chooseInputMode();
    resetSessionGlobals();
    resetStageParams();
    platform::seedRnd(options.seed);

    driver::InputPlayer inputPlayer(input.events);
    SessionRunner runner(options.stage.level, options.stage.sublevel, options.challenge ? 1 : 0, 0);
    long tick = 0;
    while (tick < options.ticks) {
        ++tick;
        inputPlayer.applyThrough(tick);
        if (platform::appCloseRequested()) runner.quit();
        const bool running = runner.step();
        platform::advanceManualClock(tickMilliseconds(tick));
        if (!running) break;
        if (options.reportEvery > 0 && tick % options.reportEvery == 0) printReport(runner, tick, false);
    }
    printReport(runner, tick, true);
    const std::uint64_t endHash = sessionHash(runner.game());
    runner.finish();

    if (!options.recordPath.empty()) {
        try {
            driver::finishRecording(recording, options.recordPath, tick, endHash, inputPlayer.delivered());
        } catch (const driver::InputError& error) {
            std::fprintf(stderr, "%s\n", error.what());
            return driver::kExitBadInput;
        }
    }
    const driver::RunVerdict verdict = driver::judgeRun(input, options, tick, endHash);
    if (!verdict.message.empty()) std::fprintf(stderr, "%s\n", verdict.message.c_str());
    return verdict.exitCode;
}

int runWindowedStage(const driver::Options& options) {
    startProgram();
    loadResources(false);
    const bool recording = !options.recordPath.empty();
    driver::Replay replay;
    if (recording) {
        replay = driver::beginRecording(options);
        platform::seedRnd(options.seed);
    }
    resetSessionGlobals();
    resetStageParams();

    driver::InputSampler sampler;
    std::vector<driver::InputEvent> events;
    SessionRunner runner(options.stage.level, options.stage.sublevel, options.challenge ? 1 : 0, expert);
    long tick = 0;
    // One tick and one frame per pass; the flip holds the window to 60 frames a second.
    while (true) {
        ++tick;
        if (recording) {
            for (driver::InputEvent& event : sampler.sample(tick)) events.push_back(event);
        }
        // The quit keys end the run as a close request does, and are recorded as one, so the
        // recording is still written and replays to the same end.
        if (quitKeysHit()) {
            if (recording) events.push_back({.tick = tick, .kind = driver::InputKind::Close});
            runner.quit();
        }
        if (platform::appCloseRequested()) runner.quit();
        if (!runner.step()) break;
    }
    const std::uint64_t endHash = sessionHash(runner.game());
    runner.finish();
    if (recording) {
        try {
            driver::finishRecording(replay, options.recordPath, tick, endHash, std::move(events));
        } catch (const driver::InputError& error) {
            std::fprintf(stderr, "%s\n", error.what());
        }
    }
    shutDownNormally();
}
