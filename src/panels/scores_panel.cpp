/*
 * Runs the player's stats panel: seven sliding elements, four selectable items and a grid of
 * totals. Reset stores the score numbers and slides the elements in. Update moves the selection,
 * flips the auto-submit switch, and returns the confirmed item. draw renders the frame, buttons
 * and highlight, then the stats rows, which are computed each frame from the level profiles
 * through forEachStage. Items are 0 back, 1 the auto-submit switch drawn between two arrows, 2
 * "Online Profile" and 3 "Challenge Scores". Flipping the switch writes to the shared service
 * state and saves the settings.
 */
#include "panels/scores_panel.h"

#include <array>

#include "app/draw_helpers.h"
#include "app/fonts.h"
#include "app/images.h"
#include "app/level_profiles.h"
#include "app/settings.h"
#include "app/settings_store.h"
#include "app/sound_helpers.h"
#include "app/sounds.h"
#include "app/startup_state.h"
#include "platform/draw2d_font.h"
#include "platform/draw2d_primitives.h"
#include "platform/draw2d_state.h"
#include "scores/score_numbers.h"
#include "scores/score_service.h"

namespace {

// clang-format off
//                                  create        open          axis           shown  hidden
constexpr ElementRow kScoresPanelBody       = {1200, 300,   1200, 300,    SlideAxis::X,  600,  1200};
constexpr ElementRow kScoresPanelHeader     = { 600, -100,   660, -100,   SlideAxis::Y,   50,  -100};
constexpr ElementRow kScoresPanelBack       = { 600, 900,   1200, 550,    SlideAxis::X,  600,  1200};
constexpr ElementRow kScoresPanelChallenge  = { 600, 900,   -300, 350,    SlideAxis::X,  600,  -400};
constexpr ElementRow kSubmit     = { 600, 900,   -400, 420,    SlideAxis::X,  600,  -400};
constexpr ElementRow kScoresPanelLeftArrow  = {-100, 500,   -200, 490,    SlideAxis::X,  520,  -200};
constexpr ElementRow kScoresPanelRightArrow = {1000, 500,   1100, 490,    SlideAxis::X,  680,  1100};
// clang-format on
constexpr std::array<ElementRow, 7> kScoresPanelRows = {kScoresPanelBody, kScoresPanelHeader, kScoresPanelBack, kScoresPanelChallenge, kSubmit, kScoresPanelLeftArrow, kScoresPanelRightArrow};

constexpr int kScoresPanelItems = 4;
constexpr int kSwitchItem = 1;
constexpr int kSecondGrey = 100;
constexpr const char* kRankLetters[] = {"F", "E", "D", "C", "B", "A", "S", "SSS"};

template <typename F>
void forEachStage(F f) {
    // Level 0 is checked with one variant and every other level with three. Only the pairs isStage
    // accepts are passed to f.
    for (int level = 0; level < kProfileLevels; ++level)
        for (int variant = 0; variant < (level == 0 ? 1 : 3); ++variant)
            if (isStage(level, variant)) f(levelProfileAt(level, variant));
}

// Pads values below 10 with one zero: 5 gives "05", while 123 stays "123".
std::string scoresPanelTwoDigits(int value) { return (value < 10 ? "0" : "") + std::to_string(value); }

}  // namespace

// For example, 1 h 5 m 9 s gives "01:05:09".
std::string playTimeText(int h, int m, int s) { return scoresPanelTwoDigits(h) + ":" + scoresPanelTwoDigits(m) + ":" + scoresPanelTwoDigits(s); }

int stagesVisited() {
    int n = 0;
    forEachStage([&n](const levelprofiledata& r) { n += r.visited == 1 ? 1 : 0; });
    return n;
}

int challengesCompleted() {
    int n = 0;
    forEachStage([&n](const levelprofiledata& r) { n += r.challenge == 1 ? 1 : 0; });
    return n;
}

std::string averageRankLetter() {
    int sum = 0;
    forEachStage([&sum](const levelprofiledata& r) { sum += r.rank; });
    if (sum <= 0) return "f";
    // The sum is divided by kStageCount with integer division, and the result picks from
    // kRankLetters. An average of 3 gives "C", 7 or more gives "SSS", and a sum of 0 or below
    // returns a lowercase "f" instead.
    const int average = sum / kStageCount;
    return kRankLetters[average >= 7 ? 7 : average];
}

ScoresPanel::ScoresPanel() {
    createElements(kScoresPanelRows, {&panel, &header, &back, &challenge, &submit, &windowarrowleft, &windowarrowright});
}

void ScoresPanel::Reset(std::int64_t highest, std::int64_t average, int gamesPlayed, std::int64_t expertHighest,
                        std::int64_t expertAverage, int showExpert) {
    // The main scores are kept as text, while the expert ones stay numeric and are only turned
    // into text when displayexpert is 1.
    highscore = std::to_string(highest);
    avgscore = std::to_string(average);
    gamesplayed = std::to_string(gamesPlayed);
    exphigh = expertHighest;
    expaverage = expertAverage;
    displayexpert = showExpert;
    Hidden = 0;
    iconselected = 0;
    headerstring = "Scores";
    openElements(kScoresPanelRows, {&panel, &header, &back, &challenge, &submit, &windowarrowleft, &windowarrowright});
}

void ScoresPanel::hide() {
    Hidden = 1;
    hideElements(kScoresPanelRows, {&panel, &header, &back, &challenge, &submit, &windowarrowleft, &windowarrowright});
}

void ScoresPanel::flipAutoSubmit() {
    // Switching off also marks the service offline. Switching on sends the logged scores only if a
    // profile id is set. The settings are saved either way.
    if (autosub == 1) {
        autosub = 0;
        scoreServiceOnline = 0;
    } else {
        autosub = 1;
        if (wexoProfileId != 0) sendLoggedScores("", playername, playerpassword, wexoProfileId, caBundlePath, 1);
    }
    saveSettings();
}

int ScoresPanel::Update() {
    slideElements(kScoresPanelRows, {&panel, &header, &back, &challenge, &submit, &windowarrowleft, &windowarrowright});
    joytimer += 1;
    if (Hidden == 0) {
        const auto step = [this](StepDirection d, int move) {
            if (!stepHit(d, joytimer, kStickGate)) return;
            joytimer = 0;
            // Up adds 1 and Down subtracts 1, wrapping over the four items: adding 4 before the
            // modulo keeps Down from 0 at 3, not −1.
            if (move != 0) iconselected = (iconselected + move + kScoresPanelItems) % kScoresPanelItems;
            else if (iconselected == kSwitchItem) flipAutoSubmit();
            playSound(fliptileendsnd, 1, 1.0f);
        };
        step(StepDirection::Up, 1);
        step(StepDirection::Down, -1);
        step(StepDirection::Left, 0);
        step(StepDirection::Right, 0);
    }
    pulseHighlight(timer, highlightstrength);
    // Any confirmed item is returned, the switch included, and the caller decides what each one
    // does.
    return confirmed(Hidden) ? iconselected : -1;
}

void ScoresPanel::draw() {
    // The frame's top and bottom sit unevenly: 220 above the centre, 230 below.
    static const FramePiece kFrame[] = {
        {&containersides2img, 0.51f, 7.1f, 0},
        {&containertop2img, 0.51f, 0.7f, -220},
        {&containertop2img, -0.51f, -0.7f, 230},
    };
    drawPanelFrame(kFrame, panel.x, panel.y);
    drawHeaderPlate(header.x, header.y, 0.7f, 0.6f, headerstring);

    resetDrawState();
    platform::setImageFont(fontSmall);
    drawScaledImage(buttonhighlightimg, back.x, back.y, 0.45f, 0.5f);
    drawScaledImage(inversemenuheaderimg, challenge.x, challenge.y, 0.7f, 0.6f);
    drawScaledImage(inversemenuheaderimg, submit.x, submit.y, 0.7f, 0.6f);
    drawScaledImage(leftarrowbuttonimg, windowarrowleft.x, windowarrowleft.y, 0.45f, 0.5f);
    drawScaledImage(rightarrowbuttonimg, windowarrowright.x, windowarrowright.y, 0.45f, 0.5f);

    resetDrawState();
    platform::setAlpha(highlightstrength);
    switch (iconselected) {
        case 0: drawScaledImage(menubuttonimg, back.x, back.y, 0.45f, 0.5f); break;
        case 3: drawScaledImage(menuheaderimg, challenge.x, challenge.y, 0.7f, 0.6f); break;
        case 2: drawScaledImage(menuheaderimg, submit.x, submit.y, 0.7f, 0.6f); break;
        // Item 1, the switch, has no plate of its own, so both arrow highlights mark it.
        default:
            drawScaledImage(leftarrowhighlightimg, windowarrowleft.x, windowarrowleft.y, 0.47f, 0.52f);
            drawScaledImage(rightarrowhighlightimg, windowarrowright.x, windowarrowright.y, 0.47f, 0.52f);
    }

    resetDrawState();
    const struct {
        const PanelElement& at;
        int item;
        const char* label;
    } labels[] = {{back, 0, "back"}, {challenge, 3, "Challenge Scores"}, {submit, 2, "Online Profile"}};
    for (const auto& l : labels)
        drawPlateLabel(l.label, l.at.x, l.at.y, 0.6f, l.item == iconselected ? pulseGrey(highlightstrength, GreyRule::Truncate) : 0);
    platform::setColour(kGrey, kGrey, kGrey);
    // The switch's title and state are placed from the left arrow's y, so they follow the arrows'
    // slide.
    drawText("Score auto-submit", panel.x, windowarrowleft.y - 25 * screenScaleY, 1);
    platform::setColour(kWhite, kWhite, kWhite);
    drawText(autosub == 1 ? "ON" : "OFF", panel.x, windowarrowleft.y, 1);

    resetDrawState();
    setScreenScale(0.75f, 0.75f);
    const bool expert = displayexpert == 1;
    const std::string hidden = "?????";
    const std::array<std::pair<std::string, std::string>, 9> rows = {{
        {"highest score:", highscore},
        {"average score:", avgscore},
        {expert ? "expert score:" : hidden, expert ? std::to_string(exphigh) : hidden},
        {expert ? "expert average:" : hidden, expert ? std::to_string(expaverage) : hidden},
        {"games played:", gamesplayed},
        {"Play Time (H/M/S): ", playTimeText(hours, minutes, seconds)},
        {"Levels found: ", std::to_string(stagesVisited()) + "/43"},
        {"Average rank: ", averageRankLetter()},
        {"Challenges complete: ", std::to_string(challengesCompleted()) + "/43"},
    }};
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // Row y is an absolute screen height, 120 + 20 × i design units, not an offset from
        // panel.y. Labels are left-aligned 180 units left of panel.x, and values are right-aligned
        // 180 units to its right.
        const float y = (120 + 20 * static_cast<float>(i)) * screenScaleY;
        platform::setColour(kGrey, kGrey, kGrey);
        platform::drawText(rows[i].first, panel.x - 180 * screenScaleX, y);
        platform::setColour(kWhite, kWhite, kWhite);
        drawTextRight(rows[i].second, panel.x + 180 * screenScaleX, y);
    }
    platform::setColour(kGrey, kGrey, kGrey);
    drawText("More Scores!", panel.x, 320 * screenScaleY, 1);
    platform::setColour(kWhite, kWhite, kWhite);
    drawText("your stats!", panel.x, 90 * screenScaleY, 1);

    resetDrawState();
    platform::setColour(kSecondGrey, kSecondGrey, kSecondGrey);
    for (int i = 0; i < 9; ++i) {
        // Each separator lies 2.5 units above its row and reaches 5 units past the text on each
        // side, one line for each of the nine rows.
        const float y = (117.5f + 20 * static_cast<float>(i)) * screenScaleY;
        platform::drawLine(panel.x - 185 * screenScaleX, y, panel.x + 185 * screenScaleX, y);
    }
    resetDrawState();
}
