#pragma once
// The check every stage's tests share: set up in both versions (practicemode 0 and 1), with the
// backdrop setting off and on, run a few ticks (camera count, backdrop and Update), then the exit
// phase with the exits shown until the border has gone, and free twice; the engine's entity count must be
// back where it was after each Free. `made` (optional) gives the entities createent adds for a
// version and setting; `afterSetUp` (optional) checks or prepares the fresh stage before its ticks;
// `afterExits` (optional) checks it once the exits are up, before the first Free; `afterTicks`
// (optional) checks it after its ticks, before the exit phase.
#include <gtest/gtest.h>

#include <cstddef>
#include <functional>

#include "app/settings.h"
#include "engine3d/entity.h"

namespace testsupport {

template <typename Stage>
void expectSetUpAndFreeKeepTheEntityCount(
    const std::function<std::size_t(int practicemode, int setting)>& made,
    const std::function<void(Stage&, int practicemode, int setting)>& afterSetUp = {}, int ticks = 5,
    const std::function<void(Stage&, int practicemode, int setting)>& afterExits = {},
    const std::function<void(Stage&, int practicemode, int setting)>& afterTicks = {}) {
    for (const int practicemode : {0, 1}) {
        for (const int setting : {0, 1}) {
            SCOPED_TRACE(::testing::Message() << "practicemode " << practicemode << ", backgrounds " << setting);
            backgrounds = setting;
            Stage s;
            s.practicemode = practicemode;
            const auto before = TEntity::entity_list.size();
            s.createent();
            if (made) {
                EXPECT_EQ(TEntity::entity_list.size(), before + made(practicemode, setting));
            }
            if (afterSetUp) afterSetUp(s, practicemode, setting);
            // Each tick as the session runs it: the camera's turn count, the backdrop, Update.
            for (int t = 0; t < ticks; ++t) {
                s.camtimer += 1;
                s.backgrounds(0, 0, 0);
                s.Update(nullptr, t, 0, 0);
            }
            if (afterTicks) afterTicks(s, practicemode, setting);
            for (int t = 0; t < 60; ++t) {
                s.camtimer += 1;
                s.backgrounds(0, 0, 0);
                s.Update(nullptr, 2500, 0, 1);
            }
            EXPECT_EQ(s.bordershidden, 1);
            if (afterExits) afterExits(s, practicemode, setting);
            s.Free();
            EXPECT_EQ(TEntity::entity_list.size(), before);
            s.Free();
            EXPECT_EQ(TEntity::entity_list.size(), before) << "a second Free is harmless";
        }
    }
    backgrounds = 1;
}

}  // namespace testsupport
