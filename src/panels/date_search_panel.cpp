/*
 * Edits a start date and an end date for a board search, stored in the shared globals
 * thisYear/thisMonth/thisDay and thisYear2/thisMonth2/thisDay2. iconselected picks among "Done"
 * (0), "no dates" (1), "end date" (2) and "start date" (3). iconselected2 picks what Up and Down
 * change: 0 the item, 1 the day, 2 the month, 3 the year. On a confirm, "Done" writes both dates
 * as YYYYMMDD text into startdatestring and enddatestring; any other item clears both strings.
 * Update then returns the item.
 */
#include "panels/date_search_panel.h"

#include <algorithm>
#include <cstdio>
#include <tuple>

#include "app/calendar.h"
#include "app/degree_trig.h"
#include "app/draw_helpers.h"
#include "app/fonts.h"
#include "app/images.h"
#include "app/settings.h"
#include "app/sound_helpers.h"
#include "app/sounds.h"
#include "panels/direction_input.h"
#include "panels/online_boards_panel.h"
#include "platform/draw2d_state.h"
#include "platform/log.h"

namespace {

// Years wrap within 2011 to 2050 in both directions.
constexpr int kFirstYear = 2011;
constexpr int kLastYear = 2050;

// clang-format off
constexpr std::array<ElementRow, 6> kDateSearchPanelRows = {{
    //  create        open          axis           shown  hidden
    {620, -100,      620, -100,    SlideAxis::Y,  45,    -100},   // header
    {1000, 560,      1000, 560,    SlideAxis::X,  600,   1000},   // apply: "Done"
    {1200, 300,      1200, 300,    SlideAxis::X,  600,   1200},   // panel
    {1000, 500,      1000, 500,    SlideAxis::X,  600,   1000},   // top: "no dates"
    {1000, 300,      1000, 300,    SlideAxis::X,  670,   1000},   // start: "start date"
    {1000, 400,      1000, 400,    SlideAxis::X,  670,   1000},   // end: "end date"
}};

constexpr BodyLine kDateSearchPanelHelp[] = {
    {80,  0.4f, kWhite, "push up to select either the start"},
    {90,  0.4f, kWhite, "or end date option, then push left"},
    {100, 0.4f, kWhite, "to select the day, wook and month"},
    {110, 0.4f, kWhite, "adjusters."},
    {130, 0.4f, kWhite, "press up or down to change the"},
    {140, 0.4f, kWhite, "date values"},
    {160, 0.4f, kWhite, "you can leave either date blank"},
    {180, 0.4f, kWhite, "choose no dates to return to the"},
    {190, 0.4f, kWhite, "previous menu with no dates applied"},
};
// clang-format on

struct DateRef {
    // The fields are references, so the edits in Update go straight into the date globals.
    int& year;
    int& month;
    int& day;
};

std::string dateSearchPanelTwoDigits(int value) {
    char out[8];
    // Numbers are zero-padded to two digits, so 7 becomes "07".
    std::snprintf(out, sizeof out, "%02d", value);
    return out;
}

// For example, 2012, 3, 5 becomes "20120305".
std::string dateText(int year, int month, int day) { return std::to_string(year) + dateSearchPanelTwoDigits(month) + dateSearchPanelTwoDigits(day); }

}  // namespace

customsearch::customsearch() { createElements(kDateSearchPanelRows, {&header, &apply, &panel, &top, &start, &end}); }

void customsearch::Reset() {
    // February is 28 in this table; leap years are handled only by lastDay(true).
    monthdays = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    Hidden = 0;
    iconselected = 0;
    // Every open starts in item mode.
    iconselected2 = 0;
    openElements(kDateSearchPanelRows, {&header, &apply, &panel, &top, &start, &end});
}

void customsearch::hide() {
    Hidden = 1;
    hideElements(kDateSearchPanelRows, {&header, &apply, &panel, &top, &start, &end});
}

int customsearch::Update() {
    slideElements(kDateSearchPanelRows, {&header, &apply, &panel, &top, &start, &end});
    joytimer += 1;
    if (Hidden == 0) {
        // Item 2 edits the end date and every other item the start date. Date values change only
        // in adjuster mode, which can be entered only on items 2 or 3.
        DateRef date = iconselected == 2 ? DateRef{thisYear2, thisMonth2, thisDay2} : DateRef{thisYear, thisMonth, thisDay};
        // Only the leap-aware form gives February 29 in a leap year; otherwise the table value is
        // used.
        const auto lastDay = [&](bool leapAware) {
            if (date.month == 2 && leapAware) return isLeapYear(date.year) == 1 ? 29 : 28;
            return monthdays[static_cast<std::size_t>(date.month - 1)];
        };
        // Clamping uses the non-leap table. For example, day 31 in January stepped to February
        // becomes 28, even in 2012.
        const auto clampDay = [&] { date.day = std::min(date.day, lastDay(false)); };
        const auto click = [] { playSound(fliptileendsnd, 1, 1.0f); };
        // Up is step +1 and Down is step −1.
        for (const int step : {1, -1}) {
            if (!directionHit(step > 0 ? Direction::Up : Direction::Down, joytimer, kStickGate, false)) continue;
            joytimer = 0;
            click();
            switch (iconselected2) {
                // The item index wraps: (0 − 1 + 4) % 4 = 3, so Down from "Done" lands on "start
                // date".
                case 0: iconselected = (iconselected + step + 4) % 4; break;
                case 1:
                    date.day += step;
                    // Days wrap at the month's end: January 31 plus one becomes 1, and day 1 minus
                    // one becomes 31.
                    if (date.day > lastDay(true)) date.day = 1;
                    if (date.day < 1) date.day = lastDay(true);
                    break;
                case 2:
                    // Months wrap: December plus one gives (11 + 1 + 12) % 12 + 1 = 1, and January
                    // minus one gives 12.
                    date.month = (date.month - 1 + step + 12) % 12 + 1;
                    clampDay();
                    break;
                default:
                    date.year += step;
                    if (date.year > kLastYear) date.year = kFirstYear;
                    if (date.year < kFirstYear) date.year = kLastYear;
                    clampDay();
                    break;
            }
        }
        for (const int step : {1, -1}) {
            // Left raises iconselected2 toward the year (3) and Right lowers it toward item mode
            // (0). It is clamped rather than wrapped.
            if (!directionHit(step > 0 ? Direction::Left : Direction::Right, joytimer, kStickGate, false)) continue;
            joytimer = 0;
            // On "Done" or "no dates", Left and Right only restart joytimer and make no sound.
            if (iconselected == 2 || iconselected == 3) {
                iconselected2 = std::clamp(iconselected2 + step, 0, 3);
                click();
            }
            platform::printLine("iconselected2: " + std::to_string(iconselected2));
        }
    }
    timer += 1;
    // The pulse is computed directly from timer, which advances even while the panel is hidden.
    highlightstrength = pulseStrength(timer);
    // A confirm counts in adjuster mode too. There it returns 2 or 3 with both strings cleared.
    if (!confirmed(Hidden)) return -1;
    if (iconselected == 0) {
        startdatestring = dateText(thisYear, thisMonth, thisDay);
        enddatestring = dateText(thisYear2, thisMonth2, thisDay2);
        platform::printLine("start date String: " + startdatestring);
        platform::printLine("end date String: " + enddatestring);
    } else {
        startdatestring.clear();
        enddatestring.clear();
    }
    return iconselected;
}

void customsearch::draw() {
    drawBoardsFrame(panel.x, panel.y);
    drawHeaderPlate(header.x, header.y, 0.75f, 0.6f, headerstring, 0.5f);
    resetDrawState();
    platform::setImageFont(fontSmall);
    // The selected item keeps its lit button in adjuster mode; only its label stops pulsing. The
    // labels have sizes of their own, so they are drawn here rather than by drawButtons.
    const std::array<ButtonView, 4> buttons = {{
        {apply.x, apply.y, 0.45f, 0.5f, ""},
        {top.x, top.y, 0.5f, 0.5f, ""},
        {end.x, end.y, 0.47f, 0.5f, ""},
        {start.x, start.y, 0.47f, 0.5f, ""},
    }};
    // The array order matches the item numbers, so iconselected indexes it directly.
    drawButtons(buttons, iconselected, highlightstrength);
    const struct {
        const char* text;
        float scale;
    } labels[] = {{"Done", 0.6f}, {"no dates", 0.6f}, {"end date", 0.5f}, {"start date", 0.48f}};
    // The selected label pulses only in item mode. Unselected labels, and the selected one in
    // adjuster mode, get grey 0.
    const bool itemMode = iconselected < 2 || iconselected2 == 0;
    for (std::size_t i = 0; i < std::size(labels); ++i) {
        const bool pulsing = itemMode && static_cast<int>(i) == iconselected;
        drawPlateLabel(labels[i].text, buttons[i].x, buttons[i].y, labels[i].scale,
                     pulsing ? pulseGrey(highlightstrength, GreyRule::Truncate) : 0);
    }
    drawBodyLines(kDateSearchPanelHelp, panel.x, panel.y - 300 * screenScaleY);
    const float sx = screenScaleX;
    // Each date row is drawn at its own button's current y, so it slides with that button.
    for (const auto& [y, yr, mo, dy] : {std::tuple{start.y, thisYear, thisMonth, thisDay},
                                        std::tuple{end.y, thisYear2, thisMonth2, thisDay2}}) {
        platform::setColour(255, 255, 255);
        setScreenScale(0.6f, 0.6f);
        drawText(std::to_string(yr), panel.x - 90 * sx, y, 1);
        drawText(dateSearchPanelTwoDigits(mo), panel.x - 40 * sx, y, 1);
        drawText(dateSearchPanelTwoDigits(dy), panel.x, y, 1);
        platform::setColour(150, 150, 150);
        setScreenScale(0.4f, 0.4f);
        drawText("Year", panel.x - 90 * sx, y - 45 * screenScaleY, 1);
        drawText("month", panel.x - 40 * sx, y - 45 * screenScaleY, 1);
        drawText("day", panel.x, y - 45 * screenScaleY, 1);
        // The small marks beside the day that point at the adjusters.
        drawText("<", panel.x + 20 * sx, y, 1);
        setScreenScale(0.5f, 0.5f);
        drawText("<", panel.x + 15 * sx, y, 1);
    }
    // Arrows above and below mark the active adjuster: x 15 for the day, −25 for the month and −75
    // for the year, counted from the panel's centre.
    if ((iconselected == 2 || iconselected == 3) && iconselected2 > 0) {
        const float y = iconselected == 2 ? end.y : start.y;
        const float dx = iconselected2 == 1 ? 15.0f : iconselected2 == 2 ? -25.0f : -75.0f;
        // The bob shifts both arrows together by at most 4 units up or down.
        const float bob = 4 * sinDeg(4.0f * static_cast<float>(timer));
        platform::setColour(255, 255, 255);
        setScreenScale(0.8f, 0.8f);
        platform::setRotation(90);
        drawText("<", panel.x + dx * sx, y - (20 + bob) * screenScaleY, 1);
        drawText(">", panel.x + dx * sx, y + (30 + bob) * screenScaleY, 1);
    }
    // This also clears the 90° rotation, so it does not carry into later drawing.
    resetDrawState();
}
