/*
 * Runs the achievements panel. Three element rows slide the body, the header and the back button.
 * Update moves the selection over a grid of 12 icons in four columns, plus "back", through
 * stepped. draw paints the icons from the achievement tables, enlarges the selected one by the
 * pulse, and shows its title and two description lines underneath. Every confirmation returns
 * kClosed, whatever is selected.
 */
#include "panels/trophy_panel.h"

#include <array>

#include "app/achievement_tables.h"
#include "app/draw_helpers.h"
#include "app/fonts.h"
#include "app/images.h"
#include "app/settings.h"
#include "app/sound_helpers.h"
#include "app/sounds.h"
#include "platform/draw2d_font.h"
#include "platform/draw2d_state.h"

namespace {

// clang-format off
//                             create        open          axis           shown  hidden
constexpr ElementRow kTrophyPanelBody   = {1200, 300,   1200, 300,    SlideAxis::X,  600,  1200};
// The header and the back button use different create and open positions; the body's create and
// open positions are the same.
constexpr ElementRow kTrophyPanelHeader = { 600, -100,   640, -100,   SlideAxis::Y,   90,  -100};
constexpr ElementRow kTrophyPanelBack   = { 600, 900,   1200, 500,    SlideAxis::X,  600,  1200};
// clang-format on
constexpr std::array<ElementRow, 3> kTrophyPanelRows = {kTrophyPanelBody, kTrophyPanelHeader, kTrophyPanelBack};

constexpr int kTrophyPanelColumns = 4;
// The first id of the third row: 2 rows × 4 columns = 8.
constexpr int kLastRowStart = 8;

// The selection after one step in each direction: the ids run on from the end of one row to
// the start of the next, and "back" sits below the grid under id 10.
int stepped(int selected, StepDirection d) {
    // Up from "back" goes to 10; Up from the top row stays put; Down from 8–11 or from "back" goes
    // to "back", otherwise it adds 4 (5→9). Left and Right step by one id, so Right from 3 gives 4
    // on the next row, Right from 11 reaches "back" and stays there, and Left from 0 stays 0.
    switch (d) {
        case StepDirection::Up:
            if (selected == TrophyPAnel::kBackItem) return 10;
            return selected >= kTrophyPanelColumns ? selected - kTrophyPanelColumns : selected;
        case StepDirection::Down:
            if (selected >= kLastRowStart) return TrophyPAnel::kBackItem;
            return selected + kTrophyPanelColumns;
        case StepDirection::Left: return selected > 0 ? selected - 1 : 0;
        case StepDirection::Right: return selected < TrophyPAnel::kBackItem ? selected + 1 : TrophyPAnel::kBackItem;
    }
    // Reached only for a value outside the enum.
    return selected;
}

}  // namespace

// Every call passes &panel, &header, &back, which matches the body, header, back order of
// kTrophyPanelRows.
TrophyPAnel::TrophyPAnel() { createElements(kTrophyPanelRows, {&panel, &header, &back}); }

void TrophyPAnel::Reset() {
    Hidden = 0;
    // Each opening starts on "back" and sets the header text again.
    iconselected = kBackItem;
    headerstring = "Achievements";
    openElements(kTrophyPanelRows, {&panel, &header, &back});
}

void TrophyPAnel::hide() {
    Hidden = 1;
    hideElements(kTrophyPanelRows, {&panel, &header, &back});
}

int TrophyPAnel::Update() {
    slideElements(kTrophyPanelRows, {&panel, &header, &back});
    joytimer += 1;
    if (Hidden == 0) {
        // All four directions are tested in every frame, and each hit applies stepped in turn.
        for (StepDirection d : {StepDirection::Up, StepDirection::Down, StepDirection::Left, StepDirection::Right}) {
            if (!stepHit(d, joytimer, kStickGate)) continue;
            joytimer = 0;
            iconselected = stepped(iconselected, d);
            playSound(fliptileendsnd, 1, 1.0f);
        }
    }
    pulseHighlight(timer, highlightstrength);
    // Returns kClosed (13) on any confirmation and never the selected icon, so the caller only
    // learns that the panel closed.
    return confirmed(Hidden) ? kClosed : -1;
}

void TrophyPAnel::draw() {
    static const FramePiece kFrame[] = {
        {&containersides2img, 0.51f, 5.5f, 0},
        {&containertop2img, 0.51f, 0.7f, -180},
        {&containertop2img, -0.51f, -0.7f, 180},
    };
    drawPanelFrame(kFrame, panel.x, panel.y);
    drawHeaderPlate(header.x, header.y, 0.93f, 0.6f, headerstring);

    const ButtonView backButton = {back.x, back.y, 0.45f, 0.5f, "back"};
    // "back" is lit only while it is selected (0); otherwise -1 leaves it unlit.
    drawButtons(std::span(&backButton, 1), iconselected == kBackItem ? 0 : -1, highlightstrength);

    resetDrawState();
    for (int i = 0; i < kIcons; ++i) {
        const auto slot = static_cast<std::size_t>(i);
        // Icon i sits in column i % 4 and row i / 4, at x = panel.x + (-135 + 90·column) and y =
        // 150 + 100·row design units from the top. For example, icon 6 is column 2, row 1, at
        // panel.x + 45 and y 250; only x follows the sliding panel.
        const float x = panel.x + static_cast<float>(-135 + 90 * (i % kTrophyPanelColumns)) * screenScaleX;
        const float y = static_cast<float>(150 + 100 * (i / kTrophyPanelColumns)) * screenScaleY;
        const bool selected = i == iconselected;
        // The selected icon grows by half the pulse strength on top of the screen scale.
        const float grow = selected ? 0.5f * highlightstrength : 0.0f;
        platform::setScale(screenScaleX + grow, screenScaleY + grow);
        // Unlocked icons and the selected icon take the lit image; all others take the dark one.
        const bool lit = achievementFlags[slot] == 1 || selected;
        platform::drawImage(lit ? achievementIcons[slot] : achievementIcons2[slot], x, y);
    }
    resetDrawState();

    setScreenScale(0.7f, 0.7f);
    // Index 12 ("back") is past the tables, so the else branch shows the instructions instead.
    if (iconselected < kIcons) {
        const auto slot = static_cast<std::size_t>(iconselected);
        drawText(achievementTitles[slot], panel.x, 400 * screenScaleY, 1);
        setScreenScale(0.55f, 0.55f);
        platform::setColour(kGrey, kGrey, kGrey);
        drawText(achievementLines1[slot], panel.x, 430 * screenScaleY, 1);
        drawText(achievementLines2[slot], panel.x, 450 * screenScaleY, 1);
    } else {
        drawText("use arrows to select icons", panel.x, 400 * screenScaleY, 1);
        platform::setColour(kGrey, kGrey, kGrey);
        drawText("press return to exit", panel.x, 440 * screenScaleY, 1);
    }
    resetDrawState();
}
