// The first-run profile prompt: a nickname typed and sent to create a profile, or Escape.
#include <string>

#include "app/display_toggle.h"
#include "app/draw_helpers.h"
#include "app/fonts.h"
#include "app/images.h"
#include "app/settings.h"
#include "app/startup_state.h"
#include "engine3d/commands.h"
#include "menu/screen_loop.h"
#include "panels/text_field.h"
#include "platform/draw2d_font.h"
#include "platform/draw2d_image.h"
#include "platform/draw2d_state.h"
#include "platform/draw2d_frame.h"
#include "platform/keyboard.h"
#include "platform/keycodes.h"
#include "platform/log.h"
#include "platform/window.h"
#include "scores/profile_prompt.h"
#include "scores/score_service.h"
#include "scores/service_wait.h"

namespace {

// Frames the connection lines stay up before the prompt ends by itself.
constexpr int kConnectionWait = 300;

// Only y is scaled, by screenScaleY; x is half the window width in pixels.
void centred(const char* text, float y) {
    drawText(text, static_cast<float>(platform::graphicsWidth()) / 2, y * screenScaleY, 1);
}

}  // namespace

ProfilePrompt::ProfilePrompt() {
    nickname_.limit = 20;
    // Keys hit before the prompt opens must not reach the field or count as Escape.
    platform::flushKeys();
}

void ProfilePrompt::drawNickname() const {
    platform::setImageFont(fontAlt);
    centred(("'" + nickname_.text + "'").c_str(), 350);
    platform::setImageFont(fontSmall);
}

void ProfilePrompt::drawPage() const {
    platform::setScale(screenScaleX, screenScaleY);
    platform::setAlpha(0.6f);
    platform::setBlend(platform::BlendMode::Light);
    if (screenoverlayimg) {
        // The handle is set to the top-left corner so the overlay covers the screen from (0, 0).
        screenoverlayimg->setHandle(0, 0);
        platform::drawImage(screenoverlayimg, 0, 0);
    }
    resetDrawState();
    platform::setImageFont(fontLarge);
    platform::setScale(0.8f * screenScaleX, 0.8f * screenScaleY);
    centred("Welcome to Blorptide!", 100);
    platform::setImageFont(fontSmall);
    platform::setScale(0.75f * screenScaleX, 0.75f * screenScaleY);
    centred("Blorptide has online score boards that let", 160);
    centred("you share your scores, achievements etc.", 190);
    centred("If you want to submit your scores, please enter", 250);
    centred("your desired nickname below, and press return.", 280);
    platform::setScale(0.5f * screenScaleX, 0.5f * screenScaleY);
    centred("If you don't want to submit scores online, or want to use ", 550);
    centred("an existing profile, press ESCAPE. You can create a new", 565);
    centred("profile or log in to an existing one in the scores menu.", 580);
    platform::setScale(0.75f * screenScaleX, 0.75f * screenScaleY);
    platform::setColour(255, 0, 0);
    // 1 is set when the name was taken and 2 when there was no connection.
    if (errorId_ == 1) {
        centred("Oops! that name is already taken!", 450);
    } else if (errorId_ == 2) {
        centred("Cannot detect an internet connection!", 390);
        centred("We'll skip this for now, but you can", 420);
        centred("try again from the scores menu.", 450);
    }
    platform::setColour(255, 255, 255);
}

void ProfilePrompt::drawWorking(const char* status) const {
    drawNickname();
    platform::setColour(255, 255, 0);
    centred("Working...", 390);
    centred("Shouldn't take long...", 420);
    if (status != nullptr) centred(status, 450);
    platform::setColour(255, 255, 255);
}

void ProfilePrompt::waitFrame(const char* status) const {
    RenderWorld();
    Begin2D();
    drawPage();
    drawWorking(status);
    End2D();
    platform::flip();
    platform::clearScreen();
}

void ProfilePrompt::submit() {
    if (nickname_.text.empty()) return;  // nothing to create a profile with
    // The "Working..." frame, then the same page drawn again for as long as the request waits.
    drawWorking(nullptr);
    End2D();
    platform::flip();
    platform::clearScreen();
    std::string error;
    int id = 0;
    {
        // While createOnlinePlayer blocks, each wait stage redraws a whole frame with its text;
        // the braces end the scope before the page is drawn again.
        const ServiceWaitScope waiting({[this](ServiceWaitStage stage) { waitFrame(serviceWaitText(stage)); }});
        id = createOnlinePlayer(error, nickname_.text, playerpassword, caBundlePath, writeruser, writerpassword);
    }
    // A fresh 2D frame, which frame goes on to finish with drawNickname, End2D and flip once
    // submit returns.
    RenderWorld();
    Begin2D();
    drawPage();
    if (id == -2) {
        nickname_.text.clear();
        errorId_ = 2;
        // frame counts this down and ends the prompt when it reaches 1, so the connection lines
        // show for 299 frames.
        wait_ = kConnectionWait;
        scoreServiceOnline = 0;
    } else if (id == -1) {
        nickname_.text.clear();
        errorId_ = 1;
    } else {
        wexoProfileId = id;
        platform::printLine(std::to_string(id));
        playername = nickname_.text;
        scoreServiceOnline = 1;
        done_ = true;
    }
}

void ProfilePrompt::frame() {
    RenderWorld();
    Begin2D();
    drawPage();
    if (wait_ > 0) {
        --wait_;
        // During the countdown keys are not read, so neither Escape nor typing cuts the message
        // short.
        if (wait_ <= 1) done_ = true;
    } else {
        if (platform::keyHit(platform::vk::kEscape) > 0) {
            done_ = true;
            // Flushing keeps this Escape from reaching the screen that follows.
            platform::flushKeys();
        }
        stepTextField(nickname_, true, [this] { submit(); });
        drawNickname();
    }
    platform::setClearColour(0, 0, 0);
    End2D();
    platform::flip();
    platform::clearScreen();
}

void onlineProfilePrompt() {
    // With no service host configured the prompt never opens and the service is marked offline.
    if (scoreServiceHost.empty()) {  // no service configured: nothing to offer
        scoreServiceOnline = 0;
        return;
    }
    ProfilePrompt prompt;
    runScreenFrames([&] { return prompt.done(); },
                    [&] {
                        displayToggle();
                        prompt.frame();
                    });
    // The prompt changed scale, alpha, blend and font; the next screen starts from the defaults.
    resetDrawState();
}
