/*
 * Draws and runs the four first-run gamepad pages. isXboxpanel is a two-button choice worked with
 * the keyboard and built on the panel kit's element rows. The three set-up pages share
 * FirstRunSetupPage, which takes its title, item labels, rows and controls function from a
 * SetupPageLook. Update slides the elements and reports clicks on the start and back items. draw
 * frames the page, then calls its controls function, which reads the pointer, the mouse and the
 * pad while drawing and writes the settings globals directly. Step boxes and the pause box call
 * saveSettings themselves.
 */
#include "panels/first_run_pages.h"

#include <algorithm>
#include <array>
#include <span>
#include <string_view>

#include "app/draw_helpers.h"
#include "app/fonts.h"
#include "app/geometry.h"
#include "app/images.h"
#include "app/settings.h"
#include "app/settings_store.h"
#include "app/sound_helpers.h"
#include "app/sounds.h"
#include "app/stick_axes.h"
#include "panels/gamepad_steps.h"
#include "panels/panel_kit.h"
#include "platform/draw2d_font.h"
#include "platform/draw2d_primitives.h"
#include "platform/draw2d_state.h"
#include "platform/joystick.h"
#include "platform/keyboard.h"
#include "platform/mouse.h"

namespace {

// Button numbers 0 to 15 are scanned when a face button or the pause button is captured.
constexpr int kFirstRunPagesButtons = 16;

// ---- The Xbox question ------------------------------------------------------------------------

// clang-format off
constexpr std::array<ElementRow, 4> kXboxRows = {{
    //  create        open         axis           shown  hidden
    {1200, 300,      1200, 300,   SlideAxis::X,  600,   1200},  // body
    {600, -100,      630, -150,   SlideAxis::Y,  150,   -100},  // header
    {1000, 500,      1000, 450,   SlideAxis::X,  650,   1000},  // start: "no"
    {600, 900,       550, 900,    SlideAxis::Y,  450,   900},   // back: "Yes!"
}};
// clang-format on

const FramePiece kFirstRunPagesShortFrame[] = {
    {&containertop2img, 0.42f, 0.7f, -120},
    {&containertop2img, -0.42f, -0.7f, 130},
    {&containersides2img, 0.42f, 3.65f, 0},
};

// The question and its keyboard hint, drawn by drawBodyLines against panel.x under the buttons.
constexpr BodyLine kXboxBody[] = {
    {220, 0.75f, kWhite, "Is your joystick an"}, {250, 0.75f, kWhite, "Xbox controller?"},
    {320, 0.75f, kGrey, "use arrow keys and"},   {340, 0.75f, kGrey, "return key to select"},
    {360, 0.75f, kGrey, "option"},
};

// Key codes passed to platform::keyHit in Update; Return and Space both confirm.
constexpr int kFirstRunPagesLeftArrow = 37, kFirstRunPagesRightArrow = 39, kFirstRunPagesReturn = 13, kSpace = 32;

}  // namespace

// The pointer list must follow the row order (body, header, start, back), so that each element
// takes its own row.
isXboxpanel::isXboxpanel() { createElements(kXboxRows, {&panel, &header, &start, &back}); }

// Opening preselects "Yes!" (iconselected 1) and hands the rows to openElements.
void isXboxpanel::Reset() {
    Hidden = 0;
    iconselected = 1;
    headerstring = "Joystick Found!";
    openElements(kXboxRows, {&panel, &header, &start, &back});
}

// Only the flag and the rows change here; Update keeps calling slideElements while hidden, so the
// elements keep moving after hide.
void isXboxpanel::hide() {
    Hidden = 1;
    hideElements(kXboxRows, {&panel, &header, &start, &back});
}

int isXboxpanel::Update() {
    slideElements(kXboxRows, {&panel, &header, &start, &back});
    joytimer += 1;
    if (Hidden == 0) {
        if (platform::keyHit(kFirstRunPagesLeftArrow) > 0 || platform::keyHit(leftkey) > 0) {
            // Left raises the choice and clamps it at 1: 0 becomes 1, and 1 stays 1.
            iconselected = std::min(iconselected + 1, 1);
            playSound(fliptileendsnd, 1, 1.0f);
        }
        if (platform::keyHit(kFirstRunPagesRightArrow) > 0 || platform::keyHit(rightkey) > 0) {
            // Right lowers the choice and clamps it at 0: 1 becomes 0, and 0 stays 0.
            iconselected = std::max(iconselected - 1, 0);
            playSound(fliptileendsnd, 1, 1.0f);
        }
    }
    pulseHighlight(timer, highlightstrength);
    // The confirm keys are read after the moves, so Left and Return in the same pass confirm
    // "Yes!" (1). While hidden, no key is read and −1 comes back.
    if (Hidden == 0 && (platform::keyHit(kFirstRunPagesReturn) > 0 || platform::keyHit(kSpace) > 0)) return iconselected;
    return -1;
}

// draw does not check Hidden; what shows while hidden depends on where the elements have slid to.
void isXboxpanel::draw() {
    drawPanelFrame(kFirstRunPagesShortFrame, panel.x, panel.y);
    drawHeaderPlate(header.x, header.y, 1.0f, 0.6f, headerstring);
    // Index 0 is "no" on the start element and index 1 is "Yes!" on the back element, so
    // iconselected indexes this array directly for the highlight.
    const std::array<ButtonView, 2> buttons = {{
        {start.x, start.y, 0.45f, 0.5f, "no"},
        {back.x, back.y, 0.45f, 0.5f, "Yes!"},
    }};
    drawButtons(buttons, iconselected, highlightstrength);
    drawBodyLines(kXboxBody, panel.x);
    resetDrawState();
}

// ---- The set-up pages -------------------------------------------------------------------------

namespace {

// A text at a design offset from the body's centre (or absolute design x when absoluteX).
struct FirstRunPagesPageText {
    // Design offsets from the body's centre, scaled by px and py when drawn.
    float dx, dy;
    float scale;
    // One grey value is used for all three colour channels.
    int grey;
    const char* text;
};

// Each text is drawn with its own grey and scale; the reset at the end keeps that colour and scale
// from reaching later drawing.
void drawPageTexts(const FirstRunSetupPage& p, std::span<const FirstRunPagesPageText> texts) {
    platform::setImageFont(fontSmall);
    for (const FirstRunPagesPageText& t : texts) {
        platform::setColour(t.grey, t.grey, t.grey);
        setScreenScale(t.scale, t.scale);
        drawText(t.text, p.panel.x + px(t.dx), p.panel.y + py(t.dy), 1);
    }
    resetDrawState();
}

// Leaves its colour and scale set; callers reset the draw state afterwards.
void drawLabel(const FirstRunSetupPage& p, std::string_view text, float dx, float dy, float scale) {
    platform::setColour(255, 255, 255);
    setScreenScale(scale, scale);
    drawText(text, p.panel.x + px(dx), p.panel.y + py(dy), 1);
}

bool pointerOver(float x, float y, float w, float h) {
    // A 1 × 1 rectangle at the pointer, tested for overlap against the box.
    const rect pointer = rect::Create(static_cast<float>(platform::mouseX()), static_cast<float>(platform::mouseY()), 1, 1);
    return rectOverlapsRect(pointer, rect::Create(x, y, w, h)) == 1;
}

// A 20 × 20 box with its top left at (dx, dy) from the body's centre; true while the pointer
// is over it.
bool firstRunPagesDrawBox(const FirstRunSetupPage& p, float dx, float dy) {
    const float x = p.panel.x + px(dx), y = p.panel.y + py(dy);
    // Hover is found before drawing, so the inner square's colour reflects it in the same pass.
    const bool over = pointerOver(x, y, px(20), py(20));
    platform::setScale(1, 1);
    platform::setColour(255, 255, 255);
    // A white 20 × 20 square, then a 16 × 16 square inset by 2 that is grey under the pointer and
    // black otherwise.
    platform::drawRect(x, y, px(20), py(20));
    if (over) platform::setColour(150, 150, 150);
    else platform::setColour(0, 0, 0);
    platform::drawRect(x + px(2), y + py(2), px(16), py(16));
    return over;
}

// A step box: drawn, and with the left button down over it the step applies once (the mouse
// state is flushed so one press gives one step), then the settings are stored when asked.
template <typename Step>
void stepBox(const FirstRunSetupPage& p, float dx, float dy, const char* label, float labelScale, Step step,
             bool save = true) {
    const bool over = firstRunPagesDrawBox(p, dx, dy);
    // The label sits 10 design units in from the box's corner, which is its centre.
    drawLabel(p, label, dx + 10, dy + 10, labelScale);
    if (over && platform::mouseDown(1)) {
        step();
        platform::flushMouse();
        if (save) saveSettings();
    }
}

// The axis rows of pages 1 and 2: "+" steps the horizontal axis forward and the vertical one
// backward, "-" the other way.
void axisBoxes(const FirstRunSetupPage& p, std::string& horizontal, std::string& vertical) {
    stepBox(p, -140, -85, "+", 0.5f, [&] { horizontal = nextAxisName(horizontal); });
    stepBox(p, -80, -85, "-", 0.5f, [&] { horizontal = previousAxisName(horizontal); });
    stepBox(p, 60, -85, "+", 0.5f, [&] { vertical = previousAxisName(vertical); });
    stepBox(p, 120, -85, "-", 0.5f, [&] { vertical = nextAxisName(vertical); });
    drawLabel(p, horizontal, -100, -75, 0.5f);
    drawLabel(p, vertical, 100, -75, 0.5f);
    constexpr FirstRunPagesPageText kNotes[] = {
        {-100, -100, 0.5f, kGrey, "horizontal"}, {-100, -90, 0.5f, kGrey, "axis"},
        {100, -100, 0.5f, kGrey, "vertical"},    {100, -90, 0.5f, kGrey, "axis"},
    };
    drawPageTexts(p, kNotes);
}

// The stick: its dot against the dead-zone square.
void stickView(const FirstRunSetupPage& p, float stickX, float stickY) {
    // The outer frame is 100 × 100 with its top at −125; the dead-zone square and the dot are
    // centred on (0, −75).
    const float cx = p.panel.x, cy = p.panel.y;
    platform::setScale(1, 1);
    platform::setColour(255, 255, 255);
    platform::drawRect(cx + px(-50), cy + py(-125), px(100), py(100));
    platform::setColour(0, 0, 0);
    platform::drawRect(cx + px(-49), cy + py(-124), px(98), py(98));
    platform::setColour(0, 255, 0);
    // The side grows with the dead zone: a jThreshhold of 0.2 gives a 20-unit green square.
    const float side = jThreshhold * 100;
    platform::drawRect(cx - px(side / 2), cy + py(-75 - side / 2), px(side), py(side));
    platform::setColour(255, 0, 0);
    // The dot's left edge is at −5 + 50 × stickX, so its centre is at 50 × stickX; a full stick of
    // 1 puts it at +50, the frame's right edge. Width and height both use screenScaleX, so the dot
    // stays round.
    platform::drawOval(cx + px(-5 + 50 * stickX), cy + py(-80 + 50 * stickY), 10 * screenScaleX, 10 * screenScaleX);
    resetDrawState();
}

constexpr FirstRunPagesPageText kMoveTexts[] = {
    {0, -200, 0.6f, kWhite, "set up the left stick here"},
    {0, -5, 0.6f, kWhite, "change deadzone"},
    {0, 85, 0.6f, kWhite, "Change gamepad port"},
    {0, -180, 0.5f, kGrey, "click the + and - boxes next to"},
    {0, -170, 0.5f, kGrey, "each axis until your ship moves"},
    {0, -160, 0.5f, kGrey, "in relation to your left stick"},
    {0, -140, 0.5f, kWhite, "Click next when you're done"},
    {0, 10, 0.5f, kGrey, "if the ship moves by itself,"},
    {0, 20, 0.5f, kGrey, "adjust the deadzone with the"},
    {0, 30, 0.5f, kGrey, "+ and - buttons"},
    {0, 100, 0.5f, kGrey, "if you have more than 1 gamepad"},
    {0, 110, 0.5f, kGrey, "connected, select which one you "},
    {0, 120, 0.5f, kGrey, "want to use with the"},
    {0, 130, 0.5f, kGrey, "+ and - buttons"},
};

// Texts first, then the axis boxes, then the dead-zone and port steps with their values. Each step
// is applied and saved by stepBox on the press.
void movementControls(FirstRunSetupPage& p) {
    drawPageTexts(p, kMoveTexts);
    axisBoxes(p, jMoveXAxis, jMoveYAxis);
    stepBox(p, -50, 40, "-", 0.6f, [] { jThreshhold = stepDeadZone(jThreshhold, -1); });
    stepBox(p, 30, 40, "+", 0.6f, [] { jThreshhold = stepDeadZone(jThreshhold, 1); });
    stepBox(p, -50, 140, "-", 0.6f, [] { joystickport = stepPort(joystickport, -1); });
    stepBox(p, 30, 140, "+", 0.6f, [] { joystickport = stepPort(joystickport, 1); });
    drawLabel(p, deadZoneText(jThreshhold), 0, 50, 0.6f);
    drawLabel(p, std::to_string(joystickport), 0, 150, 0.6f);
    resetDrawState();
    // The stick view comes last and reads the axes through the current names, so a name changed
    // this pass shows at once.
    stickView(p, moveAxisX(), moveAxisY());
}

constexpr FirstRunPagesPageText kShootTexts[] = {
    {0, -200, 0.6f, kWhite, "set up the right stick here"},
    {0, -5, 0.6f, kWhite, "Face Buttons"},
    {0, -180, 0.5f, kGrey, "click the + and - boxes next to"},
    {0, -170, 0.5f, kGrey, "each axis until your shots move"},
    {0, -160, 0.5f, kGrey, "in relation to your right stick"},
    {0, -140, 0.5f, kWhite, "Click next when you're done"},
    {0, 10, 0.5f, kGrey, "You can use the face buttons on"},
    {0, 20, 0.5f, kGrey, "your controller to shoot as well."},
    {0, 30, 0.5f, kGrey, "Move your mouse into a box and"},
    {0, 40, 0.5f, kGrey, "press the corresponding button on"},
    {0, 50, 0.5f, kGrey, "your controller to set a button"},
    {0, 200, 0.5f, kGrey, "the bottom and right face buttons"},
    {0, 210, 0.5f, kGrey, "are also used in the menus for"},
    {0, 220, 0.5f, kGrey, "accepting and going back a menu"},
    {0, 230, 0.5f, kGrey, "so make sure you set these"},
    {0, 240, 0.5f, kGrey, "buttons correctly"},
    {-50, 75, 0.5f, kWhite, "fire up"},
    {60, 160, 0.5f, kWhite, "fire down /"},
    {60, 170, 0.5f, kWhite, "confirm"},
    {-100, 115, 0.5f, kWhite, "fire left"},
    {105, 110, 0.5f, kWhite, "fire right /"},
    {105, 120, 0.5f, kWhite, "cancel"},
};

// A face-button box: while the pointer is over it every held button is assigned in turn, so
// the highest held one wins.
void buttonBox(const FirstRunSetupPage& p, float dx, float dy, int& setting, float numberDx, float numberDy) {
    // Buttons are read on the current joystickport. Nothing is saved here; the flow saves on
    // "next".
    if (firstRunPagesDrawBox(p, dx, dy))
        for (int b = 0; b < kFirstRunPagesButtons; ++b)
            if (platform::joyDown(b, joystickport)) setting = b;
    // The assigned number is shown under the box even when the pointer is elsewhere.
    drawLabel(p, std::to_string(setting), numberDx, numberDy, 0.5f);
}

void shootingControls(FirstRunSetupPage& p) {
    drawPageTexts(p, kShootTexts);
    axisBoxes(p, jFireXAxis, jFireYAxis);
    buttonBox(p, -10, 65, jFireUpButton, 0, 75);
    buttonBox(p, -10, 155, jFireDownButton, 0, 165);
    buttonBox(p, -60, 105, jfireLeftButton, -50, 115);
    buttonBox(p, 40, 105, jFireRightButton, 50, 115);
    resetDrawState();
    stickView(p, fireAxisX(), fireAxisY());
}

constexpr FirstRunPagesPageText kButtonTexts[] = {
    {0, -200, 0.6f, kWhite, "Pause Button"},
    {0, -90, 0.6f, kWhite, "Close range attack Buttons"},
    {0, 30, 0.6f, kWhite, "Made a mistake?"},
    {0, 180, 0.6f, kWhite, "All done?"},
    {0, -180, 0.5f, kGrey, "Hold your mouse over the box"},
    {0, -170, 0.5f, kGrey, "below and press the button you"},
    {0, -160, 0.5f, kGrey, "want to pause the game on your"},
    {0, -150, 0.5f, kGrey, "controller."},
    {0, -70, 0.5f, kGrey, "Any buttons not assigned to"},
    {0, -60, 0.5f, kGrey, "shooting or pausing the game"},
    {0, -50, 0.5f, kGrey, "can be used to perform a close"},
    {0, -40, 0.5f, kGrey, "range attack."},
    {0, -30, 0.5f, kGrey, "Usually, the shoulder buttons"},
    {0, -20, 0.5f, kGrey, "work best for this."},
    {0, 50, 0.5f, kGrey, "Click restart to go back and"},
    {0, 60, 0.5f, kGrey, "start the gamepad setup"},
    {0, 70, 0.5f, kGrey, "screens again."},
    {0, 200, 0.5f, kGrey, "Click finish to save your setup"},
    {0, 210, 0.5f, kGrey, "And start the game."},
    {0, 220, 0.5f, kGrey, "You can change your gamepad"},
    {0, 230, 0.5f, kGrey, "at any time in the controls menu"},
};

// The pause box: while the pointer rests on it no close range attack is tried, and each button
// hit becomes the pause button, stored at once.
void pauseControls(FirstRunSetupPage& p) {
    drawPageTexts(p, kButtonTexts);
    // Capture uses joyHit, a fresh press, where buttonBox uses joyDown, a held button.
    if (firstRunPagesDrawBox(p, -10, -135)) {
        // allowCRA 0 is read by firstrunjoystickpanel::doPlayerarea, so pressing a button to
        // capture it does not also fire a close range attack in the arena.
        p.allowCRA = 0;
        for (int b = 0; b < kFirstRunPagesButtons; ++b) {
            // Each hit is stored and saved; with several hits in one pass, the highest button
            // number is kept.
            if (platform::joyHit(b, joystickport) > 0) {
                jsuicideButton = b;
                saveSettings();
            }
        }
    } else {
        p.allowCRA = 1;
    }
    drawLabel(p, std::to_string(jsuicideButton), 0, -125, 0.5f);
    resetDrawState();
}

}  // namespace

// Per-page data for FirstRunSetupPage; controls runs at the end of draw, on every pass the page is
// open.
struct SetupPageLook {
    const char* title;
    const char* startLabel;
    const char* backLabel;  // none on page 2
    bool twoLineBack;       // page 1's back item: a plate with two lines
    // Matches the shown y of the back row, which setupRows receives separately.
    float backShownY;
    // Size of the back item's hit box in design units, centred on the back element.
    float backW, backH;
    void (*controls)(FirstRunSetupPage& page);
    std::array<ElementRow, 4> rows;  // body, header, start, back
};

namespace {

// clang-format off
constexpr std::array<ElementRow, 4> setupRows(float backShownY, float backHiddenY) {
    // All three pages share the body, header and start rows; only the back row's shown and hidden
    // y differ.
    return {{
        {1200, 300,   1200, 300,   SlideAxis::X,  600,         1200},
        {600, -100,   640, -100,   SlideAxis::Y,  50,          -100},
        {1000, 500,   1000, 580,   SlideAxis::X,  600,         1000},
        {600, 900,    600, 900,    SlideAxis::Y,  backShownY,  backHiddenY},
    }};
}
// clang-format on

const SetupPageLook kMovement = {"Movement", "next", "I don't want to use", true, 520, 200, 70, &movementControls,
                                 setupRows(520, 900)};
// With no back label, page 2 never hit-tests or draws its back item, and its back row rests at 900
// both shown and hidden.
const SetupPageLook kShooting = {"Shooting", "next", nullptr, false, 900, 0, 0, &shootingControls, setupRows(900, 900)};
// Page 3's back item stays where it is when the page is hidden (it draws nothing then).
const SetupPageLook kFirstRunPagesPause = {"Buttons", "finish", "restart", false, 420, 120, 40, &pauseControls, setupRows(420, 420)};

}  // namespace

// Keeps a pointer to one of the namespace-scope looks, which live as long as the program.
FirstRunSetupPage::FirstRunSetupPage(const SetupPageLook& look) : look_(&look) {
    createElements(look.rows, {&panel, &header, &start, &back});
}

firstrunjoysetup1::firstrunjoysetup1() : FirstRunSetupPage(kMovement) {}
firstrunjoysetup2::firstrunjoysetup2() : FirstRunSetupPage(kShooting) {}
firstrunjoysetup3::firstrunjoysetup3() : FirstRunSetupPage(kFirstRunPagesPause) {}

void FirstRunSetupPage::Reset() {
    // Flushes the mouse first, so a press still pending from the page before is not read as a
    // click on this page.
    platform::flushMouse();
    Hidden = 0;
    iconselected = -1;
    headerstring = look_->title;
    openElements(look_->rows, {&panel, &header, &start, &back});
}

void FirstRunSetupPage::hide() {
    Hidden = 1;
    hideElements(look_->rows, {&panel, &header, &start, &back});
}

int FirstRunSetupPage::Update() {
    slideElements(look_->rows, {&panel, &header, &start, &back});
    pulseHighlight(timer, highlightstrength);
    // Cleared every pass and set again only while the pointer is over an item, so the highlight
    // follows the pointer.
    iconselected = -1;
    if (Hidden != 0) return -1;
    // The back item is tested before the start item, so where the two boxes overlap the back item
    // wins.
    if (look_->backLabel != nullptr &&
        pointerOver(back.x - px(look_->backW / 2), back.y - py(look_->backH / 2), px(look_->backW), py(look_->backH))) {
        iconselected = 0;
        if (platform::mouseHit(1) > 0) return 0;
    }
    // The start item's hit box is 120 × 40 design units, centred on the start element.
    if (pointerOver(start.x - px(60), start.y - py(20), px(120), py(40))) {
        iconselected = 1;
        if (platform::mouseHit(1) > 0) return 1;
    }
    // Step boxes use mouseDown, so consuming hits here does not stop them.
    platform::mouseHit(1);
    return -1;
}

void FirstRunSetupPage::draw() {
    // Because draw returns here, the controls of a hidden page never run, and a hidden page
    // neither reads the pad nor changes any setting.
    if (Hidden == 1) return;
    const FramePiece frame[] = {
        {&containersides2img, 0.4f, 7.75f, 15},
        {&containertop2img, 0.4f, 0.7f, -230},
        {&containertop2img, -0.4f, -0.7f, 260},
    };
    drawPanelFrame(frame, panel.x, panel.y);
    drawHeaderPlate(header.x, header.y, 0.86f, 0.6f, headerstring);

    resetDrawState();
    platform::setImageFont(fontSmall);
    drawScaledImage(buttonhighlightimg, start.x, start.y, 0.45f, 0.5f);
    if (look_->backLabel != nullptr) {
        // Page 1's two-line back item is a header plate with a light-blended inverse over it; page
        // 3's back item is a plain button image.
        if (look_->twoLineBack) {
            drawScaledImage(menuheaderimg, back.x, back.y, 0.6f, 0.6f);
            platform::setBlend(platform::BlendMode::Light);
            drawScaledImage(inversemenuheaderimg, back.x, back.y, 0.6f, 0.6f);
        } else {
            drawScaledImage(buttonhighlightimg, back.x, back.y, 0.45f, 0.5f);
        }
    }
    resetDrawState();
    // The highlight overlay is drawn over the item under the pointer at the pulsing alpha.
    platform::setAlpha(highlightstrength);
    if (iconselected == 0 && look_->twoLineBack) drawScaledImage(menuheaderimg, back.x, back.y, 0.6f, 0.6f);
    else if (iconselected == 0) drawScaledImage(menubuttonimg, back.x, back.y, 0.45f, 0.5f);
    else if (iconselected == 1) drawScaledImage(menubuttonimg, start.x, start.y, 0.45f, 0.5f);

    resetDrawState();
    // The item under the pointer gets the pulsing grey as its label colour; the other labels get
    // 0.
    const int grey = pulseGrey(highlightstrength, GreyRule::Truncate);
    const auto labelGrey = [&](int item) { return iconselected == item ? grey : 0; };
    drawPlateLabel(look_->startLabel, start.x, start.y, 0.6f, labelGrey(1));
    if (look_->backLabel != nullptr) {
        if (look_->twoLineBack) {
            // The two lines sit 10 design units above and below the back element's centre.
            drawPlateLabel(look_->backLabel, back.x, back.y - py(10), 0.6f, labelGrey(0));
            drawPlateLabel("a gamepad thanks!", back.x, back.y + py(10), 0.6f, labelGrey(0));
        } else {
            drawPlateLabel(look_->backLabel, back.x, back.y, 0.6f, labelGrey(0));
        }
    }
    resetDrawState();
    // The controls run last, so they draw over the frame and items and act on the input in the
    // same pass.
    look_->controls(*this);
    resetDrawState();
}

