/*
 * Runs the tag entry panel. Each frame, Update feeds the keyboard into the selected box through
 * that box's TextField, slides the elements, blinks the cursor and walks the items with Up and
 * Down. draw paints three boxes with white borders, their texts, the blinking cursor, the "Done"
 * button and the help lines. The menu reads the three usertypedstring members; fields_ only keep
 * each box's reading state and take a copy of its string every frame.
 */
#include "panels/tag_panel.h"

#include <array>

#include "app/draw_helpers.h"
#include "app/fonts.h"
#include "app/images.h"
#include "app/settings.h"
#include "app/sound_helpers.h"
#include "app/sounds.h"
#include "panels/direction_input.h"
#include "panels/online_boards_panel.h"
#include "platform/draw2d_font.h"
#include "platform/draw2d_primitives.h"
#include "platform/draw2d_state.h"

namespace {

constexpr int kTagStickGate = 20;
constexpr std::size_t kTagLimit = 18;

// clang-format off
constexpr std::array<ElementRow, 3> kTagPanelRows = {{
    //  create        open          axis           shown  hidden
    {620, -100,      620, -100,    SlideAxis::Y,  45,    -100},   // header
    {1000, 560,      1000, 560,    SlideAxis::X,  600,   1000},   // apply: "Done"
    {1200, 300,      1200, 300,    SlideAxis::X,  600,   1200},   // panel
}};

// The offsets count from 300 design units above the panel centre (see draw): offset 80 lands 220
// above the centre, and 475 lands 175 below it.
constexpr BodyLine kTagPanelHelp[] = {
    {80,  0.4f, kWhite, "Select a box with the up/down key"},
    {95,  0.4f, kWhite, "type the name of the tag group"},
    {110, 0.4f, kWhite, "you wish to join or create."},
    {145, 0.4f, kWhite, "to remove a tag, just delete it's"},
    {160, 0.4f, kWhite, "entry with the backspace key."},
    {195, 0.4f, kWhite, "when you're finished, choose done"},
    {210, 0.4f, kWhite, "to save you changes."},
    {460, 0.4f, kWhite, "Your tags are saved as soon as you"},
    {475, 0.4f, kWhite, "choose done."},
};
// clang-format on

// Box k (1 to 3): top of the box and of the cursor, and the text's centre, from the body.
struct BoxPlace {
    float top, cursor, text;
};
// Box 1 is lowest, with its top at 90, and box 3 highest, at -50, each 70 apart; in each box the
// cursor starts 10 units below the top and the text sits 25 below it.
constexpr BoxPlace kBoxes[] = {{90, 100, 115}, {20, 30, 45}, {-50, -40, -25}};

}  // namespace

addtagpanel::addtagpanel() {
    createElements(kTagPanelRows, {&header, &apply, &panel});
    // All three boxes share the 18-character limit in place of TextField's default of 20.
    for (TextField& f : fields_) f.limit = kTagLimit;
}

// Any item other than 1 or 2 gives the third string.
std::string& addtagpanel::box(int item) {
    return item == 1 ? usertypedstring1 : item == 2 ? usertypedstring2 : usertypedstring3;
}

// Every opening reloads tags[1] to tags[3], so box texts that the menu did not take are replaced;
// hasError is cleared as well.
void addtagpanel::Reset() {
    Hidden = 0;
    iconselected = 0;
    hasError = 0;
    usertypedstring1 = tags[1];
    usertypedstring2 = tags[2];
    usertypedstring3 = tags[3];
    openElements(kTagPanelRows, {&header, &apply, &panel});
}

void addtagpanel::hide() {
    Hidden = 1;
    hideElements(kTagPanelRows, {&header, &apply, &panel});
}

int addtagpanel::Update() {
    // Typing runs first, and only while a box is selected. The box's string is copied into its
    // field, stepped with no submit callback (Return is left to confirmed below), and then copied
    // back.
    if (Hidden == 0 && iconselected >= 1 && iconselected <= 3) {
        TextField& field = fields_[iconselected - 1];
        field.text = box(iconselected);
        stepTextField(field, true, nullptr);
        box(iconselected) = field.text;
    }
    slideElements(kTagPanelRows, {&header, &apply, &panel});
    // The blink flips whenever joytimer is a multiple of 30, counted before the increment, so a
    // direction hit, which sets joytimer back to 0, also restarts the blink period.
    if (joytimer % 30 == 0) cursorblink = 1 - cursorblink;
    joytimer += 1;
    if (Hidden == 0) {
        if (directionHit(Direction::Up, joytimer, kTagStickGate, false)) {
            joytimer = 0;
            // Up goes 0→1→2→3→0 and Down the other way round, so the selection wraps through
            // "Done"; because the boxes are drawn bottom to top, Up climbs the screen.
            iconselected = iconselected + 1 > 3 ? 0 : iconselected + 1;
            playSound(fliptileendsnd, 1, 1.0f);
        }
        if (directionHit(Direction::Down, joytimer, kTagStickGate, false)) {
            joytimer = 0;
            iconselected = iconselected - 1 < 0 ? 3 : iconselected - 1;
            playSound(fliptileendsnd, 1, 1.0f);
        }
        // Left and Right change nothing except restarting joytimer.
        if (directionHit(Direction::Left, joytimer, kTagStickGate, false) ||
            directionHit(Direction::Right, joytimer, kTagStickGate, false)) {
            joytimer = 0;
        }
    }
    timer += 1;
    highlightstrength = pulseStrength(timer);
    return confirmed(Hidden) ? iconselected : -1;
}

void addtagpanel::draw() {
    drawBoardsFrame(panel.x, panel.y);
    drawHeaderPlate(header.x, header.y, 0.75f, 0.6f, headerstring, 0.5f);
    resetDrawState();
    platform::setImageFont(fontSmall);
    const std::array<ButtonView, 1> done = {{{apply.x, apply.y, 0.45f, 0.5f, "Done"}}};
    // "Done" is lit only when item 0 is selected; passing -1 leaves it unlit while a box is
    // chosen.
    drawButtons(done, iconselected == 0 ? 0 : -1, highlightstrength);
    const float sx = screenScaleX;
    const float sy = screenScaleY;
    for (int k = 1; k <= 3; ++k) {
        const BoxPlace& place = kBoxes[k - 1];
        platform::setScale(1, 1);
        platform::setColour(255, 255, 255);
        // Each box is a white 240×50 rectangle covered by a black 236×46 one moved in by 2 units,
        // which leaves a 2-unit white border.
        platform::drawRect(panel.x - 120 * sx, panel.y + place.top * sy, 240 * sx, 50 * sy);
        platform::setColour(0, 0, 0);
        platform::drawRect(panel.x - 118 * sx, panel.y + (place.top + 2) * sy, 236 * sx, 46 * sy);
        platform::setColour(255, 255, 255);
        if (iconselected == k && cursorblink == 1) {
            platform::setImageFont(fontSmall);
            const float width = static_cast<float>(platform::textWidth(box(k)));
            // The cursor stands right of centre by 0.3 times the text's width measured in
            // fontSmall: a 100-pixel-wide text puts it at panel.x + 30 × sx.
            platform::drawRect(panel.x + 0.3f * width * sx, panel.y + place.cursor * sy, 2 * sx, 20 * sy);
        }
        platform::setImageFont(fontAlt);
        // Only the text is scaled to 0.6; the rectangles were drawn at scale 1 with their sizes
        // already multiplied by the screen scale.
        setScreenScale(0.6f, 0.6f);
        drawText(box(k), panel.x, panel.y + place.text * sy, 1);
    }
    platform::setImageFont(fontSmall);
    drawBodyLines(kTagPanelHelp, panel.x, panel.y - 300 * sy);
    resetDrawState();
}
