/*
 * Drives the graphics options panel from the stick or direction keys. Update slides all sixteen
 * elements and moves the selection over items 0 to 7 with Up and Down. Left or Right then either
 * toggles between the two buttons, flips a switch setting at once, or steps the window mode or
 * resolution held in the panel. Update then recomputes currentGraphicsMode from
 * graphicsModeCounter and returns the selection once it is confirmed. draw shows the buttons, the
 * arrow rows with the selected one highlighted, and each row's value and caption.
 */
#include "panels/graphics_panel.h"

#include "app/draw_helpers.h"
#include "app/settings.h"
#include "app/sound_helpers.h"
#include "app/sounds.h"
#include "platform/log.h"

namespace {

// These are the iconselected values; items 2 to 7 each have an arrow row.
enum GraphicsPanelItem { kGraphicsPanelApply = 0, kCancel = 1, kFrameSkip = 2, kCounter = 3, kReflections = 4, kBackgrounds = 5, kWindow = 6,
            kResolution = 7 };
constexpr int kGraphicsPanelLastItem = kResolution;
// The two values displayDepth toggles between; draw treats any value other than 1 as a window.
constexpr int kFullScreen = 1, kWindowed = 7;

// clang-format off
// The rows of arrows from the top, in the order of rows(): the item each changes, its caption.
struct ArrowRowItem {
    int item;
    std::string_view caption;
};
// Index i here matches rows()[i], the arrow pair at parts() positions 4 + 2i and 5 + 2i, and
// values[i] in draw.
constexpr std::array<ArrowRowItem, 6> kArrowRows = {{
    {kResolution, "Resolution"}, {kWindow, "Window"},     {kBackgrounds, "Backgrounds"},
    {kReflections, "Reflections"}, {kCounter, "FPS counter"}, {kFrameSkip, "FrameSkip"},
}};

// Created and opened at the same off-screen start, slid along X to shown, and hidden back to
// start.
constexpr ElementRow arrowRow(float start, float y, float shown) {
    return {start, y, start, y, SlideAxis::X, shown, start};
}

// Entries follow parts() order. Left arrows come in from the left to x 520 and right arrows from
// the right to 680; each lower row starts at least as far off screen as the one above.
constexpr std::array<ElementRow, 16> kGraphicsPanelRows = {{
    //  create        open          axis           shown  hidden
    {1200, 300,     1200, 300,     SlideAxis::X,   600,   1200},  // panel
    { 660, -100,     660, -100,    SlideAxis::Y,    50,   -100},  // header
    {1000, 550,     1000, 550,     SlideAxis::X,   700,   1000},  // "apply"
    {-100, 550,     -100, 550,     SlideAxis::X,   500,   -100},  // "Cancel"
    arrowRow(-100, 140, 520), arrowRow(1000, 140, 680),
    arrowRow(-200, 200, 520), arrowRow(1100, 200, 680),
    arrowRow(-300, 270, 520), arrowRow(1200, 270, 680),
    arrowRow(-400, 340, 520), arrowRow(1300, 340, 680),
    arrowRow(-500, 410, 520), arrowRow(1400, 410, 680),
    arrowRow(-500, 480, 520), arrowRow(1400, 480, 680),
}};
// clang-format on

int modeCount() { return static_cast<int>(graphicsModes.size()); }

// Returns on when value equals onValue; frame skip passes 0, so extraint1 set to 0 shows "off".
std::string onOff(int value, int onValue, std::string_view on, std::string_view off) {
    return std::string(value == onValue ? on : off);
}

}  // namespace

// Each mode that matches the screen size overwrites the choice, so the last match wins. The
// counter is 1-based (i + 1) and stays 0 when nothing matches.
graphicsPanel::graphicsPanel() : displayDepth(screendepth) {
    createParts(kGraphicsPanelRows, parts());
    for (int i = 0; i < modeCount(); ++i) {
        const graphicsMode& mode = *graphicsModes[static_cast<std::size_t>(i)];
        if (mode.getWidth() != screenwidth || mode.getHeight() != screenheight) continue;
        currentGraphicsMode = graphicsMode::Create(mode.getWidth(), mode.getHeight(), screendepth);
        graphicsModeCounter = i + 1;
        platform::debugLog("Current Graphics Mode: " + std::to_string(mode.getWidth()) + "*" +
                           std::to_string(mode.getHeight()) + "*" + currentGraphicsMode->getDepth());
        platform::debugLog("count=" + std::to_string(i));
    }
}

// The order must match kGraphicsPanelRows entry for entry.
std::array<PanelElement*, 16> graphicsPanel::parts() {
    return {&panel,           &header,           &apply,         &back,           &resArrows.left,
            &resArrows.right, &windowArrows.left, &windowArrows.right, &bgArrows.left, &bgArrows.right,
            &refArrows.left,  &refArrows.right,  &fpsArrows.left, &fpsArrows.right, &aaArrows.left,
            &aaArrows.right};
}

std::array<ArrowPair*, 6> graphicsPanel::rows() {
    return {&resArrows, &windowArrows, &bgArrows, &refArrows, &fpsArrows, &aaArrows};
}

void graphicsPanel::Reset() {
    Hidden = 0;
    iconselected = kCancel;
    openParts(kGraphicsPanelRows, parts());
}

void graphicsPanel::hide() {
    Hidden = 1;
    hideParts(kGraphicsPanelRows, parts());
}

int graphicsPanel::Update() {
    // Slides on every pass, hidden or not, so hide also animates the elements out.
    slideParts(kGraphicsPanelRows, parts());
    joytimer += 1;
    if (Hidden == 0) {
        auto click = [] { playSound(fliptileendsnd, 1, 1.0f); };
        // directionHit takes joytimer and kStickGate; each accepted move sets joytimer back to 0.
        if (directionHit(Direction::Up, joytimer, kStickGate)) {
            joytimer = 0;
            // Up counts upward and wraps from 7 to 0; Down below wraps from 0 to 7.
            iconselected = wrapStep(iconselected, 1, 0, kGraphicsPanelLastItem);
            click();
        }
        if (directionHit(Direction::Down, joytimer, kStickGate)) {
            joytimer = 0;
            iconselected = wrapStep(iconselected, -1, 0, kGraphicsPanelLastItem);
            click();
        }
        for (const int step : {-1, 1}) {
            if (!directionHit(step < 0 ? Direction::Left : Direction::Right, joytimer, kStickGate)) continue;
            joytimer = 0;
            // A switch flips whichever way is pressed; the buttons and the modes step.
            switch (iconselected) {
                case kGraphicsPanelApply:
                case kCancel:
                    // On the two buttons, Left and Right both just toggle between 0 and 1.
                    iconselected = wrapStep(iconselected, step, kGraphicsPanelApply, kCancel);
                    click();
                    break;
                // Frame skip goes from 1 to 0, and any other value goes to 1.
                case kFrameSkip: extraint1 = extraint1 == 1 ? 0 : 1; break;
                case kCounter: flipSwitch(FPSCounter); break;
                case kReflections: flipSwitch(reflections); break;
                case kBackgrounds: flipSwitch(backgrounds); break;
                // Only the panel's choice changes here; screendepth is left untouched.
                case kWindow: displayDepth = displayDepth == kFullScreen ? kWindowed : kFullScreen; break;
                case kResolution:
                    // Steps the 1-based counter within 1 to the mode count; with 3 modes, Right
                    // from 3 gives 1.
                    if (modeCount() > 0) graphicsModeCounter = wrapStep(graphicsModeCounter, step, 1, modeCount());
                    break;
                default: break;
            }
        }
    }
    // Recomputed on every pass, even while hidden; a counter of 0 maps to the first mode.
    if (modeCount() > 0)
        currentGraphicsMode = graphicsModes[static_cast<std::size_t>(graphicsModeCounter > 0 ? graphicsModeCounter - 1 : 0)];
    else
        currentGraphicsMode = nullptr;
    pulseHighlight(timer, highlightstrength);
    return confirmed(Hidden) ? iconselected : -1;
}

void graphicsPanel::draw() {
    drawTallFrame(panel.x, panel.y);
    drawHeaderPlate(header.x, header.y, 0.7f, 0.6f, headerstring);
    const ButtonView buttons[] = {
        {apply.x, apply.y, 0.45f, 0.5f, "apply"},
        {back.x, back.y, 0.45f, 0.5f, "Cancel"},
    };
    // A button is highlighted only while item 0 or 1 is selected; -1 leaves both plain.
    drawButtons(buttons, iconselected <= kCancel ? iconselected : -1, highlightstrength);
    resetDrawState();
    const auto pairs = rows();
    drawArrowButtons(pairs);
    // The selected item's arrow pair gets the highlight; items 0 and 1 match no row.
    for (std::size_t i = 0; i < kArrowRows.size(); ++i)
        if (kArrowRows[i].item == iconselected) drawArrowHighlight(*pairs[i], highlightstrength);

    resetDrawState();
    const float sy = screenScaleY;
    drawBodyLine("Change graphics options here", panel.x, panel.y - 220 * sy, 0.5f, kWhite);
    drawBodyLine("select apply to save settings", panel.x, panel.y - 205 * sy, 0.5f, kWhite);
    // With no mode, the row shows the current screen size.
    const int width = currentGraphicsMode ? currentGraphicsMode->getWidth() : screenwidth;
    const int height = currentGraphicsMode ? currentGraphicsMode->getHeight() : screenheight;
    // Listed in kArrowRows order. An FPSCounter other than 0 or 1 gives an empty string, and that
    // row then shows only its caption.
    const std::string values[] = {
        std::to_string(width) + "x" + std::to_string(height),
        displayDepth == kFullScreen ? "FULLSCREEN" : "WINDOWED",
        onOff(backgrounds, 1, "ON", "OFF"),
        onOff(reflections, 1, "ON", "OFF"),
        FPSCounter == 1 ? "ON" : FPSCounter == 0 ? "OFF" : "",
        onOff(extraint1, 0, "off", "on"),
    };
    for (std::size_t i = 0; i < kArrowRows.size(); ++i)
        if (!values[i].empty()) drawBodyLine(values[i], panel.x, pairs[i]->left.y, 0.6f, kWhite);
    for (std::size_t i = 0; i < kArrowRows.size(); ++i) drawRowCaption(kArrowRows[i].caption, panel.x, pairs[i]->left.y);
    drawBodyLine("Press UP or DOWN to select option", panel.x, panel.y + 210 * sy, 0.5f, kGrey);
    drawBodyLine("Press LEFT or RIGHT to change setting", panel.x, panel.y + 225 * sy, 0.5f, kGrey);
}
