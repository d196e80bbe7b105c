// Needs a display (Xvfb with Mesa's software GL in CI); skips without one. Labels drawn on the
// button and header plates stay readable through their plates' pulse: the map's "select with
// return" hint, white on its flashing pill, and the chosen labels, whose grey pulses from black
// to white while a second plate fades in over the first (a panel button, the scores panel's
// "Challenge Scores" and "Online Profile", the first set-up page's two-line back item), and the
// white text that stands on the light header plate (the map's title, the online boards' rows).
//
// Each frame of a pulse is drawn by the panel itself in an 800 x 600 window, with the game's
// fonts and pictures, on the black that stands behind the panels. A label's contrast is that of
// its letters against the pixels just around them (tests/support/text_contrast.h): the letters'
// middle value, the ring's tenth that is nearest to it (its lightest under light letters).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cmath>
#include <functional>
#include <iomanip>
#include <sstream>
#include <string>
#include <vector>

#include "app/draw_helpers.h"
#include "app/fonts.h"
#include "app/images.h"
#include "app/settings.h"
#include "game_images_window_fixture.h"
#include "panels/first_run_pages.h"
#include "panels/help_panel.h"
#include "panels/online_boards_panel.h"
#include "panels/scores_panel.h"
#include "panels/two_choice_panels.h"
#include "platform/draw2d_frame.h"
#include "platform/draw2d_state.h"
#include "platform/draw2d_trace.h"
#include "screen_window_fixture.h"
#include "test_fonts.h"
#include "text_contrast.h"

namespace {

using platform::DrawRecord;
using testsupport::CapturedFrame;

// The contrast of one drawn text against the pixels around its letters.
double labelContrast(const CapturedFrame& frame, const platform::DrawRecord& r) {
    const testsupport::TextPixels px = testsupport::textPixels(testsupport::coverageOf(r, 4), frame.width, frame.height);
    if (px.letters.empty() || px.ring.empty()) return 0;
    // Small text is drawn from glyph pictures made for its size, which may sit up to a pixel
    // from the font's own outline: a letter pixel's value is the one next to it nearest the
    // colour the text was drawn in.
    std::uint8_t drawn[4] = {static_cast<std::uint8_t>(r.state.red), static_cast<std::uint8_t>(r.state.green),
                             static_cast<std::uint8_t>(r.state.blue), 255};
    const double ink = testsupport::luminance(drawn);
    std::vector<double> letters, ring;
    for (const auto& [x, y] : px.letters) {
        double best = -1;
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) {
                if (x + dx < 0 || y + dy < 0 || x + dx >= frame.width || y + dy >= frame.height) continue;
                const double v = frame.lum(x + dx, y + dy);
                if (best < 0 || std::abs(v - ink) < std::abs(best - ink)) best = v;
            }
        letters.push_back(best);
    }
    for (const auto& [x, y] : px.ring) ring.push_back(frame.lum(x, y));
    const double text = testsupport::quantile(letters, 0.5);
    const double around = testsupport::quantile(ring, text > testsupport::quantile(ring, 0.5) ? 0.9 : 0.1);
    return testsupport::contrast(text, around);
}

class PlateLabelContrast : public testsupport::GameImagesWindowTest {
protected:
    void SetUp() override {
        GameImagesWindowTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        usejoy = 0;
    }

    // Draws one frame on black and measures the first text drawn as `label`; 0 when none is.
    static double measure(const std::function<void()>& draw, const std::string& label) {
        CapturedFrame frame;
        platform::DrawRecorder recorder;
        platform::begin2DState();
        resetDrawState();
        platform::clearScreen();
        draw();
        frame = testsupport::captureBackBuffer();
        platform::end2DState();
        for (const DrawRecord& r : recorder.records())
            if (r.kind == platform::DrawKind::Text && r.state.font && r.text == label) return labelContrast(frame, r);
        return 0;
    }

    // The contrasts of one label over `frames` frames, each drawn after `step`.
    struct Pulse {
        std::vector<double> ratios;
        std::string seen;  // for a failure
        int below(double least) const {
            return static_cast<int>(std::count_if(ratios.begin(), ratios.end(), [least](double r) { return r < least; }));
        }
    };
    static Pulse pulse(int frames, const std::function<void()>& step, const std::function<void()>& draw, const std::string& label) {
        Pulse p;
        std::ostringstream seen;
        seen << std::fixed << std::setprecision(1);
        for (int f = 0; f < frames; ++f) {
            step();
            p.ratios.push_back(measure(draw, label));
            seen << " " << p.ratios.back();
        }
        p.seen = seen.str();
        return p;
    }

    // A chosen label reads at 4.5 to 1 or better at every frame of its 30-frame pulse, also
    // where its grey passes the plates' under it. The panel is opened and left to settle;
    // `choose` selects the label's item each frame.
    template <typename Panel>
    static void expectChosenLabelReads(Panel& panel, const std::string& label, const std::function<void(Panel&)>& choose) {
        for (int i = 0; i < 120; ++i) panel.Update();
        const Pulse p = pulse(
            30,
            [&] {
                panel.Update();
                choose(panel);
            },
            [&panel] { panel.draw(); }, label);
        EXPECT_EQ(p.below(4.5), 0) << label << ":" << p.seen;
    }
};

TEST_F(PlateLabelContrast, TheMapsSelectHintReadsOnItsFlashingPillAtEveryFrame) {
    help_panel help;
    help.hide();
    const auto update = [&help] { help.Update(0, 0, 0, 0, 0, 0, 0, 0, 0, 0); };
    for (int i = 0; i < 40; ++i) update();
    ASSERT_FLOAT_EQ(help.returnmessage, 1.0f);
    // The pill flashes once in 90 frames.
    const Pulse p = pulse(90, update, [&help] { help.draw(); }, "select with       return");
    EXPECT_EQ(p.below(4.5), 0) << "contrast at each frame of the flash:" << p.seen;
}

TEST_F(PlateLabelContrast, ChosenLabelsReadThroughTheirPulse) {
    // The plain button plate with the dark one fading in over it, as every panel button.
    quit_panel quit;
    quit.Reset();
    expectChosenLabelReads<quit_panel>(quit, "Back", [](quit_panel& p) { p.iconselected = 0; });
    // The scores panel's two large rows: the light inverse plate with the header plate fading in.
    for (const auto& [label, item] : {std::pair{"Challenge Scores", 3}, std::pair{"Online Profile", 2}}) {
        ScoresPanel scores;
        scores.Reset(1000, 500, 3, 0, 0, 0);
        expectChosenLabelReads<ScoresPanel>(scores, label, [item](ScoresPanel& p) { p.iconselected = item; });
    }
    // The first set-up page's two-line back item: the header plates, the header plate fading in
    // again. (Its second line stands half off the plate's light middle, on its rim.)
    firstrunjoysetup1 page;
    page.Reset();
    expectChosenLabelReads<FirstRunSetupPage>(page, "I don't want to use", [](FirstRunSetupPage& p) { p.iconselected = 0; });
}

// White text that stands still on the light header plate: the map's title, and the other
// players' rows of the online boards (their names, places, counts and scores).
TEST_F(PlateLabelContrast, WhiteTextOnTheHeaderPlateReads) {
    help_panel help;
    help.Update(0, 0, 1, 0, 0, 0, 0, 0, 0, 0);
    EXPECT_GE(measure([&help] { help.draw(); }, "training"), 4.5) << "the map's title";

    onlinescorespanel boards;
    boards.Reset(0, "", "");
    boards.Hidden = 0;
    boards.panel.x = 650;
    boards.panel.y = 300;
    boards.scoresYpos = 0;
    scoreRecord row;
    row.Name = "Someone";
    row.score = 5000;
    row.wexoID = 1;
    boards.scoreslist = {row};
    for (const char* text : {"Someone", "1:", "5000"})
        EXPECT_GE(measure([&boards] { boards.draw(); }, text), 4.5) << "a board row's " << text;
}

}  // namespace
