// A run plays the same whatever ran before it in the process: kept replays played one after the
// other in one process through the headless driver's own run (as `blorptide --headless --replay`)
// each end on the hash their file keeps, which a fresh process gave.
// A run's input stays behind in the platform's keyboard and pointer (the won final stage's
// replay ends with a key held); the headless start-up puts them back as a new process has them.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "app/game_textures.h"
#include "app/images.h"
#include "app/settings.h"
#include "app/startup_state.h"
#include "app/template_meshes.h"
#include "engine3d/commands.h"
#include "null_platform.h"
#include "platform/audio.h"
#include "platform/log.h"
#include "session/driver_options.h"
#include "session/session_globals.h"
#include "session/stage_run.h"
#include "stages/stage_params.h"

namespace {

class RunAfterFinalStage : public ::testing::Test {
protected:
    void SetUp() override {
        resFolderBefore = resFolder;
        resFolder = BLORPTIDE_BUILD_DIR "/res";
    }
    void TearDown() override {
        // What the runs loaded and set goes, as after the window fixtures' tests.
        ClearWorld(1, 1, 1);
        clearTemplateMeshGlobals();
        clearGameTextureGlobals();
        clearImageGlobals();
        resetSettingsGlobals();
        resetSessionGlobals();
        resetStageParams();
        platform::audioFree();
        platform::sendPrintLinesToStderr(false);
        resFolder = resFolderBefore;
    }

    // The driver's exit code for a kept replay: 0 when the run ends on the replay's hash.
    static int play(const std::string& name) {
        const std::string path = std::string(BLORPTIDE_FIXTURES) + "/replays/" + name + ".replay";
        const std::vector<std::string_view> args = {"--headless", "--replay", path};
        const int exitCode = runHeadlessStage(driver::parseOptions(args));
        ClearWorld(1, 1, 1);
        return exitCode;
    }

    testsupport::NullPlatform platform;
    std::string resFolderBefore;
};

TEST_F(RunAfterFinalStage, LaterRunsPlayAsInAFreshProcess) {
    // The won final stage ends with a key held; the 13a run after it ends with another held;
    // the 10c run moves no pointer of its own, so it aims from wherever the pointer starts.
    for (const char* name : {"15c-run", "13a-weaving-with-circling-fire-keeps-every-life-opens-exit-2-and-takes-exit-b-into-14b",
                             "10c-lights-three-tiles-under-circling-fire-the-gunners-take-every-ship-game-over",
                             "13a-challenge-circling-fire-standing-still-caught-by-the-orbiter-stream-and-started-again"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(play(name), 0);
    }
}

}  // namespace
