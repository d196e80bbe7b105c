/*
 * Implements challenge_panel for the stage chosen by Reset. The header names the stage with level
 * + 1 and the variant letter. Whether the stage's profile shows at least 3 exits decides between
 * the full briefing with Start and Back and a locked notice with Back alone. Update slides the
 * four elements, steps the two-way choice on the x axis and reports the confirmed choice. draw
 * reads the stage's profile for the description lines and the record line built by
 * challengeRecordLine.
 */
#include "panels/challenge_panel.h"

#include <array>

#include "app/level_profiles.h"
#include "app/stick_axes.h"
#include "scores/score_numbers.h"

namespace {

// clang-format off
//                                          create        open         axis          shown  hidden
constexpr ElementRow kChallengePanelBody        = {1200, 300,   1200, 300,   SlideAxis::X,  600,  1200};
constexpr ElementRow kChallengePanelHeader      = { 600, -100,   625, -100,  SlideAxis::Y,  110,  -110};
constexpr ElementRow kChallengePanelStart       = {1000, 500,   1000, 480,   SlideAxis::X,  550,  1000};
constexpr ElementRow kChallengePanelBack        = { 600, 900,    650, 900,   SlideAxis::Y,  480,   900};
// Used in place of kChallengePanelBack when the stage is locked: Back opens from x 600 instead of
// 650, and Start is not opened at all.
constexpr ElementRow kLockedBack  = { 600, 900,    600, 900,   SlideAxis::Y,  480,   900};
constexpr std::array<ElementRow, 4> kChallengePanelRows = {kChallengePanelBody, kChallengePanelHeader, kChallengePanelStart, kChallengePanelBack};

// The label before misc on each stage's record line, 1a then 2a to 15c; timed stages have none.
constexpr std::array<const char*, kStageCount> kRecordLabels = {
    "best combo: ",
    "highest score: ", "fewest missed: ", "highest score: ",
    "Most veg collected: ", nullptr, "Most veg shredded: ",
    nullptr, nullptr, "best combo: ",
    "best combo: ", "best score: ", "best score: ",
    "most snakes killed: ", "best score: ", "Most pigs rescued: ",
    "Most enemies killed: ", "Best Score: ", "Best Score: ",
    "best combo: ", "best combo: ", "best combo: ",
    "Best Combo: ", "Best Score: ", "Best Combo: ",
    "imperfect score: ", nullptr, "most fruit: ",
    "Best Score: ", "Best combo: ", "Best combo: ",
    "Best Score: ", "Best combo: ", "Best Score: ",
    nullptr, "Best combo: ", "Best combo: ",
    "Best combo: ", "Most core energy left: ", "Best combo: ",
    nullptr, "Best Score: ", nullptr,
};
// clang-format on

constexpr int kPerfectLevel = 9, kPerfectSublevel = 0;  // 10a: hit the score exactly
constexpr int kPerfectScore = 28000;
constexpr int kUnlockExits = 3;
constexpr float kChallengePanelButtonScaleX = 0.45f, kChallengePanelButtonScaleY = 0.5f;

}  // namespace

std::string challengeRecordLine(int level, int sublevel) {
    const levelprofiledata& record = levelProfileAt(level, sublevel);
    // A timed stage always shows its time, built from misc and misc2, before any label is
    // considered.
    if (isTimedChallenge(level, sublevel) == 1)
        return "fastest time: " + timedRecordText(record.misc, record.misc2) + " seconds";
    // On 10a (level 9, sublevel 0), a record of exactly 28000 shows as a perfect score instead of
    // the stage's own label.
    if (level == kPerfectLevel && sublevel == kPerfectSublevel && record.misc == kPerfectScore)
        return "perfect score: " + std::to_string(record.misc);
    const int index = stageIndex(level, sublevel);
    // A negative stageIndex leaves the number without a label.
    const char* label = index < 0 ? "" : kRecordLabels[static_cast<std::size_t>(index)];
    return label + std::to_string(record.misc);
}

challenge_panel::challenge_panel() { createElements(kChallengePanelRows, {&panel, &header, &start, &back}); }

// The profile is read again on every call, so the lock follows the profile as it stands whenever
// Reset, Update or draw runs.
bool challenge_panel::unlocked() const { return levelProfileAt(level, sublevel).exits >= kUnlockExits; }

void challenge_panel::Reset(int levelIndex, int variant) {
    level = levelIndex;
    sublevel = variant;
    Hidden = 0;
    iconselected = 0;
    // level is counted from 0: levelIndex 3 with variant 1 reads "Challenge 4" followed by
    // variantLetter(1).
    headerstring = "Challenge " + std::to_string(levelIndex + 1) + variantLetter(variant);
    openElement(panel, kChallengePanelBody);
    openElement(header, kChallengePanelHeader);
    if (unlocked()) {
        openElement(start, kChallengePanelStart);
        openElement(back, kChallengePanelBack);
    } else {
        openElement(back, kLockedBack);
    }
}

void challenge_panel::hide() {
    Hidden = 1;
    // All four elements are hidden, Start included, whether or not Reset opened it.
    hideElements(kChallengePanelRows, {&panel, &header, &start, &back});
}

int challenge_panel::Update() {
    slideElements(kChallengePanelRows, {&panel, &header, &start, &back});
    // There are two choices on the stick's x axis, 0 for Back and 1 for Start, in the same order
    // as the buttons in draw.
    stepChoice({Hidden, iconselected, joytimer, timer, highlightstrength}, 2, kStickGate, moveAxisX);
    if (!confirmed(Hidden)) return -1;
    // A locked stage always reports 0 (Back) whatever iconselected holds, so Start cannot be
    // confirmed there.
    return unlocked() ? iconselected : 0;
}

void challenge_panel::draw() {
    drawContainer(panel.x, panel.y, 0.4f, 4.95f, 160);
    drawHeaderPlate(header.x, header.y, 0.9f, 0.6f, headerstring);
    const ButtonView backButton = {back.x, back.y, kChallengePanelButtonScaleX, kChallengePanelButtonScaleY, "Back"};
    if (!unlocked()) {
        static constexpr BodyLine kLockedBody[] = {
            {-60, 0.75f, kWhite, "Hit the hard exit"},
            {-20, 0.75f, kWhite, "target on this stage"},
            {20, 0.75f, kWhite, "to unlock a new"},
            {60, 0.75f, kWhite, "challenge"},
        };
        drawButtons(std::span(&backButton, 1), -1, highlightstrength);
        drawBodyLines(kLockedBody, panel.x, panel.y);
        drawButtons(std::span(&backButton, 1), 0, highlightstrength);
        return;
    }
    // Back is button 0 and Start button 1, the indices iconselected uses.
    const std::array<ButtonView, 2> buttons = {backButton, {start.x, start.y, kChallengePanelButtonScaleX, kChallengePanelButtonScaleY, "Start"}};
    drawButtons(buttons, iconselected, highlightstrength);
    const levelprofiledata& r = levelProfileAt(level, sublevel);
    // The record line is rebuilt on every draw from the current profile.
    const std::string record = challengeRecordLine(level, sublevel);
    const BodyLine body[] = {
        {160, 0.75f, kWhite, r.challenge_desc1},
        {200, 0.5f, kGrey, r.challenge_desc2},
        {220, 0.5f, kGrey, r.challenge_desc3},
        {240, 0.5f, kGrey, r.challenge_desc4},
        {270, 0.75f, kWhite, "But How ?!"},
        {300, 0.5f, kGrey, r.challenge_desc5},
        {320, 0.5f, kGrey, r.challenge_desc6},
        {340, 0.5f, kGrey, r.challenge_desc7},
        {360, 0.5f, kGrey, r.challenge_desc8},
        {400, 0.75f, kWhite, "Good Luck!"},
        {430, 0.5f, kGrey, record},
    };
    drawBodyLines(body, panel.x);
}
