#pragma once
// A stage whose wave script a test writes: a schedule of (wave tick, action) run by GetData
// inside the usual guard (canmove 1, wave tick above 0), an end tick from which GetData
// reports the wave over, and counters of the calls the session makes. Optionally it builds a
// round arena with the stage kit (the ring border with its inner edge at radius 400). Its
// Update runs the standard exit phase.
#include <functional>
#include <string>
#include <vector>

#include "stages/borderbase.h"

namespace testsupport {

// What GetData received, handed to each scheduled action.
struct WaveCall {
    int canmove;
    int gametimer;
    SpawnList& spawnpointlist;
    EnemyList& enemylist;
    TextList& textlist;
    int combo;
    GlBulletList& glbulletlist;
};

class TestStage : public borderbase {
public:
    struct Step {
        int tick;
        std::function<void(TestStage&, WaveCall&)> action;
    };

    std::vector<Step> schedule;   // run on the wave ticks they name, in vector order
    int endTick = -1;             // from this wave tick on GetData returns 1; -1 never
    bool buildArena = false;      // createent builds the ring border and the back plane
    float borderRadius = 400;     // checkbordercollisions: inside this circle round the centre
    // What the stage reports: the exit the ship is in (checkwarpcollisions: 0..2, -1 the retry
    // exit, -2 none; -2 for the first warpClosedCalls calls, which warpCalls counts), whether
    // the challenge is met (getchallenge), whether a trap hits the ship.
    int warpExit = -2;
    int warpClosedCalls = 0;
    int warpCalls = 0;
    int challengeMet = 0;
    int trapHit = 0;

    // Call counts and the (canmove, gametimer) of every GetData call.
    int createentCalls = 0, freeCalls = 0, updateCalls = 0;
    std::vector<std::pair<int, int>> getDataCalls;

    const char* className() const override { return "teststage"; }

    int createent() override;
    int Update(const std::shared_ptr<TTexture>& cubeTex, int gametimer, float fade, int showWarpPoints) override;
    int GetData(int canmove, int gametimer, SpawnList& spawnpointlist, EnemyList& enemylist,
                TextList& textlist, int combo, GlBulletList& glbulletlist) override;
    int Free() override;
    int checkbordercollisions(float x, float y) override;
    int checkwarpcollisions(const rect&) override { return ++warpCalls > warpClosedCalls ? warpExit : -2; }
    int getchallenge(int, std::int64_t, int, int, int) override { return challengeMet; }
    int checktrapcollisions(player&) override { return trapHit; }
};

}  // namespace testsupport
