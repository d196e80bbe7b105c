/*
 * Drives the online profile panel. Its four parts slide in from the row table, and Update steps a
 * two-item choice on the horizontal move stick and reports the confirmed item. Draw lays out the
 * frame, header, buttons and the profile text. Each Reset runs a blocking profile check through
 * testProfile, so scoreServiceOnline holds that outcome until the next open. Every call passes the
 * parts as {header, apply, back, panel}, which must stay in the table's row order because the kit
 * pairs parts and rows by position.
 */
#include "panels/online_profile_panel.h"

#include <array>

#include "app/fonts.h"
#include "app/images.h"
#include "app/settings.h"
#include "app/startup_state.h"
#include "app/stick_axes.h"
#include "platform/draw2d_state.h"
#include "platform/log.h"
#include "scores/score_service.h"

namespace {

// clang-format off
constexpr std::array<ElementRow, 4> kOnlineProfilePanelRows = {{
    //  create        open          axis           shown  hidden
    {600, -100,      640, -100,    SlideAxis::Y,  150,   -100},   // header
    {1000, 500,      1000, 450,    SlideAxis::X,  640,   1000},   // apply: "change"
    {600, 900,       -100, 450,    SlideAxis::X,  540,   -100},   // back: "back"
    {1200, 300,      1200, 300,    SlideAxis::X,  600,   1200},   // panel
}};

// Drawn in order: the top plate 120 design units above the body's centre, the same plate mirrored
// both ways 130 below it, then the sides.
const FramePiece kOnlineProfilePanelFrame[] = {
    {&containertop2img,    0.42f,  0.7f, -120},
    {&containertop2img,   -0.42f, -0.7f,  130},
    {&containersides2img,  0.42f,  3.65f,   0},
};

// These y values put 300 on the panel's centre, because draw passes dy = panel.y − 300 ×
// screenScaleY; the line at 290 lands 10 design units above the centre.
constexpr BodyLine kWithProfile[] = {
    {290, 0.5f, kWhite, "you will need to remember your user"},
    {310, 0.5f, kWhite, "name and UID if you wish to use"},
    {330, 0.5f, kWhite, "your profile another computer."},
    {370, 0.5f, kWhite, "choose change to switch to another"},
    {390, 0.5f, kWhite, "profile or create a new one."},
};

constexpr BodyLine kWithoutProfile[] = {
    {290, 0.5f, kWhite, "No profile found. Choose change"},
    {310, 0.5f, kWhite, "to create an new profile or log"},
    {330, 0.5f, kWhite, "into an existing one."},
    {370, 0.5f, kWhite, "you will need an active internet"},
    {390, 0.5f, kWhite, "connection to create a profile."},
};
// clang-format on

void testProfile() {
    // With no profile id the service is marked offline without a network call.
    if (wexoProfileId == 0) {
        scoreServiceOnline = 0;
        platform::printLine("no profile");
        return;
    }
    std::string error;
    // Only a result of exactly 1 counts as a working profile; any other value sets
    // scoreServiceOnline to 0.
    const bool known = checkProfileConnection(error, playername, playerpassword, caBundlePath, wexoProfileId) == 1;
    scoreServiceOnline = known ? 1 : 0;
    platform::printLine(known ? "can connect" : "no connection");
}

}  // namespace

submitscorespanel::submitscorespanel() { createElements(kOnlineProfilePanelRows, {&header, &apply, &back, &panel}); }

void submitscorespanel::Reset() {
    Hidden = 0;
    iconselected = 0;
    // The parts jump to their open places before the check runs, and the check holds up the caller
    // until the service answers.
    openElements(kOnlineProfilePanelRows, {&header, &apply, &back, &panel});
    testProfile();
}

void submitscorespanel::hide() {
    Hidden = 1;
    hideElements(kOnlineProfilePanelRows, {&header, &apply, &back, &panel});
}

int submitscorespanel::Update() {
    slideElements(kOnlineProfilePanelRows, {&header, &apply, &back, &panel});
    // With two items the wrap makes Left and Right each toggle between 0 (back) and 1 (change).
    stepChoice({Hidden, iconselected, joytimer, timer, highlightstrength}, 2, kStickGate, moveAxisX);
    // Returns -1 on every frame without a confirm, otherwise the selected item.
    return confirmed(Hidden) ? iconselected : -1;
}

void submitscorespanel::draw() {
    drawPanelFrame(kOnlineProfilePanelFrame, panel.x, panel.y);
    drawHeaderPlate(header.x, header.y, 0.93f, 0.6f, headerstring);
    // The list order matches the item numbers: back is 0 and change is 1.
    const std::array<ButtonView, 2> buttons = {{
        {back.x, back.y, 0.45f, 0.5f, "back"},
        {apply.x, apply.y, 0.45f, 0.5f, "change"},
    }};
    drawButtons(buttons, iconselected, highlightstrength);
    const bool profile = wexoProfileId != 0;
    const float dy = panel.y - 300 * screenScaleY;
    drawBodyLines(std::array<BodyLine, 1>{{{210, 0.6f, kWhite, "Current profile"}}}, panel.x, dy);
    // Only an existing profile's name is drawn in fontAlt; fontSmall is selected again for the UID
    // and the body lines.
    if (profile) platform::setImageFont(fontAlt);
    // Without a profile both labels end right after their colon.
    const std::string name = "user name: " + (profile ? playername : std::string());
    drawBodyLine(name, panel.x, 230 * screenScaleY + dy, 0.6f, kWhite);
    platform::setImageFont(fontSmall);
    const std::string uid = "UID: " + (profile ? std::to_string(wexoProfileId) : std::string());
    drawBodyLine(uid, panel.x, 250 * screenScaleY + dy, 0.6f, kWhite);
    if (profile) drawBodyLines(kWithProfile, panel.x, dy);
    else drawBodyLines(kWithoutProfile, panel.x, dy);
}
