// The session frame's overlay: the medal won in the stage and the precaching line, where the
// window puts them.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/fonts.h"
#include "app/images.h"
#include "app/precaching.h"
#include "app/settings.h"
#include "headless_session.h"
#include "platform/draw2d_font.h"
#include "platform/draw2d_image.h"
#include "platform/draw2d_trace.h"
#include "platform/pixmap.h"
#include "session/newgame.h"
#include "test_fonts.h"

namespace {

using testsupport::HeadlessSession;

// --- The overlay's medal and precaching line ------------------------------------------------

// The session is made first; then the fonts, the medal picture and a 1000 x 750 window.
class FrameOverlay : public ::testing::Test {
protected:
    void SetUp() override {
        savedMedal = medalimg;
        savedX = screenScaleX;
        savedY = screenScaleY;
    }
    void prepare() {
        ASSERT_TRUE(testsupport::registerTestFonts());
        buildFonts();
        medalimg = platform::Image::fromPixmaps({platform::Pixmap::create(20, 20)});
        screenScaleX = 1.25f;
        screenScaleY = 1.25f;
        precaching = 0;
        recorder.clear();
    }
    void TearDown() override {
        medalimg = savedMedal;
        screenScaleX = savedX;
        screenScaleY = savedY;
        precaching = 0;
    }
    const platform::DrawRecord* textRecord(const std::string& text) const {
        for (const platform::DrawRecord& r : recorder.records())
            if (r.kind == platform::DrawKind::Text && r.text == text) return &r;
        return nullptr;
    }
    // drawText gets the centre and draws from the left edge.
    static float centreX(const platform::DrawRecord& r) {
        const float half = r.state.font ? static_cast<float>(r.state.font->textWidth(r.text) / 2) : 0.0f;
        return r.x + half * r.state.scaleX;
    }
    bool medalDrawn() const {
        for (const platform::DrawRecord& r : recorder.records())
            if (r.kind == platform::DrawKind::Image && r.image == medalimg.get()) return true;
        return false;
    }
    platform::ImageRef savedMedal;
    float savedX = 1, savedY = 1;
    platform::DrawRecorder recorder;
};

struct MedalCase {
    int level;
    int showWarpPoints;
    int showmedalicon;
    bool shown;
};

class FrameMedal : public FrameOverlay, public ::testing::WithParamInterface<MedalCase> {};

TEST_P(FrameMedal, ShowsTheMedalWonWhileTheExitsAreShownOutsideTheTutorial) {
    const MedalCase c = GetParam();
    HeadlessSession s(c.level, 0);
    s.tickUntilWave();
    newgame& g = s.game();
    g.showWarpPoints = c.showWarpPoints;
    g.showmedalicon = c.showmedalicon;
    prepare();
    g.draw();
    EXPECT_EQ(medalDrawn(), c.shown);
    const platform::DrawRecord* medal = textRecord("medal");
    const platform::DrawRecord* get = textRecord("get!");
    ASSERT_EQ(medal != nullptr, c.shown);
    ASSERT_EQ(get != nullptr, c.shown);
    if (!c.shown) return;
    EXPECT_FLOAT_EQ(centreX(*medal), 750 * 1.25f);
    EXPECT_FLOAT_EQ(centreX(*get), 750 * 1.25f);
    EXPECT_LT(medal->y, get->y);
    EXPECT_FLOAT_EQ(medal->state.scaleX, 0.6f);
    EXPECT_FLOAT_EQ(get->state.scaleX, 1.0f);
}

INSTANTIATE_TEST_SUITE_P(ByState, FrameMedal,
                         ::testing::Values(MedalCase{2, 1, 1, true}, MedalCase{2, 0, 1, false},
                                           MedalCase{2, 1, 0, false}, MedalCase{16, 1, 1, false}));

TEST_F(FrameOverlay, ThePrecachingLineStandsInTheMiddleOfTheWindow) {
    HeadlessSession s;
    s.tickUntilWave();
    prepare();
    precaching = 1;
    s.game().draw();
    const platform::DrawRecord* line = textRecord("Precaching");
    ASSERT_NE(line, nullptr);
    EXPECT_FLOAT_EQ(centreX(*line), 400 * 1.25f);
}

}  // namespace
