// The challenge record screen: the "sending" frame while the request is out, then 180 frames of
// the result. Every frame answers a close request and the quit keys.
#include <string>

#include "app/draw_helpers.h"
#include "app/fonts.h"
#include "app/images.h"
#include "app/settings.h"
#include "app/sound_helpers.h"
#include "app/sounds.h"
#include "app/startup_state.h"
#include "app/text_numbers.h"
#include "engine3d/commands.h"
#include "menu/screen_loop.h"
#include "platform/draw2d_frame.h"
#include "platform/draw2d_image.h"
#include "platform/draw2d_primitives.h"
#include "platform/draw2d_state.h"
#include "platform/log.h"
#include "platform/window.h"
#include "scores/score_numbers.h"
#include "scores/score_service.h"
#include "scores/service_wait.h"

namespace {

// The result screen stays up for this many calls of the frame body passed to runScreenFrames;
// `frames` in submitScoreScreen counts them.
constexpr int kResultFrames = 180;

// Fills the 800 by 600 design area, scaled to the window, with black. If the overlay image is
// loaded, it lays it over the black at alpha 0.6 with light blending.
void drawBackground() {
    resetDrawState();
    platform::setColour(0, 0, 0);
    platform::setScale(screenScaleX, screenScaleY);
    platform::drawRect(0, 0, 800 * screenScaleX, 600 * screenScaleY);
    platform::setColour(255, 255, 255);
    if (screenoverlayimg) {
        screenoverlayimg->setHandle(0, 0);
        platform::setAlpha(0.6f);
        platform::setBlend(platform::BlendMode::Light);
        platform::drawImage(screenoverlayimg, 0, 0);
    }
    // The scale is left at 0.8 of the screen scale, so text drawn after this call comes out
    // smaller than the background.
    platform::setScale(0.8f * screenScaleX, 0.8f * screenScaleY);
}

// End2D closes the 2D pass before the flip. Clearing after the flip readies the buffer for the
// next frame's RenderWorld.
void endFrame() {
    End2D();
    platform::flip();
    platform::clearScreen();
}

void drawResult(bool sent) {
    RenderWorld();
    Begin2D();
    drawBackground();
    if (sent) {
        platform::setColour(255, 255, 0);
        drawText("Score sent successfully", 400 * screenScaleX, 360 * screenScaleY, 1);
        drawText("w00t!", 400 * screenScaleX, 400 * screenScaleY, 1);
    } else {
        platform::setColour(255, 0, 0);
        // These lines are centred on the real graphics width, not on the scaled x of 400 that the
        // success lines use.
        const float middle = static_cast<float>(platform::graphicsWidth()) / 2;
        drawText("Cannot detect an internet connection!", middle, 390 * screenScaleY, 1);
        drawText("We'll skip this for now, but you can", middle, 420 * screenScaleY, 1);
        drawText("try again from the scores menu.", middle, 450 * screenScaleY, 1);
    }
    resetDrawState();
    endFrame();
}

// The "sending" frame; while the request is out it is drawn on every frame with the request's
// status under it.
void drawSending(const char* status) {
    RenderWorld();
    Begin2D();
    platform::setImageFont(fontSmall);
    drawBackground();
    drawText("Sending new high score.", 400 * screenScaleX, 360 * screenScaleY, 1);
    drawText("Won't take long...", 400 * screenScaleX, 400 * screenScaleY, 1);
    if (status != nullptr) drawText(status, 400 * screenScaleX, 440 * screenScaleY, 1);
    endFrame();
}

}  // namespace

// Draws one sending frame before the blocking post, so the screen shows at once. It then posts the
// score, plays a sound for the outcome and shows the result for kResultFrames frames. It returns 1
// when the score was sent and 0 otherwise.
int submitScoreScreen(int level, int sublevel, const std::string& recordText, int board) {
    // The log line reads 0 as the lowest score ranking top. The value goes to postScore unchanged.
    const int top = challengeTopHigh(level, sublevel);
    platform::printLine(top == 0 ? "lowest score top" : "highest score top");
    const std::int64_t value = textToInt64(recordText);

    platform::printLine("score=" + std::to_string(value));
    drawSending(nullptr);

    std::string error;
    bool sent = false;
    {
        // The callback stays registered only while this block runs. Each wait stage reported
        // during postScore redraws the sending frame with that stage's text.
        const ServiceWaitScope waiting({[](ServiceWaitStage stage) { drawSending(serviceWaitText(stage)); }});
        // Only a return of exactly 1 counts as sent. Whatever postScore writes into `error` is
        // never shown.
        sent = postScore(error, playername, playerpassword, wexoProfileId, value, board, top, caBundlePath) == 1;
    }
    if (sent) {
        platform::printLine("score set succeded");
        playSound(perfectsnd, 1, 1.0f);
    } else {
        platform::printLine("score set failed");
        playSound(errorbuzzsnd, 1, 1.0f);
        // Clearing the shared scoreServiceOnline setting records the failure for other code that
        // reads it.
        scoreServiceOnline = 0;
    }
    int frames = 0;
    runScreenFrames([&] { return frames >= kResultFrames; },
                    [&] {
                        drawResult(sent);
                        ++frames;
                    });
    return sent ? 1 : 0;
}
