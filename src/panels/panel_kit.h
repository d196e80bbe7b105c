#pragma once
// The pieces every menu and pause panel is built from. Panels share no base class: each holds
// its own fields under the names its owners read (`Hidden`, `headerstring`, `iconselected`,
// `joytimer`, `timer`, `highlightstrength`) and its moving parts as PanelElements, and its
// file holds little more than tables:
//
//   * an ElementRow per moving part: where Create puts it, where Reset puts it, the one axis it
//     slides on, and its targets on that axis when open and when hidden;
//   * the item buttons (ButtonView) and body lines (BodyLine) that draw needs;
//   * what Update returns.
//
// A typical pass:
//
//     int Update() {
//         slideElements(kRows, elements());             // 1. slide
//         stepChoice(choice(), 3, kStickGate, fireAxisX);  // 2-4. joytimer, navigation, pulse
//         return confirmed(Hidden) ? iconselected : -1;    // 5. confirm
//     }
//
// Units: layouts are written in the virtual 800 × 600 space. Everything stored in an element
// is already in window pixels (design x × screenScaleX, design y × screenScaleY, applied when
// the value is stored), so a panel follows a new window size at its next Reset. Scales handed
// to the drawing state are multiplied by the screen scale of their axis as well.
//
// Input follows the polled platform: a key or button "hit" is a press since its last query,
// and each query consumes the hits of what it asked about. The tests of one input stop at the
// first that succeeds, so a hit on a later key of the same test stays pending for the next
// reader; a hidden panel queries nothing at all.
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

#include "app/settings.h"
#include "platform/draw2d_image.h"

// ---- Units --------------------------------------------------------------------------------

// Design x and y to window pixels.
inline float px(float x) { return x * screenScaleX; }
inline float py(float y) { return y * screenScaleY; }

// ---- Moving parts -------------------------------------------------------------------------

// One moving part of a panel: position, target and the last step, in window pixels.
struct PanelElement {
    float x = 0, y = 0;
    float targetx = 0, targety = 0;
    float DX = 0, DY = 0;
};

enum class SlideAxis { X, Y };

// A moving part's layout, in design units.
struct ElementRow {
    float createX, createY;  // where Create puts it (target = position, steps 0)
    float openX, openY;      // where Reset puts it
    SlideAxis axis;          // the only axis it moves on
    float shown;             // Reset's target on that axis
    float hidden;            // hide's target on that axis
};

// Creation values: position and target at the create place, steps 0.
void createElement(PanelElement& e, const ElementRow& row);
// Reset: jumps to the open place, then targets the shown place on the moving axis (the other
// target is the open place, so the part does not drift).
void openElement(PanelElement& e, const ElementRow& row);
// hide: targets the hidden place on the moving axis; the part slides there under Update.
void hideElement(PanelElement& e, const ElementRow& row);
// One slide step on the moving axis: step = (target − position) × 0.1 × the screen scale of
// that axis, stored in DX or DY and added to the position. In a window twice the design size
// a step covers a fifth of the remaining distance.
void slideElement(PanelElement& e, SlideAxis axis);

// The same for a panel's parts and their rows, pairwise in order (the spans have equal length).
void createElements(std::span<const ElementRow> rows, std::initializer_list<PanelElement*> parts);
void openElements(std::span<const ElementRow> rows, std::initializer_list<PanelElement*> parts);
void hideElements(std::span<const ElementRow> rows, std::initializer_list<PanelElement*> parts);
void slideElements(std::span<const ElementRow> rows, std::initializer_list<PanelElement*> parts);

// ---- Selection, pulse and confirm ---------------------------------------------------------

// The selection fields of a panel, by reference, so the panel keeps them under its own names.
struct ChoiceFields {
    int& Hidden;
    int& iconselected;
    int& joytimer;
    int& timer;
    float& highlightstrength;
};

// Frames a held stick waits between steps: joytimer must be above this.
inline constexpr int kStickGate = 10;

// A horizontal stick reading, -1..1 (moveAxisX or fireAxisX of app/stick_axes.h).
using StickReader = float (*)();

// Steps 2 to 4 of a choice panel's pass:
//   joytimer + 1;
//   while Hidden is 0: left (key 37, then leftkey, then with usejoy 1 the stick below
//   −jThreshhold while joytimer > stickGate) moves iconselected down, wrapping from 0 to
//   itemCount − 1; then right (39, rightkey, stick above jThreshhold) moves it up, wrapping
//   to 0. Each move sets joytimer 0 and plays fliptileendsnd at gain 1; left and right in the
//   same pass both apply;
//   timer + 1; highlightstrength = 0.5 + 0.5 × sin(12° × timer), period 30 frames.
void stepChoice(const ChoiceFields& f, int itemCount, int stickGate, StickReader stick);

// One direction of a panel's own navigation (grids, up/down lists, switches).
enum class StepDirection { Left, Right, Up, Down };
// Whether a step in that direction is asked this pass: its arrow key (37, 39, 38, 40), then
// the player's key (leftkey, rightkey, upkey, downkey), then with usejoy 1 the stick past
// jThreshhold (moveAxisX for left and right, moveAxisY for up and down) while joytimer >
// stickGate. Stops at the first that hits.
bool stepHit(StepDirection direction, int joytimer, int stickGate);
// The highlight pulse of step 4 alone: timer + 1, highlightstrength = 0.5 + 0.5 × sin(12° × timer).
void pulseHighlight(int& timer, float& highlightstrength);

// Step 5: true when Hidden is 0 and a confirm came: Return (13), Space (32), or with usejoy 1
// gamepad button 0 or jFireDownButton on joystickport. Queries nothing while hidden.
bool confirmed(int Hidden);

// ---- Drawing ------------------------------------------------------------------------------

// The current 2D scale set to design scale × screen scale.
void setScreenScale(float sx, float sy);

// An image centred (its handle) at (x, y) pixels at design scale (sx, sy).
void drawScaledImage(const platform::ImageRef& image, float x, float y, float sx, float sy);

// One piece of a body frame: an image centred dy design units below the body's centre.
struct FramePiece {
    const platform::ImageRef* image;
    float sx, sy;
    float dy;
};
// Draws the pieces in order, centred on x, after a reset of the drawing state.
void drawPanelFrame(std::span<const FramePiece> pieces, float x, float y);
// The usual frame: sides (sx, sideScaleY), top at −dy and the top mirrored both ways at +dy
// (scale −sx × −0.7), drawn sides first.
void drawContainer(float x, float y, float sx, float sideScaleY, float dy);

// The header plate: menuheaderimg at design scale (sx, sy), inversemenuheaderimg over it in
// additive blending, then the title in black, fontLarge at scale textScale, centred on the plate.
// Leaves fontLarge selected.
void drawHeaderPlate(float x, float y, float sx, float sy, std::string_view title, float textScale = 0.6f);

// An item button: its point in pixels, the image scale in design units and its label.
struct ButtonView {
    float x, y;
    float sx, sy;
    std::string_view label;
};
// How the pulsing grey of the selected label is made from 255 × highlightstrength.
enum class GreyRule { Truncate, Round };
// Selects fontSmall, then: buttonhighlightimg under every button; menubuttonimg at alpha
// highlightstrength under the selected one (none when selected is outside the list); the
// labels at scale 0.6 centred on their buttons, the selected one in the pulsing grey, the
// others black.
void drawButtons(std::span<const ButtonView> buttons, int selected, float highlightstrength,
                 GreyRule rule = GreyRule::Truncate);

// The grey level of a pulsing label.
int pulseGrey(float highlightstrength, GreyRule rule);

// A line of body text centred on (x, y) pixels at a design scale, in grey level `grey`
// (255 white, 150 the usual grey), in the current font.
void drawBodyLine(std::string_view text, float x, float y, float scale, int grey);

// A body line in a table: design y (absolute, or relative to the body's centre, as the panel
// uses it), scale, grey and text.
struct BodyLine {
    float y;
    float scale;
    int grey;
    std::string_view text;
};
inline constexpr int kWhite = 255;
inline constexpr int kGrey = 150;

// A label centred on (x, y) pixels on a button or header plate, at a design scale, in grey level
// `grey`. A pulsing label turns light while a second plate fades in over the first, so for a
// while it stands on a mix as light as itself: from grey 118 up it is drawn over a black text
// halo, below that over a white one that fades out towards grey 40, so that its rim parts it
// from any mix; the darkest labels read on the light plate as they are. The halo setting is
// left as it was.
void drawPlateLabel(std::string_view text, float x, float y, float scale, int grey);

// Each line centred on x pixels at design y (+ dy pixels), after a reset of the state.
void drawBodyLines(std::span<const BodyLine> lines, float x, float dy = 0);

// "a", "b" or "c" for variants 0 to 2; empty for any other value.
std::string variantLetter(int variant);

// The pulse of the selected item for a frame count: 0.5 + 0.5 × sin(12° × timer) (the pulse
// stepChoice computes, for panels that navigate by other rules).
float pulseStrength(int timer);
