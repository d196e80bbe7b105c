// The standard HUD a stage draws: where each line stands, the target lines in every state,
// the countdown to the deadline, and the stage's free lines. Drawn on a 1000 × 750 window,
// so every design position is scaled by 1.25.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "app/fonts.h"
#include "app/images.h"
#include "app/precaching.h"
#include "headless_session.h"
#include "panel_fixture.h"
#include "session/effects/ctext.h"
#include "stages/stage_params.h"
#include "test_stage.h"

namespace {

// Every expected window position and scale below is a design value times this factor, so it must
// follow any change to the screen size set in SetUp.
constexpr float kHudScale = 1.25f;

class StageHud : public testsupport::PanelTest {
protected:
    void SetUp() override {
        PanelTest::SetUp();
        setScreen(1000, 750);
        // Gives the lives icon a real 20×10 image, so its draw is recorded and imageAt can find it
        // by this pointer.
        zkshipheaderimg = platform::Image::fromPixmaps({platform::Pixmap::create(20, 10)});
        // Clears stage globals left by earlier tests before the fixed deadline of 2400 and the
        // exit combo targets of 150 and 180 are set, which TargetLines and
        // CountdownTextsOnTheirTicksOnly rely on.
        resetStageParams();
        exitchecktime = 2400;
        exit2combo = 150;
        exit3combo = 180;
    }
    void TearDown() override {
        // Resets again so tests after this fixture see default stage globals.
        resetStageParams();
        PanelTest::TearDown();
    }
    // One HUD frame as the session draws it: small font, white.
    void draw(int gametimer = 100, int combo = 42, std::int64_t score = 123450, int lives = 2, int multiplier = 3) {
        // Clearing first matters in the looping tests: otherwise a text from an earlier draw could
        // match instead of this frame's.
        recorder.clear();
        platform::setImageFont(fontSmall);
        // The 60 is the frame rate shown as "FPS: 60"; gametimer, combo, score, lives and
        // multiplier come from the defaults above.
        stage.newaddtext(texts, gametimer, combo, 60, score, 0, 1, 0, lives, multiplier, 0, 0);
    }
    const platform::DrawRecord& record(const std::string& text) const {
        // On a miss this adds a non-fatal failure and returns a static default record, so callers
        // can still read fields without dereferencing null.
        const platform::DrawRecord* r = textRecord(text);
        EXPECT_NE(r, nullptr) << "\"" << text << "\" not drawn";
        static const platform::DrawRecord none;
        return r != nullptr ? *r : none;
    }
    // Right edge of a right-aligned text, in window pixels.
    float rightEdge(const std::string& text) const {
        const platform::DrawRecord& r = record(text);
        // Width is measured in font units and multiplied by the drawn horizontal scale; a record
        // without a font, such as the default one for a missing text, gives -1.
        return r.state.font ? r.x + static_cast<float>(r.state.font->textWidth(text)) * r.state.scaleX : -1;
    }
    testsupport::TestStage stage;
    TextList texts;
};

TEST_F(StageHud, ScoreMultiplierLivesAndComboStandInTheirCorners) {
    draw();
    const platform::DrawRecord& score = record("SCORE: 123450");
    EXPECT_FLOAT_EQ(score.x, 10 * kHudScale);
    EXPECT_FLOAT_EQ(score.y, 10 * kHudScale);
    // The score is drawn at three quarters of the font size, then scaled to the window.
    EXPECT_FLOAT_EQ(score.state.scaleX, 0.75f * kHudScale);
    const auto w1 = static_cast<float>(fontSmall->textWidth("SCORE: 123450"));
    const auto w2 = static_cast<float>(fontSmall->textWidth("SCORE: 123450x"));
    const platform::DrawRecord& x = record("x");
    // The small "x" follows the score text: 10 plus 0.75 × the score's width in design units, then
    // scaled by 1.25; it sits 5 units lower at half size.
    EXPECT_FLOAT_EQ(x.x, (10 + 0.75f * w1) * kHudScale);
    EXPECT_FLOAT_EQ(x.y, 15 * kHudScale);
    EXPECT_FLOAT_EQ(x.state.scaleY, 0.5f * kHudScale);
    // The multiplier digit follows "SCORE: 123450x" measured as one string at the same 0.75 scale.
    EXPECT_FLOAT_EQ(record("3").x, (10 + 0.75f * w2) * kHudScale);

    const platform::DrawRecord& lives = record("x 2");
    EXPECT_FLOAT_EQ(lives.x, 30 * kHudScale);
    EXPECT_FLOAT_EQ(lives.y, 38 * kHudScale);
    EXPECT_FLOAT_EQ(lives.state.scaleX, 0.6f * kHudScale);
    EXPECT_EQ(lives.state.rotation, 0);

    // Both combo texts are right-aligned to design x 790 (987.5 in the window); the tolerance
    // absorbs float rounding in the width sum.
    EXPECT_NEAR(rightEdge("combo"), 790 * kHudScale, 0.01f);
    EXPECT_FLOAT_EQ(record("combo").y, 10 * kHudScale);
    const platform::DrawRecord& combo = record("42");
    EXPECT_NEAR(rightEdge("42"), 790 * kHudScale, 0.01f);
    EXPECT_FLOAT_EQ(combo.y, 25 * kHudScale);
    // The combo count uses the large font at full size, unlike the small score line.
    EXPECT_EQ(combo.state.font, fontLarge);
    EXPECT_FLOAT_EQ(combo.state.scaleX, kHudScale);
}

TEST_F(StageHud, TheShipIconRocksWithTheCameraClock) {
    stage.camtimer = 10;
    draw();
    const auto icons = imageAt(zkshipheaderimg);
    ASSERT_EQ(icons.size(), 1u);
    EXPECT_FLOAT_EQ(icons[0].x, 17 * kHudScale);
    EXPECT_FLOAT_EQ(icons[0].y, 47 * kHudScale);
    for (const platform::DrawRecord& r : recorder.records()) {
        if (r.kind != platform::DrawKind::Image) continue;
        // Every image record is checked, and with one image asserted above this is the icon: scale
        // 0.35 + 0.05 × sin of four times the camera clock (40° at camtimer 10), rotation 10 × sin
        // of twice it (20°).
        EXPECT_NEAR(r.state.scaleX, (0.35f + 0.05f * std::sin(40 * 3.14159265f / 180)) * kHudScale, 1e-5f);
        EXPECT_NEAR(r.state.rotation, 10 * std::sin(20 * 3.14159265f / 180), 1e-4f);
    }
}

TEST_F(StageHud, TheLastLifeLostShowsNoLivesLeft) {
    // Lives of -1 are drawn as "x 0", never as a negative count.
    draw(100, 0, 0, -1);
    EXPECT_NE(textRecord("x 0"), nullptr);
    EXPECT_EQ(textRecord("x -1"), nullptr);
}

TEST_F(StageHud, TargetLines) {
    struct Case {
        int targettype, unlocked, open2, open3, gametimer;
        const char* line70;  // "" when nothing is drawn there
        const char* line80;
    };
    const Case cases[] = {
        {0, 0, 0, 0, 2399, "exit 2: 150", "exit 3: 180"},
        {0, 0, 1, 0, 2399, "exit 2: OK!", "exit 3: 180"},
        {0, 0, 0, 0, 2400, "exit 2: missed", "exit 3: missed"},
        {0, 0, 1, 0, 2500, "exit 2: OK!", "exit 3: missed"},  // opened before, then missed
        {0, 1, 1, 0, 2500, "you found 2 exits!", ""},
        {0, 2, 1, 1, 2500, "you found 3 exits!", ""},
        {0, 1, 0, 0, 2500, "", ""},
        {1, 0, 0, 0, 100, "bonus 1: 150", "bonus 2: 180"},
        {1, 1, 0, 0, 100, "bonus 1: OK!", "bonus 2: 180"},
        {1, 2, 0, 0, 100, "bonus 1: OK!", "bonus 2: OK!"},
    };
    // The stage keeps state across rows, so each row sets all four inputs before drawing.
    for (const Case& c : cases) {
        stage.targettype = c.targettype;
        exitsunlocked = c.unlocked;
        stage.openexit2 = c.open2;
        stage.openexit3 = c.open3;
        draw(c.gametimer);
        std::string at70, at80;
        for (const platform::DrawRecord& r : recorder.records()) {
            if (r.kind != platform::DrawKind::Text) continue;
            // Exact float comparison holds because the design rows are whole numbers times 1.25;
            // the last text drawn on a row wins.
            if (r.y == 70 * kHudScale) at70 = r.text;
            if (r.y == 80 * kHudScale) at80 = r.text;
        }
        EXPECT_EQ(at70, c.line70) << c.targettype << "/" << c.unlocked << "/" << c.open2 << c.open3 << " @" << c.gametimer;
        EXPECT_EQ(at80, c.line80) << c.targettype << "/" << c.unlocked << "/" << c.open2 << c.open3 << " @" << c.gametimer;
        // Only the line at 70 is checked for right alignment, and only when something is expected
        // there.
        if (!std::string(c.line70).empty()) {
            EXPECT_NEAR(rightEdge(c.line70), 790 * kHudScale, 0.01f);
        }
    }
}

TEST_F(StageHud, CountdownTextsOnTheirTicksOnly) {
    struct Case {
        int gametimer, bordershidden, allowcountdown;
        const char* text;  // "" for none
    };
    // Texts appear on ticks 2220, 2280 and 2340, which are 180, 120 and 60 before the 2400
    // deadline. One tick off, the deadline itself, hidden borders or a disallowed countdown add
    // nothing.
    for (const Case& c : {Case{2220, 0, 1, "- 3 -"}, Case{2280, 0, 1, "- 2 -"}, Case{2340, 0, 1, "- 1 -"},
                          Case{2221, 0, 1, ""}, Case{2400, 0, 1, ""}, Case{2340, 1, 1, ""}, Case{2340, 0, 0, ""}}) {
        // Each draw appends to the text list, so it is emptied for every row.
        texts.clear();
        stage.bordershidden = c.bordershidden;
        stage.allowcountdown = c.allowcountdown;
        draw(c.gametimer);
        if (std::string(c.text).empty()) {
            EXPECT_EQ(texts.count(), 0u) << c.gametimer;
            continue;
        }
        ASSERT_EQ(texts.count(), 1u) << c.gametimer;
        const cText& t = *texts.first();
        EXPECT_EQ(t.message, c.text);
        // The queued text holds design coordinates, unscaled, centred at 400 with size 4 and not
        // moving.
        EXPECT_EQ(t.x, 400);
        EXPECT_EQ(t.size, 4);
        EXPECT_EQ(t.f, fontLarge);
        EXPECT_EQ(t.moving, 0);
    }
}

TEST_F(StageHud, FrameRateOnlyWhenAsked) {
    // The frame rate line depends on this global and nothing else in the draw.
    FPSCounter = 0;
    draw();
    EXPECT_EQ(textRecord("FPS: 60"), nullptr);
    FPSCounter = 1;
    draw();
    const platform::DrawRecord& fps = record("FPS: 60");
    EXPECT_FLOAT_EQ(fps.x, 10 * kHudScale);
    // It sits at the bottom left, design (10, 580).
    EXPECT_FLOAT_EQ(fps.y, 580 * kHudScale);
}

TEST_F(StageHud, TheStagesFreeLinesAreCentredAtTheBottom) {
    stage.hudextraline1 = "targets left: 4";
    stage.hudextraline2 = "GO!";
    draw();
    const auto line1 = textAt("targets left: 4");
    const auto line2 = textAt("GO!");
    ASSERT_TRUE(line1 && line2);
    // The centred x depends on the text's measured width, hence the half-pixel tolerance.
    EXPECT_NEAR(line1->x, 400 * kHudScale, 0.5f);
    EXPECT_NEAR(line1->y, 550 * kHudScale, 0.5f);
    EXPECT_NEAR(line2->x, 400 * kHudScale, 0.5f);
    EXPECT_NEAR(line2->y, 575 * kHudScale, 0.5f);
    // Both free lines are drawn at full size; the second uses the large font.
    EXPECT_EQ(record("GO!").state.font, fontLarge);
    EXPECT_FLOAT_EQ(record("targets left: 4").state.scaleX, kHudScale);
}

}  // namespace

namespace {

// The session draws the current stage's HUD on every drawn frame.
TEST(StageHudInSession, EveryDrawnFrameShowsTheCurrentStagesHud) {
    testsupport::HeadlessSession session;
    // Fonts must be registered and built before a tick can draw any text.
    ASSERT_TRUE(testsupport::registerTestFonts());
    buildFonts();
    session.stage().hudextraline1 = "hold on";
    // Plays until a wave is running, so the next tick draws play with its HUD.
    session.tickUntilWave();
    session.game().score = 1200;
    precaching = 0;  // the start-up warm-up is over
    // The recorder is made only right before the single tick whose draws are searched afterwards.
    platform::DrawRecorder recorder;
    session.tick();
    // Puts the warm-up flag back for any test that runs after this one.
    precaching = 1;
    std::vector<std::string> drawn;
    for (const platform::DrawRecord& r : recorder.records())
        if (r.kind == platform::DrawKind::Text) drawn.push_back(r.text);
    EXPECT_NE(std::find(drawn.begin(), drawn.end(), "SCORE: 1200"), drawn.end());
    EXPECT_NE(std::find(drawn.begin(), drawn.end(), "hold on"), drawn.end());
}

}  // namespace
