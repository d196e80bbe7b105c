/*
 * Checks the map's help panel: the plate's title and second line for each kind of stop, and where
 * the plate and key hints rest at two window sizes in both the test font and the game's own font.
 * It also covers the first hint's timing, the header's shrink and regrow, and the switch between
 * gamepad and keyboard hints. Update takes ten map values by position; MapState names them so each
 * case sets only its own, and update passes them on.
 */
#include "panels/help_panel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "app/level_profiles.h"
#include "app/settings.h"
#include "panel_fixture.h"

namespace {

// The ten map values of Update, named.
struct MapState {
    // Every value defaults to zero, so a case names only the values it sets.
    int levelindex = 0, sublevelindex = 0, intrainingarea = 0, insetuparea = 0, setupsublevel = 0, inexitarea = 0,
        camerazoomed = 0, trainingsublevel = 0, inscoresarea = 0, scoressublevel = 0;
};

// Passes the fields in Update's own parameter order.
int update(help_panel& p, const MapState& m) {
    return p.Update(m.levelindex, m.sublevelindex, m.intrainingarea, m.insetuparea, m.setupsublevel, m.inexitarea,
                    m.camerazoomed, m.trainingsublevel, m.inscoresarea, m.scoressublevel);
}

class HelpPanel : public testsupport::PanelTest {
protected:
    // The words of the keyboard hint stand clear of the key caps: "use" left of the arrow caps
    // (centres 140 to 220, x scale 0.175) and "to move." right of them, "Press" left of the
    // Return cap (centre 540, x scale 0.6) and "to select" right of it, and "Return" on it.
    // The key cap at the size of the game's picture.
    static void useGameSizedKeyCap() {
        // A blank 210 by 80 picture with a centred handle is used as menubuttonimg.
        menubuttonimg = platform::Image::fromPixmaps({platform::Pixmap::create(210, 80)});
        platform::midHandleImage(menubuttonimg);
    }
    // Draws the panel once it has rested 120 frames on the map state m.
    void drawRested(help_panel& panel, const MapState& m) {
        // 120 updates bring the panel to rest before the frame is recorded.
        for (int i = 0; i < 120; ++i) update(panel, m);
        recorder.clear();
        panel.draw();
    }

    void expectHintClearOfTheKeyCaps() const {
        // Caps are drawn at x scale 0.175 for the arrows and 0.6 for Return. At 800 wide the
        // 210-pixel cap gives capHalf 105, so the arrow row spans 121.6 to 238.4 and the Return
        // cap 477 to 603.
        const float capHalf = static_cast<float>(menubuttonimg->width()) * screenScaleX / 2;
        const float arrowsLeft = 140 * screenScaleX - capHalf * 0.175f, arrowsRight = 220 * screenScaleX + capHalf * 0.175f;
        const float returnLeft = 540 * screenScaleX - capHalf * 0.6f, returnRight = 540 * screenScaleX + capHalf * 0.6f;
        struct Word {
            const char* text;
            float leftAtLeast, rightAtMost;
        };
        const Word words[] = {{"use", 0, arrowsLeft},
                              {"to move.", arrowsRight, returnLeft},
                              {"Press", arrowsRight, returnLeft},
                              {"Return", returnLeft, returnRight},
                              {"to select", returnRight, 800 * screenScaleX}};
        const platform::DrawRecord* first = textRecord("use");
        ASSERT_NE(first, nullptr);
        for (const Word& w : words) {
            SCOPED_TRACE(w.text);
            const platform::DrawRecord* r = textRecord(w.text);
            ASSERT_NE(r, nullptr);
            // The right edge is the start x plus the word's font width at the record's x scale.
            const float right = r->x + static_cast<float>(r->state.font->textWidth(w.text)) * r->state.scaleX;
            EXPECT_GT(r->x, w.leftAtLeast);
            EXPECT_LT(right, w.rightAtMost);
            // Every hint word sits at the same y as "use".
            EXPECT_NEAR(r->y, first->y, 0.01f);
        }
        expectTextAt("Return", 540, 550, 1);
    }
};

TEST_F(HelpPanel, ThePlateNamesEveryKindOfStop) {
    levelProfiles[2][1].Name = "Cheese Land";
    levelProfiles[2][1].visited = 1;
    levelProfiles[2][1].exits = 3;
    levelProfiles[4][2].Name = "Rocky";
    levelProfiles[4][2].visited = 1;
    levelProfiles[4][2].exits = 2;
    levelProfiles[5][0].exits = 3;  // not visited
    struct Case {
        MapState map;
        std::string title, second;
    };
    const Case cases[] = {
        {{.levelindex = 2, .sublevelindex = 1}, "3b: Cheese Land", "Challenge available!"},
        {{.levelindex = 4, .sublevelindex = 2}, "5c: Rocky", ""},
        {{.levelindex = 5, .sublevelindex = 0}, "???", ""},
        {{.levelindex = 2, .sublevelindex = 1, .inexitarea = 1}, "Quit?", ""},
        {{.insetuparea = 1, .setupsublevel = 0}, "Credits", ""},
        {{.insetuparea = 1, .setupsublevel = 1}, "Controls", ""},
        {{.insetuparea = 1, .setupsublevel = 2}, "Audio", ""},
        {{.insetuparea = 1, .setupsublevel = 3}, "Graphics", ""},
        {{.insetuparea = 1, .setupsublevel = 9}, "Graphics", ""},
        {{.inscoresarea = 1, .scoressublevel = 0}, "Achievements", ""},
        {{.inscoresarea = 1, .scoressublevel = 7}, "Achievements", ""},  // unchanged
        {{.inscoresarea = 1, .scoressublevel = 1}, "bestiary", ""},
        {{.inscoresarea = 1, .scoressublevel = 2}, "Scores", ""},
        {{.inscoresarea = 1, .scoressublevel = 3}, "Profile", ""},
        {{.intrainingarea = 1, .trainingsublevel = 0}, "training", ""},
        {{.intrainingarea = 1, .trainingsublevel = 1}, "difficulty", ""},
        {{.intrainingarea = 1, .insetuparea = 1}, "Credits", ""},  // first case that holds
    };
    // One panel serves every case, so a case that sets no new title keeps the one before it, as
    // scores sublevel 7 shows.
    help_panel panel;
    for (const Case& c : cases) {
        EXPECT_EQ(update(panel, c.map), 0);
        EXPECT_EQ(panel.levelTitleString, c.title);
        EXPECT_EQ(panel.leveltitlestring2, c.second) << c.title;
    }
}

TEST_F(HelpPanel, PlateAndHintsRestInPlaceAtBothSizes) {
    levelProfiles[2][1].Name = "Cheese Land";
    levelProfiles[2][1].visited = 1;
    levelProfiles[2][1].exits = 3;
    useGameSizedKeyCap();
    for (const auto& [width, height] : {std::pair{800, 600}, std::pair{1600, 1200}}) {
        SCOPED_TRACE(width);
        setScreen(width, height);
        help_panel panel;
        // Rests on stop 3b so the plate carries both lines.
        drawRested(panel, {.levelindex = 2, .sublevelindex = 1});
        expectTextAt("3b: Cheese Land", 400, 15);
        expectTextAt("Challenge available!", 400, 45);
        expectHintClearOfTheKeyCaps();
        expectTextAt("<", 140, 550);
        ASSERT_EQ(imageAt(menuheaderimg).size(), 1u);
        EXPECT_NEAR(imageAt(menuheaderimg)[0].x, 400 * screenScaleX, 0.01f);
        // Hung by the top edge: the stand-in picture is 6 high with its handle at its centre.
        EXPECT_NEAR(imageAt(menuheaderimg)[0].y, 3 * 0.5f * screenScaleY, 0.01f);

        // Zoomed in: the plate rises 60 pixels (unscaled), its second line and the return hint go.
        for (int i = 0; i < 120; ++i) update(panel, {.levelindex = 2, .sublevelindex = 1, .camerazoomed = 1});
        recorder.clear();
        panel.draw();
        const auto title = textAt("3b: Cheese Land");
        ASSERT_TRUE(title.has_value());
        // At 1600 by 1200, 15 scaled is 30, so the title lands at -30.
        EXPECT_NEAR(title->y, 15 * screenScaleY - 60, 0.25f);
        EXPECT_FALSE(textAt("Challenge available!").has_value());
        EXPECT_FALSE(textAt("select with       return").has_value());
    }
}

TEST_F(HelpPanel, HintWordsClearTheKeyCapsInTheGamesOwnFont) {
    // The game's font has much narrower blanks than the stand-in: the hint's first word would
    // fall wholly inside the arrow caps' row.
    if (!testsupport::registerGameFonts(BLORPTIDE_BUILD_DIR "/embedded"))
        GTEST_SKIP() << "no generated font in the build folder";
    // Builds the fonts again from the newly registered game font.
    buildFonts();
    useGameSizedKeyCap();
    for (const auto& [width, height] : {std::pair{800, 600}, std::pair{1600, 1200}}) {
        SCOPED_TRACE(width);
        setScreen(width, height);
        help_panel panel;
        // An empty MapState is enough, since only the hint row is checked.
        drawRested(panel, {});
        expectHintClearOfTheKeyCaps();
    }
    // Puts the test fonts back so later tests measure text as before.
    ASSERT_TRUE(testsupport::registerTestFonts());
}

TEST_F(HelpPanel, TheFirstHintFadesInStaysFiveHundredFramesThenGivesWayToTheSecond) {
    help_panel panel;
    for (int i = 0; i < 100; ++i) update(panel, {});
    // After 100 updates the hint is fully faded in, within 0.011.
    EXPECT_NEAR(panel.helpalpha, 1.0f, 0.011f);
    for (int i = 100; i < 500; ++i) update(panel, {});
    EXPECT_EQ(panel.fadein, 1);
    update(panel, {});
    // The 501st update ends the stay, and fadein drops to 0.
    EXPECT_EQ(panel.fadein, 0);
    for (int i = 0; i < 40; ++i) update(panel, {});
    EXPECT_EQ(panel.helpalpha, 0.0f);
    // Forty more updates fade the first hint out and bring the return message fully in.
    EXPECT_GE(panel.returnmessage, 1.0f);
    panel.Reset();
    // Reset starts the sequence over.
    EXPECT_EQ(panel.fadein, 1);
    EXPECT_EQ(panel.hidetimer, 0);
}

TEST_F(HelpPanel, ScaleheaderShrinksThePlateOnceAndGrowsItBack) {
    help_panel panel;
    panel.scaleheader();
    float smallest = 1;
    for (int i = 0; i < 60; ++i) {
        update(panel, {});
        if (i == 3) panel.scaleheader();  // while shrinking: nothing restarts
        // Tracks the smallest scale reached; going below 0.1 shows the shrink happened, and it
        // ends at 1 with scale_header cleared.
        smallest = std::min(smallest, panel.headerscale);
    }
    EXPECT_LT(smallest, 0.1f);
    EXPECT_EQ(panel.scale_header, 0);
    EXPECT_NEAR(panel.headerscale, 1.0f, 0.001f);
}

TEST_F(HelpPanel, TheGamepadHintsReplaceTheKeyCapsAndTheKeyboardHintComesBack) {
    help_panel panel;
    usejoy = 1;
    panel.helpString = "x";
    update(panel, {});
    // Under the gamepad scheme, Update leaves helpString as set.
    EXPECT_EQ(panel.helpString, "x");
    recorder.clear();
    panel.draw();
    EXPECT_TRUE(textAt("move with").has_value());
    EXPECT_FALSE(textAt("<").has_value());
    usejoy = 0;
    update(panel, {});
    // Back on the keyboard, Update restores the keyboard hint.
    EXPECT_EQ(panel.helpString, kKeyboardHint);
}

}  // namespace
