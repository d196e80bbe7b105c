// The stage HUD's white lines (score, lives, combo and its count, the exit lines) stay legible
// over the brightest things the stages pass behind them: for each frame of the table, every
// line keeps a contrast of at least 4.5 to 1 between its letters and the pixels just around
// them, in a real window (Xvfb with Mesa's software GL in CI).
//
// Where the letters are comes from a DrawRecorder over the frame (tests/support/text_contrast.h);
// the letters' colour is read at the pixels a glyph covers fully (the brightest within a
// pixel), the surround on a ring 1.5 to 2.5 pixels out from the glyphs.
// The frame as it stood before the 2D overlay tells what is behind the HUD, so the test also
// shows that its frames do put bright things there.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <functional>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "app/fonts.h"
#include "app/precaching.h"
#include "app/settings.h"
#include "engine3d/commands.h"
#include "pixel_probe.h"
#include "platform/draw2d_font.h"
#include "platform/draw2d_trace.h"
#include "platform/random.h"
#include "platform/window.h"
#include "platform/utf8.h"
#include "held_back_server_input.h"
#include "session/draw_sections.h"
#include "session/driver_input.h"
#include "session/driver_options.h"
#include "session/driver_run.h"
#include "session/effects/glshrap.h"
#include "session/newgame.h"
#include "stage_window_fixture.h"
#include "test_fonts.h"
#include "text_contrast.h"

namespace {

struct HudFrame {
    const char* what;
    int level, sublevel;
    int tick;
    bool explosionsUnderHud;  // big explosions set off under the HUD's corners ten ticks before
};

// The frames the HUD was seen to vanish in: 13a's rails over the score and lives, 7a's pale
// cubes behind the combo and exit lines, 6c's green ribbons, 2b's explosions.
const HudFrame kHudFrames[] = {
    {"13a at wave tick 1000", 13, 0, 1000, false},
    {"13a at wave tick 1500", 13, 0, 1500, false},
    {"7a at wave tick 200", 7, 0, 200, false},
    {"6c at wave tick 600", 6, 2, 600, false},
    {"2b with explosions under the HUD", 2, 1, 300, true},
};

// Where the final stage's kept replay ends its wave: the run tick and the wave tick.
constexpr long kFinalWaveEndTick = 7432;
constexpr int kFinalWaveEndGametimer = 6758;

using testsupport::contrast;
using testsupport::coverageOf;
using testsupport::quantile;
using testsupport::textPixels;
using testsupport::TextPixels;
using Frame = testsupport::CapturedFrame;
using Coverage = testsupport::TextCoverage;

class HudContrastWindow : public testsupport::StageWindowFixture, public ::testing::WithParamInterface<HudFrame> {
protected:
    // The HUD in the game's own fonts, drawn as once the start-up's warm-up is over.
    void SetUp() override {
        StageWindowFixture::SetUp();
        if (IsSkipped()) return;
        precachingBefore = precaching;
        precaching = 0;
        ASSERT_TRUE(testsupport::registerGameFonts(std::string(BLORPTIDE_BUILD_DIR) + "/embedded"));
        buildFonts();
    }
    void TearDown() override {
        drawsections::setHook(nullptr);
        precaching = precachingBefore;
        fontSmall = fontLarge = fontAlt = nullptr;
        platform::setImageFont(nullptr);
        resetSettingsGlobals();
        StageWindowFixture::TearDown();
    }
    int precachingBefore = 0;

    // The HUD's own lines among the texts the overlay drew.
    static bool hudLine(const platform::DrawRecord& r, const newgame& g) {
        const std::string& t = r.text;
        auto starts = [&t](const char* p) { return t.rfind(p, 0) == 0; };
        return starts("SCORE: ") || starts("x ") || t == "combo" || (t == std::to_string(g.combo) && r.state.font == fontLarge) ||
               starts("exit 2: ") || starts("exit 3: ") || starts("bonus ") || starts("you found");
    }

    // The arena point the play camera shows at window pixel (sx, sy), found by Newton steps.
    static std::pair<float, float> arenaUnder(newgame& g, float sx, float sy) {
        float x = g.camx, y = g.camy;
        for (int i = 0; i < 8; ++i) {
            auto project = [&g](float ax, float ay) {
                CameraProject(g.cam, ax, -ay, 0);
                return std::pair<float, float>(ProjectedX(), ProjectedY());
            };
            const auto p = project(x, y), px = project(x + 1, y), py = project(x, y + 1);
            const float a = px.first - p.first, b = py.first - p.first, c = px.second - p.second, d = py.second - p.second;
            const float det = a * d - b * c;
            if (std::fabs(det) < 1e-6f) break;
            const float ex = sx - p.first, ey = sy - p.second;
            x += (d * ex - b * ey) / det;
            y += (-c * ex + a * ey) / det;
        }
        return {x, y};
    }

    void expectLegibleHud(SessionRunner& runner, const std::string& what, const std::function<bool()>& due,
                          const std::function<void()>& eachTick);

    static Frame* capturing;
    static Frame* capturingBehind;
    static void captureSections(drawsections::Section section) {
        Frame* into = section == drawsections::Section::Passes ? capturingBehind
                      : section == drawsections::Section::Overlay ? capturing
                                                                   : nullptr;
        if (into == nullptr) return;
        into->width = platform::graphicsWidth();
        into->height = platform::graphicsHeight();
        into->rgba = testsupport::backBufferRgba();
    }
};

Frame* HudContrastWindow::capturing = nullptr;
Frame* HudContrastWindow::capturingBehind = nullptr;


// Plays until `due` says the next tick is the probed one (the rest unseen, each tick after
// `eachTick`), draws that tick's frame and checks every HUD line in it.
void HudContrastWindow::expectLegibleHud(SessionRunner& runner, const std::string& what,
                                         const std::function<bool()>& due, const std::function<void()>& eachTick) {
    newgame& g = runner.game();
    for (int t = 0; t < 8000 && !due(); ++t) {
        eachTick();
        ASSERT_TRUE(stepUnseen(runner));
    }
    ASSERT_TRUE(due()) << what;
    eachTick();
    Frame shown, behind;
    std::vector<platform::DrawRecord> texts;
    {
        capturing = &shown;
        capturingBehind = &behind;
        drawsections::setHook(&HudContrastWindow::captureSections);
        platform::DrawRecorder recorder;
        ASSERT_TRUE(stepInFocus(runner));
        drawsections::setHook(nullptr);
        capturing = capturingBehind = nullptr;
        for (const platform::DrawRecord& r : recorder.records())
            if (r.kind == platform::DrawKind::Text && r.state.font) texts.push_back(r);
    }
    ASSERT_FALSE(shown.rgba.empty());
    ASSERT_FALSE(behind.rgba.empty());

    std::ostringstream seen;
    double worstBehind = 99;
    int lines = 0;
    std::size_t afterHud = 0;
    for (std::size_t i = 0; i < texts.size(); ++i)
        if (hudLine(texts[i], g)) afterHud = i + 1;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const platform::DrawRecord& r = texts[i];
        if (!hudLine(r, g)) continue;
        ++lines;
        TextPixels px = textPixels(coverageOf(r, 4), shown.width, shown.height);
        const std::size_t letterCount = px.letters.size();
        // Texts drawn over the HUD after it (score pop-ups) are not what is behind it;
        // a line they mostly cover is not judged.
        for (std::size_t j = afterHud; j < texts.size(); ++j) {
            const Coverage later = coverageOf(texts[j], 8);
            auto covered = [&later](const std::pair<int, int>& p) {
                for (int dy = -6; dy <= 6; ++dy)
                    for (int dx = -6; dx <= 6; ++dx)
                        if (later.at(p.first + dx, p.second + dy) > 0) return true;
                return false;
            };
            std::erase_if(px.letters, covered);
            std::erase_if(px.ring, covered);
        }
        if (2 * px.letters.size() < letterCount || px.ring.empty()) {
            seen << "\"" << r.text << "\": covered by later texts\n";
            continue;
        }
        std::vector<double> letters, ring, ringBehind;
        // Small text is drawn from glyph pictures made for its size, which may sit up to a pixel
        // from the font's own outline: a letter pixel's colour is the brightest next to it.
        for (const auto& [x, y] : px.letters) {
            double brightest = 0;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx)
                    if (x + dx >= 0 && y + dy >= 0 && x + dx < shown.width && y + dy < shown.height)
                        brightest = std::max(brightest, shown.lum(x + dx, y + dy));
            letters.push_back(brightest);
        }
        for (const auto& [x, y] : px.ring) {
            ring.push_back(shown.lum(x, y));
            ringBehind.push_back(behind.lum(x, y));
        }
        // The letters' colour, and the brightest tenth of the ring around them.
        const double text = quantile(letters, 0.5);
        const double around = quantile(ring, 0.9);
        const double aroundBehind = quantile(ringBehind, 0.9);
        worstBehind = std::min(worstBehind, contrast(text, aroundBehind));
        seen << "\"" << r.text << "\": " << contrast(text, around) << " (behind the HUD alone " << contrast(text, aroundBehind)
             << ")\n";
        EXPECT_GE(contrast(text, around), 4.5) << what << ": \"" << r.text << "\" letters " << text << ", around " << around;
    }
    EXPECT_GE(lines, 4) << what;
    // Without the halo's rim the frame would fail: something as light as the text is behind it.
    EXPECT_LT(worstBehind, 4.5) << what << " puts nothing light behind the HUD";
    std::cout << what << ":\n" << seen.str();
}

TEST_P(HudContrastWindow, EveryHudLineKeepsItsContrastOverTheStage) {
    const HudFrame& f = GetParam();
    SessionRunner runner(f.level, f.sublevel, 0, 0);
    newgame& g = runner.game();
    // The ship lives, as it would in a player's hands: lives held and the close-range blast
    // window held open, so nothing that touches it takes it.
    auto hold = [&g, &f] {
        g.lives = std::max(g.lives, 3);
        g.powerradiusblasttime = std::max(g.powerradiusblasttime, 8);
        if (f.explosionsUnderHud && g.gametimer == f.tick - 12) {
            for (const auto& [sx, sy] : {std::pair<float, float>(60, 20), {40, 45}, {740, 40}, {740, 75}}) {
                const auto [ax, ay] = arenaUnder(g, sx * screenScaleX, sy * screenScaleY);
                g.glshriplist.addLast(bigexplosion::Create(ax, ay, 0, 0, 0, 0, 10, 0, 0, 0));
            }
        }
    };
    expectLegibleHud(runner, f.what, [&g, &f] { return g.gametimer >= f.tick - 1; }, hold);
    EXPECT_EQ(g.gametimer, f.tick);
}

// The final stage's wave end: the winged core's fall and the field's last explosions behind the
// HUD. Only the stage's kept replay gets there (an idle ship does not live through the stage),
// played in the window with its settings, seed and input and no pointer motion or focus change
// of the display server; the run reaches the wave end at tick 7432, wave tick 6758.
TEST_F(HudContrastWindow, EveryHudLineKeepsItsContrastAtTheFinalStagesWaveEnd) {
    const std::string replay = std::string(BLORPTIDE_FIXTURES) + "/replays/15c-run.replay";
    const std::vector<std::string_view> args = {"--headless", "--replay", replay};
    driver::Options options = driver::parseOptions(args);
    const driver::RunInput input = driver::loadHeadlessInput(options);
    platform::seedRnd(options.seed);
    driver::InputPlayer player(input.events);
    testsupport::HeldBackServerInput heldBack;
    SessionRunner runner(15, 2, 0, 0);
    long tick = 0;
    expectLegibleHud(runner, "15c at the wave end", [&tick] { return tick >= kFinalWaveEndTick - 1; },
                     [&player, &tick] { player.applyThrough(++tick); });
    EXPECT_EQ(runner.game().gametimer, kFinalWaveEndGametimer);
}

INSTANTIATE_TEST_SUITE_P(BrightStages, HudContrastWindow, ::testing::ValuesIn(kHudFrames),
                         [](const ::testing::TestParamInfo<HudFrame>& info) {
                             std::string name = info.param.what;
                             for (char& c : name)
                                 if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                             return name;
                         });

}  // namespace
