/*
 * Runs the gamepad mapping screen. Update slides the three elements and sets display to 1 only
 * while the container stands near x 400. It returns 0 when Return, Space or a click on "Done" ends
 * the screen. draw always paints the frame, header and "Done"; once display is 1 it also paints
 * the page text, the controls, both live stick squares, the current values and the box labels.
 * Settings change inside draw: each kControls entry tests the pointer as it is painted, then
 * captures a joystick button or runs its press action and saves, so nothing changes unless draw
 * runs each pass.
 */
#include "panels/gamepad_config_panel.h"

#include <array>
#include <string_view>

#include "app/draw_helpers.h"
#include "app/fonts.h"
#include "app/images.h"
#include "app/settings.h"
#include "app/settings_store.h"
#include "app/startup_state.h"
#include "app/stick_axes.h"
#include "panels/gamepad_steps.h"
#include "panels/settings_rows.h"
#include "platform/draw2d_font.h"
#include "platform/draw2d_primitives.h"
#include "platform/draw2d_state.h"
#include "platform/joystick.h"
#include "platform/keyboard.h"
#include "platform/keycodes.h"
#include "platform/mouse.h"

namespace {

// Button code given to mouseHit, both for clicks on the control boxes and for clicks on "Done".
constexpr int kGamepadConfigPanelLeftMouse = 1;
// runControl polls buttons 0 to 15 on joystickport; when several are hit in one pass, the highest
// number is the one left bound.
constexpr int kCapturedButtons = 16;  // buttons 0..15 can be bound
constexpr float kGamepadConfigPanelCentre = 400;
// display is 1 only while panel.x lies strictly between these, scaled by screenScaleX. The panel's
// shown place is 400, so the contents appear once the slide nears it and vanish as soon as hide
// moves it away.
constexpr float kShownLow = 390, kShownHigh = 410;
constexpr float kGamepadConfigPanelTextScale = 0.3f, kSmallTextScale = 0.25f;

// clang-format off
constexpr std::array<ElementRow, 3> kGamepadConfigPanelRows = {{
    //  create        open          axis           shown  hidden
    {1200, 300,     1200, 300,     SlideAxis::X,   400,   1200},  // panel
    { 600, -100,     400, -100,    SlideAxis::Y,    50,   -100},  // header
    {1000, 500,     1000, 550,     SlideAxis::X,   400,   1000},  // "Done"
}};

const FramePiece kGamepadConfigPanelFrame[] = {
    {&containertop2img,    1.0f,  0.71f, -230},
    {&containertop2img,   -1.0f, -0.7f,   230},
    {&containersides2img,  1.0f,  7.2f,     0},
};

// Channels from 0 to 255, handed to platform::setColour.
struct GamepadConfigPanelColour {
    int r, g, b;
};
constexpr GamepadConfigPanelColour kWhiteText = {255, 255, 255};
constexpr GamepadConfigPanelColour kGamepadConfigPanelPink = {255, 166, 213};
constexpr GamepadConfigPanelColour kGreyText = {150, 150, 150};

// A text of the page, centred on its design point in fontLarge.
struct GamepadConfigPanelPageText {
    float x, y;
    GamepadConfigPanelColour colour;
    float scale;
    std::string_view text;
};
// Fixed page text in design units, scaled by screenScaleX and screenScaleY as drawn. It is painted
// first, so the boxes and values land over it.
constexpr GamepadConfigPanelPageText kPage[] = {
    {kGamepadConfigPanelCentre, 80,  kWhiteText, kGamepadConfigPanelTextScale, "You configure your gamepad or controller here, if you are using a"},
    {kGamepadConfigPanelCentre, 95,  kWhiteText, kGamepadConfigPanelTextScale, "typical controller, you should find that it works just fine. If you are"},
    {kGamepadConfigPanelCentre, 110, kWhiteText, kGamepadConfigPanelTextScale, "an XBox360 controller, click on the preset button below."},
    {kGamepadConfigPanelCentre, 130, kWhiteText, kGamepadConfigPanelTextScale, "If you are using an non-standard controller, or you don't like the default "},
    {kGamepadConfigPanelCentre, 145, kWhiteText, kGamepadConfigPanelTextScale, "you can use the various options below to get the results you want."},
    {kGamepadConfigPanelCentre, 180, kGamepadConfigPanelPink, kGamepadConfigPanelTextScale, "Use mouse to change"},
    {kGamepadConfigPanelCentre, 195, kGamepadConfigPanelPink, kGamepadConfigPanelTextScale, "settings."},
    {kGamepadConfigPanelCentre, 210, kGamepadConfigPanelPink, kGamepadConfigPanelTextScale, "Press Return to finish"},
    {150, 180, kGreyText, kGamepadConfigPanelTextScale, "Movement Axis"},
    {650, 180, kGreyText, kGamepadConfigPanelTextScale, "Shooting Axis"},
    {650, 410, kGreyText, kGamepadConfigPanelTextScale, "Shooting Buttons"},
    {kGamepadConfigPanelCentre, 430, kGreyText, kGamepadConfigPanelTextScale, "gamepad Deadzone"},
    {kGamepadConfigPanelCentre, 330, kGreyText, kGamepadConfigPanelTextScale, "gamepad Port"},
    {kGamepadConfigPanelCentre, 230, kGreyText, kGamepadConfigPanelTextScale, "Pause Button"},
    {150, 420, kGreyText, kGamepadConfigPanelTextScale, "Preset Configurations"},
    {150, 195, kWhiteText, kSmallTextScale, "Adjust the axis of your"},
    {150, 205, kWhiteText, kSmallTextScale, "controller by clicking the"},
    {150, 215, kWhiteText, kSmallTextScale, "axis names, the blue dot"},
    {150, 225, kWhiteText, kSmallTextScale, "should mirror the movement"},
    {150, 235, kWhiteText, kSmallTextScale, "of the left stick."},
    {650, 195, kWhiteText, kSmallTextScale, "Adjust the axis of your"},
    {650, 205, kWhiteText, kSmallTextScale, "controller by clicking the"},
    {650, 215, kWhiteText, kSmallTextScale, "axis names, the blue dot"},
    {650, 225, kWhiteText, kSmallTextScale, "should mirror the movement"},
    {650, 235, kWhiteText, kSmallTextScale, "of the right stick."},
    {650, 425, kWhiteText, kSmallTextScale, "You can use buttons for"},
    {650, 435, kWhiteText, kSmallTextScale, "shooting instead of a stick."},
    {650, 445, kWhiteText, kSmallTextScale, "Change buttons by holding"},
    {650, 455, kWhiteText, kSmallTextScale, "mouse over a box, then press"},
    {650, 465, kWhiteText, kSmallTextScale, "a button on your controller"},
    {150, 435, kWhiteText, kSmallTextScale, "Click a Button to change"},
    {150, 445, kWhiteText, kSmallTextScale, "to a preset configuration."},
    {kGamepadConfigPanelCentre, 445, kWhiteText, kSmallTextScale, "Adjust the green box"},
    {kGamepadConfigPanelCentre, 455, kWhiteText, kSmallTextScale, "to account for slack"},
    {kGamepadConfigPanelCentre, 465, kWhiteText, kSmallTextScale, "joysticks."},
    {kGamepadConfigPanelCentre, 345, kWhiteText, kSmallTextScale, "If you have more than"},
    {kGamepadConfigPanelCentre, 355, kWhiteText, kSmallTextScale, "one gamepad connected,"},
    {kGamepadConfigPanelCentre, 365, kWhiteText, kSmallTextScale, " adjust this value to "},
    {kGamepadConfigPanelCentre, 375, kWhiteText, kSmallTextScale, "select the one you want."},
    {kGamepadConfigPanelCentre, 245, kWhiteText, kSmallTextScale, "Mouse over the box then"},
    {kGamepadConfigPanelCentre, 255, kWhiteText, kSmallTextScale, "press your pause button"},
};

// Drawn over the boxes, with the values.
constexpr GamepadConfigPanelPageText kBoxLabels[] = {
    {70, 340, kGreyText, kGamepadConfigPanelTextScale, "Horiz."},
    {570, 340, kGreyText, kGamepadConfigPanelTextScale, "Horiz."},
    {225, 340, kGreyText, kGamepadConfigPanelTextScale, "Vert."},
    {725, 340, kGreyText, kGamepadConfigPanelTextScale, "Vert."},
    {150, 470, kWhiteText, kGamepadConfigPanelTextScale, "XBox360"},
    {150, 520, kWhiteText, kGamepadConfigPanelTextScale, "Generic"},
    {360, 405, kWhiteText, kGamepadConfigPanelTextScale, "-"}, {440, 405, kWhiteText, kGamepadConfigPanelTextScale, "+"},
    {360, 490, kWhiteText, kGamepadConfigPanelTextScale, "-"}, {440, 490, kWhiteText, kGamepadConfigPanelTextScale, "+"},
    {60, 380, kWhiteText, kGamepadConfigPanelTextScale, "-"},  {80, 380, kWhiteText, kGamepadConfigPanelTextScale, "+"},
    {215, 380, kWhiteText, kGamepadConfigPanelTextScale, "-"}, {235, 380, kWhiteText, kGamepadConfigPanelTextScale, "+"},
    {560, 380, kWhiteText, kGamepadConfigPanelTextScale, "-"}, {580, 380, kWhiteText, kGamepadConfigPanelTextScale, "+"},
    {715, 380, kWhiteText, kGamepadConfigPanelTextScale, "-"}, {735, 380, kWhiteText, kGamepadConfigPanelTextScale, "+"},
};
// clang-format on

// ---- The controls: a box each, in the order they act -----------------------------------------

struct Preset {
    // Written straight to the xbox setting.
    int xbox;
    std::string_view fireX;
    int pause;  // −1 keeps the pause button
    int up, down, left, right;
};
// Both presets set their own fire-X axis and four fire buttons; only this one sets the pause
// button, to 7.
constexpr Preset kXBox360 = {1, "joyu", 7, 3, 0, 2, 1};
constexpr Preset kGeneric = {0, "joyz", -1, 2, 0, 1, 3};

// Every preset resets the move axes to joyx and joyy and the fire Y axis to joyr; runControl saves
// after the call.
void applyPreset(const Preset& p) {
    xbox = p.xbox;
    jMoveXAxis = "joyx";
    jMoveYAxis = "joyy";
    jFireXAxis = std::string(p.fireX);
    jFireYAxis = "joyr";
    if (p.pause >= 0) jsuicideButton = p.pause;
    jFireUpButton = p.up;
    jFireDownButton = p.down;
    jfireLeftButton = p.left;
    jFireRightButton = p.right;
}

// The port wraps through stepPort: up from 6 gives 0, and down from 0 gives 5.
void portUp() { joystickport = stepPort(joystickport, 1); }
void portDown() { joystickport = stepPort(joystickport, -1); }
// jThreshhold moves by 0.05 and wraps as stepDeadZone does; the green square in drawStick follows
// it.
void deadZoneUp() { jThreshhold = stepDeadZone(jThreshhold, 1); }
void deadZoneDown() { jThreshhold = stepDeadZone(jThreshhold, -1); }
// One instantiation per axis setting and direction, so each "-" or "+" box can hold a plain
// function pointer; Forward picks nextAxisName over previousAxisName.
template <std::string* Axis, bool Forward>
void stepAxis() {
    *Axis = Forward ? nextAxisName(*Axis) : previousAxisName(*Axis);
}

// A box: either a button capture (binding set) or a press action.
struct Control {
    // Design units, top-left corner, turned into pixels by pixels().
    float x, y, w, h;
    // runControl tests binding first, so an entry with a binding never runs press, and an entry
    // without one must have a non-null press.
    int* binding;             // captures a joystick button while hovered
    void (*press)();          // acts on a click while hovered
};
// These run in this order on every pass of drawContents. The first five capture buttons and the
// rest act on clicks; the last two use captureless lambdas, which convert to function pointers.
const Control kControls[] = {
    {640, 480, 20, 20, &jFireUpButton, nullptr},
    {640, 515, 20, 20, &jFireDownButton, nullptr},
    {590, 515, 20, 20, &jfireLeftButton, nullptr},
    {690, 515, 20, 20, &jFireRightButton, nullptr},
    {390, 280, 20, 20, &jsuicideButton, nullptr},
    {430, 395, 20, 20, nullptr, &portUp},
    {350, 395, 20, 20, nullptr, &portDown},
    {430, 480, 20, 20, nullptr, &deadZoneUp},
    {350, 480, 20, 20, nullptr, &deadZoneDown},
    {50, 370, 20, 20, nullptr, &stepAxis<&jMoveXAxis, false>},
    {70, 370, 20, 20, nullptr, &stepAxis<&jMoveXAxis, true>},
    {205, 370, 20, 20, nullptr, &stepAxis<&jMoveYAxis, false>},
    {225, 370, 20, 20, nullptr, &stepAxis<&jMoveYAxis, true>},
    {550, 370, 20, 20, nullptr, &stepAxis<&jFireXAxis, false>},
    {570, 370, 20, 20, nullptr, &stepAxis<&jFireXAxis, true>},
    {725, 370, 20, 20, nullptr, &stepAxis<&jFireYAxis, true>},
    {705, 370, 20, 20, nullptr, &stepAxis<&jFireYAxis, false>},
    {100, 460, 100, 20, nullptr, [] { applyPreset(kXBox360); }},
    {100, 510, 100, 20, nullptr, [] { applyPreset(kGeneric); }},
};

// Box corners in pixels.
struct PixelBox {
    float x, y, w, h;
};
// Converts design units to pixels; the hover test and the drawn box both use this result.
PixelBox pixels(float x, float y, float w, float h) {
    return {x * screenScaleX, y * screenScaleY, w * screenScaleX, h * screenScaleY};
}

// The pointer as a 1 × 1 rectangle overlapping the box, edges included.
bool hovered(const PixelBox& b) {
    const auto mx = static_cast<float>(platform::mouseX());
    const auto my = static_cast<float>(platform::mouseY());
    // For a box at x 100 with w 20, any pointer x from 99 to 120 counts as over it.
    return mx + 1 >= b.x && mx <= b.x + b.w && my + 1 >= b.y && my <= b.y + b.h;
}

// A white frame with an inner rectangle 2 in from every side, in `inner` grey.
void gamepadConfigPanelDrawBox(const PixelBox& b, int inner) {
    // Resetting first gives the outer rectangle the reset colour instead of one left by earlier
    // draws. The inner rectangle then covers all of it but a 2-pixel border.
    resetDrawState();
    platform::drawRect(b.x, b.y, b.w, b.h);
    platform::setColour(inner, inner, inner);
    platform::drawRect(b.x + 2, b.y + 2, b.w - 4, b.h - 4);
    resetDrawState();
}

// Draws one control's box, lit grey (150) while hovered, and acts only while hovered. A capture
// box binds any joystick button hit on joystickport; a press box runs its action on a left click.
// Either kind saves the settings after a change.
void runControl(const Control& c) {
    const PixelBox box = pixels(c.x, c.y, c.w, c.h);
    const bool over = hovered(box);
    gamepadConfigPanelDrawBox(box, over ? 150 : 0);
    if (!over) return;
    if (c.binding) {
        bool changed = false;
        for (int button = 0; button < kCapturedButtons; ++button) {
            if (platform::joyHit(button, joystickport) > 0) {
                *c.binding = button;
                changed = true;
            }
        }
        // Saved only when a button was captured, not on every hovered pass.
        if (changed) saveSettings();
    } else if (platform::mouseHit(kGamepadConfigPanelLeftMouse) > 0) {
        platform::flushMouse();
        c.press();
        saveSettings();
    }
}

// A stick square: the frame, the dead zone in green, the stick's dot in blue.
void drawStick(float left, float h, float v) {
    // The frame spans 100 units from (left, 245), so its centre is (left + 50, 295).
    gamepadConfigPanelDrawBox(pixels(left, 245, 100, 100), 0);
    // The dead-zone square is centred there with side 100 × jThreshhold: at 0.2 it is 20 units
    // wide, from 285 to 305 vertically.
    const float side = 100 * jThreshhold;
    platform::setColour(0, 255, 0);
    platform::drawRect((left + 50 - side / 2) * screenScaleX, (295 - side / 2) * screenScaleY, side * screenScaleX,
                       side * screenScaleY);
    platform::setColour(0, 0, 255);
    // The 10-unit dot is centred (left + 45 to left + 55) at an axis value of 0. At 1 it moves 50
    // units right, so half of it hangs over the frame edge.
    platform::drawRect((left + 45 + 50 * h) * screenScaleX, (290 + 50 * v) * screenScaleY, 10 * screenScaleX,
                       10 * screenScaleX);
    resetDrawState();
}

// Leaves the colour and text scale set; the callers call resetDrawState after their loops.
void drawPageText(float x, float y, GamepadConfigPanelColour c, float scale, std::string_view text) {
    platform::setColour(c.r, c.g, c.b);
    setScreenScale(scale, scale);
    drawText(text, x * screenScaleX, y * screenScaleY, 1);
}

std::string shownDeadZone() { return deadZoneText(jThreshhold); }

// A value shown at its design point.
struct ValueText {
    float x, y;
    std::string (*text)();
};
// Each lambda reads the setting on every pass, so a change made by a control earlier in the same
// drawContents shows at once.
const ValueText kValues[] = {
    {kGamepadConfigPanelCentre, 405, [] { return std::to_string(joystickport); }},
    {kGamepadConfigPanelCentre, 490, &shownDeadZone},
    {kGamepadConfigPanelCentre, 290, [] { return std::to_string(jsuicideButton); }},
    {650, 490, [] { return std::to_string(jFireUpButton); }},
    {650, 525, [] { return std::to_string(jFireDownButton); }},
    {600, 525, [] { return std::to_string(jfireLeftButton); }},
    {700, 525, [] { return std::to_string(jFireRightButton); }},
    {70, 360, [] { return jMoveXAxis; }},
    {225, 360, [] { return jMoveYAxis; }},
    {570, 360, [] { return jFireXAxis; }},
    {725, 360, [] { return jFireYAxis; }},
};

}  // namespace

// The three elements start at the create positions of kGamepadConfigPanelRows: the panel and
// "Done" off screen to the right, the header above.
joystickconfigpanel::joystickconfigpanel() { createElements(kGamepadConfigPanelRows, {&panel, &header, &start}); }

// Hidden 0 lets Update report "Done", and rippletime 0 starts the ripple burst.
void joystickconfigpanel::Reset() {
    Hidden = 0;
    iconselected = 0;
    headerstring = "Gamepad config";
    openElements(kGamepadConfigPanelRows, {&panel, &header, &start});
    marks.rippletime = 0;
}

void joystickconfigpanel::hide() {
    Hidden = 1;
    hideElements(kGamepadConfigPanelRows, {&panel, &header, &start});
    marks.ripplelist.clear();
}

int joystickconfigpanel::Update() {
    // Slides on every pass, hidden or not, so hide also animates the elements out.
    slideElements(kGamepadConfigPanelRows, {&panel, &header, &start});
    display = panel.x > kShownLow * screenScaleX && panel.x < kShownHigh * screenScaleX ? 1 : 0;
    joytimer += 1;
    marks.countRipples();
    pulseHighlight(timer, highlightstrength);
    // While hidden it never returns 0, even if Return is pressed.
    if (Hidden != 0) return -1;
    if (platform::keyHit(platform::vk::kReturn) > 0 || platform::keyHit(platform::vk::kSpace) > 0) return 0;
    // The "Done" target is 100 by 40 design units centred on start. start already holds pixels, so
    // only the offsets are scaled.
    const PixelBox done = {start.x - 50 * screenScaleX, start.y - 20 * screenScaleY, 100 * screenScaleX, 40 * screenScaleY};
    if (hovered(done) && platform::mouseHit(kGamepadConfigPanelLeftMouse) > 0) {
        platform::flushMouse();
        return 0;
    }
    return -1;
}

void joystickconfigpanel::draw() {
    drawPanelFrame(kGamepadConfigPanelFrame, panel.x, panel.y);
    drawHeaderPlate(header.x, header.y, 1.0f, 0.6f, headerstring);
    const ButtonView done[] = {{start.x, start.y, 0.45f, 0.5f, "Done"}};
    drawButtons(done, 0, highlightstrength);
    resetDrawState();
    // Until the container settles nothing else is drawn, so no control can act while it slides.
    if (display != 1) return;
    // Without a joystick only the message appears, and the input-mode settings are left as they
    // were.
    if (joystickCount == 0) {
        platform::setImageFont(fontSmall);
        drawBodyLine("No Joysticks Detected!", panel.x, panel.y, 0.75f, kWhite);
        resetDrawState();
        return;
    }
    // Drawing the contents with a pad attached sets these three input settings again on every
    // pass.
    usejoy = 1;
    keysonly = 0;
    inputModeFlag = 0;
    drawContents();
}

// The order matters. Controls act before the stick squares and values are drawn, so both show this
// pass's changes; the labels go over the boxes, and the pointer marks go last, on top.
void joystickconfigpanel::drawContents() {
    platform::setImageFont(fontLarge);
    for (const GamepadConfigPanelPageText& t : kPage) drawPageText(t.x, t.y, t.colour, t.scale, t.text);
    resetDrawState();
    for (const Control& c : kControls) runControl(c);
    drawStick(100, moveAxisX(), moveAxisY());
    drawStick(600, fireAxisX(), fireAxisY());

    platform::setImageFont(fontLarge);
    for (const ValueText& v : kValues) drawPageText(v.x, v.y, kWhiteText, kGamepadConfigPanelTextScale, v.text());
    for (const GamepadConfigPanelPageText& t : kBoxLabels) drawPageText(t.x, t.y, t.colour, t.scale, t.text);
    resetDrawState();
    marks.draw(0.4f);
}
