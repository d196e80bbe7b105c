/*
 * Runs a test-written wave script. GetData logs every call, then fires the scheduled actions whose
 * tick equals the wave tick. createent optionally builds the ring arena, Update runs the shared
 * exit phase over the border, shine and back-plane entities, and Free releases them through the
 * stage kit.
 */
#include "test_stage.h"

#include "stages/exit_phase.h"
#include "stages/stage_kit.h"

namespace testsupport {

int TestStage::createent() {
    ++createentCalls;
    if (buildArena) {
        buildBorder({.mesh = 0, .scale = {100, 100, 100}}, ent1, shineent1);
        bgmesh = makeBackPlane({});
    }
    return 0;
}

int TestStage::Update(const std::shared_ptr<TTexture>&, int, float, int showWarpPoints) {
    ++updateCalls;
    return stageExitPhase(*this, showWarpPoints, {{ent1, 0, 1}, {shineent1, 0.8f, -1}, {bgmesh, 0.5f, -1}});
}

int TestStage::GetData(int canmove, int gametimer, SpawnList& spawnpointlist, EnemyList& enemylist,
                       TextList& textlist, int combo, GlBulletList& glbulletlist) {
    getDataCalls.emplace_back(canmove, gametimer);
    // The call is logged before this guard, so getDataCalls also holds calls that do nothing. A
    // paused call returns 0 even past endTick.
    if (canmove != 1 || gametimer <= 0) return 0;
    WaveCall call{canmove, gametimer, spawnpointlist, enemylist, textlist, combo, glbulletlist};
    // Every step whose tick matches runs, so several actions on one tick fire in schedule order.
    for (Step& step : schedule)
        if (step.tick == gametimer) step.action(*this, call);
    // Example: with endTick 300, tick 299 returns 0 and ticks 300 and later return 1.
    return endTick >= 0 && gametimer >= endTick ? 1 : 0;
}

int TestStage::Free() {
    ++freeCalls;
    freeStageKit(*this);
    return 0;
}

int TestStage::checkbordercollisions(float x, float y) {
    return ArenaEllipse{.rx = borderRadius, .ry = borderRadius}.containsWorld(x, y);
}

}  // namespace testsupport
