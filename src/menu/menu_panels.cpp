// The menu's panels: one update each per pass, the reactions to their codes, the way back out
// of a panel, and the display switch the graphics panel (or the system key with F) asks for.
#include "app/display_toggle.h"
#include "app/settings.h"
#include "app/sound_helpers.h"
#include "engine3d/commands.h"
#include "menu/newmenu.h"
#include "platform/joystick.h"
#include "platform/keyboard.h"
#include "platform/log.h"
#include "platform/mouse.h"
#include "platform/random.h"
#include "platform/window.h"

namespace {

// The one transition sound used whenever reactToCodes moves from one panel to another.
void panelSound() { playSound(sinethrow1snd, 1, 1); }

// A profile counts as present when its id is non-zero. Every online action that needs a profile
// checks this first.
bool hasProfile() { return wexoProfileId != 0; }

}  // namespace

// Each panel's Update runs once per pass, in this fixed order, and its return value is stored in
// the matching PanelCodes field. All codes exist before reactToCodes and wayBack read them, so
// both see the codes of the same pass.
PanelCodes newmenu::updatePanels() {
    PanelCodes c;
    c.expert = exppanel.Update();
    c.challenge = challengepanel.Update();
    c.credits = credits_panel.Update();
    c.card = panel.Update();
    c.graphics = graphpanel.Update();
    c.audio = volumepanel.Update();
    c.controls = controlpanel.Update();
    c.keys = keyspanel.Update();
    c.gamepad = joystickpanel.Update();
    c.quit = quitpanel.Update();
    c.localScores = scorepanel.Update();
    c.trophies = achpanel.Update();
    c.tutorial = tutorialpanel.Update();
    c.challengeScores = chalscorespanel.Update();
    c.submit = submitpanel.Update();
    c.onlineBoards = onlinepanel.Update();
    c.profileChoice = onlineproflepanel.Update();
    c.profileDetails = enterprofilepanel.Update();
    c.customSearch = custompanel.Update();
    c.tags = tagspanel.Update();
    c.sync = syncpanel.Update();
    // The help panel returns no code. It is fed the map position and the area flags instead, so
    // its text follows where the player is.
    helppanel.Update(levelindex, sublevelindex, intrainingarea, insetuparea, setupsublevel, inexitarea, camerazoomed,
                     trainingsublevel, inscoresarea, scoressublevel);
    return c;
}

// Gives every floor tile a new random colour without rebuilding the scene. Null entries are
// skipped. An expertOn of 1 picks red and green with blue 0. Any other value picks a bluish mix:
// red 0–120, green 0–200, blue 80–200.
void newmenu::tintFloor(int expertOn) {
    for (TMesh* tile : flr) {
        if (!tile) continue;
        if (expertOn == 1) {
            const int r = platform::Rand(150, 255), g = platform::Rand(0, 255);
            EntityColor(tile, static_cast<float>(r), static_cast<float>(g), 0);
        } else {
            const int r = platform::Rand(0, 120), g = platform::Rand(0, 200), b = platform::Rand(80, 200);
            EntityColor(tile, static_cast<float>(r), static_cast<float>(g), static_cast<float>(b));
        }
    }
}

int newmenu::reactToCodes(const PanelCodes& c) {
    // Reloads the top-100 board and puts its scroll back at the start. The scroll target is -50
    // scaled by screenScaleY; for example, a scale of 1.2 gives -60.
    auto showBoardsUnfiltered = [this] {
        onlinepanel.gettop100();
        onlinepanel.scoresYtarget = -50 * screenScaleY;
        onlinepanel.scoresyposcount = 0;
    };
    // Runs the action only when a profile exists. Otherwise it sets errorID 2 on the online panel
    // for that panel to show.
    auto needsProfile = [this](auto action) {
        if (hasProfile()) action();
        else onlinepanel.errorID = 2;
    };
    // Online board codes: 2 shows the unfiltered board, 3 finds the player's own entry, 4 only
    // checks for a profile, and 5 and 6 leave for the tags and custom search panels. Codes 3 to 6
    // all need a profile.
    switch (c.onlineBoards) {
        case 2: showBoardsUnfiltered(); break;
        case 3: needsProfile([this] { onlinepanel.findme(); }); break;
        case 4:
            if (!hasProfile()) onlinepanel.errorID = 2;
            break;
        case 5:
            needsProfile([this] {
                onlinepanel.hide();
                tagspanel.Reset();
                panelSound();
            });
            break;
        case 6:
            needsProfile([this] {
                onlinepanel.hide();
                custompanel.Reset();
                panelSound();
            });
            break;
        default: break;
    }
    // Custom search code 1 clears the date range and reopens the online panel. It then refills the
    // board by the last search kind: lastsearch 0 gives the top 100, and any other value gives the
    // player's own entry.
    if (c.customSearch == 1) {
        custompanel.startdatestring.clear();
        custompanel.enddatestring.clear();
        custompanel.hide();
        onlinepanel.Reset(0, "", "");
        if (onlinepanel.lastsearch == 0) showBoardsUnfiltered();
        else needsProfile([this] { onlinepanel.findme(); });
        playSound(incorrectsnd, 1, 1);
    }
    // Tags code 0 sends the typed tags. wayBack treats the same code as a way back and closes the
    // tags panel, handing hasError on to the online panel.
    if (c.tags == 0) sendTags();
    if (c.sync == 1) syncWithProfile();
    // Choice 1 creates a profile, and only when none exists; otherwise it buzzes and marks
    // alreadycreated. Choice 0 logs in whether or not a profile exists. Choice 2 is a way back,
    // handled in wayBack.
    if (c.profileChoice == 1) {
        if (!hasProfile()) {
            enterprofilepanel.Reset("create");
            platform::printLine("create");
            onlineproflepanel.hide();
            panelSound();
        } else {
            playSound(errorbuzzsnd, 1, 1);
            onlineproflepanel.alreadycreated = 1;
        }
    } else if (c.profileChoice == 0) {
        enterprofilepanel.Reset("log in");
        platform::printLine("log in");
        onlineproflepanel.hide();
        panelSound();
    }
    // Quit returns at once, so the codes below are not handled on that pass. The online and
    // profile codes above have already taken effect.
    if (c.quit == 1) return 1;
    if (c.submit == 1) {
        submitpanel.hide();
        onlineproflepanel.Reset();
        panelSound();
    }
    // Both expert codes are copied into expertmode and expert, and the floor is recoloured on the
    // spot instead of rebuilt. wayBack also counts these codes as leaving the panel.
    if (c.expert == 0 || c.expert == 1) {
        expertmode = c.expert;
        expert = c.expert;
        tintFloor(c.expert);
        exppanel.hide();
    }
    if (c.card == 0) {
        panel.hide();
        challengepanel.Reset(levelindex, sublevelindex);
        panelSound();
    }
    // Controls code 2 opens the keys panel, and code 1 opens the gamepad panel. The gamepad panel
    // shows the pointer centred across the screen at height 250 × screenScaleY. Gamepad code 0
    // below hides the pointer again.
    if (c.controls == 2) {
        controlpanel.hide();
        keyspanel.Reset();
        panelSound();
    } else if (c.controls == 1) {
        controlpanel.hide();
        joystickpanel.Reset();
        panelSound();
        platform::showPointer();
        platform::moveMouse(platform::graphicsWidth() / 2, static_cast<int>(250 * screenScaleY));
    }
    if (c.keys == 0) {
        keyspanel.hide();
        controlpanel.Reset();
        panelSound();
    }
    if (c.gamepad == 0) {
        joystickpanel.hide();
        controlpanel.Reset();
        platform::hidePointer();
        panelSound();
    }
    if (c.localScores == 2) {
        submitpanel.Reset();
        scorepanel.hide();
        panelSound();
    } else if (c.localScores == 3) {
        chalscorespanel.Reset();
        scorepanel.hide();
        panelSound();
    }
    // Graphics code 0 applies the chosen mode. displaySwitch does nothing when the mode matches
    // the open window.
    if (c.graphics == 0) displaySwitch();
    if (displayToggleAsked()) {
        // Flips the depth between 7 and 1. A depth of 7 becomes 1, and any other value, such as 3,
        // becomes 7.
        graphpanel.displayDepth = graphpanel.displayDepth == 7 ? 1 : 7;
        displaySwitch();
    }
    // These codes start nothing themselves. They set fadeout and a begin flag, and startSessions
    // runs the session once the fade has covered the screen.
    if (c.challenge == 1) {
        fadeout = 1;
        beginchallengegame = 1;
    }
    if (c.card == 2) {
        fadeout = 1;
        beginnewgame = 1;
    }
    if (c.tutorial == 1) {
        fadeout = 1;
        begintutorailgame = 1;
    }
    return 0;
}

// Hides every panel, the help panel included. displaySwitch calls it so no panel is left open over
// the rebuilt scene.
void newmenu::hideAllPanels() {
    panel.hide();
    graphpanel.hide();
    volumepanel.hide();
    controlpanel.hide();
    keyspanel.hide();
    joystickpanel.hide();
    quitpanel.hide();
    challengepanel.hide();
    tutorialpanel.hide();
    scorepanel.hide();
    achpanel.hide();
    exppanel.hide();
    syncpanel.hide();
    chalscorespanel.hide();
    submitpanel.hide();
    onlinepanel.hide();
    tagspanel.hide();
    custompanel.hide();
    enterprofilepanel.hide();
    onlineproflepanel.hide();
    helppanel.hide();
    credits_panel.hide();
}

// Zooms the camera back out to -300 and moves its target 5 units toward negative x. It hides only
// the listed panels: the keys, gamepad, challenge, tags, custom search, profile and help panels
// are left as they are.
void newmenu::backToMap() {
    camerazoomed = 0;
    zoomtarget = -300;
    targetx -= 5;
    delayclick = 0;
    playSound(incorrectsnd, 1, 1);
    panel.hide();
    graphpanel.hide();
    volumepanel.hide();
    controlpanel.hide();
    credits_panel.hide();
    quitpanel.hide();
    scorepanel.hide();
    achpanel.hide();
    tutorialpanel.hide();
    chalscorespanel.hide();
    submitpanel.hide();
    onlinepanel.hide();
    exppanel.hide();
    syncpanel.hide();
}

// Acts only while the camera is zoomed in. A back request is taken to be key 27, gamepad button 1
// or jFireRightButton when usejoy is 1, or any panel code listed below. The first matching branch
// then steps back one panel; branch order matters because several panels can be shown at once.
void newmenu::wayBack(const PanelCodes& c) {
    if (camerazoomed != 1) return;
    bool asked = platform::keyHit(27) > 0;
    if (!asked && usejoy == 1)
        asked = platform::joyHit(1, joystickport) > 0 || platform::joyHit(jFireRightButton, joystickport) > 0;
    // Several of these codes also act in reactToCodes. Expert 0 or 1, graphics 0 and tags 0 do
    // their work there and close their panel through this check. For the audio panel, any
    // non-negative code counts.
    asked = asked || c.customSearch == 0 || c.tags == 0 || c.profileDetails == 0 || c.profileChoice == 2 ||
            c.tutorial == 0 || c.challengeScores == 0 || c.onlineBoards == 0 || c.submit == 0 || c.localScores == 0 ||
            c.trophies > 0 || c.challenge == 0 || c.quit == 0 || c.credits == 1 || c.controls == 0 || c.audio >= 0 ||
            c.card == 1 || c.graphics == 1 || c.graphics == 0 || c.expert >= 0 || c.sync == 0;
    if (!asked) return;
    kioskmoderesettime = 0;
    // A panel counts as shown when its Hidden field is 0.
    auto shown = [](const auto& p) { return p.Hidden == 0; };
    if (shown(keyspanel) && !shown(joystickpanel)) {
        keyspanel.hide();
        controlpanel.Reset();
        playSound(incorrectsnd, 1, 1);
    } else if (shown(joystickpanel) && !shown(keyspanel)) {
        // The gamepad panel leaves through its own code 0.
    } else if (shown(challengepanel)) {
        // Leaving the challenge panel reopens the level card for the same stage, with the expert
        // unlock passed on.
        panel.Reset(levelindex, sublevelindex, expertmodeunlocked);
        challengepanel.hide();
        playSound(incorrectsnd, 1, 1);
    } else if (!shown(scorepanel) && (shown(chalscorespanel) || shown(submitpanel))) {
        chalscorespanel.hide();
        submitpanel.hide();
        onlinepanel.hide();
        scorepanel.Reset(highestScore, averagescore, gamesplayed, highestexpertscore, expertaverage, expertmodeunlocked);
        playSound(incorrectsnd, 1, 1);
    } else if (shown(onlineproflepanel) && !shown(submitpanel)) {
        onlineproflepanel.hide();
        submitpanel.Reset();
        playSound(incorrectsnd, 1, 1);
    } else if (shown(enterprofilepanel) && !shown(onlineproflepanel)) {
        // While an icon is selected (iconselected non-zero), a back request on the profile details
        // panel does nothing.
        if (enterprofilepanel.iconselected == 0) {
            onlineproflepanel.Reset();
            enterprofilepanel.hide();
            playSound(incorrectsnd, 1, 1);
        }
    } else if (!shown(onlinepanel) && shown(tagspanel)) {
        if (c.tags == 0) {
            playSound(incorrectsnd, 1, 1);
            tagspanel.hide();
            // sendTags has set hasError to 1 on failure or 3 on success. Passing it here lets the
            // online panel show that outcome.
            onlinepanel.Reset(tagspanel.hasError, "", "");
        }
    } else if (shown(custompanel) && !shown(onlinepanel)) {
        if (c.customSearch == 0) {
            custompanel.hide();
            // Unlike custom code 1 in reactToCodes, which clears the date strings, this way back
            // keeps them and hands them to the online panel.
            onlinepanel.Reset(0, custompanel.startdatestring, custompanel.enddatestring);
            playSound(incorrectsnd, 1, 1);
        }
    } else {
        // Any state not matched above leaves the zoomed view for the map.
        backToMap();
    }
}

void newmenu::displaySwitch() {
    // Without a chosen mode the open window keeps its size.
    const auto& mode = graphpanel.currentGraphicsMode;
    // With no mode chosen, width and height stay the same as the open window. A depth change alone
    // then decides whether the display is switched.
    const int width = mode ? mode->getWidth() : screenwidth;
    const int height = mode ? mode->getHeight() : screenheight;
    // Returns early when depth, width and height all match the open window, so repeated requests
    // cost nothing.
    if (screendepth == graphpanel.displayDepth && screenwidth == width && screenheight == height) return;
    screendepth = graphpanel.displayDepth;
    screenwidth = width;
    screenheight = height;
    // The scene is freed before the graphics are reopened and built again afterwards. The camera
    // is left zoomed out, matching the closed panels.
    freeall();
    reopenGraphics();
    hideAllPanels();
    rebuildScene();
    camerazoomed = 0;
    zoomtarget = -300;
}
