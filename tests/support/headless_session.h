#pragma once
// A game session run in-process the way the headless driver runs it: the null platform, the
// manual clock, a fixed seed, the templates the session and the ship copy filled with cubes,
// and every cell of the stage table holding a TestStage (the cell's own object), whose
// schedule the test writes before the first tick.
#include <cstdint>
#include <memory>
#include <string>

#include "null_platform.h"
#include "session/newgame.h"
#include "session/session_runner.h"
#include "template_models.h"
#include "test_stage.h"

namespace testsupport {

class HeadlessSession {
public:
    // The session of (level, sublevel), built (createent) and not yet ticked.
    explicit HeadlessSession(int level = 1, int sublevel = 0, int practicemode = 0, std::uint64_t seed = 7);
    // The same with the real stages of the table and the arena walls loaded from resFolder;
    // practicemode 1 plays the stage's challenge, expertmode 1 makes it an expert run.
    static std::unique_ptr<HeadlessSession> withRealStages(int level, int sublevel, const std::string& resFolder,
                                                           std::uint64_t seed = 7, int practicemode = 0,
                                                           int expertmode = 0);
    ~HeadlessSession();
    HeadlessSession(const HeadlessSession&) = delete;
    HeadlessSession& operator=(const HeadlessSession&) = delete;

    newgame& game() { return runner_->game(); }
    SessionRunner& runner() { return *runner_; }
    // The current stage as the test stage it is.
    TestStage& stage();
    // Runs n ticks (Update, checkpause, draw, as the driver does); false once the session ended.
    bool tick(int n = 1);
    // Ticks until the wave has begun (gametimer 1).
    void tickUntilWave();
    // Frees and removes every waiting spawn marker, so their enemies never enter: for tests of
    // the wave's clock and the ship that no enemy should disturb.
    void dropSpawnMarkers();
    // Fires one volley (mouse firing, mousetype 1, for up to six ticks, then 0 again) and puts
    // `e` into the enemy list 60 units along the volley's main shot.
    void putInLineOfFire(const std::shared_ptr<enemybase>& e);
    // Ticks until `e` has left the enemy list (at most n ticks); true when it did.
    bool tickUntilGone(const std::shared_ptr<enemybase>& e, int n = 20);

private:
    HeadlessSession(int level, int sublevel, int practicemode, std::uint64_t seed, const std::string* realStagesRes,
                    int expertmode = 0);
    NullPlatform platform_;
    TemplateModels templates_;
    std::unique_ptr<SessionRunner> runner_;
};

}  // namespace testsupport
