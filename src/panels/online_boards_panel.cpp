/*
 * Runs the online leaderboard panel. Update fills the board list on first use, slides the eleven
 * elements, eases the score rows toward scoresYtarget, and steers the inputs either through seven
 * option items or through the fetched rows; a confirm on the options returns the item number.
 * gettop100 and findme block on the score service to fill scoreslist for the board at boardindex
 * and the tag at tagindex, redrawing a "Fetching..." frame while they wait. draw shows the frame,
 * arrows, buttons, help text, the status that errorID and the fetches leave, and the rows through
 * drawRows.
 */
#include "panels/online_boards_panel.h"

#include <cmath>
#include <utility>

#include "app/achievement_tables.h"
#include "app/degree_trig.h"
#include "app/draw_helpers.h"
#include "app/fonts.h"
#include "app/images.h"
#include "app/level_profiles.h"
#include "app/settings.h"
#include "app/sound_helpers.h"
#include "app/sounds.h"
#include "app/startup_state.h"
#include "engine3d/commands.h"
#include "panels/direction_input.h"
#include "platform/draw2d_font.h"
#include "platform/draw2d_state.h"
#include "platform/log.h"
#include "platform/window.h"
#include "scores/score_numbers.h"
#include "scores/score_service.h"
#include "scores/service_wait.h"

namespace {

// Length of the board list: boardindex wraps modulo this, and fillBoards stops adding entries at
// this index.
constexpr int kBoards = 45;
// Rows asked of the service on each fetch.
constexpr int kRowCount = 50;
// Design units the rows move per Up or Down step while scrolling; drawRows spaces the rows 50
// units apart as well.
constexpr float kRowStep = 50;

// clang-format off
constexpr std::array<ElementRow, 11> kOnlineBoardsPanelRows = {{
    //  create        open          axis           shown  hidden
    {670, -100,      670, -100,    SlideAxis::Y,  45,    -100},   // header
    {1000, 560,      1000, 560,    SlideAxis::X,  650,   1000},   // apply: "Done"
    {1200, 300,      1200, 300,    SlideAxis::X,  650,   1200},   // panel
    {-100, 490,      -100, 490,    SlideAxis::X,  570,   -100},   // board arrow left
    {1000, 490,      1000, 490,    SlideAxis::X,  730,   1000},   // board arrow right
    {-100, 340,      -100, 340,    SlideAxis::X,  570,   -100},   // tag arrow left
    {1000, 340,      1000, 340,    SlideAxis::X,  730,   1000},   // tag arrow right
    {1000, 440,      1000, 440,    SlideAxis::X,  650,   1000},   // top: "top 50"
    {1000, 400,      1000, 400,    SlideAxis::X,  650,   1000},   // me: "find me"
    {1000, 300,      1000, 300,    SlideAxis::X,  650,   1000},   // newtag: "add tag"
    {1000, 260,      1000, 260,    SlideAxis::X,  650,   1000},   // custom: "dates"
}};

// Help lines drawn by drawBodyLines, each shifted by draw's dy so that they follow the panel's
// slide.
constexpr BodyLine kOnlineBoardsPanelHelp[] = {
    {80,  0.4f, kWhite, "Select board, and choose top 50"},
    {90,  0.4f, kWhite, "or find me to get online scores"},
    {110, 0.4f, kWhite, "choose change tag to filter results"},
    {120, 0.4f, kWhite, "or add tag to create a new, or join"},
    {130, 0.4f, kWhite, "an existing group"},
    {150, 0.4f, kWhite, "choose dates to limit results by"},
    {160, 0.4f, kWhite, "tag and date - handy for competitions!"},
};
// clang-format on

// The boss rewards: achievement flag, icon, x offset from the body (design units), scale.
struct RewardIcon {
    // Index into a score row's ach array; the icon is drawn only when that entry is 1.
    int flag;
    const platform::ImageRef* image;
    // Added to panel.x after scaling by screenScaleX; the y offset is shared by every icon.
    float dx;
    float scale;
};
const RewardIcon kRewards[] = {
    {12, &figrolliconimg, -170, 0.25f},       {13, &chocdigestiveiconimg, -190, 0.25f},
    {14, &bourboniconimg, -210, 0.25f},       {15, &pinkwafericonimg, -230, 0.25f},
    {16, &custardcreamiconimg, -250, 0.25f},  {17, &jamringiconimg, -270, 0.25f},
    {18, &noteimg, -295, 0.05f},
};

// The panel's own coloured text, under a short name in a namespace of the file's own: the
// library compiles in unity batches. draw names it with a using-declaration.
namespace online_boards_panel {

// s centred on (x, y) pixels at design scale `scale`, in colour (r, g, b).
void text(const std::string& s, float x, float y, float scale, int r, int g, int b) {
    platform::setColour(r, g, b);
    setScreenScale(scale, scale);
    drawText(s, x, y, 1);
}

}  // namespace online_boards_panel

}  // namespace

// Moves the arguments into the name, challenge text and service board id, in that order.
displayBoardNameID displayBoardNameID::Create(std::string name, std::string challenge, int hsid) {
    return {std::move(name), std::move(challenge), hsid};
}

// Timed boards get a colon before the last two digits, so 12345 becomes "123:45"; every other
// board shows the plain number.
std::string boardValueText(int board, std::int64_t value) {
    const std::string digits = std::to_string(value);
    if (isTimedBoard(board) != 1) return digits;
    // One or two digits are all hundredths: 5 is 0:05, 45 is 0:45.
    const std::string padded = digits.size() < 3 ? std::string(3 - digits.size(), '0') + digits : digits;
    return padded.substr(0, padded.size() - 2) + ":" + padded.substr(padded.size() - 2);
}

void drawBoardsFrame(float x, float y) {
    static const FramePiece kFrame[] = {
        {&containertop2img, 0.325f, 0.7f, -230},
        {&containertop2img, -0.325f, -0.7f, 240},
        {&containersides2img, 0.325f, 7.4f, 0},
    };
    drawPanelFrame(kFrame, x, y);
}

// The element list pairs with kOnlineBoardsPanelRows by position, so both lists must keep the same
// order.
onlinescorespanel::onlinescorespanel() {
    createElements(kOnlineBoardsPanelRows, {&header, &apply, &panel, &resArrowLeft, &resArrowRight, &tagArrowLeft, &tagArrowRight,
                           &top, &me, &newtag, &custom});
}

// Entries 0 and 1 are the two mode boards with service ids 1 and 2. Each stage after them takes
// the next entry, starting at index 2, with id index plus 8, so the first challenge board has id
// 10 and the third has 12. Entries past the last stage keep empty names.
void onlinescorespanel::fillBoards() {
    nameandidarr[0] = displayBoardNameID::Create("Normal Mode", "", 1);
    nameandidarr[1] = displayBoardNameID::Create("Expert Mode", "", 2);
    int k = 2;
    for (int level = 0; level < kProfileLevels; ++level) {
        for (int sub = 0; sub < kProfileVariants; ++sub) {
            // A full list skips the remaining stages instead of leaving the loops, so nothing can
            // be written past index 44.
            if (!isStage(level, sub) || k >= kBoards) continue;
            const std::string name = "challenge " + std::to_string(level + 1) + variantLetter(sub);
            nameandidarr[static_cast<std::size_t>(k)] = displayBoardNameID::Create(
                name, levelProfiles[static_cast<std::size_t>(level)][static_cast<std::size_t>(sub)].challenge_desc1,
                k + 8);
            ++k;
        }
    }
}

// Opens on the options with the first item, board and tag; the error code and the date range come
// from the caller, and scoreslist is kept.
void onlinescorespanel::Reset(int error, const std::string& start, const std::string& end) {
    Hidden = 0;
    boardindex = 0;
    iconselected = 0;
    tagindex = 0;
    inOptions = 1;
    errorID = error;
    startdate = start;
    enddate = end;
    openElements(kOnlineBoardsPanelRows, {&header, &apply, &panel, &resArrowLeft, &resArrowRight, &tagArrowLeft, &tagArrowRight, &top,
                         &me, &newtag, &custom});
}

void onlinescorespanel::hide() {
    Hidden = 1;
    hideElements(kOnlineBoardsPanelRows, {&header, &apply, &panel, &resArrowLeft, &resArrowRight, &tagArrowLeft, &tagArrowRight, &top,
                         &me, &newtag, &custom});
}

// Without a profile id the tag does not move: errorID 2 makes draw ask for a profile, and a buzz
// plays.
void onlinescorespanel::stepTag(int step) {
    if (wexoProfileId == 0) {
        errorID = 2;
        playSound(errorbuzzsnd, 1, 1.0f);
        return;
    }
    do {
        // Adding 4 keeps the index non-negative when stepping left, so 0 becomes 3; the loop then
        // skips over empty tags.
        tagindex = (tagindex + step + 4) % 4;
        platform::printLine("tagindex=" + std::to_string(tagindex));
    } while (tags[static_cast<std::size_t>(tagindex)].empty());
    playSound(fliptileendsnd, 1, 1.0f);
}

int onlinescorespanel::Update() {
    // An empty first name means fillBoards has not run yet.
    if (nameandidarr[0].Name.empty()) fillBoards();
    iconrot += 1;
    slideElements(kOnlineBoardsPanelRows, {&header, &apply, &panel, &resArrowLeft, &resArrowRight, &tagArrowLeft, &tagArrowRight, &top,
                          &me, &newtag, &custom});
    // Each frame covers a tenth of the remaining distance to the target, also scaled by
    // screenScaleX.
    scoresYdy = (scoresYtarget - scoresYpos) * 0.1f * screenScaleX;
    scoresYpos += scoresYdy;
    joytimer += 1;
    if (Hidden == 0) {
        const auto click = [] { playSound(fliptileendsnd, 1, 1.0f); };
        const int rows = static_cast<int>(scoreslist.size());
        if (directionHit(Direction::Up, joytimer, kStickGate)) {
            joytimer = 0;
            click();
            if (inOptions == 1) {
                // On the options, Up walks the items 0 to 6 and wraps from 6 back to 0.
                iconselected = iconselected + 1 > 6 ? 0 : iconselected + 1;
            } else if (++scoresyposcount > 5) {
                scoresyposcount = 5;
            } else {
                scoresYtarget += kRowStep * screenScaleY;
            }
        }
        if (directionHit(Direction::Down, joytimer, kStickGate)) {
            joytimer = 0;
            click();
            if (inOptions == 1) {
                // Down walks the items the other way and wraps from 0 to 6.
                iconselected = iconselected - 1 < 0 ? 6 : iconselected - 1;
            } else if (--scoresyposcount < 5 - rows) {
                scoresyposcount = 5 - rows;
            } else {
                scoresYtarget -= kRowStep * screenScaleY;
            }
        }
        for (const int step : {-1, 1}) {
            if (!directionHit(step < 0 ? Direction::Left : Direction::Right, joytimer, kStickGate)) continue;
            joytimer = 0;
            // Item 1 is the board selector and item 4 the tag selector; there Left and Right
            // change the board or the tag instead of the focus.
            if (iconselected == 1) {
                boardindex = (boardindex + step + kBoards) % kBoards;
                click();
            } else if (iconselected == 4) {
                stepTag(step);
            } else {
                // Left moves the focus to the rows only when any rows have been fetched; Right
                // always brings it back to the options.
                if (step < 0 && inOptions == 1 && rows > 0) inOptions = 0;
                if (step > 0) inOptions = 1;
                click();
            }
        }
    }
    // Copied every frame, hidden or not, so the fetches always use the tag on show.
    currentTag = tags[static_cast<std::size_t>(tagindex)];
    timer += 1;
    highlightstrength = pulseStrength(timer);
    // While the rows have the focus, a confirm still gives -1.
    if (confirmed(Hidden)) return inOptions == 1 ? iconselected : -1;
    return -1;
}

namespace {

// Which of the four date cases a fetch had: both dates, the start only, the end only, none.
int dateCase(const std::string& start, const std::string& end) {
    // The result picks the column of the fetch log tables: 0 both dates, 1 start only, 2 end only,
    // 3 neither.
    if (!start.empty()) return end.empty() ? 1 : 0;
    return end.empty() ? 3 : 2;
}

}  // namespace

// Renders and flips a whole frame by itself (world, 2D pass, this panel, the message), so the
// screen can change while a fetch holds the caller; a given status goes on a second line.
void onlinescorespanel::showFetchingFrame(const char* status) {
    RenderWorld();
    Begin2D();
    draw();
    resetDrawState();
    platform::setScale(0.6f * screenScaleX, 0.5f * screenScaleY);
    drawScaledImage(buttonhighlightimg, 300 * screenScaleX, 300 * screenScaleY, 0.6f, 0.5f);
    platform::setColour(0, 0, 0);
    platform::setScale(0.6f * screenScaleX, 0.5f * screenScaleY);
    drawText("Fetching...", 300 * screenScaleX, 300 * screenScaleY, 1);
    if (status != nullptr) {
        platform::setColour(255, 255, 255);
        drawText(status, 300 * screenScaleX, 340 * screenScaleY, 1);
    }
    resetDrawState();
    End2D();
    platform::flip();
}

void onlinescorespanel::gettop100() {
    // donefirstcheck lets draw report an empty board once a fetch has been made; lastsearch 0
    // makes drawRows number places by row order.
    donefirstcheck = 1;
    lastsearch = 0;
    scoreslist.clear();
    showFetchingFrame();
    const int board = nameandidarr[static_cast<std::size_t>(boardindex)].hsid;
    std::string error;
    // While waiting lasts, the service's wait stages redraw the fetching frame with each stage's
    // text.
    const ServiceWaitScope waiting({[this](ServiceWaitStage stage) { showFetchingFrame(serviceWaitText(stage)); }});
    // Four fetches by two choices: the "global" tag or another one, and whether either date is
    // set.
    const bool dated = !startdate.empty() || !enddate.empty();
    if (currentTag == "global") {
        scoreslist = dated ? fetchBoardScoresDated(error, startdate, enddate, board, kRowCount, caBundlePath,
                                                   readeruser, readerpassword)
                           : fetchBoardScores(error, board, kRowCount, caBundlePath, readeruser, readerpassword);
    } else {
        scoreslist = dated ? fetchBoardScoresTaggedDated(error, currentTag, startdate, enddate, board, kRowCount,
                                                         caBundlePath, readeruser, readerpassword)
                           : fetchBoardScoresTagged(error, currentTag, board, kRowCount, caBundlePath, readeruser,
                                                    readerpassword);
    }
    // An error string sets errorID 1, which draw shows as a connection error; scoreslist holds
    // whatever the fetch returned.
    if (!error.empty()) {
        platform::printLine("connection error getting scores");
        errorID = 1;
    } else {
        static const char* const kGot[2][4] = {
            {"Got board start and end dates", "Got board start date only", "Got board end date only",
             "Got board no date range"},
            {"Got tagged board start and end dates", "Got tagged board start date only",
             "Got tagged board end date only", "Got tagged board no date range"}};
        platform::printLine(kGot[currentTag == "global" ? 0 : 1][dateCase(startdate, enddate)] + std::to_string(board));
    }
    platform::printLine("scoreslist has: " + std::to_string(scoreslist.size()) + " records");
}

void onlinescorespanel::findme() {
    donefirstcheck = 1;
    // lastsearch 1 makes drawRows take places from each row's scorePosition, since these rows
    // surround the player.
    lastsearch = 1;
    scoreslist.clear();
    // The scroll is reset before the fetch, so a list without the player opens at -50 design units
    // with count 0.
    scoresYtarget = -50 * screenScaleY;
    scoresyposcount = 0;
    showFetchingFrame();
    const int board = nameandidarr[static_cast<std::size_t>(boardindex)].hsid;
    // The "global" tag is passed as an empty tag.
    const std::string tag = currentTag == "global" ? std::string() : currentTag;
    std::string error;
    const ServiceWaitScope waiting({[this](ServiceWaitStage stage) { showFetchingFrame(serviceWaitText(stage)); }});
    scoreslist = fetchBoardAroundPlayer(error, wexoProfileId, board, kRowCount, caBundlePath, readeruser,
                                        readerpassword, tag, startdate, enddate);
    if (!error.empty()) {
        platform::printLine("connection error getting scores");
        errorID = 1;
    } else {
        static const char* const kGot[2][4] = {
            {"Got un-tagged with start and end date board ", "Got un-tagged with start date only board ",
             "Got un-tagged with end date only board ", "Got un-tagged with no date board "},
            {"Got tagged with start and end date board ", "Got tagged with start date only board ",
             "Got tagged with end date only board ", "Got tagged with no date  board "}};
        platform::printLine(kGot[tag.empty() ? 0 : 1][dateCase(startdate, enddate)] + std::to_string(board));
    }
    platform::printLine("scoreslist has: " + std::to_string(scoreslist.size()) + " records");
    // There is no break, so the last row with the player's name decides the scroll: at index 7 the
    // target becomes -350 units and the count -7, which keeps Up and Down within range.
    for (std::size_t i = 0; i < scoreslist.size(); ++i) {
        if (scoreslist[i].Name != playername) continue;
        scoresYtarget = -50 * screenScaleY * static_cast<float>(i);
        scoresyposcount = -static_cast<int>(i);
    }
}

void onlinescorespanel::drawRows() {
    const float sx = screenScaleX;
    const float sy = screenScaleY;
    platform::setImageFont(fontAlt);
    const float haloBefore = platform::drawState().textHalo;
    for (std::size_t i = 0; i < scoreslist.size(); ++i) {
        const scoreRecord& row = scoreslist[i];
        // Each row sits 50 design units below the previous one, shifted by the eased scroll
        // offset.
        const float y = panel.y + 50 * sy * static_cast<float>(i) + scoresYpos;
        const bool own = row.Name == playername;
        resetDrawState();
        platform::setAlpha(0.9f);
        drawScaledImage(own ? inversemenuheaderimg : menuheaderimg, panel.x - 370 * sx, y - 200 * sy, 1.35f,
                        own ? 0.7f : 0.76f);
        platform::setAlpha(1.0f);
        // The player's own row is black on the light inverse plate; the others are white on
        // the header plate, light too, so they are drawn over the text halo.
        const int shade = own ? 0 : 255;
        platform::setColour(shade, shade, shade);
        platform::setTextHalo(own ? 0.0f : 1.0f);
        // The place comes from the service after findme, from the row order after gettop100.
        const int place = lastsearch == 1 ? row.scorePosition : static_cast<int>(i) + 1;
        setScreenScale(0.5f, 0.5f);
        drawTextRight(std::to_string(place) + ":", panel.x - 535 * sx, y - 205 * sy);
        setScreenScale(0.6f, 0.6f);
        // The name and the three counts start at their points (top-left), they are not centred.
        platform::drawText(row.Name, panel.x - 530 * sx, y - 220 * sy);
        drawTextRight(boardValueText(row.wexoID, row.score), panel.x - 190 * sx, y - 200 * sy);
        setScreenScale(0.4f, 0.4f);
        platform::drawText("x" + std::to_string(row.getnormalMedals()), panel.x - 515 * sx, y - 195 * sy);
        platform::drawText("x" + std::to_string(row.getexpertMedals()), panel.x - 465 * sx, y - 195 * sy);
        platform::drawText("x" + std::to_string(row.getachievements()), panel.x - 415 * sx, y - 195 * sy);
        // The halo is restored for each row, since the next row may set it differently.
        platform::setTextHalo(haloBefore);
        resetDrawState();
        // The index shifts each row's phase, so the medals of neighbouring rows sway out of step.
        platform::setRotation(10.0f * sinDeg(2.0f * static_cast<float>(iconrot + static_cast<int>(i))));
        drawScaledImage(medal2img, panel.x - 525 * sx, y - 190 * sy, 0.08f, 0.08f);
        drawScaledImage(medalimg, panel.x - 475 * sx, y - 190 * sy, 0.08f, 0.08f);
        if (achievementIcons[0]) drawScaledImage(achievementIcons[0], panel.x - 425 * sx, y - 190 * sy, 0.2f, 0.2f);
        for (const RewardIcon& reward : kRewards) {
            // Each reward icon is drawn only when the row's flag for it is set.
            if (row.ach[static_cast<std::size_t>(reward.flag)] != 1) continue;
            drawScaledImage(*reward.image, panel.x + reward.dx * sx, y - 210 * sy, reward.scale, reward.scale);
        }
        resetDrawState();
    }
    // Rotation is cleared and the small font restored for the rest of draw.
    platform::setRotation(0);
    platform::setImageFont(fontSmall);
}

void onlinescorespanel::draw() {
    using online_boards_panel::text;
    const float sx = screenScaleX;
    const float sy = screenScaleY;
    drawBoardsFrame(panel.x, panel.y);
    resetDrawState();
    drawHeaderPlate(header.x, header.y, 0.75f, 0.6f, headerstring, 0.5f);
    resetDrawState();
    platform::setImageFont(fontSmall);
    // The board and tag selectors each have a left and a right arrow at their element positions.
    for (const PanelElement* arrow : {&resArrowLeft, &tagArrowLeft}) {
        drawScaledImage(leftarrowbuttonimg, arrow->x, arrow->y, 0.45f, 0.5f);
    }
    for (const PanelElement* arrow : {&resArrowRight, &tagArrowRight}) {
        drawScaledImage(rightarrowbuttonimg, arrow->x, arrow->y, 0.45f, 0.5f);
    }
    if (Hidden == 0) {
        // Still arrows while the inputs walk the items; bobbing, lit ones while they scroll the rows.
        const bool scrolling = inOptions == 0;
        const float bob = scrolling ? 5 * sinDeg(12.0f * static_cast<float>(timer)) : 0;
        // One unrotated arrow at y 270 and one turned 180 degrees at y 330; the bob moves them in
        // opposite directions.
        for (const auto& [y, rotation] : {std::pair{270 - bob, 0.0f}, std::pair{330 + bob, 180.0f}}) {
            platform::setRotation(rotation);
            drawScaledImage(uparrowbuttonimg, 30 * sx, y * sy, 0.45f, 0.5f);
            if (!scrolling) continue;
            platform::setAlpha(highlightstrength);
            drawScaledImage(uparrowhighlightimg, 30 * sx, y * sy, 0.45f, 0.5f);
            platform::setAlpha(1.0f);
        }
        platform::setRotation(0);
    }
    // The selector items have no button, so their two arrows are lit instead while one of them is
    // selected.
    if (inOptions == 1 && (iconselected == 1 || iconselected == 4)) {
        const PanelElement& left = iconselected == 1 ? resArrowLeft : tagArrowLeft;
        const PanelElement& right = iconselected == 1 ? resArrowRight : tagArrowRight;
        platform::setAlpha(highlightstrength);
        drawScaledImage(leftarrowhighlightimg, left.x, left.y, 0.47f, 0.52f);
        drawScaledImage(rightarrowhighlightimg, right.x, right.y, 0.47f, 0.52f);
        resetDrawState();
    }
    // Buttons by item number; the selectors (1 and 4) are marked by their arrows instead.
    const std::array<ButtonView, 5> buttons = {{
        {apply.x, apply.y, 0.45f, 0.5f, "Done"},
        {top.x, top.y, 0.6f, 0.5f, "top 50"},
        {me.x, me.y, 0.6f, 0.5f, "find me"},
        {newtag.x, newtag.y, 0.6f, 0.5f, "add tag"},
        {custom.x, custom.y, 0.6f, 0.5f, "dates"},
    }};
    // Maps items 0 to 6 to buttons: 0 Done, 2 top 50, 3 find me, 5 add tag, 6 dates, and -1 for
    // the two selectors; these are the numbers Update returns on a confirm.
    constexpr int kButtonOfItem[] = {0, -1, 1, 2, -1, 3, 4};
    // While the rows have the focus, no button is lit.
    drawButtons(buttons, inOptions == 1 ? kButtonOfItem[iconselected] : -1, highlightstrength);
    // Zero when the panel stands at y 300; otherwise every text line moves with the panel's slide.
    const float dy = panel.y - 300 * sy;
    resetDrawState();
    text(inOptions == 1 ? "push left to scroll scores" : "push right to change options", panel.x, 530 * sy + dy, 0.4f,
         255, 255, 255);
    drawBodyLines(kOnlineBoardsPanelHelp, panel.x, dy);
    text("Player name: " + playername, panel.x, 175 * sy + dy, 0.4f, 255, 255, 255);
    text("current tag: " + currentTag, panel.x, 185 * sy + dy, 0.4f, 255, 255, 255);
    if (!startdate.empty() || !enddate.empty()) text("Date range applied", panel.x, 200 * sy + dy, 0.4f, 255, 255, 0);
    // Only one status shows: errors 1 and 2, then the tag message for 3, then the empty-board
    // note, which waits for the first fetch.
    if (errorID == 1) {
        text("Error connecting to scores", panel.x, 220 * sy + dy, 0.4f, 255, 0, 0);
        text("database. Try again later", panel.x, 230 * sy + dy, 0.4f, 255, 0, 0);
    } else if (errorID == 2) {
        text("You must have a profile to", panel.x, 220 * sy + dy, 0.4f, 255, 0, 0);
        text("use this feature", panel.x, 230 * sy + dy, 0.4f, 255, 0, 0);
    } else if (errorID == 3) {
        text("Tags added successfully :)", panel.x, 220 * sy + dy, 0.4f, 255, 255, 0);
    } else if (scoreslist.empty() && donefirstcheck == 1) {
        text("No records on this board :(", panel.x, 220 * sy + dy, 0.4f, 255, 255, 0);
    }
    text("board name", panel.x, 480 * sy + dy, 0.5f, 150, 150, 150);
    text("change tag", panel.x, 340 * sy + dy, 0.5f, 150, 150, 150);
    const displayBoardNameID& entry = nameandidarr[static_cast<std::size_t>(boardindex)];
    text(entry.Name, panel.x, 500 * sy + dy, 0.5f, 255, 255, 255);
    text(entry.challenge, panel.x, 520 * sy + dy, 0.5f, 255, 255, 255);
    text(tags[static_cast<std::size_t>(tagindex)], panel.x, 370 * sy + dy, 0.5f, 255, 255, 255);
    // Rows draw only while the panel is shown, so they do not slide out with it.
    if (!scoreslist.empty() && Hidden == 0) drawRows();
    resetDrawState();
}
