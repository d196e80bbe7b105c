#pragma once
// For panel tests (header only; the test executables link the game): the null platform, the
// game's fonts built from the test font, small stand-in pictures in the image globals the
// panels draw, default settings and progress records, and lookups in a DrawRecorder. Points
// are where a picture's handle landed, and the centre of a text's line box.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "app/fonts.h"
#include "app/images.h"
#include "app/level_profiles.h"
#include "app/settings.h"
#include "null_platform.h"
#include "platform/draw2d_font.h"
#include "platform/draw2d_state.h"
#include "platform/draw2d_trace.h"
#include "platform/keyboard.h"
#include "platform/pixmap.h"
#include "test_fonts.h"

namespace testsupport {

struct Point {
    float x = 0, y = 0;
};

class PanelTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::resetDrawModule();
        resetSettingsGlobals();
        resetLevelProfiles();
        setScreen(800, 600);
        ASSERT_TRUE(registerTestFonts());
        buildFonts();
        for (platform::ImageRef* image : {&menubuttonimg, &buttonhighlightimg, &containersides2img, &containertop2img,
                                          &menuheaderimg, &inversemenuheaderimg, &xboxaimg, &xboxsticklimg,
                                          &mouseleftimg}) {
            *image = platform::Image::fromPixmaps({platform::Pixmap::create(8, 6)});
            platform::midHandleImage(*image);
        }
    }
    void TearDown() override {
        clearImageGlobals();
        resetLevelProfiles();
        resetSettingsGlobals();
        platform::resetDrawModule();
    }

    static void setScreen(int width, int height) {
        screenScaleX = static_cast<float>(width) / 800.0f;
        screenScaleY = static_cast<float>(height) / 600.0f;
    }

    // Where a text was drawn, as the centre of its line box; nothing when it was not drawn.
    std::optional<Point> textAt(const std::string& text) const {
        for (const platform::DrawRecord& r : recorder.records()) {
            if (r.kind != platform::DrawKind::Text || r.text != text || !r.state.font) continue;
            const auto halfW = static_cast<float>(r.state.font->textWidth(text) / 2);
            const auto halfH = static_cast<float>(r.state.font->height() / 2);
            return Point{r.x + halfW * r.state.scaleX, r.y + halfH * r.state.scaleY};
        }
        return std::nullopt;
    }

    // Where each drawing of an image landed, in drawing order.
    std::vector<Point> imageAt(const platform::ImageRef& image) const {
        std::vector<Point> points;
        for (const platform::DrawRecord& r : recorder.records())
            if (r.kind == platform::DrawKind::Image && r.image == image.get()) points.push_back({r.x, r.y});
        return points;
    }

    std::vector<std::string> texts() const {
        std::vector<std::string> all;
        for (const platform::DrawRecord& r : recorder.records())
            if (r.kind == platform::DrawKind::Text) all.push_back(r.text);
        return all;
    }

    const platform::DrawRecord* textRecord(const std::string& text) const {
        for (const platform::DrawRecord& r : recorder.records())
            if (r.kind == platform::DrawKind::Text && r.text == text) return &r;
        return nullptr;
    }

    // Checks that the text was drawn centred on the design point (x, y) at the current scale.
    void expectTextAt(const std::string& text, float x, float y, float tolerance = 0.25f) const {
        const auto p = textAt(text);
        ASSERT_TRUE(p.has_value()) << "\"" << text << "\" not drawn";
        EXPECT_NEAR(p->x, x * screenScaleX, tolerance * screenScaleX) << text;
        EXPECT_NEAR(p->y, y * screenScaleY, tolerance * screenScaleY) << text;
    }

    NullPlatform nullPlatform;
    platform::DrawRecorder recorder;
};

}  // namespace testsupport
