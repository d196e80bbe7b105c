#pragma once
// Shared set-up of the effect tests: a fixed random seed, the session globals at their start
// values, the quad counters cleared, and a helper that counts the calls until an effect
// reports that it is finished.
#include <gtest/gtest.h>

#include <functional>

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

// The number of the call on which step first returned 1; 0 when it never did within limit.
inline int callsUntilDone(const std::function<int()>& step, int limit = 2000) {
    for (int call = 1; call <= limit; ++call)
        if (step() == 1) return call;
    return 0;
}

}  // namespace effectstest
