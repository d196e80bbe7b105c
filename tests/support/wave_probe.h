#pragma once
// Calls a stage's wave script directly, as the session does, with lists of its own, and hands
// back what a call added: the markers of a wave tick, the texts, the result.
#include <memory>
#include <vector>

#include "session/effects/enemyspawnpoint.h"
#include "session/session_lists.h"
#include "stages/borderbase.h"

namespace testsupport {

class WaveProbe {
public:
    explicit WaveProbe(borderbase& stage) : stage_(stage) {}

    // One call of GetData; its result (1 = the wave is over).
    int call(int gametimer, int combo = 0, int canmove = 1) {
        return stage_.GetData(canmove, gametimer, spawns, enemies, texts, combo, glbullets);
    }
    // The markers one call at gametimer adds, in order.
    std::vector<std::shared_ptr<enemyspawnpoint>> markersAt(int gametimer, int combo = 0) {
        const auto before = spawns.count();
        call(gametimer, combo);
        std::vector<std::shared_ptr<enemyspawnpoint>> added;
        std::size_t i = 0;
        for (const auto& marker : spawns)
            if (i++ >= before) added.push_back(marker);
        return added;
    }

    SpawnList spawns;
    EnemyList enemies;
    TextList texts;
    GlBulletList glbullets;

private:
    borderbase& stage_;
};

}  // namespace testsupport
