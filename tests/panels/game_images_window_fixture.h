#pragma once
// A window test with the game's own fonts and second images loaded as the game loads them
// (centred handles, black as the mask); both are released again after each test. Skips
// without a display, as ScreenWindowTest does.
#include <gtest/gtest.h>

#include <string>

#include "app/fonts.h"
#include "app/images.h"
#include "app/startup_state.h"
#include "platform/draw2d_state.h"
#include "screen_window_fixture.h"
#include "test_fonts.h"

namespace testsupport {

class GameImagesWindowTest : public ScreenWindowTest {
protected:
    void SetUp() override {
        ScreenWindowTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        ASSERT_TRUE(registerGameFonts(std::string(BLORPTIDE_BUILD_DIR) + "/embedded"));
        buildFonts();
        platform::setAutoMidHandle(true);
        platform::setMaskColour(0, 0, 0);
        loadSecondImages(resFolder);
    }
    void TearDown() override {
        clearImageGlobals();
        platform::setAutoMidHandle(false);
        ScreenWindowTest::TearDown();
    }
};

}  // namespace testsupport
