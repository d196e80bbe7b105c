#pragma once
// Shared set-up of the effect tests: a fixed random seed, the session globals at their start
// values, the quad counters cleared, an empty world where entities are made, a do-nothing
// enemy, and a helper that counts the calls until an effect
// reports that it is finished.
#include <gtest/gtest.h>

#include <functional>

#include "enemies/enemybase.h"
#include "engine3d/commands.h"
#include "platform/random.h"
#include "session/quad_batch.h"
#include "session/session_globals.h"

namespace effectstest {

class EffectsTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::seedRnd(1234);
        resetSessionGlobals();
        quadbatch::resetCounters();
    }
    void TearDown() override { resetSessionGlobals(); }
};

// The same with an empty scene-engine world before and after, for effects that make entities.
class SceneEffectsTest : public EffectsTest {
protected:
    void SetUp() override {
        EffectsTest::SetUp();
        ClearWorld(1, 0, 0);
    }
    void TearDown() override {
        ClearWorld(1, 0, 0);
        EffectsTest::TearDown();
    }
};

// An enemy that does nothing, for markers to hold back.
class HeldEnemy : public enemybase {
public:
    const char* className() const override { return "held"; }
    int Update(player&, EnemyList&, float, RescuableList&) override { return 0; }
};

// The number of the call on which step first returned 1; 0 when it never did within limit.
inline int callsUntilDone(const std::function<int()>& step, int limit = 2000) {
    for (int call = 1; call <= limit; ++call)
        if (step() == 1) return call;
    return 0;
}

}  // namespace effectstest
