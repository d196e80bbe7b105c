/*
 * Implements the shared panel kit. Row tables drive the creation, opening, hiding and sliding of
 * each moving part. stepChoice and stepHit read keys and sticks to move a selection, and confirmed
 * reads the accept inputs. The drawing helpers multiply design scales and offsets by the screen
 * scale of their axis. Input tests try the arrow key, then the player's key, then the stick, and
 * stop at the first hit, so later inputs keep their pending hits. The drawing helpers leave the
 * scale and colour they set; drawPlateLabel restores only its text halo.
 */
#include "panels/panel_kit.h"

#include <algorithm>
#include <cmath>

#include "app/degree_trig.h"
#include "app/draw_helpers.h"
#include "app/fonts.h"
#include "app/images.h"
#include "app/settings.h"
#include "app/sound_helpers.h"
#include "app/stick_axes.h"
#include "platform/draw2d_state.h"
#include "platform/joystick.h"
#include "platform/keyboard.h"
#include "platform/keycodes.h"

namespace {

// Arrow-key codes for Left and Right; stepHit adds 38 and 40 for Up and Down.
constexpr int kLeftKey = 37;
constexpr int kRightKey = 39;
// For example, at scale 1 a part at x 540 with target 640 steps 10, then 9, closing in
// geometrically.
constexpr float kSlideFraction = 0.1f;
// 12 degrees a frame makes a 30-frame pulse period.
constexpr float kPanelKitPulseDegreesPerFrame = 12.0f;
constexpr float kLabelScale = 0.6f;
// A pulsing plate label passes through greys that the plates under it also pass through, so it
// is ringed by a text halo: from kDarkRimGrey up a black one, below it a white one. At that
// grey a black and a white rim part it from its letters equally (4.6 to 1 each). The white
// rim, needed only where the label is about as light as its plate, comes in from
// kLightRimFromGrey and is at full strength from kLightRimFullGrey: the darkest labels stand
// on the light plate as they are.
constexpr int kDarkRimGrey = 118;
// For example, grey 70 gives a white halo of (70 − 40) / 60 = 0.5.
constexpr int kLightRimFromGrey = 40;
constexpr int kLightRimFullGrey = 100;

// The short-circuit order is the point: a later key is not queried once an earlier one hit.
bool leftHit(int joytimer, int stickGate, StickReader stick) {
    // The stick is read only after both keys miss, and only with usejoy 1 and joytimer past the
    // gate.
    return platform::keyHit(kLeftKey) > 0 || platform::keyHit(leftkey) > 0 ||
           (usejoy == 1 && stick() < -jThreshhold && joytimer > stickGate);
}

bool rightHit(int joytimer, int stickGate, StickReader stick) {
    return platform::keyHit(kRightKey) > 0 || platform::keyHit(rightkey) > 0 ||
           (usejoy == 1 && stick() > jThreshhold && joytimer > stickGate);
}

// Rows are consumed one per part in order; rows must hold a row for each part, and their count is
// not checked.
void forEachPair(std::span<const ElementRow> rows, std::initializer_list<PanelElement*> parts,
                 void (*step)(PanelElement&, const ElementRow&)) {
    const ElementRow* row = rows.data();
    for (PanelElement* part : parts) step(*part, *row++);
}

}  // namespace

// Target equals position and the steps are zero, so slides do nothing until the part is opened.
void createElement(PanelElement& e, const ElementRow& row) {
    e.x = e.targetx = row.createX * screenScaleX;
    e.y = e.targety = row.createY * screenScaleY;
    e.DX = e.DY = 0;
}

// For the profile header row the part jumps to (640, −100) and targets y 150 while x stays at 640.
void openElement(PanelElement& e, const ElementRow& row) {
    e.x = e.targetx = row.openX * screenScaleX;
    e.y = e.targety = row.openY * screenScaleY;
    if (row.axis == SlideAxis::X)
        e.targetx = row.shown * screenScaleX;
    else
        e.targety = row.shown * screenScaleY;
}

// Only the target changes; later slide steps carry the part away.
void hideElement(PanelElement& e, const ElementRow& row) {
    if (row.axis == SlideAxis::X)
        e.targetx = row.hidden * screenScaleX;
    else
        e.targety = row.hidden * screenScaleY;
}

// The step is scaled by the axis' screen scale on top of the fraction, so at scale 2 each step
// closes 20% of the gap.
void slideElement(PanelElement& e, SlideAxis axis) {
    if (axis == SlideAxis::X) {
        e.DX = (e.targetx - e.x) * kSlideFraction * screenScaleX;
        e.x += e.DX;
    } else {
        e.DY = (e.targety - e.y) * kSlideFraction * screenScaleY;
        e.y += e.DY;
    }
}

void createElements(std::span<const ElementRow> rows, std::initializer_list<PanelElement*> parts) {
    forEachPair(rows, parts, &createElement);
}

void openElements(std::span<const ElementRow> rows, std::initializer_list<PanelElement*> parts) {
    forEachPair(rows, parts, &openElement);
}

void hideElements(std::span<const ElementRow> rows, std::initializer_list<PanelElement*> parts) {
    forEachPair(rows, parts, &hideElement);
}

void slideElements(std::span<const ElementRow> rows, std::initializer_list<PanelElement*> parts) {
    // A capture-free lambda converts to the plain function pointer forEachPair takes.
    forEachPair(rows, parts, [](PanelElement& e, const ElementRow& row) { slideElement(e, row.axis); });
}

void stepChoice(const ChoiceFields& f, int itemCount, int stickGate, StickReader stick) {
    // Counts up even while hidden, so a stick held on opening can step once the gate has passed.
    f.joytimer += 1;
    if (f.Hidden == 0) {
        if (leftHit(f.joytimer, stickGate, stick)) {
            f.joytimer = 0;
            f.iconselected -= 1;
            // For example, two items with 0 selected: 0 − 1 = −1 wraps to 1.
            if (f.iconselected < 0) f.iconselected = itemCount - 1;
            playSound(fliptileendsnd, 1, 1.0f);
        }
        // After a left move joytimer is 0, so only a key, not the stick, can move right in the
        // same pass.
        if (rightHit(f.joytimer, stickGate, stick)) {
            f.joytimer = 0;
            f.iconselected += 1;
            if (f.iconselected > itemCount - 1) f.iconselected = 0;
            playSound(fliptileendsnd, 1, 1.0f);
        }
    }
    // The pulse keeps running while hidden.
    pulseHighlight(f.timer, f.highlightstrength);
}

void pulseHighlight(int& timer, float& highlightstrength) {
    timer += 1;
    highlightstrength = 0.5f + 0.5f * sinDeg(static_cast<float>(timer) * kPanelKitPulseDegreesPerFrame);
}

bool stepHit(StepDirection direction, int joytimer, int stickGate) {
    struct Keys {
        int arrow;
        const int* own;
        StickReader stick;
        float sign;
    };
    static constexpr int kUpKey = 38, kDownKey = 40;
    // The sign turns each direction into one "above threshold" test: for Up, a stick reading of
    // −0.8 becomes 0.8.
    const Keys k = direction == StepDirection::Left    ? Keys{kLeftKey, &leftkey, moveAxisX, -1}
                   : direction == StepDirection::Right ? Keys{kRightKey, &rightkey, moveAxisX, 1}
                   : direction == StepDirection::Up    ? Keys{kUpKey, &upkey, moveAxisY, -1}
                                                       : Keys{kDownKey, &downkey, moveAxisY, 1};
    return platform::keyHit(k.arrow) > 0 || platform::keyHit(*k.own) > 0 ||
           (usejoy == 1 && k.sign * k.stick() > jThreshhold && joytimer > stickGate);
}

bool confirmed(int Hidden) {
    if (Hidden != 0) return false;
    // The keyboard is queried first; the gamepad buttons are read only with usejoy 1, button 0
    // before jFireDownButton.
    return platform::keyHit(platform::vk::kReturn) > 0 || platform::keyHit(platform::vk::kSpace) > 0 ||
           (usejoy == 1 &&
            (platform::joyHit(0, joystickport) > 0 || platform::joyHit(jFireDownButton, joystickport) > 0));
}

void setScreenScale(float sx, float sy) { platform::setScale(sx * screenScaleX, sy * screenScaleY); }

void drawScaledImage(const platform::ImageRef& image, float x, float y, float sx, float sy) {
    setScreenScale(sx, sy);
    platform::drawImage(image, x, y);
}

void drawPanelFrame(std::span<const FramePiece> pieces, float x, float y) {
    resetDrawState();
    // Only the vertical offset is scaled here; every piece shares the centre x.
    for (const FramePiece& piece : pieces) drawScaledImage(*piece.image, x, y + piece.dy * screenScaleY, piece.sx, piece.sy);
}

void drawContainer(float x, float y, float sx, float sideScaleY, float dy) {
    const FramePiece pieces[] = {
        {&containersides2img, sx, sideScaleY, 0},
        {&containertop2img, sx, 0.7f, -dy},
        {&containertop2img, -sx, -0.7f, dy},
    };
    drawPanelFrame(pieces, x, y);
}

void drawHeaderPlate(float x, float y, float sx, float sy, std::string_view title, float textScale) {
    // fontLarge is selected before the plate draws, and draw state is reset before the title so
    // the additive blend does not reach the text.
    resetDrawState();
    platform::setImageFont(fontLarge);
    drawScaledImage(menuheaderimg, x, y, sx, sy);
    platform::setBlend(platform::BlendMode::Light);
    drawScaledImage(inversemenuheaderimg, x, y, sx, sy);
    resetDrawState();
    platform::setColour(0, 0, 0);
    setScreenScale(textScale, textScale);
    drawText(title, x, y, 1);
}

int pulseGrey(float highlightstrength, GreyRule rule) {
    const float v = 255.0f * highlightstrength;
    // For example, strength 0.5 gives 127.5: 127 when truncated, 128 when rounded.
    return rule == GreyRule::Round ? static_cast<int>(std::lround(v)) : static_cast<int>(v);
}

void drawButtons(std::span<const ButtonView> buttons, int selected, float highlightstrength, GreyRule rule) {
    resetDrawState();
    platform::setImageFont(fontSmall);
    for (const ButtonView& b : buttons) drawScaledImage(buttonhighlightimg, b.x, b.y, b.sx, b.sy);
    resetDrawState();
    // A selected value of −1 or past the end draws no highlight and leaves every label black.
    const bool anySelected = selected >= 0 && selected < static_cast<int>(buttons.size());
    if (anySelected) {
        const ButtonView& b = buttons[static_cast<std::size_t>(selected)];
        platform::setAlpha(highlightstrength);
        drawScaledImage(menubuttonimg, b.x, b.y, b.sx, b.sy);
    }
    resetDrawState();
    const int grey = pulseGrey(highlightstrength, rule);
    for (std::size_t i = 0; i < buttons.size(); ++i)
        drawPlateLabel(buttons[i].label, buttons[i].x, buttons[i].y, kLabelScale, static_cast<int>(i) == selected ? grey : 0);
}

void drawPlateLabel(std::string_view text, float x, float y, float scale, int grey) {
    // Kept so the caller's halo settings come back after the label.
    const platform::DrawState before = platform::drawState();
    if (grey >= kDarkRimGrey) {
        platform::setTextHalo(1.0f);
    } else {
        const float light = static_cast<float>(grey - kLightRimFromGrey) / static_cast<float>(kLightRimFullGrey - kLightRimFromGrey);
        // Greys at or below 40 clamp to no halo, and greys from 100 to 117 get the full white one.
        platform::setTextHalo(std::clamp(light, 0.0f, 1.0f), 255);
    }
    drawBodyLine(text, x, y, scale, grey);
    platform::setTextHalo(before.textHalo, before.textHaloGrey);
}

void drawBodyLine(std::string_view text, float x, float y, float scale, int grey) {
    platform::setColour(grey, grey, grey);
    setScreenScale(scale, scale);
    drawText(text, x, y, 1);
}

void drawBodyLines(std::span<const BodyLine> lines, float x, float dy) {
    resetDrawState();
    // Line y is design units scaled to pixels, while dy is already in pixels.
    for (const BodyLine& line : lines) drawBodyLine(line.text, x, line.y * screenScaleY + dy, line.scale, line.grey);
}

std::string variantLetter(int variant) {
    switch (variant) {
        case 0: return "a";
        case 1: return "b";
        case 2: return "c";
        default: return "";
    }
}

// The same formula as pulseHighlight, computed without advancing a timer.
float pulseStrength(int timer) { return 0.5f + 0.5f * sinDeg(static_cast<float>(timer) * kPanelKitPulseDegreesPerFrame); }
