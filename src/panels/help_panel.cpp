#include "panels/help_panel.h"

#include <algorithm>
#include <array>

#include "app/degree_trig.h"
#include "app/draw_helpers.h"
#include "app/fonts.h"
#include "app/images.h"
#include "app/level_profiles.h"
#include "app/settings.h"
#include "panels/panel_kit.h"
#include "platform/draw2d_font.h"
#include "platform/draw2d_state.h"

const char* const kKeyboardHint =
    "use                              to move.   Press       Return        to select";

namespace {

constexpr int kHintStayFrames = 500;
constexpr float kPulledUp = -60;
constexpr float kShrunk = 0.1f;

const char* setupTitle(int sub) {
    switch (sub) {
        case 0: return "Credits";
        case 1: return "Controls";
        case 2: return "Audio";
        default: return "Graphics";
    }
}

const char* scoresTitle(int sub) {
    switch (sub) {
        case 0: return "Achievements";
        case 1: return "bestiary";
        case 2: return "Scores";
        case 3: return "Profile";
        default: return nullptr;
    }
}

// Text centred on a design point.
void helpPanelDrawCentred(std::string_view text, float x, float y) { drawText(text, px(x), py(y), 1); }

// The key caps the keyboard hint makes room for: the three arrow caps in a row (centres 140 to
// 220, x scale 0.175) and the Return cap (centre 540, x scale 0.6).
constexpr float kLeftCapX = 140;
constexpr float kRightCapX = 220;
constexpr float kArrowCapScaleX = 0.175f;
constexpr float kReturnCapX = 540;
constexpr float kReturnCapScaleX = 0.6f;

struct CapSpan {
    float left, right;
};

CapSpan capSpan(float leftCentre, float rightCentre, float scaleX) {
    const float half = menubuttonimg ? static_cast<float>(menubuttonimg->width()) * scaleX * screenScaleX / 2 : 0;
    return {px(leftCentre) - half, px(rightCentre) + half};
}

// Where a word group of the keyboard hint stands against a cap: left of it, on it, right of it.
enum class Side { Left, On, Right };
struct GroupPlace {
    int cap;  // 0 the arrow caps, 1 the Return cap
    Side side;
};
// The hint's five groups: "use", "to move.", "Press", "Return", "to select".
constexpr std::array<GroupPlace, 5> kGroupPlaces = {
    {{0, Side::Left}, {0, Side::Right}, {1, Side::Left}, {1, Side::On}, {1, Side::Right}}};

// The keyboard hint centred on (400, 550) as one line, drawn as its word groups (the runs of
// text between wide gaps of blanks): the font's blank is narrower than the caps' room needs, so
// at their places in the centred line the words would stand under the caps. "Return" is
// centred on its cap; a group beside a cap that would touch it stands one blank clear of it;
// the others stay where the centred line puts them.
void drawKeyboardHint(std::string_view hint) {
    const float sx = platform::drawState().scaleX;
    const auto width = [&](std::string_view text) { return static_cast<float>(platform::textWidth(text)) * sx; };
    const float top = py(550) - static_cast<float>(platform::textHeight() / 2) * platform::drawState().scaleY;
    const float lineLeft = px(400) - static_cast<float>(platform::textWidth(hint) / 2) * sx;
    const float blank = width(" ");
    const std::array<CapSpan, 2> caps = {capSpan(kLeftCapX, kRightCapX, kArrowCapScaleX),
                                         capSpan(kReturnCapX, kReturnCapX, kReturnCapScaleX)};
    constexpr std::string_view kGap = "  ";
    std::size_t start = hint.find_first_not_of(' ');
    for (std::size_t group = 0; start != std::string_view::npos; ++group) {
        const std::size_t end = std::min(hint.find(kGap, start), hint.size());
        const std::string_view text = hint.substr(start, end - start);
        float left = lineLeft + width(hint.substr(0, start));
        const float w = width(text);
        if (group < kGroupPlaces.size()) {
            const CapSpan& cap = caps[static_cast<std::size_t>(kGroupPlaces[group].cap)];
            switch (kGroupPlaces[group].side) {
                case Side::Left: left = std::min(left, cap.left - blank - w); break;
                case Side::On: left = (cap.left + cap.right) / 2 - w / 2; break;
                case Side::Right: left = std::max(left, cap.right + blank); break;
            }
        }
        platform::drawText(text, left, top);
        start = end == hint.size() ? std::string_view::npos : hint.find_first_not_of(' ', end);
    }
}

}  // namespace

help_panel::help_panel() : helpString(kKeyboardHint) {}

void help_panel::hide() { fadein = 0; }

void help_panel::Reset() {
    fadein = 1;
    hidetimer = 0;
}

void help_panel::scaleheader() { scale_header = 1; }

int help_panel::Update(int levelindex, int sublevelindex, int intrainingarea, int insetuparea, int setupsublevel,
                       int inexitarea, int camerazoomed, int trainingsublevel, int inscoresarea, int scoressublevel) {
    if (usejoy == 0) helpString = kKeyboardHint;
    zoomed = camerazoomed;
    timer += 1;
    flashalpha = 0.5f + 0.4f * sinDeg(4.0f * static_cast<float>(timer));
    if (fadein == 1) {
        if (helpalpha < 1) helpalpha += 0.01f;
        hidetimer += 1;
        if (hidetimer > kHintStayFrames) fadein = 0;
        if (returnmessage > 0) returnmessage -= 0.1f;
    } else {
        helpalpha -= 0.03f;
        if (helpalpha < 0) helpalpha = 0;
        if (returnmessage < 1) returnmessage += 0.05f;
    }
    headertargety = camerazoomed == 1 ? kPulledUp : 0;
    headerDY = (headertargety - headery) * 0.1f * screenScaleY;
    headery += headerDY;
    if (scale_header == 1) {
        headerscaletarget = 0;
        if (headerscale < kShrunk) {
            scale_header = 0;
            headerscaletarget = 1;
        }
    }
    headerscaledy = (headerscaletarget - headerscale) * 0.25f;
    headerscale += headerscaledy;

    leveltitlestring2.clear();
    if (inexitarea == 1) {
        levelTitleString = "Quit?";
    } else if (insetuparea == 1) {
        levelTitleString = setupTitle(setupsublevel);
    } else if (inscoresarea == 1) {
        if (const char* title = scoresTitle(scoressublevel)) levelTitleString = title;
    } else if (intrainingarea == 1) {
        levelTitleString = trainingsublevel == 0 ? "training" : "difficulty";
    } else {
        const levelprofiledata& record = levelProfileAt(levelindex, sublevelindex);
        if (record.visited == 1) {
            const char* letter = sublevelindex == 0 ? "a" : sublevelindex == 1 ? "b" : "c";
            levelTitleString = std::to_string(levelindex + 1) + letter + ": " + record.Name;
            if (record.exits == 3) leveltitlestring2 = "Challenge available!";
        } else {
            levelTitleString = "???";
        }
    }
    return 0;
}

void help_panel::drawPlate() const {
    resetDrawState();
    platform::setImageFont(fontSmall);
    platform::setAlpha(leveltitlealpha);
    // The plate hangs from the middle of its top edge, wherever the image's own handle is.
    setScreenScale(0.87f * headerscale, 0.5f);
    const platform::DrawState& state = platform::drawState();
    float handleX = 0, handleY = 0;
    if (menuheaderimg) {
        handleX = menuheaderimg->handleX() - static_cast<float>(menuheaderimg->width() / 2);
        handleY = menuheaderimg->handleY();
    }
    platform::drawImage(menuheaderimg, px(400) + handleX * state.scaleX, py(0) + headery + handleY * state.scaleY);
    // White on the light plate: over the text halo's dark rim.
    setScreenScale(0.65f * headerscale, 0.65f);
    const float haloBefore = state.textHalo;
    platform::setTextHalo(1);
    drawText(levelTitleString, px(400), py(15) + headery, 1);
    if (headertargety == 0) drawText(leveltitlestring2, px(400), py(45) + headery, 1);
    platform::setTextHalo(haloBefore);
}

void help_panel::drawKeyboardHints() const {
    platform::setAlpha(helpalpha);
    drawScaledImage(menubuttonimg, px(kReturnCapX), py(550), kReturnCapScaleX, 0.5f);
    // The four arrow key caps: left, down, right, and up above down.
    constexpr std::array<std::array<float, 2>, 4> kArrowCaps = {
        {{kLeftCapX, 550}, {180, 550}, {kRightCapX, 550}, {180, 510}}};
    for (const auto& [x, y] : kArrowCaps) drawScaledImage(menubuttonimg, px(x), py(y), kArrowCapScaleX, 0.5f);
    platform::setImageFont(fontLarge);
    setScreenScale(0.6f, 0.6f);
    helpPanelDrawCentred("<", 140, 550);
    helpPanelDrawCentred(">", 220, 550);
    platform::setRotation(90);
    helpPanelDrawCentred(">", 201, 560);
    helpPanelDrawCentred("<", 201, 515);
    platform::setRotation(0);
    platform::setImageFont(fontSmall);
    setScreenScale(0.75f, 0.75f);
    drawKeyboardHint(helpString);
    drawPlate();
    if (zoomed != 0) return;
    const float y = py(550) - 2 * headery;
    platform::setAlpha(returnmessage);
    drawScaledImage(menubuttonimg, px(700), y, 0.4f, 0.35f);
    platform::setAlpha(returnmessage * flashalpha);
    drawScaledImage(buttonhighlightimg, px(700), y, 0.4f, 0.35f);
    // White on the flashing pill: over the halo's dark rim it reads however light the pill is.
    platform::setAlpha(returnmessage);
    setScreenScale(0.5f, 0.5f);
    const float haloBefore = platform::drawState().textHalo;
    platform::setTextHalo(1);
    drawText("select with       return", px(640), y, 1);
    platform::setTextHalo(haloBefore);
}

namespace {

// One gamepad hint: the swaying stick icon, the pulsing A-button icon and their two captions
// (top-left at their points), at the current alpha.
struct GamepadHint {
    float stickX, stickY, stickScale;
    float buttonX, buttonY, buttonScale, buttonPulse;
    float captionScale;
    const char* moveCaption;
    float moveX, moveY;
    float selectX, selectY;
};

constexpr GamepadHint kFirstHint = {180, 580, 0.75f, 720, 560, 0.8f, 0.1f, 0.75f, "move with", 10, 550, 550, 550};
constexpr GamepadHint kSecondHint = {725, 540, 0.45f, 725, 560, 0.4f, 0.04f, 0.5f, "choose level", 598, 520, 610, 555};

void drawGamepadHint(const GamepadHint& h, float timer) {
    platform::setRotation(10 * sinDeg(4 * timer));
    drawScaledImage(xboxsticklimg, px(h.stickX), py(h.stickY), h.stickScale, h.stickScale);
    platform::setRotation(0);
    const float pulse = h.buttonScale + h.buttonPulse * sinDeg(12 * timer);
    drawScaledImage(xboxaimg, px(h.buttonX), py(h.buttonY), pulse, pulse);
    setScreenScale(h.captionScale, h.captionScale);
    platform::drawText(h.moveCaption, px(h.moveX), py(h.moveY));
    platform::drawText("select with", px(h.selectX), py(h.selectY));
}

}  // namespace

void help_panel::drawGamepadHints() const {
    drawPlate();
    if (zoomed != 0) return;
    platform::setAlpha(helpalpha);
    drawGamepadHint(kFirstHint, static_cast<float>(timer));
    platform::setAlpha(returnmessage);
    drawGamepadHint(kSecondHint, static_cast<float>(timer));
}

void help_panel::draw() {
    resetDrawState();
    platform::setImageFont(fontSmall);
    if (usejoy == 0)
        drawKeyboardHints();
    else
        drawGamepadHints();
    resetDrawState();
}
