// Needs a display (Xvfb with Mesa's software GL in CI); skips without one. The credits panel
// drawn at rest with the game's own font and pictures.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "app/fonts.h"
#include "app/draw_helpers.h"
#include "app/images.h"
#include "app/startup_state.h"
#include "game_images_window_fixture.h"
#include "panels/credits_panel.h"
#include "panels/settings_rows.h"
#include "pixel_probe.h"
#include "platform/draw2d_frame.h"
#include "platform/draw2d_state.h"
#include "platform/draw2d_state.h"
#include "screen_window_fixture.h"
#include "test_fonts.h"

namespace {

class CreditsPanelGl : public testsupport::GameImagesWindowTest {
protected:
    // One 2D frame drawn by draw on black, as RGBA rows from the bottom up.
    static std::vector<std::uint8_t> frame(const std::function<void()>& draw) {
        platform::begin2DState();
        resetDrawState();
        platform::clearScreen();
        draw();
        auto rgba = testsupport::backBufferRgba();
        platform::end2DState();
        return rgba;
    }
};

TEST_F(CreditsPanelGl, EveryLineOfThePageStaysInsideTheFrame) {
    creditspanel panel;
    panel.Reset();
    for (int i = 0; i < 300; ++i) panel.Update();
    ASSERT_NEAR(panel.panel.x, 600, 0.5f);
    const auto page = frame([&] { panel.draw(); });
    const auto frameOnly = frame([&] { drawTallFrame(panel.panel.x, panel.panel.y, 0.51f); });

    // The page keeps within 366 pixels of the frame's 800-pixel picture either side of its
    // middle, at x scale 0.51 (the frame's inner edge lines stand beyond that). Between the
    // header plate and the "back" button nothing of the page may change a pixel outside it.
    const float inner = 366 * 0.51f;
    int outside = 0;
    for (int y = 75; y <= 528; ++y)
        for (int x = 0; x < kWidth; ++x) {
            if (x >= panel.panel.x - inner && x <= panel.panel.x + inner) continue;
            const std::size_t i = (static_cast<std::size_t>(kHeight - 1 - y) * kWidth + static_cast<std::size_t>(x)) * 4;
            for (std::size_t c = 0; c < 3; ++c) outside += std::abs(page[i + c] - frameOnly[i + c]) > 24 ? 1 : 0;
        }
    EXPECT_EQ(outside, 0) << "text of the page runs past the frame";
}

}  // namespace
