/*
 * Runs the panel that creates an online score profile or logs in to one. The constructor and Reset
 * choose the mode and slide the three elements in. Update walks the items, feeds keys to the
 * selected TextField, and calls submit when that field is submitted. submit talks to the score
 * service and sets errorID, success, the player's name and profile id, and scoreServiceOnline.
 * draw shows the fields, the cursor and whichever error or success lines those values select. A
 * hidden panel keeps sliding its elements and counting timers, but it takes no input.
 */
#include "panels/profile_details_panel.h"

#include <array>

#include "app/draw_helpers.h"
#include "app/fonts.h"
#include "app/images.h"
#include "app/settings.h"
#include "app/settings_store.h"
#include "app/sound_helpers.h"
#include "app/sounds.h"
#include "app/startup_state.h"
#include "app/text_numbers.h"
#include "panels/direction_input.h"
#include "platform/draw2d_font.h"
#include "platform/draw2d_primitives.h"
#include "platform/draw2d_state.h"
#include "platform/keyboard.h"
#include "platform/log.h"
#include "scores/score_service.h"

namespace {

// clang-format off
constexpr std::array<ElementRow, 3> kProfileDetailsPanelRows = {{
    //  create        open          axis           shown  hidden
    {1200, 300,      1200, 300,    SlideAxis::X,  600,   1200},   // panel
    {600, -100,      620, -100,    SlideAxis::Y,  150,   -100},   // header
    {1000, 500,      1000, 450,    SlideAxis::X,  600,   1000},   // apply: "Done"
}};

const FramePiece kProfileDetailsPanelFrame[] = {
    {&containertop2img,    0.42f,  0.7f, -120},
    {&containertop2img,   -0.42f, -0.7f,  130},
    {&containersides2img,  0.42f,  3.65f,   0},
};

constexpr BodyLine kCreateHelp[] = {
    {-110, 0.5f, kWhite, "press up to select the username"},
    {-90,  0.5f, kWhite, "field, and type your desired name."},
    {-70,  0.5f, kWhite, "press return to submit your name"},
    {-50,  0.5f, kWhite, "and wait for conformation"},
};
constexpr BodyLine kLogInHelp[] = {
    {-110, 0.5f, kWhite, "press up to select the username"},
    {-90,  0.5f, kWhite, "and UID fields. press return to confirm "},
};
// clang-format on

void colouredLine(const char* text, float x, float y, float scale, int r, int g, int b) {
    // The colour and scale are left set after this call, so later text inherits them until the
    // next reset.
    platform::setColour(r, g, b);
    setScreenScale(scale, scale);
    drawText(text, x, y, 1);
}

// A typed field's box: white border, black inside, at pixel offsets from the body.
void profileDetailsPanelDrawBox(float x, float y, float width, float height) {
    // x and y are already pixels, while width and height are design units scaled here. A 300×50
    // box gets a black inside of 296×46 inset by 2, which leaves a white border. The colour ends
    // white so the cursor and text drawn next are white.
    platform::setScale(1, 1);
    platform::setColour(255, 255, 255);
    platform::drawRect(x, y, width * screenScaleX, height * screenScaleY);
    platform::setColour(0, 0, 0);
    platform::drawRect(x + 2 * screenScaleX, y + 2 * screenScaleY, (width - 4) * screenScaleX,
                       (height - 4) * screenScaleY);
    platform::setColour(255, 255, 255);
}

void drawCursor(float x, float y, const std::string& text) {
    platform::setScale(1, 1);
    const float width = static_cast<float>(platform::textWidth(text));
    // The bar is 2×20 design units, placed right of x by 0.3 of the text's measured width: text
    // 100 pixels wide puts it 30 × screenScaleX right of x.
    platform::drawRect(x + 0.3f * width * screenScaleX, y, 2 * screenScaleX, 20 * screenScaleY);
}

}  // namespace

// The row table and the element list are matched by position (panel, header, apply), so both must
// change together.
enterprofiledetailspanel::enterprofiledetailspanel() { createElements(kProfileDetailsPanelRows, {&panel, &header, &apply}); }

void enterprofiledetailspanel::Reset(const std::string& mode) {
    // Any mode other than "create" gives the log-in header, and creating() later reads the mode
    // back from this text.
    headerstring = mode == "create" ? "create profile" : "log in";
    errorID = 0;
    nickname.text.clear();
    id.text.clear();
    success = 0;
    Hidden = 0;
    // Item 0 is "Done", so a freshly opened panel has neither field selected and takes no typing.
    iconselected = 0;
    openElements(kProfileDetailsPanelRows, {&panel, &header, &apply});
}

void enterprofiledetailspanel::hide() {
    Hidden = 1;
    hideElements(kProfileDetailsPanelRows, {&panel, &header, &apply});
}

// A failed call returns without changing playername, wexoProfileId or the saved settings.
void enterprofiledetailspanel::submit() {
    std::string error;
    if (creating()) {
        // With an empty nickname it returns at once, with no call and no error shown.
        if (nickname.text.empty()) return;
        const int result = createOnlinePlayer(error, nickname.text, playerpassword, caBundlePath, writeruser,
                                              writerpassword);
        // -1 gives errorID 1, shown as a taken name. -2 gives errorID 2, shown as no connection,
        // and also marks the service offline. In both cases the typed name is cleared.
        if (result == -2 || result == -1) {
            nickname.text.clear();
            errorID = result == -2 ? 2 : 1;
            if (result == -2) {
                scoreServiceOnline = 0;
                platform::printLine("can't connect");
            }
            return;
        }
        // Any other result is kept as the new profile id, and the settings are saved before the
        // logged scores are sent.
        wexoProfileId = result;
        platform::printLine(std::to_string(result));
        playername = nickname.text;
        success = 1;
        errorID = 0;
        scoreServiceOnline = 1;
        saveSettings();
        platform::printLine("can connect");
        platform::printLine("sending logged scores");
        sendLoggedScores("", playername, playerpassword, wexoProfileId, caBundlePath, 0);
        platform::printLine("scores sent");
        return;
    }
    // Log-in needs both fields. The typed id is converted with textToInt and, on success, stored
    // as the profile id.
    if (nickname.text.empty() || id.text.empty()) return;
    const int typedId = textToInt(id.text);
    const int result = verifyProfileLogin(error, nickname.text, playerpassword, caBundlePath, typedId);
    if (result == 1) {
        playername = nickname.text;
        wexoProfileId = typedId;
        success = 1;
        errorID = 0;
        scoreServiceOnline = 1;
        platform::printLine("can connect");
        saveSettings();
    } else if (result == -3) {
        success = 0;
        errorID = 3;
    } else {
        success = 0;
        errorID = result == -1 ? 1 : 2;
        scoreServiceOnline = 0;
        platform::printLine("can't connect");
    }
}

int enterprofiledetailspanel::Update() {
    slideElements(kProfileDetailsPanelRows, {&panel, &header, &apply});
    // The blink flips each time joytimer is a multiple of 30. Because a move sets joytimer to 0,
    // the blink also flips on the frame after each move.
    if (joytimer % 30 == 0) cursorblink = 1 - cursorblink;
    joytimer += 1;
    // Create mode has items 0–1 and log-in 0–2. Up from 0 reaches 1, which is the nickname in
    // create mode and the id in log-in mode. Down from 0 wraps to the last item.
    const int last = creating() ? 1 : 2;
    if (Hidden == 0) {
        if (directionHit(Direction::Up, joytimer, kStickGate, false)) {
            joytimer = 0;
            iconselected = iconselected + 1 > last ? 0 : iconselected + 1;
            platform::flushKeys();
            playSound(fliptileendsnd, 1, 1.0f);
        } else if (directionHit(Direction::Down, joytimer, kStickGate, false)) {
            joytimer = 0;
            iconselected = iconselected - 1 < 0 ? last : iconselected - 1;
            platform::flushKeys();
            playSound(fliptileendsnd, 1, 1.0f);
        }
    }
    if (Hidden == 0 && iconselected > 0) {
        // Item 1 is the id only in log-in; every other field item types into the nickname.
        TextField& field = (!creating() && iconselected == 1) ? id : nickname;
        // success == 0 is handed to the field, so after a create or log-in has succeeded the field
        // is stepped with false. Submitting the field calls submit.
        stepTextField(field, success == 0, [this] { submit(); });
    }
    timer += 1;
    highlightstrength = pulseStrength(timer);
    // confirmed is only checked while the panel is open with "Done" selected.
    return (Hidden == 0 && iconselected == 0 && confirmed(Hidden)) ? 0 : -1;
}

void enterprofiledetailspanel::draw() {
    // The help text, boxes and messages below are placed by offsets from the panel's slid
    // position, so they move with it.
    drawPanelFrame(kProfileDetailsPanelFrame, panel.x, panel.y);
    drawHeaderPlate(header.x, header.y, 1.0f, 0.6f, headerstring);
    const std::array<ButtonView, 1> done = {{{apply.x, apply.y, 0.45f, 0.5f, "Done"}}};
    drawButtons(done, iconselected == 0 ? 0 : -1, highlightstrength);
    const float x = panel.x;
    const float y = panel.y;
    const float sy = screenScaleY;
    if (creating()) {
        drawBodyLines(kCreateHelp, x, y);
        // The nickname box spans x−150 to x+150 and the name is centred on x.
        profileDetailsPanelDrawBox(x - 150 * screenScaleX, y - 20 * sy, 300, 50);
        if (iconselected == 1 && cursorblink == 1) drawCursor(x, y - 5 * sy, nickname.text);
        platform::setImageFont(fontAlt);
        setScreenScale(0.6f, 0.6f);
        drawText(nickname.text, x, y + 5 * sy, 1);
        platform::setImageFont(fontSmall);
        // errorID values here come only from submit's create branch: 1 a taken name, 2 no
        // connection.
        if (errorID == 1) colouredLine("Oops! that name is already taken!", x, y + 60 * sy, 0.5f, 255, 0, 0);
        if (errorID == 2) {
            colouredLine("Cannot detect an internet connection!", x, y + 60 * sy, 0.5f, 255, 0, 0);
            colouredLine("Please make sure your connetion is", x, y + 80 * sy, 0.5f, 255, 0, 0);
            colouredLine("working and try again", x, y + 100 * sy, 0.5f, 255, 0, 0);
        }
        if (success == 1) {
            colouredLine("Profile created and scores sent!", x, y + 90 * sy, 0.5f, 255, 255, 255);
            colouredLine("select done to finish.", x, y + 100 * sy, 0.5f, 255, 255, 255);
        }
    } else {
        drawBodyLines(kLogInHelp, x, y);
        colouredLine("UID:", x - 50 * screenScaleX, y + 25 * sy, 1.0f, 255, 255, 255);
        // The nickname box sits above centre. The id box starts at x and is 100 wide, so the id
        // text and its cursor are centred at x + 50.
        profileDetailsPanelDrawBox(x - 150 * screenScaleX, y - 60 * sy, 300, 50);
        profileDetailsPanelDrawBox(x, y, 100, 50);
        // Item 2 is the nickname in log-in mode, so its cursor is tied to 2 here, not 1.
        if (cursorblink == 1 && iconselected == 2) drawCursor(x, y - 45 * sy, nickname.text);
        if (cursorblink == 1 && iconselected == 1) drawCursor(x + 50 * screenScaleX, y + 15 * sy, id.text);
        platform::setImageFont(fontAlt);
        setScreenScale(0.6f, 0.6f);
        drawText(nickname.text, x, y - 35 * sy, 1);
        drawText(id.text, x + 50 * screenScaleX, y + 25 * sy, 1);
        platform::setImageFont(fontSmall);
        // The log-in branch shows the same connection message for errorID 1 and 2.
        if (errorID == 1 || errorID == 2) {
            colouredLine("Can't find internet connection", x, y + 60 * sy, 0.6f, 255, 0, 0);
            colouredLine("Please ensure your connetion is", x, y + 80 * sy, 0.6f, 255, 0, 0);
            colouredLine("working and try again", x, y + 100 * sy, 0.6f, 255, 0, 0);
        }
        if (errorID == 3) colouredLine("Oops! profile not found!", x, y + 60 * sy, 0.6f, 255, 0, 0);
        if (success == 1) {
            colouredLine("logged in! ", x, y + 60 * sy, 0.6f, 255, 255, 255);
            colouredLine("select done to continue", x, y + 80 * sy, 0.6f, 255, 255, 255);
        }
    }
    resetDrawState();
}
