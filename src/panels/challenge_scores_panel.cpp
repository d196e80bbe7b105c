/*
 * Shows the player's record for each stage's challenge, split over two pages, and rebuilds the
 * rows from levelProfiles every time it draws. The constructor places the five elements with
 * createElements, Reset opens them and hide sends them away. Update slides them every frame, turns
 * the page on Left or Right, and returns 0 on a confirm. draw lays out the frame, header, "Done"
 * button, column titles and rule lines, then the rows of currentpage. Reset leaves currentpage
 * alone.
 */
#include "panels/challenge_scores_panel.h"

#include <array>

#include "app/draw_helpers.h"
#include "app/fonts.h"
#include "app/images.h"
#include "app/level_profiles.h"
#include "app/settings.h"
#include "app/sound_helpers.h"
#include "app/sounds.h"
#include "platform/draw2d_font.h"
#include "platform/draw2d_primitives.h"
#include "platform/draw2d_state.h"
#include "scores/score_numbers.h"

namespace {

// clang-format off
//                                  create        open          axis           shown  hidden
constexpr ElementRow kChallengeScoresPanelBody       = {1200, 300,   1200, 300,    SlideAxis::X,  600,  1200};
// The header is the only element that slides on Y: from −100 down to 45 when shown, and back to
// −100 when hidden.
constexpr ElementRow kChallengeScoresPanelHeader     = { 600, -100,   640, -100,   SlideAxis::Y,   45,  -100};
constexpr ElementRow kChallengeScoresPanelApply      = {1000, 500,   1000, 545,    SlideAxis::X,  600,  1000};
// The arrows settle at 520 and 680, 80 units either side of the 600 where the body and "Done" sit.
constexpr ElementRow kChallengeScoresPanelLeftArrow  = {-100, 500,   -100, 545,    SlideAxis::X,  520,  -100};
constexpr ElementRow kChallengeScoresPanelRightArrow = {1000, 500,   1000, 545,    SlideAxis::X,  680,  1000};

// What each stage's challenge measures, 1a then 2a to 15c (the timed ones are marked by
// isTimedChallenge).
constexpr std::array<const char*, kStageCount> kTypes = {
    "highest combo",
    "highest score", "fewest missed", "highest score",
    "veg collected", "best time", "veg shredded",
    "best time", "best time", "highest combo",
    "highest combo", "highest score", "highest score",
    "snakes killed", "highest score", "pigs rescued",
    "enemies killed", "highest score", "highest score",
    "highest combo", "highest combo", "highest combo",
    "highest combo", "highest combo", "highest combo",
    "Highest Score", "Fastest time", "bananas",
    "highest score", "highest combo", "highest combo",
    "highest score", "highest combo", "highest score",
    "fastest time", "highest combo", "highest combo",
    "highest combo", "Energy left", "highest combo",
    "Fastest time", "highest score", "Fastest time",
};
// clang-format on
constexpr std::array<ElementRow, 5> kChallengeScoresPanelRows = {kChallengeScoresPanelBody, kChallengeScoresPanelHeader, kChallengeScoresPanelApply, kChallengeScoresPanelLeftArrow, kChallengeScoresPanelRightArrow};
// Page 1 covers levels 1 to 8, and any other page covers 9 to kLevels (15).
constexpr int kLastLevelOfPage1 = 8;  // levels are numbered from 1 here
constexpr int kLevels = 15;

// Offsets are unscaled and are multiplied by the screen scale before being added to the panel's
// current position, so the text follows the panel while it slides.
void drawAt(std::string_view text, float dx, float dy, const PanelElement& panel) {
    platform::drawText(text, panel.x + dx * screenScaleX, panel.y + dy * screenScaleY);
}

}  // namespace

// Any page other than 1 gets levels 9 to 15. Each level tries variants 0 to 2.
std::vector<ChallengeScoreRow> challengeScoreRows(int page) {
    std::vector<ChallengeScoreRow> rows;
    const int first = page == 1 ? 1 : kLastLevelOfPage1 + 1;
    const int last = page == 1 ? kLastLevelOfPage1 : kLevels;
    for (int level = first; level <= last; ++level)
        for (int variant = 0; variant < 3; ++variant) {
            // level is 1-based here, while stageIndex and the profile lookups take a 0-based
            // level. A negative index means the level has no such variant, and that row is
            // skipped.
            const int index = stageIndex(level - 1, variant);
            if (index < 0) continue;
            const levelprofiledata& r = levelProfileAt(level - 1, variant);
            // Timed challenges format misc and misc2 through timedRecordText. Every other
            // challenge shows misc as a plain integer.
            const std::string record = isTimedChallenge(level - 1, variant) == 1 ? timedRecordText(r.misc, r.misc2)
                                                                                 : std::to_string(r.misc);
            // The label is the level number followed by the variant's letter. The type comes from
            // kTypes at the stage's index.
            rows.push_back({std::to_string(level) + variantLetter(variant), kTypes[static_cast<std::size_t>(index)], record});
        }
    return rows;
}

challengescorespanel::challengescorespanel() {
    // The pointers must be listed in the same order as kChallengeScoresPanelRows: body, header,
    // "Done", left arrow, right arrow.
    createElements(kChallengeScoresPanelRows, {&panel, &header, &apply, &resArrowLeft, &resArrowRight});
    // The arrows are made with targets off to the sides.
    resArrowLeft.targetx = -100 * screenScaleX;
    resArrowRight.targetx = 1000 * screenScaleX;
}

void challengescorespanel::Reset() {
    Hidden = 0;
    iconselected = 0;
    // Reset selects the only item and keeps currentpage, so the panel reopens on the page last
    // viewed.
    openElements(kChallengeScoresPanelRows, {&panel, &header, &apply, &resArrowLeft, &resArrowRight});
}

void challengescorespanel::hide() {
    Hidden = 1;
    hideElements(kChallengeScoresPanelRows, {&panel, &header, &apply, &resArrowLeft, &resArrowRight});
}

int challengescorespanel::Update() {
    // Sliding runs even while hidden, so the hide animation can finish.
    slideElements(kChallengeScoresPanelRows, {&panel, &header, &apply, &resArrowLeft, &resArrowRight});
    joytimer += 1;
    // joytimer counts frames since the last page turn, and stepHit uses it against kStickGate to
    // space out repeated turns.
    if (Hidden == 0) {
        for (StepDirection d : {StepDirection::Left, StepDirection::Right}) {
            if (!stepHit(d, joytimer, kStickGate)) continue;
            joytimer = 0;
            // Left always sets page 1 and Right always sets page 2, rather than stepping. Pressing
            // Left on page 1 still plays the click.
            currentpage = d == StepDirection::Left ? 1 : 2;
            playSound(fliptileendsnd, 1, 1.0f);
        }
    }
    pulseHighlight(timer, highlightstrength);
    // A confirm yields 0 whichever item is selected; otherwise the result is −1.
    return confirmed(Hidden) ? 0 : -1;
}

void challengescorespanel::draw() {
    // The frame table is static, so it is built only once.
    static const FramePiece kFrame[] = {
        {&containertop2img, 0.42f, 0.7f, -220},
        {&containertop2img, -0.42f, -0.7f, 230},
        {&containersides2img, 0.42f, 7.1f, 0},
    };
    drawPanelFrame(kFrame, panel.x, panel.y);
    resetDrawState();
    drawHeaderPlate(header.x, header.y, 0.9f, 0.6f, headerstring, 0.4f);

    resetDrawState();
    platform::setImageFont(fontSmall);
    drawScaledImage(buttonhighlightimg, apply.x, apply.y, 0.45f, 0.5f);
    drawScaledImage(leftarrowbuttonimg, resArrowLeft.x, resArrowLeft.y, 0.45f, 0.5f);
    drawScaledImage(rightarrowbuttonimg, resArrowRight.x, resArrowRight.y, 0.45f, 0.5f);
    // The highlight image is drawn first at full alpha. The plain button image is then drawn over
    // it at highlightstrength, so the pulse lets the highlight show through.
    platform::setAlpha(highlightstrength);
    drawScaledImage(menubuttonimg, apply.x, apply.y, 0.45f, 0.5f);
    platform::setAlpha(1);
    drawPlateLabel("Done", apply.x, apply.y, 0.6f, pulseGrey(highlightstrength, GreyRule::Truncate));

    resetDrawState();
    // Scale, colour and alpha are shared draw state, so each section sets its own and the panel
    // ends with resetDrawState.
    setScreenScale(0.6f, 0.6f);
    drawText("View challenge scores here", panel.x, panel.y - 210 * screenScaleY, 1);

    setScreenScale(0.5f, 0.5f);
    platform::setColour(kGrey, kGrey, kGrey);
    drawAt("level", -160, -190, panel);
    drawText("Challenge type", panel.x, panel.y - 190 * screenScaleY, 0);
    drawTextRight("score", panel.x + 160 * screenScaleX, panel.y - 190 * screenScaleY);
    platform::setScale(1, 1);
    // The two rules at −180 and 155 frame the rows.
    for (float y : {-180.0f, 155.0f})
        platform::drawLine(panel.x - 160 * screenScaleX, panel.y + y * screenScaleY, panel.x + 160 * screenScaleX,
                           panel.y + y * screenScaleY);

    setScreenScale(0.5f, 0.5f);
    platform::setColour(kWhite, kWhite, kWhite);
    // Rows start at −175 and step down by 15. For example, the 22nd row lands at 140, still above
    // the rule at 155.
    float dy = -175;
    // Records are read again on every draw, so the rows always show the current profile data.
    for (const ChallengeScoreRow& row : challengeScoreRows(currentpage)) {
        drawAt(row.stage, -150, dy, panel);
        drawAt(row.type, -60, dy, panel);
        drawTextRight(row.record, panel.x + 150 * screenScaleX, panel.y + dy * screenScaleY);
        dy += 15;
    }

    platform::setColour(kGrey, kGrey, kGrey);
    drawText("Press Left or right to select Page", panel.x, panel.y + 170 * screenScaleY, 1);
    drawText("Press return to exit", panel.x, panel.y + 190 * screenScaleY, 1);
    drawText("Page " + std::to_string(currentpage) + "/2", panel.x, panel.y + 210 * screenScaleY, 1);
    resetDrawState();
}
