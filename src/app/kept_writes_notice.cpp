#include "app/kept_writes_notice.h"

#include "app/draw_helpers.h"
#include "app/fonts.h"
#include "app/settings.h"
#include "platform/draw2d_state.h"

namespace {

constexpr int kShowFrames = 300;  // about five seconds
constexpr float kKeptWritesNoticeTextScale = 0.5f;

bool given = false;
int framesLeft = 0;

}  // namespace

void startKeptWritesNotice() {
    if (given) return;
    given = true;
    framesLeft = kShowFrames;
}

void drawKeptWritesNotice() {
    if (framesLeft <= 0) return;
    --framesLeft;
    resetDrawState();
    platform::setImageFont(fontSmall);
    platform::setScale(kKeptWritesNoticeTextScale * screenScaleX, kKeptWritesNoticeTextScale * screenScaleY);
    platform::setAlpha(framesLeft < 60 ? static_cast<float>(framesLeft) / 60 : 1.0f);
    drawText("Results are kept until the save file can be written.", 400 * screenScaleX, 20 * screenScaleY, 1);
    resetDrawState();
}

bool keptWritesNoticeShowing() { return framesLeft > 0; }

void resetKeptWritesNotice() {
    given = false;
    framesLeft = 0;
}
