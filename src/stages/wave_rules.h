#pragma once
// The schedule of a wave script as rows: a rule spawns on the wave ticks from..to that are
// multiples of `every`, by calling one of the stage's own spawn members. A script runs its
// table once per call, inside its guard (canmove 1, wave tick above 0).
#include <span>

#include "session/session_lists.h"

// The lists a spawn member appends to.
struct WaveLists {
    SpawnList& spawnpointlist;
    EnemyList& enemylist;
    TextList& textlist;
};

template <typename Stage>
struct WaveRule {
    int from, to, every;
    void (Stage::*spawn)(WaveLists&);

    bool due(int gametimer) const { return gametimer >= from && gametimer <= to && gametimer % every == 0; }
};

// Runs every rule due at gametimer, in table order.
template <typename Stage>
void runWaveRules(std::span<const WaveRule<Stage>> rules, Stage& stage, WaveLists& lists, int gametimer) {
    for (const WaveRule<Stage>& rule : rules)
        if (rule.due(gametimer)) (stage.*rule.spawn)(lists);
}
