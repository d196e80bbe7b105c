/*
 * Runs the key-binding panel in three stages that share changekeys and inputstate. Update slides
 * the four elements, moves the two-item choice and, on a confirm while shown, returns 0 for "Done"
 * or sets changekeys to 1 for "Change". Each GetInput call during a capture blocks for one key,
 * writes it through the awaited action's binding and advances inputstate. draw closes the capture
 * once inputstate reaches 10 and saves the settings; until then it shows the awaited prompt, and
 * outside a capture it lists all nine bindings.
 */
#include "panels/key_config_panel.h"

#include <array>
#include <string_view>

#include "app/draw_helpers.h"
#include "app/fonts.h"
#include "app/key_names.h"
#include "app/settings.h"
#include "app/settings_store.h"
#include "app/stick_axes.h"
#include "platform/draw2d_font.h"
#include "platform/draw2d_state.h"
#include "platform/joystick.h"
#include "platform/keyboard.h"
#include "platform/keycodes.h"
#include "platform/mouse.h"

namespace {

// The item numbers index draw's button array (Done first, Change second), so the two must keep the
// same order.
enum KeyConfigPanelItem { kKeyConfigPanelDone = 0, kChange = 1 };
constexpr int kKeyConfigPanelLeftMouse = 1;
// One past the ninth action: GetInput raises inputstate to 10 right after binding the last key,
// and draw takes 10 as the end of the capture.
constexpr int kCaptured = 10;  // inputstate once all nine keys are in

// clang-format off
constexpr std::array<ElementRow, 4> kKeyConfigPanelRows = {{
    //  create        open          axis           shown  hidden
    {1200, 300,     1200, 300,     SlideAxis::X,   600,   1200},  // panel
    { 600, -100,     660, -100,    SlideAxis::Y,   110,   -100},  // header
    {1000, 500,     1000, 480,     SlideAxis::X,   650,   1000},  // "Done"
    { 600, 900,      550, 900,     SlideAxis::Y,   480,    900},  // "Change"
}};

// The nine actions in capture order (inputstate 1..9).
struct KeyAction {
    // GetInput writes the captured code through this pointer, so the named setting changes at
    // once; draw reads it back for the key name.
    int* binding;
    std::string_view label, prompt;
    float rowY;
};
const std::array<KeyAction, 9> kActions = {{
    {&upkey,         "move up:",      "press move up key",      200},
    {&downkey,       "move Down:",    "press move down key",    215},
    {&leftkey,       "move left:",    "press move left key",    230},
    {&rightkey,      "move right:",   "press move right key",   245},
    {&shootup,       "shoot up:",     "press shoot up key",     280},
    {&shootdown,     "shoot down:",   "press shoot down key",   295},
    {&shootleft,     "shoot left:",   "press shoot left key",   310},
    {&shootright,    "shoot right:",  "press shoot right key",  325},
    {&closerangekey, "close attack:", "press close attack key", 360},
}};
// clang-format on

constexpr float kLabelOffset = 100;

// True on a press of Return or Space, on a left click, or, only when usejoy is 1, on button 0 or
// jFireDownButton of joystickport.
bool keyConfigPanelConfirmHit() {
    return platform::keyHit(platform::vk::kReturn) > 0 || platform::keyHit(platform::vk::kSpace) > 0 ||
           platform::mouseHit(kKeyConfigPanelLeftMouse) > 0 ||
           (usejoy == 1 &&
            (platform::joyHit(0, joystickport) > 0 || platform::joyHit(jFireDownButton, joystickport) > 0));
}

}  // namespace

// The element list pairs with kKeyConfigPanelRows by position (panel, header, Done, Change);
// reordering either one gives an element another row's slide.
keyconfigpanel::keyconfigpanel() { createElements(kKeyConfigPanelRows, {&panel, &header, &start, &back}); }

// Reopens the panel on "Done"; changekeys and inputstate are left as they are.
void keyconfigpanel::Reset() {
    Hidden = 0;
    iconselected = kKeyConfigPanelDone;
    headerstring = "Key config";
    openElements(kKeyConfigPanelRows, {&panel, &header, &start, &back});
}

void keyconfigpanel::hide() {
    Hidden = 1;
    hideElements(kKeyConfigPanelRows, {&panel, &header, &start, &back});
}

int keyconfigpanel::Update() {
    slideElements(kKeyConfigPanelRows, {&panel, &header, &start, &back});
    stepChoice({Hidden, iconselected, joytimer, timer, highlightstrength}, 2, kStickGate, moveAxisX);
    // A hidden panel, or a frame with no confirm, returns -1 before the choice is acted on.
    if (Hidden != 0 || !keyConfigPanelConfirmHit()) return -1;
    if (iconselected == kKeyConfigPanelDone) return 0;
    changekeys = 1;
    // Pending key hits are flushed so that the press that confirmed "Change" is not taken by the
    // first GetInput as a binding.
    platform::flushKeys();
    return -1;
}

void keyconfigpanel::GetInput() {
    // Does nothing outside a capture or once inputstate has passed 9, so at 10 it waits for draw
    // to close the capture.
    if (changekeys != 1 || inputstate < 1 || inputstate > static_cast<int>(kActions.size())) return;
    const int code = platform::waitKeyHit();
    if (code == 0) return;  // a close request, or no key to be had: nothing is bound
    *kActions[static_cast<std::size_t>(inputstate - 1)].binding = code;
    platform::flushKeys();
    inputstate += 1;
}

void keyconfigpanel::draw() {
    drawContainer(panel.x, panel.y, 0.4f, 4.9f, 160);
    drawHeaderPlate(header.x, header.y, 0.7f, 0.6f, headerstring);
    const ButtonView buttons[] = {
        {start.x, start.y, 0.45f, 0.5f, "Done"},
        {back.x, back.y, 0.45f, 0.5f, "Change"},
    };
    drawButtons(buttons, iconselected, highlightstrength);

    resetDrawState();
    platform::setImageFont(fontSmall);
    const float sx = screenScaleX, sy = screenScaleY;
    drawBodyLine("Keyboard Controls", panel.x, 140 * sy, 0.75f, kWhite);
    if (changekeys == 1) {
        // The capture closes here, on the first draw after the ninth key: settings are saved,
        // inputstate goes back to 1 for the next capture, and this frame draws nothing below the
        // title.
        if (inputstate >= kCaptured) {
            saveSettings();
            changekeys = 0;
            inputstate = 1;
            iconselected = kKeyConfigPanelDone;
            return;
        }
        const int index = inputstate < 1 ? 0 : inputstate - 1;
        drawBodyLine(kActions[static_cast<std::size_t>(index)].prompt, panel.x, 280 * sy, 0.75f, kWhite);
        return;
    }
    drawBodyLine("select change to change current", panel.x, 170 * sy, 0.5f, kWhite);
    drawBodyLine("key configuration", panel.x, 180 * sy, 0.5f, kWhite);
    drawBodyLine("Select Done save to and exit", panel.x, 420 * sy, 0.5f, kWhite);
    // Each row puts the grey label 100 design units left of the panel centre and the bound key's
    // name right-aligned 100 units right of it.
    for (const KeyAction& action : kActions) {
        platform::setColour(kGrey, kGrey, kGrey);
        platform::drawText(action.label, panel.x - kLabelOffset * sx, action.rowY * sy);
        platform::setColour(kWhite, kWhite, kWhite);
        drawTextRight(keyName(*action.binding), panel.x + kLabelOffset * sx, action.rowY * sy);
    }
}
