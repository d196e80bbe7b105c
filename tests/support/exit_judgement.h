#pragma once
// The check every stage with the standard exit judgement shares: on its deadline tick a combo
// one below exit2 opens nothing, exit2 and one below exit3 open exit 2, exit3 opens exits 2 and
// 3; on the tick after, the wave ends with "- TARGET MISSED :( -" exactly when nothing opened
// and otherwise goes on without a text. Each combo runs on a fresh stage (`prepare`, optional,
// readies it) with fresh lists and the parameter globals reset before and after.
#include <gtest/gtest.h>

#include <functional>

#include "session/effects/ctext.h"
#include "stages/stage_params.h"
#include "wave_probe.h"

namespace testsupport {

struct ExitTargets {
    int exit2 = 0;  // the least combo that opens exit 2
    int exit3 = 0;  // the least combo that opens exits 2 and 3
    int deadline = 2400;
};

template <typename Stage>
void expectExitJudgement(const ExitTargets& targets, const std::function<void(Stage&)>& prepare = {}) {
    struct Case {
        int combo, unlocked;
    };
    const Case cases[] = {{targets.exit2 - 1, 0}, {targets.exit2, 1}, {targets.exit3 - 1, 1}, {targets.exit3, 2}};
    for (const Case& c : cases) {
        resetStageParams();
        Stage stage;
        if (prepare) prepare(stage);
        WaveProbe wave{stage};
        SCOPED_TRACE(::testing::Message() << stage.className() << ", combo " << c.combo << " at the deadline "
                                          << targets.deadline);
        const bool missed = c.unlocked == 0;
        EXPECT_EQ(wave.call(targets.deadline, c.combo), 0) << "the deadline tick itself ends no wave";
        EXPECT_EQ(exitsunlocked, c.unlocked) << "extra exits the combo opens (exit 2 from " << targets.exit2
                                             << ", both from " << targets.exit3 << ")";
        EXPECT_EQ(wave.call(targets.deadline + 1, c.combo), missed ? 1 : 0)
            << (missed ? "a missed target ends the wave on the tick after the deadline"
                       : "a met target runs the bonus on");
        const auto texts = wave.texts.count();
        EXPECT_EQ(texts, missed ? 1u : 0u) << "texts after the deadline";
        if (missed && texts == 1) {
            EXPECT_EQ(wave.texts.first()->message, "- TARGET MISSED :( -");
        }
        stage.Free();
    }
    resetStageParams();
}

// For the stages whose bonus end ends the wave only once extra exits were earned: with none
// earned at the deadline, a combo back at exit2 keeps the wave going past the bonus end, and the
// wave ends, without a text, on the first tick the combo is below exit2 again.
template <typename Stage>
void expectBonusEndNeedsExits(const ExitTargets& targets, int bonusEnd = 3000,
                              const std::function<void(Stage&)>& prepare = {}) {
    resetStageParams();
    Stage stage;
    if (prepare) prepare(stage);
    WaveProbe wave{stage};
    SCOPED_TRACE(::testing::Message() << stage.className() << ", no exit earned, bonus end " << bonusEnd);
    wave.call(-1);  // the set-up call stores the parameters
    exitsunlocked = 0;
    EXPECT_EQ(wave.call(bonusEnd, targets.exit2), 0);
    EXPECT_EQ(wave.call(bonusEnd + 1, targets.exit2), 0);
    EXPECT_EQ(wave.call(bonusEnd + 2, targets.exit2 - 1), 1);
    EXPECT_EQ(wave.texts.count(), 0u);
    stage.Free();
    resetStageParams();
}

}  // namespace testsupport
