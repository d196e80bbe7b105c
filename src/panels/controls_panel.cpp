/*
 * Edits the control type and the mouse firing style directly in their globals, and offers buttons
 * leading to the gamepad and key panels. parts() lists the nine elements in the same order as
 * kControlsPanelRows, and the create, open, hide and slide calls all depend on that match. Update
 * moves the selection with Up and Down and changes values with Left and Right on the two setting
 * rows. On a confirm it returns the selected item, but only once more than kConfirmGate frames
 * have passed since the last step. draw shows the buttons, both arrow pairs, the help text and the
 * current values.
 */
#include "panels/controls_panel.h"

#include "app/draw_helpers.h"
#include "app/images.h"
#include "app/settings.h"
#include "app/sound_helpers.h"
#include "app/sounds.h"
#include "app/startup_state.h"

namespace {

// Items 0 to 2 match the indices of draw's buttons array. The two rows have no button; their
// arrows are lit instead.
enum ControlsPanelItem { kControlsPanelDone = 0, kGamepadSetup = 1, kConfigureKeys = 2, kMouseRow = 3, kControlRow = 4 };
constexpr int kControlsPanelLastItem = kControlRow;
constexpr int kConfirmGate = 10;  // frames after a navigation step in which a confirm is ignored
// The mouse row sits 70 units below the control type row.
constexpr float kControlRowY = 160, kMouseRowY = 230;

// clang-format off
constexpr std::array<ElementRow, 9> kControlsPanelRows = {{
    //  create             open                 axis           shown  hidden
    {1200, 300,           1200, 300,           SlideAxis::X,   600,   1200},  // panel
    { 660, -100,           660, -100,          SlideAxis::Y,    50,   -100},  // header
    {1000, 550,           1000, 550,           SlideAxis::X,   600,   1000},  // "Done"
    {-100, kControlRowY,  -100, kControlRowY,  SlideAxis::X,   520,   -100},  // control left
    {1000, kControlRowY,  1000, kControlRowY,  SlideAxis::X,   680,   1000},  // control right
    {-200, kMouseRowY,    -200, kMouseRowY,    SlideAxis::X,   520,   -200},  // mouse left
    {1100, kMouseRowY,    1100, kMouseRowY,    SlideAxis::X,   680,   1100},  // mouse right
    {-300, 300,           -300, 300,           SlideAxis::X,   600,   -300},  // "Configure keys"
    {-400, 370,           -400, 370,           SlideAxis::X,   600,   -400},  // "Gamepad setup"
}};
// clang-format on

std::string_view controlTypeText(int flag) {
    // Any value other than 0 or 1 shows as "Keys+Mouse".
    switch (flag) {
        case 0: return "Gamepad";
        case 1: return "Keys Only";
        default: return "Keys+Mouse";
    }
}

}  // namespace

// usejoy and keysonly are both derived from the new flag, so mode 2 (keys and mouse) leaves both
// at 0.
void stepInputMode(int step) {
    const int first = joystickCount > 0 ? 0 : 1;
    inputModeFlag = wrapStep(inputModeFlag, step, first, 2);
    usejoy = inputModeFlag == 0 ? 1 : 0;
    keysonly = inputModeFlag == 1 ? 1 : 0;
}

controlsPanel::controlsPanel() { createParts(kControlsPanelRows, parts()); }

// The order must match the rows table: panel, header, "Done", control arrows, mouse arrows,
// "Configure keys", "Gamepad setup".
std::array<PanelElement*, 9> controlsPanel::parts() {
    return {&panel, &header, &apply, &controlArrows.left, &controlArrows.right,
            &mouseArrows.left, &mouseArrows.right, &keys, &joyconfig};
}

void controlsPanel::Reset() {
    Hidden = 0;
    iconselected = kControlsPanelDone;
    openParts(kControlsPanelRows, parts());
}

void controlsPanel::hide() {
    Hidden = 1;
    hideParts(kControlsPanelRows, parts());
}

int controlsPanel::Update() {
    // Sliding runs even while hidden, so the hide animation can finish.
    slideParts(kControlsPanelRows, parts());
    joytimer += 1;
    if (Hidden == 0) {
        // Every navigation press restarts joytimer and clicks. This also happens for Left or Right
        // on items 0 to 2, which change nothing.
        auto stepped = [this] {
            joytimer = 0;
            playSound(fliptileendsnd, 1, 1.0f);
        };
        // The item order runs bottom to top on screen ("Done" at y 550, gamepad 370, keys 300,
        // mouse 230, control 160). Up therefore climbs the panel and wraps from the control row
        // back to "Done".
        if (directionHit(Direction::Up, joytimer, kStickGate)) {
            iconselected = wrapStep(iconselected, 1, 0, kControlsPanelLastItem);
            stepped();
        }
        if (directionHit(Direction::Down, joytimer, kStickGate)) {
            iconselected = wrapStep(iconselected, -1, 0, kControlsPanelLastItem);
            stepped();
        }
        if (directionHit(Direction::Left, joytimer, kStickGate)) {
            // In keys-only mode the row shows keys, and Left leaves the mouse style alone.
            if (iconselected == kMouseRow && keysonly == 0) flipSwitch(mousetype);
            if (iconselected == kControlRow) stepInputMode(-1);
            stepped();
        }
        if (directionHit(Direction::Right, joytimer, kStickGate)) {
            // Right flips mousetype whatever keysonly is.
            if (iconselected == kMouseRow) flipSwitch(mousetype);
            if (iconselected == kControlRow) stepInputMode(1);
            stepped();
        }
    }
    pulseHighlight(timer, highlightstrength);
    // A confirm right after a step is read and dropped, so it does not fire once the gate opens.
    const bool confirm = confirmed(Hidden);
    // After a step joytimer is 0. A confirm 10 frames later still returns −1, while one 11 frames
    // later returns the item.
    return confirm && joytimer > kConfirmGate ? iconselected : -1;
}

void controlsPanel::draw() {
    drawTallFrame(panel.x, panel.y);
    drawHeaderPlate(header.x, header.y, 0.7f, 0.6f, headerstring);
    const ButtonView buttons[] = {
        {apply.x, apply.y, 0.45f, 0.5f, "Done"},
        {joyconfig.x, joyconfig.y, 0.9f, 0.5f, "Gamepad setup"},
        {keys.x, keys.y, 0.9f, 0.5f, "Configure keys"},
    };
    // On the two setting rows −1 is passed, so no button is lit.
    drawButtons(buttons, iconselected <= kConfigureKeys ? iconselected : -1, highlightstrength);
    resetDrawState();
    // The arrow buttons are drawn unlit first, and then only the selected row's pair gets the
    // pulsing highlight.
    const ArrowPair* pairs[] = {&controlArrows, &mouseArrows};
    drawArrowButtons(pairs);
    if (iconselected == kMouseRow) drawArrowHighlight(mouseArrows, highlightstrength);
    if (iconselected == kControlRow) drawArrowHighlight(controlArrows, highlightstrength);

    resetDrawState();
    const float sy = screenScaleY;
    drawBodyLine("Change control settings here", panel.x, panel.y - 210 * sy, 0.6f, kWhite);
    drawBodyLine("select apply to save settings", panel.x, panel.y - 190 * sy, 0.6f, kWhite);
    const BodyLine help[] = {
        {150, 0.5f, kGrey, "Press UP or DOWN to select option"},
        {170, 0.5f, kGrey, "Press LEFT or RIGHT to change setting"},
        {190, 0.5f, kGrey, "Press Enter to change keys or"},
        {210, 0.5f, kGrey, "Gamepad settings"},
    };
    drawBodyLines(help, panel.x, panel.y);
    drawRowCaption("control type", panel.x, controlArrows.left.y);
    drawRowCaption("mouse function", panel.x, mouseArrows.left.y);
    // The control type value is drawn on the same line as its row's arrows.
    drawBodyLine(controlTypeText(inputModeFlag), panel.x, controlArrows.left.y, 0.5f, kWhite);
    const float mouseY = mouseArrows.left.y;
    // In keys-only mode two fixed lines replace the mouse style, but mousetype itself is kept.
    if (keysonly != 0) {
        drawBodyLine("Keys move", panel.x, mouseY, 0.5f, kWhite);
        drawBodyLine("keys shoot", panel.x, mouseY + 15, 0.5f, kWhite);
    } else {
        drawBodyLine(mousetype == 0 ? "Autofire off" : "Autofire on", panel.x, mouseY, 0.5f, kWhite);
    }
}
