/*
 * Shows two timed text lines near the top of the screen: one about results held until the save
 * file can be written, one about score tables that could not be read. The start functions set a
 * line's frame count, and drawKeptWritesNotice, called once per frame, spends one frame of each
 * line and fades it out near the end. The kept-results line starts at most once until
 * resetKeptWritesNotice clears the flag; the unread line restarts on every call.
 */
#include "app/kept_writes_notice.h"

#include "app/draw_helpers.h"
#include "app/fonts.h"
#include "app/settings.h"
#include "platform/draw2d_state.h"

namespace {

constexpr int kShowFrames = 300;  // about five seconds
constexpr float kKeptWritesNoticeTextScale = 0.5f;

struct NoticeLine {
    const char* text;
    float y;  // design units
    int framesLeft = 0;
};

NoticeLine keptLine{"Results are kept until the save file can be written.", 20};
NoticeLine unreadLine{"Scores could not be read from the save file; the boards show the last ones read.", 40};
bool given = false;

void drawLine(NoticeLine& line) {
    if (line.framesLeft <= 0) return;
    // Counted down before drawing, so a line started at 300 draws 300 frames, the last one at
    // alpha 0.
    --line.framesLeft;
    resetDrawState();
    platform::setImageFont(fontSmall);
    platform::setScale(kKeptWritesNoticeTextScale * screenScaleX, kKeptWritesNoticeTextScale * screenScaleY);
    // Fades over the last 60 frames, e.g. 30 frames left gives alpha 0.5.
    platform::setAlpha(line.framesLeft < 60 ? static_cast<float>(line.framesLeft) / 60 : 1.0f);
    drawText(line.text, 400 * screenScaleX, line.y * screenScaleY, 1);
    resetDrawState();
}

}  // namespace

void startKeptWritesNotice() {
    // Later calls return here, so a new kept write cannot restart the line while it shows or after
    // it fades.
    if (given) return;
    given = true;
    keptLine.framesLeft = kShowFrames;
}

void startUnreadScoresNotice() { unreadLine.framesLeft = kShowFrames; }

void drawKeptWritesNotice() {
    drawLine(keptLine);
    drawLine(unreadLine);
}

bool keptWritesNoticeShowing() { return keptLine.framesLeft > 0; }

bool unreadScoresNoticeShowing() { return unreadLine.framesLeft > 0; }

void resetKeptWritesNotice() {
    given = false;
    keptLine.framesLeft = 0;
    unreadLine.framesLeft = 0;
}
