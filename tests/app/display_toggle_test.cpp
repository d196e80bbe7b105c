/*
 * Tests displayToggle, which on F pressed while the system key is held switches between window
 * mode 7 and full screen mode 1, stores the new screendepth in setupData, and rebuilds the fonts.
 * Each test writes a saved mode into the settings row, opens the graphics as start-up does, and
 * feeds keys. It then reads the globals, the row and the graphics state. displayToggle returns 1
 * on a switch and 0 otherwise.
 */
#include "app/display_toggle.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "app/fonts.h"
#include "app/graphics_open.h"
#include "app/settings.h"
#include "app/settings_store.h"
#include "game_exit_fixture.h"
#include "game_window.h"
#include "platform/draw2d_frame.h"
#include "platform/draw2d_trace.h"
#include "platform/keyboard.h"
#include "platform/keycodes.h"
#include "platform/window.h"
#include "test_fonts.h"

namespace {

class DisplayToggle : public GameExitTest {
protected:
    void SetUp() override {
        GameExitTest::SetUp();
        ASSERT_TRUE(testsupport::registerTestFonts());
        // 1024 / 800 and 768 / 600 are both 1.28, the scale the tests expect after the graphics
        // are reopened.
        exec("UPDATE setupData SET screenwidth = 1024, screenheight = 768 WHERE id = 1");
    }

    // Loads the row as start-up does and opens the graphics in its mode.
    void start(int savedMode) {
        // Start-up reads the saved mode from screendepth in this row.
        exec("UPDATE setupData SET screendepth = " + std::to_string(savedMode) + " WHERE id = 1");
        ASSERT_TRUE(testsupport::openGameWindowLikeStartup());
    }

    // Leaves the system key down after a full F press; each test releases it itself before the
    // next press.
    static void pressToggle() {
        platform::pressKey(platform::vk::kLeftSystem);
        platform::pressKey(platform::vk::kF);
        platform::releaseKey(platform::vk::kF);
    }
};

TEST_F(DisplayToggle, SwitchesWindowAndFullScreenAndSavesTheNewMode) {
    struct Case {
        int saved;
        int after;
    };
    // 7 becomes full screen; every other mode, full screen or a window, becomes 7.
    for (const Case c : {Case{7, 1}, Case{1, 7}, Case{0, 7}, Case{5, 7}}) {
        SCOPED_TRACE(c.saved);
        start(c.saved);
        pressToggle();
        EXPECT_EQ(displayToggle(), 1);
        EXPECT_EQ(screendepth, c.after);
        EXPECT_EQ(queryInt("SELECT screendepth FROM setupData WHERE id = 1"), c.after);
        EXPECT_EQ(platform::graphicsFullScreen(), c.after == 1);
        EXPECT_EQ(platform::graphicsWidth(), 1024);
        EXPECT_EQ(platform::graphicsHeight(), 768);
        EXPECT_FLOAT_EQ(screenScaleX, 1.28f);
        EXPECT_FLOAT_EQ(screenScaleY, 1.28f);
        // Released here so the next case starts with both keys up.
        platform::releaseKey(platform::vk::kLeftSystem);
    }
}

// Mode 5 is a window other than 7. Saving and loading keep it; the first toggle rewrites it to 7
// and a second to 1.
TEST_F(DisplayToggle, AnotherWindowModeIsKeptUntilTheToggleMakesIt7) {
    start(5);
    EXPECT_EQ(screendepth, 5);
    EXPECT_FALSE(platform::graphicsFullScreen());
    saveSettings();
    loadSettings();
    EXPECT_EQ(screendepth, 5);
    EXPECT_EQ(queryInt("SELECT screendepth FROM setupData WHERE id = 1"), 5);

    pressToggle();
    ASSERT_EQ(displayToggle(), 1);
    EXPECT_EQ(screendepth, 7);  // still a window, now the one the toggle switches from
    EXPECT_FALSE(platform::graphicsFullScreen());
    platform::releaseKey(platform::vk::kLeftSystem);
    pressToggle();
    ASSERT_EQ(displayToggle(), 1);
    EXPECT_EQ(screendepth, 1);
    EXPECT_TRUE(platform::graphicsFullScreen());
}

TEST_F(DisplayToggle, ShowsReloadingCentredWithRebuiltFontsAndEndsAn2DSectionFirst) {
    start(7);
    const auto oldFont = fontSmall;
    // A 2D section is open when the toggle runs; in2DState being false afterwards shows that the
    // toggle closed it.
    platform::begin2DState();
    platform::DrawRecorder recorder;
    pressToggle();
    ASSERT_EQ(displayToggle(), 1);
    EXPECT_NE(fontSmall, oldFont);
    EXPECT_EQ(platform::drawState().font, fontSmall);
    EXPECT_FALSE(platform::in2DState());
    const auto& records = recorder.records();
    const auto text = std::find_if(records.begin(), records.end(),
                                   [](const platform::DrawRecord& r) { return r.kind == platform::DrawKind::Text; });
    ASSERT_NE(text, records.end());
    EXPECT_EQ(text->text, "Reloading...");
    EXPECT_LT(text->x, 512.0f);  // centred on (512, 384): it starts left of the centre
    EXPECT_LT(text->y, 384.0f);
}

TEST_F(DisplayToggle, FNeedsTheSystemKeyHeldWhenItIsPressed) {
    start(7);
    platform::pressKey(platform::vk::kF);  // F alone, then the system key: no switch now or later
    platform::releaseKey(platform::vk::kF);
    EXPECT_EQ(displayToggle(), 0);
    platform::pressKey(platform::vk::kLeftSystem);
    // Holding the system key afterwards does not replay the earlier F press, on this call or on
    // the next.
    EXPECT_EQ(displayToggle(), 0);
    EXPECT_EQ(displayToggle(), 0);
    EXPECT_EQ(screendepth, 7);
    EXPECT_EQ(queryInt("SELECT screendepth FROM setupData WHERE id = 1"), 7);
    EXPECT_FALSE(platform::graphicsFullScreen());
}

TEST_F(DisplayToggle, ACombinationTappedWithinOneFrameStillSwitches) {
    start(7);
    pressToggle();
    platform::releaseKey(platform::vk::kLeftSystem);  // both keys up before the loop reads them
    // The press is remembered even though both keys are up, so a tap shorter than one frame still
    // toggles, once.
    EXPECT_EQ(displayToggle(), 1);
    EXPECT_EQ(screendepth, 1);
    EXPECT_EQ(displayToggle(), 0) << "one switch for one press";
}

}  // namespace
