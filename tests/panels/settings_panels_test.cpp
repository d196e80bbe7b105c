// The graphics, audio, controls and credits panels: where they come to rest, how their rows
// step, and what they return.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/graphics_modes.h"
#include "panels/audio_panel.h"
#include "panels/controls_panel.h"
#include "panels/credits_panel.h"
#include "panels/graphics_panel.h"
#include "settings_panel_fixture.h"
#include "test_keys.h"
#include "text_place.h"

namespace {

using namespace testkeys;

using testsupport::TextPlace;

// A panel as the tests drive it.
struct PanelDriver {
    // Each call goes straight to the panel's Reset, Update or draw; update passes on the panel's
    // result, which these tests expect to be -1 while no choice has been made.
    std::function<void()> reset;
    std::function<int()> update;
    std::function<void()> draw;
};

// The first entry of places must be the header, because the rest test checks the header plate's
// height against places[0].y.
struct RestCase {
    std::string name;
    std::function<PanelDriver()> make;
    std::vector<TextPlace> places;  // at rest, after Reset
};

// Each lambda holds its own copy of the shared_ptr, so the panel lives as long as any copy of the
// driver does.
template <typename Panel>
PanelDriver drive(std::shared_ptr<Panel> p) {
    return {[p] { p->Reset(); }, [p] { return p->Update(); }, [p] { p->draw(); }};
}

// The factory builds a new panel on each call, so every screen size in the rest test starts from a
// newly constructed panel.
template <typename Panel>
std::function<PanelDriver()> maker() {
    return [] { return drive(std::make_shared<Panel>()); };
}

class SettingsPanels : public testsupport::SettingsPanelTest {
protected:
    // The tests below rely on this order of modes: 1024x768 is expected to give
    // graphicsModeCounter 2, Right from it reaches 1280, and one more Right wraps to 800.
    void SetUp() override {
        SettingsPanelTest::SetUp();
        graphicsModes.clear();
        for (auto [w, h] : {std::pair{800, 600}, std::pair{1024, 768}, std::pair{1280, 720}})
            graphicsModes.push_back(graphicsMode::Create(w, h, 32));
    }
    // graphicsModes is global, so it is cleared again so that these modes do not carry into other
    // tests.
    void TearDown() override {
        graphicsModes.clear();
        SettingsPanelTest::TearDown();
    }
};

// Places are in design units on an 800x600 layout. At 1600x1200 the header plate's y is expected
// at places[0].y times screenScaleY; for example, 50 becomes 100.
TEST_F(SettingsPanels, AfterResetAndTwoSecondsEverythingRestsInPlaceAtBothSizes) {
    const std::vector<RestCase> cases = {
        {"graphicsPanel", maker<graphicsPanel>(),
         {{"Graphics", 660, 50}, {"apply", 700, 550}, {"Cancel", 500, 550}, {"800x600", 600, 140},
          {"WINDOWED", 600, 200}, {"Resolution", 600, 120}, {"FrameSkip", 600, 460}, {"off", 600, 480},
          {"Change graphics options here", 600, 80}, {"Press LEFT or RIGHT to change setting", 600, 525}}},
        {"audiopanel", maker<audiopanel>(),
         {{"Audio", 660, 150}, {"Done", 600, 450}, {"100", 600, 260}, {"Music volume", 600, 240},
          {"SFX volume", 600, 310}, {"Change audio volumes here", 600, 190}, {"Press UP or DOWN to select option", 600, 390}}},
        {"controlsPanel", maker<controlsPanel>(),
         {{"controls", 660, 50}, {"Done", 600, 550}, {"Configure keys", 600, 300}, {"Gamepad setup", 600, 370},
          {"Keys+Mouse", 600, 160}, {"Autofire on", 600, 230}, {"control type", 600, 140},
          {"Gamepad settings", 600, 510}}},
        {"creditspanel", maker<creditspanel>(),
         {{"credits", 660, 50}, {"back", 600, 550}, {"Super cool folk:", 600, 170}, {"SDL2", 500, 190},
          {"ccache", 500, 420}, {"CTest", 700, 190}}},
    };
    // setScreen sets the real window size. The panels are checked at 800x600 and at twice that
    // size.
    for (const auto& [width, height] : {std::pair{800, 600}, std::pair{1600, 1200}}) {
        for (const RestCase& c : cases) {
            SCOPED_TRACE(c.name + " at " + std::to_string(width));
            setScreen(width, height);
            // The settings globals are set before the panel is built so every case starts the same
            // way. That is why audio shows "100" and graphics shows "800x600".
            music = sound = 1;
            mousetype = 1;
            // screenwidth and screenheight are the game's chosen mode and stay at 800x600 whatever
            // size setScreen gave.
            screenwidth = 800;
            screenheight = 600;
            const PanelDriver panel = c.make();
            panel.reset();
            // These 120 updates are the two seconds in the test name. No key is pressed, so every
            // one must return -1.
            for (int i = 0; i < 120; ++i) EXPECT_EQ(panel.update(), -1);
            // Clearing the recorder leaves only the records of the draw that follows.
            recorder.clear();
            panel.draw();
            for (const TextPlace& p : c.places) expectTextAt(p.text, p.x, p.y);
            // There must be exactly one header plate, and its height must match the header text's
            // design y after scaling.
            const auto plate = imageAt(menuheaderimg);
            ASSERT_EQ(plate.size(), 1u);
            EXPECT_NEAR(plate[0].y, c.places[0].y * screenScaleY, 0.25f);
        }
    }
}

// The panels are built but never Reset, so each one is still closed when Update runs.
TEST_F(SettingsPanels, EachClosedPanelIgnoresInputAndLeavesTheHits) {
    const std::vector<PanelDriver> panels = {drive(std::make_shared<graphicsPanel>()),
                                             drive(std::make_shared<audiopanel>()),
                                             drive(std::make_shared<controlsPanel>()),
                                             drive(std::make_shared<creditspanel>())};
    for (const PanelDriver& p : panels) {
        // The keys are pressed before each panel's Update and read afterwards. A count of 1 shows
        // the closed panel did not consume them.
        platform::pressKey(kReturn);
        platform::pressKey(kUp);
        EXPECT_EQ(p.update(), -1);
        EXPECT_EQ(platform::keyHit(kReturn), 1);
        EXPECT_EQ(platform::keyHit(kUp), 1);
    }
}

// ---- Audio ---------------------------------------------------------------------------------

class AudioPanel : public SettingsPanels {
protected:
    // The first number drawn: the music row's value.
    std::string shownMusic() const {
        // Returns the first text made only of digits, or an empty string if there is none. This
        // relies on the music value being drawn before the sound value.
        for (const std::string& t : texts())
            if (!t.empty() && t.find_first_not_of("0123456789") == std::string::npos) return t;
        return "";
    }
    audiopanel panel;
};

// Each Left is expected to lower music by 0.05 and show it as a truncated percentage. Float error
// leaves each value just under a multiple of five, so 0.95 shows 94 and 0.05 shows 4. The
// twentieth step shows 0, and the twenty-first keeps it at 0.
TEST_F(AudioPanel, SteppingDownFromAHundredShowsTheFloatsJustBelowEachFiveThenZeroAndUpEndsAtAHundred) {
    music = sound = 1;
    panel.Reset();
    for (int i = 0; i < 120; ++i) panel.Update();
    hit(kDown);  // "Done" → the music row
    panel.Update();
    // Row 2 is the music row, which one Down from Done reaches.
    ASSERT_EQ(panel.iconselected, 2);
    std::vector<std::string> down;
    for (int i = 0; i < 21; ++i) {
        hit(kLeft);
        panel.Update();
        recorder.clear();
        panel.draw();
        down.push_back(shownMusic());
    }
    std::vector<std::string> expectedDown;
    for (int v = 94; v >= 4; v -= 5) expectedDown.push_back(std::to_string(v));
    expectedDown.push_back("0");
    expectedDown.push_back("0");  // Left at 0 changes nothing
    EXPECT_EQ(down, expectedDown);
    // Twenty-five steps are more than the twenty needed, so the value reaches its top. It still
    // shows as "100" even though music ends slightly above 1.
    for (int i = 0; i < 25; ++i) {
        hit(kRight);
        panel.Update();
    }
    recorder.clear();
    panel.draw();
    EXPECT_EQ(shownMusic(), "100");
    EXPECT_GT(music, 1.0f) << "the last step ends a hair above 1";
    EXPECT_FLOAT_EQ(sound, 1.0f) << "the sound row was not selected";
}

// Starting from Done, Up goes to sound (1), then music (2), then wraps to Done (0). The fourth Up
// lands on sound again.
TEST_F(AudioPanel, UpWalksDoneSoundMusicAndTheConfirmReturnsTheRow) {
    music = sound = 1;
    panel.Reset();
    std::vector<int> seen;
    for (int i = 0; i < 4; ++i) {
        hit(kUp);
        panel.Update();
        seen.push_back(panel.iconselected);
    }
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 0, 1}));
    // Left on the sound row lowers sound by one 0.05 step, from 1 to 0.95.
    hit(kLeft);
    panel.Update();
    EXPECT_NEAR(sound, 0.95f, 1e-6f);
    // Confirming returns the selected row, here 1 for sound.
    hit(kReturn);
    EXPECT_EQ(panel.Update(), 1);
}

// ---- Graphics ------------------------------------------------------------------------------

TEST_F(SettingsPanels, GraphicsFindsTheSizeInUseAndTheResolutionWrapsBothWays) {
    // The constructor looks for the current size in graphicsModes, so screenwidth and screenheight
    // must be set before the panel is built.
    screenwidth = 1024;
    screenheight = 768;
    graphicsPanel panel;
    EXPECT_EQ(panel.graphicsModeCounter, 2);
    ASSERT_TRUE(panel.currentGraphicsMode);
    EXPECT_EQ(panel.currentGraphicsMode->getWidth(), 1024);
    panel.Reset();
    // Cancel is row 1. Two Downs pass apply and reach row 7, the resolution row.
    EXPECT_EQ(panel.iconselected, 1) << "opens on Cancel";
    hit(kDown);  // Cancel → apply → resolution
    panel.Update();
    hit(kDown);
    panel.Update();
    ASSERT_EQ(panel.iconselected, 7);
    std::vector<int> widths;
    // Starting from 1024, Right goes to 1280 and then wraps to 800 and back to 1024. Left walks
    // the same list in reverse.
    for (int key : {kRight, kRight, kRight, kLeft, kLeft, kLeft}) {
        hit(key);
        panel.Update();
        widths.push_back(panel.currentGraphicsMode->getWidth());
    }
    EXPECT_EQ(widths, (std::vector<int>{1280, 800, 1024, 800, 1280, 1024}));
}

TEST_F(SettingsPanels, GraphicsSwitchesFlipWhicheverWayIsPressed) {
    // The test reads the start depth rather than assuming it. Each press is expected to toggle
    // between 1 and 7 whichever arrow is used, so Left then Right returns to the start.
    screendepth = 7;
    graphicsPanel panel;
    panel.Reset();
    const int startDepth = panel.displayDepth;
    hit(kDown);
    panel.Update();
    hit(kDown);
    panel.Update();
    hit(kDown);  // the window row
    panel.Update();
    // Three Downs from Cancel reach row 6, the window row.
    ASSERT_EQ(panel.iconselected, 6);
    for (int key : {kLeft, kRight}) {
        hit(key);
        panel.Update();
    }
    EXPECT_EQ(panel.displayDepth, startDepth);
    hit(kLeft);
    panel.Update();
    EXPECT_EQ(panel.displayDepth, startDepth == 1 ? 7 : 1);
    hit(kDown);  // backgrounds
    panel.Update();
    // Right on the backgrounds row is expected to flip backgrounds between 0 and 1.
    const int before = backgrounds;
    hit(kRight);
    panel.Update();
    EXPECT_EQ(backgrounds, before == 0 ? 1 : 0);
}

// With no modes listed, stepping must do nothing: every Update returns -1, the mode pointer stays
// null and the counter stays 0. The draw then shows screenwidth x screenheight.
TEST_F(SettingsPanels, WithNoModesListedGraphicsShowsTheOpenSizeAndStepsNothing) {
    graphicsModes.clear();
    screenwidth = 1024;
    screenheight = 768;
    graphicsPanel panel;
    panel.Reset();
    for (int key : {kDown, kDown, kLeft, kRight}) {
        hit(key);
        EXPECT_EQ(panel.Update(), -1);
    }
    EXPECT_EQ(panel.currentGraphicsMode, nullptr);
    EXPECT_EQ(panel.graphicsModeCounter, 0);
    recorder.clear();
    panel.draw();
    EXPECT_TRUE(textAt("1024x768").has_value());
}

// ---- Controls ------------------------------------------------------------------------------

TEST_F(SettingsPanels, WithoutAGamepadTheControlTypeCyclesKeysOnlyAndKeysMouseBothWays) {
    // With no joystick, the control type is expected to cycle only between keys-only
    // (inputModeFlag 1) and keys+mouse, in both directions. usejoy must stay 0 throughout.
    joystickCount = 0;
    inputModeFlag = 2;
    controlsPanel panel;
    panel.Reset();
    hit(kDown);  // Done → control type
    panel.Update();
    // One Down from Done reaches row 4, the control type row.
    ASSERT_EQ(panel.iconselected, 4);
    std::vector<std::string> shown;
    for (int key : {kRight, kRight, kRight, kLeft, kLeft, kLeft}) {
        hit(key);
        panel.Update();
        recorder.clear();
        panel.draw();
        // Records whichever mode label was drawn, or "?" if neither was.
        shown.push_back(textAt("Keys Only") ? "Keys Only" : textAt("Keys+Mouse") ? "Keys+Mouse" : "?");
        EXPECT_EQ(usejoy, 0);
        EXPECT_EQ(keysonly, inputModeFlag == 1 ? 1 : 0);
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"Keys Only", "Keys+Mouse", "Keys Only", "Keys+Mouse", "Keys Only",
                                               "Keys+Mouse"}));
}

// With one joystick, Right from flag 2 wraps to 0, the gamepad mode. This sets usejoy to 1 and
// keysonly to 0.
TEST_F(SettingsPanels, WithAGamepadTheControlTypeIncludesItAndSetsUsejoy) {
    joystickCount = 1;
    inputModeFlag = 2;
    controlsPanel panel;
    panel.Reset();
    hit(kDown);
    panel.Update();
    hit(kRight);
    panel.Update();
    EXPECT_EQ(inputModeFlag, 0);
    EXPECT_EQ(usejoy, 1);
    EXPECT_EQ(keysonly, 0);
}

// After a step, a confirm is expected to count only once joytimer is above 10. Confirms pressed in
// the ten frames after the step return -1, and they are not stored for later.
TEST_F(SettingsPanels, AControlsConfirmWithinTenFramesOfAStepIsIgnored) {
    controlsPanel panel;
    panel.Reset();
    for (int i = 0; i < 20; ++i) panel.Update();
    hit(kUp);  // Done → Gamepad setup
    panel.Update();
    int frame = 0;
    // Nine confirms, each on its own frame, all fall inside the wait.
    for (; frame < 9; ++frame) {
        hit(kReturn);
        EXPECT_EQ(panel.Update(), -1) << frame;
    }
    hit(kReturn);
    EXPECT_EQ(panel.Update(), -1) << "joytimer is 10, not above";
    EXPECT_EQ(panel.Update(), -1) << "the ignored confirms are not kept for later";
    hit(kReturn);
    EXPECT_EQ(panel.Update(), 1);
}

TEST_F(SettingsPanels, KeysOnlyLeftLeavesTheMouseStyleWhileRightFlipsIt) {
    // With keysonly at 1, Left on the mouse row leaves mousetype alone and Right flips it from 1
    // to 0. The draw then shows the "Keys move" and "keys shoot" labels.
    keysonly = 1;
    mousetype = 1;
    controlsPanel panel;
    panel.Reset();
    hit(kDown);
    panel.Update();
    hit(kDown);  // mouse function row
    panel.Update();
    ASSERT_EQ(panel.iconselected, 3);
    hit(kLeft);
    panel.Update();
    EXPECT_EQ(mousetype, 1);
    hit(kRight);
    panel.Update();
    EXPECT_EQ(mousetype, 0);
    recorder.clear();
    panel.draw();
    EXPECT_TRUE(textAt("Keys move").has_value());
    EXPECT_TRUE(textAt("keys shoot").has_value());
}

// ---- Credits -------------------------------------------------------------------------------

TEST_F(SettingsPanels, CreditsConfirmReturnsOneAndArrowsDoNothing) {
    // The credits panel has no rows. Arrow hits are left unread, and only Return gives 1.
    creditspanel panel;
    panel.Reset();
    for (int key : {kLeft, kRight, kUp, kDown}) {
        hit(key);
        EXPECT_EQ(panel.Update(), -1);
        EXPECT_EQ(platform::keyHit(key), 1) << "not read";
    }
    hit(kReturn);
    EXPECT_EQ(panel.Update(), 1);
}

// The page below the "back" label, line by line in drawing order: three role lines, the heading,
// two columns of 27 names (left column first, each top to bottom, 10 apart) and four closing lines.
TEST_F(SettingsPanels, CreditsPageLinesKeepTheirCountOrderPlaceAndScale) {
    // The expected position is in design units, and scale is the text scale before the screen
    // scale is applied.
    struct Line {
        float x, y, scale;
    };
    std::vector<Line> want = {{600, 100, 0.75f}, {600, 120, 0.75f}, {600, 140, 0.75f}, {600, 170, 0.6f}};
    // Each column's 27 rows run from y 190 to 450.
    for (float x : {500.0f, 700.0f})
        for (int row = 0; row < 27; ++row) want.push_back({x, 190.0f + 10.0f * static_cast<float>(row), 0.45f});
    for (float y : {480.0f, 495.0f, 510.0f, 525.0f}) want.push_back({600, y, 0.45f});

    // At 1600x1200 the screen scale is 2. The checks below therefore show that both position and
    // text scale are multiplied by it.
    setScreen(1600, 1200);
    creditspanel panel;
    panel.Reset();
    // The 300 updates give the panel time to slide fully into place.
    for (int i = 0; i < 300; ++i) panel.Update();
    recorder.clear();
    panel.draw();

    std::vector<const platform::DrawRecord*> page;
    bool afterBack = false;
    // The flag is set only after the push, so "back" itself is left out and every text drawn after
    // it is collected.
    for (const platform::DrawRecord& r : recorder.records()) {
        if (r.kind != platform::DrawKind::Text) continue;
        if (afterBack) page.push_back(&r);
        afterBack = afterBack || r.text == "back";
    }
    ASSERT_EQ(page.size(), want.size());
    for (std::size_t i = 0; i < page.size(); ++i) {
        SCOPED_TRACE("line " + std::to_string(i) + " \"" + page[i]->text + "\"");
        EXPECT_FALSE(page[i]->text.empty());
        EXPECT_NEAR(page[i]->state.scaleX, want[i].scale * screenScaleX, 1e-4f);
        const auto p = textAt(page[i]->text);
        ASSERT_TRUE(p.has_value());
        EXPECT_NEAR(p->x, want[i].x * screenScaleX, 0.25f * screenScaleX);
        EXPECT_NEAR(p->y, want[i].y * screenScaleY, 0.25f * screenScaleY);
    }
}

}  // namespace
