#include "headless_session.h"

#include "app/startup_state.h"
#include "app/template_meshes.h"
#include "engine3d/commands.h"
#include "platform/random.h"
#include "session/effects/enemyspawnpoint.h"
#include "session/session_globals.h"
#include "stages/stage_params.h"
#include "stages/stage_table.h"

namespace testsupport {

HeadlessSession::HeadlessSession(int level, int sublevel, int practicemode, std::uint64_t seed)
    : HeadlessSession(level, sublevel, practicemode, seed, nullptr) {}

std::unique_ptr<HeadlessSession> HeadlessSession::withRealStages(int level, int sublevel, const std::string& res,
                                                                 std::uint64_t seed, int practicemode,
                                                                 int expertmode) {
    return std::unique_ptr<HeadlessSession>(
        new HeadlessSession(level, sublevel, practicemode, seed, &res, expertmode));
}

HeadlessSession::HeadlessSession(int level, int sublevel, int practicemode, std::uint64_t seed,
                                 const std::string* realStagesRes, int expertmode)
    : templates_({&newtargetmesh, &newplayerbody2mesh, &newplayerspikes3mesh, &bordermeshes[0], &bordermeshes[1],
                  &bordermeshes[2], &bordermeshes[6], &mesh1ajet, &pearbg3mesh, &asteroid1mesh, &rescuablemesh,
                  &ringbullet3mesh, &newrocketmesh, &pulsewavemesh, &newdnamesh,
                  // level 4: the tubes of 4a, the arenas, backdrop and floor tiles of 4b
                  &newgrunt10mesh, &bordermeshes[5], &bordermesh, &pillbgmesh, &discoedgemesh, &discocentermesh}) {
    resetSessionGlobals();
    resetStageParams();
    platform::seedRnd(seed);
    if (realStagesRes != nullptr) {
        resFolder = *realStagesRes;
        for (const std::size_t wall : {0u, 6u}) {
            FreeEntity(bordermeshes[wall]);
            bordermeshes[wall] = loadGameMesh(borderMeshFile(static_cast<int>(wall)));
            HideEntity(bordermeshes[wall]);
        }
    } else {
        // A test stage wherever the table has a stage: rows 0..14, and the tutorial's cell.
        overrideStageCells([](int row, int column) -> std::shared_ptr<borderbase> {
            if (row > 15 || (row == 15 && column != 0)) return nullptr;
            return std::make_shared<TestStage>();
        });
    }
    runner_ = std::make_unique<SessionRunner>(level, sublevel, practicemode, expertmode);
}

HeadlessSession::~HeadlessSession() {
    runner_.reset();
    overrideStageCells({});
}

TestStage& HeadlessSession::stage() { return static_cast<TestStage&>(*game().currentStage()); }

bool HeadlessSession::tick(int n) {
    bool running = true;
    for (int i = 0; i < n && running; ++i) running = runner_->step();
    return running;
}

void HeadlessSession::dropSpawnMarkers() {
    for (auto& marker : game().spawnpointlist) {
        marker->Free();
        game().spawnpointlist.remove(marker);
    }
}

void HeadlessSession::tickUntilWave() {
    for (int i = 0; i < 2000 && game().gametimer < 1; ++i) runner_->step();
}

}  // namespace testsupport
