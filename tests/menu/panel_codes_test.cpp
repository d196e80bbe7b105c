/*
 * Tests how the menu coordinates its panels. reactToCodes turns each field of PanelCodes into
 * hiding one panel and showing or resetting another, starting a session with a fade-out, or
 * switching expert mode. wayBack chooses which panel a back step leads to, taking the first case
 * that applies. The fixture starts zoomed in at targetx 0, so a return to the map shows as
 * camerazoomed 0.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "menu_fixture.h"
#include "platform/keyboard.h"

namespace {

class PanelCoordination : public MenuTest {
protected:
    void SetUp() override {
        MenuTest::SetUp();
        visitUpTo(0);
        build();
        menu->camerazoomed = 1;
        menu->targetx = 0;
    }
    // Shorthand for the fixture's menu, so the lambdas take it by reference.
    newmenu& m() { return *menu; }
};

// before prepares the menu, code sets the one field under test, after checks the menu state, and
// name labels any failure.
struct CodeCase {
    const char* name;
    std::function<void(newmenu&)> before;
    std::function<void(PanelCodes&)> code;
    std::function<bool(const newmenu&)> after;
};

TEST_F(PanelCoordination, EachCodeHasItsReaction) {
    // Board codes 3 to 6 depend on wexoProfileId. Without a profile (0), the online panel shows
    // errorID 2 instead of searching. Code 2 searches the top 100 (lastsearch 0) and scrolls the
    // scores to -50, while code 3 with a profile runs search 1.
    const CodeCase cases[] = {
        {"boards 2: the top 100", [](newmenu&) {}, [](PanelCodes& c) { c.onlineBoards = 2; },
         [](const newmenu& n) { return n.onlinepanel.donefirstcheck == 1 && n.onlinepanel.lastsearch == 0 && n.onlinepanel.scoresYtarget == -50; }},
        {"boards 3 without a profile", [](newmenu&) { wexoProfileId = 0; }, [](PanelCodes& c) { c.onlineBoards = 3; },
         [](const newmenu& n) { return n.onlinepanel.errorID == 2 && n.onlinepanel.donefirstcheck == 0; }},
        {"boards 3 with a profile", [](newmenu&) { wexoProfileId = 5; }, [](PanelCodes& c) { c.onlineBoards = 3; },
         [](const newmenu& n) { return n.onlinepanel.donefirstcheck == 1 && n.onlinepanel.lastsearch == 1; }},
        {"boards 4 without a profile", [](newmenu&) { wexoProfileId = 0; }, [](PanelCodes& c) { c.onlineBoards = 4; },
         [](const newmenu& n) { return n.onlinepanel.errorID == 2; }},
        {"boards 5 with a profile", [](newmenu& n) { wexoProfileId = 5, n.onlinepanel.Reset(0, "", ""); },
         [](PanelCodes& c) { c.onlineBoards = 5; },
         [](const newmenu& n) { return n.onlinepanel.Hidden == 1 && n.tagspanel.Hidden == 0; }},
        {"boards 6 without a profile", [](newmenu& n) { wexoProfileId = 0, n.onlinepanel.Reset(0, "", ""); },
         [](PanelCodes& c) { c.onlineBoards = 6; },
         [](const newmenu& n) { return n.onlinepanel.Hidden == 0 && n.onlinepanel.errorID == 2; }},
        {"custom search 1", [](newmenu& n) { n.custompanel.Reset(), n.custompanel.startdatestring = "1/1"; },
         [](PanelCodes& c) { c.customSearch = 1; },
         [](const newmenu& n) {
             // Confirming a custom search clears its start date, hides the custom panel, and runs
             // search 0 on the boards.
             return n.custompanel.Hidden == 1 && n.custompanel.startdatestring.empty() && n.onlinepanel.Hidden == 0 &&
                    n.onlinepanel.donefirstcheck == 1 && n.onlinepanel.lastsearch == 0;
         }},
        {"tags 0 sends the tags", [](newmenu& n) { n.tagspanel.usertypedstring2 = "blue"; },
         [](PanelCodes& c) { c.tags = 0; },
         [](const newmenu& n) { return tags[2] == "blue" && n.tagspanel.hasError == 1 && n.onlinepanel.errorID == 1; }},
        {"profile choice 1 without a profile", [](newmenu&) { wexoProfileId = 0; },
         [](PanelCodes& c) { c.profileChoice = 1; },
         [](const newmenu& n) { return n.enterprofilepanel.Hidden == 0 && n.onlineproflepanel.Hidden == 1; }},
        {"profile choice 1 with a profile", [](newmenu&) { wexoProfileId = 5; },
         [](PanelCodes& c) { c.profileChoice = 1; },
         [](const newmenu& n) { return n.onlineproflepanel.alreadycreated == 1 && n.enterprofilepanel.Hidden == 1; }},
        {"profile choice 0", [](newmenu&) {}, [](PanelCodes& c) { c.profileChoice = 0; },
         [](const newmenu& n) { return n.enterprofilepanel.Hidden == 0; }},
        {"submit 1", [](newmenu& n) { n.submitpanel.Reset(); }, [](PanelCodes& c) { c.submit = 1; },
         [](const newmenu& n) { return n.submitpanel.Hidden == 1 && n.onlineproflepanel.Hidden == 0; }},
        {"expert 1", [](newmenu& n) { n.exppanel.Reset(); }, [](PanelCodes& c) { c.expert = 1; },
         [](const newmenu& n) { return n.expertmode == 1 && expert == 1 && n.exppanel.Hidden == 1; }},
        {"expert 0", [](newmenu& n) { n.expertmode = 1, expert = 1; }, [](PanelCodes& c) { c.expert = 0; },
         [](const newmenu& n) { return n.expertmode == 0 && expert == 0; }},
        {"card 0 opens the challenge", [](newmenu& n) { n.panel.Reset(0, 0, 0); }, [](PanelCodes& c) { c.card = 0; },
         [](const newmenu& n) { return n.panel.Hidden == 1 && n.challengepanel.Hidden == 0; }},
        {"controls 2", [](newmenu& n) { n.controlpanel.Reset(); }, [](PanelCodes& c) { c.controls = 2; },
         [](const newmenu& n) { return n.controlpanel.Hidden == 1 && n.keyspanel.Hidden == 0; }},
        {"controls 1", [](newmenu& n) { n.controlpanel.Reset(); }, [](PanelCodes& c) { c.controls = 1; },
         [](const newmenu& n) { return n.joystickpanel.Hidden == 0 && platform::pointerVisible(); }},
        {"keys 0", [](newmenu& n) { n.keyspanel.Reset(); }, [](PanelCodes& c) { c.keys = 0; },
         [](const newmenu& n) { return n.keyspanel.Hidden == 1 && n.controlpanel.Hidden == 0; }},
        {"gamepad 0", [](newmenu& n) { n.joystickpanel.Reset(); }, [](PanelCodes& c) { c.gamepad = 0; },
         [](const newmenu& n) { return n.joystickpanel.Hidden == 1 && n.controlpanel.Hidden == 0; }},
        {"local scores 2", [](newmenu& n) { n.scorepanel.Reset(0, 0, 0, 0, 0, 0); }, [](PanelCodes& c) { c.localScores = 2; },
         [](const newmenu& n) { return n.scorepanel.Hidden == 1 && n.submitpanel.Hidden == 0; }},
        {"local scores 3", [](newmenu& n) { n.scorepanel.Reset(0, 0, 0, 0, 0, 0); }, [](PanelCodes& c) { c.localScores = 3; },
         [](const newmenu& n) { return n.scorepanel.Hidden == 1 && n.chalscorespanel.Hidden == 0; }},
        {"challenge 1 asks for a challenge", [](newmenu&) {}, [](PanelCodes& c) { c.challenge = 1; },
         [](const newmenu& n) { return n.fadeout == 1 && n.beginchallengegame == 1; }},
        {"card 2 asks for a run", [](newmenu&) {}, [](PanelCodes& c) { c.card = 2; },
         [](const newmenu& n) { return n.fadeout == 1 && n.beginnewgame == 1; }},
        {"tutorial 1 asks for the tutorial", [](newmenu&) {}, [](PanelCodes& c) { c.tutorial = 1; },
         [](const newmenu& n) { return n.fadeout == 1 && n.begintutorailgame == 1; }},
    };
    // Each case rebuilds the menu with no profile and expert off, so no panel state or global
    // carries over from the case before.
    for (const CodeCase& c : cases) {
        menu->freeall();
        build();
        wexoProfileId = 0;
        expert = 0;
        c.before(m());
        PanelCodes codes;
        c.code(codes);
        // A result of 0 means the menu pass goes on.
        EXPECT_EQ(m().reactToCodes(codes), 0) << c.name;
        EXPECT_TRUE(c.after(m())) << c.name;
    }
}

TEST_F(PanelCoordination, TheQuitPanelsConfirmationEndsThePassAtOnce) {
    PanelCodes codes;
    codes.quit = 1;
    codes.card = 2;
    // Quit code 1 returns 1 at once and skips the card code, so no run is requested even though
    // card 2 is also set.
    EXPECT_EQ(m().reactToCodes(codes), 1);
    EXPECT_EQ(m().beginnewgame, 0) << "no later reaction runs";
}

TEST_F(PanelCoordination, ExpertModeTintsTheFloorRedToYellowAndNormalModeBlueToGreen) {
    for (int on : {1, 0}) {
        // tintFloor(1) leaves every floor tile with no blue and red of at least 149/255.
        // tintFloor(0) gives blue of at least 79/255 and red of at most 121/255.
        m().tintFloor(on);
        for (TMesh* tile : m().flr) {
            const auto& brush = tile->brush;
            if (on == 1) {
                EXPECT_EQ(brush.blue, 0.0f);
                EXPECT_GE(brush.red * 255, 149.0f);
            } else {
                EXPECT_GE(brush.blue * 255, 79.0f);
                EXPECT_LE(brush.red * 255, 121.0f);
            }
        }
    }
}

// The way back: which panel shows afterwards, in the order the cases are tried.
TEST_F(PanelCoordination, TheWayBackTakesTheFirstCaseThatApplies) {
    // Escape (key 27) returns from the keys panel but leaves the gamepad panel, the tags panel,
    // and profile details being typed into (iconselected 1) where they are. Panels that return to
    // the map zoom out; controls also set targetx to -5 and the card sets zoomtarget to -300.
    // Trophies code 0 is not a way back.
    const CodeCase cases[] = {
        {"keys back to controls", [](newmenu& n) { n.keyspanel.Reset(); }, [](PanelCodes&) { platform::pressKey(27); },
         [](const newmenu& n) { return n.keyspanel.Hidden == 1 && n.controlpanel.Hidden == 0 && n.camerazoomed == 1; }},
        {"the gamepad panel stays", [](newmenu& n) { n.joystickpanel.Reset(); },
         [](PanelCodes&) { platform::pressKey(27); },
         [](const newmenu& n) { return n.joystickpanel.Hidden == 0 && n.camerazoomed == 1; }},
        {"challenge back to the card", [](newmenu& n) { n.challengepanel.Reset(0, 0); },
         [](PanelCodes& c) { c.challenge = 0; },
         [](const newmenu& n) { return n.challengepanel.Hidden == 1 && n.panel.Hidden == 0 && n.camerazoomed == 1; }},
        {"challenge scores back to local scores", [](newmenu& n) { n.chalscorespanel.Reset(); },
         [](PanelCodes& c) { c.challengeScores = 0; },
         [](const newmenu& n) { return n.chalscorespanel.Hidden == 1 && n.scorepanel.Hidden == 0; }},
        {"submit back to local scores", [](newmenu& n) { n.submitpanel.Reset(); }, [](PanelCodes& c) { c.submit = 0; },
         [](const newmenu& n) { return n.submitpanel.Hidden == 1 && n.scorepanel.Hidden == 0; }},
        {"profile choice back to submit", [](newmenu& n) { n.onlineproflepanel.Reset(); },
         [](PanelCodes& c) { c.profileChoice = 2; },
         [](const newmenu& n) { return n.onlineproflepanel.Hidden == 1 && n.submitpanel.Hidden == 0; }},
        {"profile details back to the choice", [](newmenu& n) { n.enterprofilepanel.Reset("log in"); },
         [](PanelCodes& c) { c.profileDetails = 0; },
         [](const newmenu& n) { return n.enterprofilepanel.Hidden == 1 && n.onlineproflepanel.Hidden == 0; }},
        {"profile details typing stays",
         [](newmenu& n) { n.enterprofilepanel.Reset("log in"), n.enterprofilepanel.iconselected = 1; },
         [](PanelCodes&) { platform::pressKey(27); },
         [](const newmenu& n) { return n.enterprofilepanel.Hidden == 0 && n.camerazoomed == 1; }},
        {"tags back to the boards", [](newmenu& n) { n.tagspanel.Reset(), n.tagspanel.hasError = 3; },
         [](PanelCodes& c) { c.tags = 0; },
         [](const newmenu& n) { return n.tagspanel.Hidden == 1 && n.onlinepanel.Hidden == 0; }},
        {"tags stay on Escape", [](newmenu& n) { n.tagspanel.Reset(); }, [](PanelCodes&) { platform::pressKey(27); },
         [](const newmenu& n) { return n.tagspanel.Hidden == 0 && n.camerazoomed == 1; }},
        {"custom search back to the filtered boards",
         [](newmenu& n) { n.custompanel.Reset(), n.custompanel.startdatestring = "1/1"; },
         [](PanelCodes& c) { c.customSearch = 0; },
         [](const newmenu& n) { return n.custompanel.Hidden == 1 && n.onlinepanel.Hidden == 0; }},
        {"controls back to the map", [](newmenu& n) { n.controlpanel.Reset(); }, [](PanelCodes& c) { c.controls = 0; },
         [](const newmenu& n) { return n.controlpanel.Hidden == 1 && n.camerazoomed == 0 && n.targetx == -5; }},
        {"card Back to the map", [](newmenu& n) { n.panel.Reset(0, 0, 0); }, [](PanelCodes& c) { c.card = 1; },
         [](const newmenu& n) { return n.panel.Hidden == 1 && n.camerazoomed == 0 && n.zoomtarget == -300; }},
        {"audio any code", [](newmenu& n) { n.volumepanel.Reset(); }, [](PanelCodes& c) { c.audio = 0; },
         [](const newmenu& n) { return n.volumepanel.Hidden == 1 && n.camerazoomed == 0; }},
        {"trophies code 1", [](newmenu& n) { n.achpanel.Reset(); }, [](PanelCodes& c) { c.trophies = 1; },
         [](const newmenu& n) { return n.achpanel.Hidden == 1 && n.camerazoomed == 0; }},
        {"trophies code 0 is no way back", [](newmenu& n) { n.achpanel.Reset(); },
         [](PanelCodes& c) { c.trophies = 0; },
         [](const newmenu& n) { return n.achpanel.Hidden == 0 && n.camerazoomed == 1; }},
        {"credits 1", [](newmenu& n) { n.credits_panel.Reset(); }, [](PanelCodes& c) { c.credits = 1; },
         [](const newmenu& n) { return n.credits_panel.Hidden == 1 && n.camerazoomed == 0; }},
        {"quit 0", [](newmenu& n) { n.quitpanel.Reset(); }, [](PanelCodes& c) { c.quit = 0; },
         [](const newmenu& n) { return n.quitpanel.Hidden == 1 && n.camerazoomed == 0; }},
    };
    for (const CodeCase& c : cases) {
        menu->freeall();
        build();
        m().camerazoomed = 1;
        m().targetx = 0;
        m().kioskmoderesettime = 9;
        c.before(m());
        PanelCodes codes;
        c.code(codes);
        m().wayBack(codes);
        // Drops the Escape one case pressed so that it cannot reach the next case.
        platform::flushKeys();
        EXPECT_TRUE(c.after(m())) << c.name;
    }
}

TEST_F(PanelCoordination, NoWayBackWhileZoomedOut) {
    // Zoomed out, wayBack leaves even a quit code 0 unanswered, so the quit panel stays shown.
    m().camerazoomed = 0;
    m().quitpanel.Reset();
    PanelCodes codes;
    codes.quit = 0;
    m().wayBack(codes);
    EXPECT_EQ(m().quitpanel.Hidden, 0);
}

}  // namespace
