/*
 * Builds and runs the sync confirmation panel. One table of element rows drives the create, open,
 * hide and slide of the header, the two buttons and the body. Update turns direction hits into a
 * selection and reports it when confirmed. draw paints the frame, the header, the buttons and the
 * fixed warning text, and showSyncingFrame wraps draw into one complete presented frame with a
 * status line.
 */
#include "panels/sync_scores_panel.h"

#include <array>

#include "app/draw_helpers.h"
#include "app/images.h"
#include "app/settings.h"
#include "app/sound_helpers.h"
#include "app/sounds.h"
#include "engine3d/commands.h"
#include "panels/direction_input.h"
#include "platform/window.h"

namespace {

// clang-format off
constexpr std::array<ElementRow, 4> kSyncScoresPanelRows = {{
    //  create        open         axis           shown  hidden
    {660, -100,      660, -100,   SlideAxis::Y,  150,   -100},   // header
    {1000, 550,      1000, 550,   SlideAxis::X,  650,   1000},   // apply: "Back"
    {-100, 550,      -100, 550,   SlideAxis::X,  550,   -100},   // back: "Sync"
    {1200, 300,      1200, 300,   SlideAxis::X,  600,   1200},   // panel
}};

// Going by the offsets, the top plate sits 120 design units above the panel centre, its copy
// mirrored both ways sits 220 below, and the sides sit 49 below at height 5.0.
const FramePiece kSyncScoresPanelFrame[] = {
    {&containertop2img,    0.42f,  0.7f, -120},
    {&containertop2img,   -0.42f, -0.7f,  220},
    {&containersides2img,  0.42f,  5.0f,   49},
};

// The first field is each line's vertical design offset from the panel's y; 40-unit gaps instead
// of 20 separate the paragraphs.
constexpr BodyLine kSyncScoresPanelBody[] = {
    {-110, 0.5f, kWhite, "Sync your scores with your online"},
    {-90,  0.5f, kWhite, "profile here. Choose sync."},
    {-60,  0.5f, kWhite, "If you have logged in to a profile"},
    {-40,  0.5f, kWhite, "you should do this as it will keep"},
    {-20,  0.5f, kWhite, "your online scores from being"},
    {0,    0.5f, kWhite, "overwritten."},
    {40,   0.5f, kWhite, "please note that this will change all"},
    {60,   0.5f, kWhite, "scores, achievements, medals and"},
    {80,   0.5f, kWhite, "tags you currently have saved on"},
    {100,  0.5f, kWhite, "this computer."},
    {140,  0.5f, kWhite, "Sync is designed purely for online"},
    {160,  0.5f, kWhite, "score consistency, and not for"},
    {180,  0.5f, kWhite, "syncing your game progress between"},
    {200,  0.5f, kWhite, "machines. You have been warned!"},
};
// clang-format on

}  // namespace

// The element list must follow the rows table's order (header, apply, back, panel); Reset, hide
// and Update repeat the same list.
syncScoresPanel::syncScoresPanel() { createElements(kSyncScoresPanelRows, {&header, &apply, &back, &panel}); }

// Each opening starts on item 0, "Back", so confirming straight away returns 0, not a sync.
void syncScoresPanel::Reset() {
    Hidden = 0;
    iconselected = 0;
    openElements(kSyncScoresPanelRows, {&header, &apply, &back, &panel});
}

void syncScoresPanel::hide() {
    Hidden = 1;
    hideElements(kSyncScoresPanelRows, {&header, &apply, &back, &panel});
}

// Sliding runs even while hidden, so the elements can glide away after hide; only the input waits
// for Hidden == 0.
int syncScoresPanel::Update() {
    slideElements(kSyncScoresPanelRows, {&header, &apply, &back, &panel});
    joytimer += 1;
    if (Hidden == 0) {
        // Each accepted direction sets joytimer back to 0, and joytimer is the count that
        // directionHit is given together with kStickGate.
        auto select = [this](int item) {
            joytimer = 0;
            iconselected = item;
            playSound(fliptileendsnd, 1, 1.0f);
        };
        // Up and Left only ever set 1, and Down and Right only ever set 0, so pressing one side
        // again leaves the selection where it is.
        if (directionHit(Direction::Up, joytimer, kStickGate)) select(1);
        if (directionHit(Direction::Left, joytimer, kStickGate)) select(1);
        if (directionHit(Direction::Down, joytimer, kStickGate)) select(0);
        if (directionHit(Direction::Right, joytimer, kStickGate)) select(0);
    }
    timer += 1;
    highlightstrength = pulseStrength(timer);
    // On a confirmation the result is 0 for "Back" or 1 for "Sync", and -1 on every other frame.
    return confirmed(Hidden) ? iconselected : -1;
}

void syncScoresPanel::draw() {
    drawPanelFrame(kSyncScoresPanelFrame, panel.x, panel.y);
    drawHeaderPlate(header.x, header.y, 0.7f, 0.6f, headerstring);
    const std::array<ButtonView, 2> buttons = {{
        {apply.x, apply.y, 0.45f, 0.5f, "Back"},
        {back.x, back.y, 0.45f, 0.5f, "Sync"},
    }};
    drawButtons(buttons, iconselected, highlightstrength);
    drawBodyLines(kSyncScoresPanelBody, panel.x, panel.y);
}

// Draws a whole frame outside the menu's own loop: first the 3D scene, then this panel inside
// Begin2D/End2D, then the status text 35 design units below the "Sync" button, and finally the
// window flip.
void syncScoresPanel::showSyncingFrame(const char* status) {
    RenderWorld();
    Begin2D();
    draw();
    // The draw state is reset on both sides of the status line, so the line starts from fresh
    // settings and leaves none behind.
    resetDrawState();
    drawBodyLine(status, panel.x, back.y + 35 * screenScaleY, 0.5f, kWhite);
    resetDrawState();
    End2D();
    platform::flip();
}
