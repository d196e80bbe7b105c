/*
 * Runs the level card: the constructor places its five parts from the row table, Reset fills the
 * title and opens them, hide sends them away, Update slides them and steps the highlight, and draw
 * renders the plate, the buttons and the stage's record. Each call passes the five parts in the
 * order of the table's rows, and a row is matched to its part only by position. Reordering one
 * list without the other sends a part along another part's path.
 */
#include "menu/menupanel.h"

#include <array>
#include <utility>

#include "app/draw_helpers.h"
#include "app/level_profiles.h"
#include "app/stick_axes.h"
#include "app/settings.h"
#include "platform/draw2d_font.h"
#include "platform/draw2d_state.h"

namespace {

// clang-format off
// In slide order: body, title plate, Start, Back, challenge.
constexpr std::array<ElementRow, 5> kMenupanelRows = {{
    //  create          open           axis           shown  hidden
    {1200, 300,     1200, 300,    SlideAxis::X,   600,   1200},
    { 600, -100,     660, -100,   SlideAxis::Y,   110,   -110},
    {1000, 500,     1000, 480,    SlideAxis::X,   703,   1000},
    { 600, 900,      608, 900,    SlideAxis::Y,   480,    900},
    {-200, 500,     -200, 480,    SlideAxis::X,   500,   -200},
}};
// clang-format on

constexpr int kMenupanelItems = 3;
constexpr float kLabelX = 150;  // design distance of the value columns from the centre

}  // namespace

menupanel::menupanel() { createElements(kMenupanelRows, {&panel, &header, &start, &back, &challenge}); }

int menupanel::Reset(int levelIndex, int variant, int expert) {
    displayexpert = expert;
    level = levelIndex;
    sublevel = variant;
    Hidden = 0;
    iconselected = 2;
    // Level index 0 becomes "Level 1", so the title counts from one, and the variant's letter
    // follows.
    headerstring = "Level " + std::to_string(levelIndex + 1) + variantLetter(variant);
    openElements(kMenupanelRows, {&panel, &header, &start, &back, &challenge});
    return 0;
}

int menupanel::hide() {
    Hidden = 1;
    hideElements(kMenupanelRows, {&panel, &header, &start, &back, &challenge});
    return 0;
}

int menupanel::Update() {
    slideElements(kMenupanelRows, {&panel, &header, &start, &back, &challenge});
    // The card steps with the configured aiming stick, unlike the option panels.
    stepChoice({Hidden, iconselected, joytimer, timer, highlightstrength}, kMenupanelItems, kStickGate, fireAxisX);
    return confirmed(Hidden) ? iconselected : -1;
}

int menupanel::draw() {
    drawContainer(panel.x, panel.y, 0.41f, 4.95f, 160);
    drawHeaderPlate(header.x, header.y, 0.7f, 0.6f, headerstring);
    // The order must stay challenge, Back, Start, because iconselected and the codes returned by
    // Update index this array by position.
    const std::array<ButtonView, kMenupanelItems> buttons = {{
        {challenge.x, challenge.y, 0.6f, 0.5f, "challenge"},
        {back.x, back.y, 0.45f, 0.5f, "Back"},
        {start.x, start.y, 0.45f, 0.5f, "Start"},
    }};
    drawButtons(buttons, iconselected, highlightstrength, GreyRule::Round);

    const levelprofiledata& r = levelProfileAt(level, sublevel);
    const float cx = panel.x, cy = panel.y;
    // Turns an offset in design units from the card's centre into screen coordinates. For example,
    // at(0, -150) lands at cx, cy − 150 × screenScaleY.
    auto at = [&](float dx, float dy) { return std::array<float, 2>{cx + dx * screenScaleX, cy + dy * screenScaleY}; };
    resetDrawState();
    drawBodyLine(r.Name, cx, at(0, -150)[1], 0.75f, kWhite);

    const bool expert = displayexpert == 1;
    const std::array<std::string, 4> labels = {"Highest Score:", "Highest combo:", expert ? "expert Score:" : "?????",
                                               expert ? "expert combo:" : "?????"};
    const std::array<std::string, 4> values = {std::to_string(r.score), std::to_string(r.combo),
                                               expert ? std::to_string(r.expertscore) : "?????",
                                               expert ? std::to_string(r.expertcombo) : "?????"};
    constexpr std::array<float, 4> kRowY = {-120, -100, -80, -60};
    platform::setColour(kGrey, kGrey, kGrey);
    setScreenScale(0.6f, 0.6f);
    // Labels are grey and start at −kLabelX, and the values below are white and right-aligned to
    // +kLabelX. This gives two columns 300 design units apart that share the heights in kRowY.
    for (std::size_t i = 0; i < labels.size(); ++i) {
        const auto p = at(-kLabelX, kRowY[i]);
        platform::drawText(labels[i], p[0], p[1]);
    }
    const std::pair<const char*, std::array<float, 2>> headings[] = {
        {"Perfect", at(-80, -10)}, {"exits", at(80, -10)}, {"Challenge", at(-80, 60)}, {"Rank", at(80, 60)}};
    for (const auto& [text, p] : headings) drawText(text, p[0], p[1], 1);

    platform::setColour(kWhite, kWhite, kWhite);
    for (std::size_t i = 0; i < values.size(); ++i) {
        const auto p = at(kLabelX, kRowY[i]);
        drawTextRight(values[i], p[0], p[1]);
    }
    setScreenScale(1, 1);
    const std::pair<std::string, std::array<float, 2>> results[] = {
        {r.perfect == 1 ? "OK!" : "NO", at(-80, 20)},
        {std::to_string(r.exits), at(80, 20)},
        {r.challenge == 1 ? "OK!" : "NO", at(-80, 90)},
        {r.getrank(), at(80, 90)},
    };
    for (const auto& [text, p] : results) drawText(text, p[0], p[1], 1);
    // Leaves the draw state reset after this card's colour and scale changes, as it was reset
    // before the stage name.
    resetDrawState();
    return 0;
}
