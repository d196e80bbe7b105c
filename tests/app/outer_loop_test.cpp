#include "app/outer_loop.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "app/fonts.h"
#include "app/frame_clock.h"
#include "app/settings.h"
#include "app/settings_store.h"
#include "game_exit_fixture.h"
#include "game_window.h"
#include "menu/newmenu.h"
#include "platform/draw2d_trace.h"
#include "platform/keyboard.h"
#include "platform/window.h"
#include "test_fonts.h"
#include "test_keys.h"

namespace {

using namespace testkeys;

class OuterLoop : public GameExitTest {
protected:
    void SetUp() override {
        GameExitTest::SetUp();
        ASSERT_TRUE(testsupport::openGameWindowLikeStartup());
        ASSERT_TRUE(testsupport::registerTestFonts());
        buildFonts();
        resetFrameClock();
        menu = newmenu::Create();
        menu->createent();
    }
    void TearDown() override {
        resetFrameClock();
        GameExitTest::TearDown();
    }

    // Whether the pass at clock reading now drew the menu.
    bool passDraws(int now) {
        platform::DrawRecorder recorder;
        EXPECT_EQ(outerLoopPass(*menu, now), 0);
        return std::any_of(recorder.records().begin(), recorder.records().end(),
                           [](const platform::DrawRecord& r) { return r.kind == platform::DrawKind::Text; });
    }

    std::shared_ptr<newmenu> menu;
};

TEST_F(OuterLoop, DrawsOnPassesTheFrameClockAllows) {
    EXPECT_TRUE(passDraws(1000));    // first pass: no time has passed
    EXPECT_FALSE(passDraws(1017));   // a tick came due
    EXPECT_TRUE(passDraws(1018));    // less than a tick since
    EXPECT_FALSE(passDraws(1118));
}

TEST_F(OuterLoop, ACloseRequestEndsTheLoopOutsideKioskModeOnly) {
    const struct {
        int settingsactive;
        int end;
    } cases[] = {{1, 1}, {0, 0}};
    for (const auto& c : cases) {
        menu->settingsactive = c.settingsactive;
        platform::clearCloseRequest();
        EXPECT_EQ(outerLoopPass(*menu, 0), 0);
        platform::postCloseRequest();
        EXPECT_EQ(outerLoopPass(*menu, 10), c.end) << c.settingsactive;
        EXPECT_EQ(outerLoopPass(*menu, 20), c.end) << "the request stays set";
    }
    platform::clearCloseRequest();
}

TEST_F(OuterLoop, TheQuitKeysQuitEvenInKioskMode) {
    // The loop leaves them alone in kiosk mode, but the menu answers them at the start of its pass.
    menu->settingsactive = 0;
    platform::pressKey(kLeftSystem);
    platform::pressKey(kQ);
    EXPECT_THROW(outerLoopPass(*menu, 0), GameExit);
}

TEST_F(OuterLoop, TheMenuEndsTheLoopWhenThePlayerConfirmsQuitting) {
    platform::pressKey(27);  // the quit panel opens
    EXPECT_EQ(outerLoopPass(*menu, 0), 0);
    platform::releaseKey(27);
    EXPECT_EQ(menu->quitpanel.Hidden, 0);
    platform::pressKey(37);  // from "Back" to "Quit"
    EXPECT_EQ(outerLoopPass(*menu, 10), 0);
    platform::pressKey(13);
    EXPECT_EQ(outerLoopPass(*menu, 20), 1);
}

}  // namespace
