/*
 * Moves a how-to-play page by easing its header bar and body a tenth of the way to their targets
 * on each Update. Reset, reset2 and hide only set targets and flags, so the page must keep being
 * updated for them to take effect. draw paints the frame, the header plate, the PageLook's title
 * and content, then the prompt, resetting draw state between parts so none inherits another's
 * alpha or font.
 */
#include "panels/tutorial_pages.h"

#include "app/degree_trig.h"
#include "app/draw_helpers.h"
#include "app/fonts.h"
#include "app/images.h"
#include "app/settings.h"
#include "app/sound_helpers.h"
#include "app/sounds.h"
#include "panels/panel_kit.h"
#include "platform/draw2d_font.h"
#include "platform/draw2d_state.h"

namespace {

// Design places of the header bar and the body.
struct Place {
    float x, y;
};
// The off places are the creation values; hide reuses only the header's y and the body's x of
// them.
constexpr Place kHeaderOff = {600, -100};
constexpr Place kBodyOff = {1200, 300};
constexpr Place kHeaderShown = {430, 110};
constexpr Place kBodyShown = {400, 300};
constexpr Place kHeaderAside = {690, 210};
constexpr Place kBodyAside = {660, 400};
constexpr const char* kShownHeader = "how to play ";

constexpr float kFrameAlpha = 0.8f;
constexpr float kTutorialPagesEase = 0.1f;

// Moves at by 0.1 × screenScale of the remaining distance and records that move in step; e.g. at
// 1200, target 400, scale 1: step −80 gives 1120, then −72 gives 1048, closing in without a fixed
// arrival tick.
void ease(float& at, float target, float& step, float screenScale) {
    step = (target - at) * kTutorialPagesEase * screenScale;
    at += step;
}

// The prompt of the control mode, pulsing with sin(4 timer); every mode that holds draws.
void drawContinuePrompt(const tutorialpage& page) {
    // Four times the timer in degrees repeats every 90 ticks; s runs from −1 to 1 and swings each
    // scale by its small term.
    const float s = sinDeg(4 * static_cast<float>(page.timer));
    const float x = page.panelx;
    if (usejoy == 1) drawScaledImage(xboxaimg, x, page.panely + py(195), 0.7f + 0.1f * s, 0.7f + 0.1f * s);
    if (keysonly == 1) {
        platform::setColour(255, 255, 255);
        drawScaledImage(keybuttonimg, x, page.panely + py(200), 0.8f + 0.1f * s, 0.32f + 0.03f * s);
        drawBodyLine("Return", x, page.panely + py(200), 0.5f + 0.1f * s, kGrey);
    }
    // The mouse picture shows only when neither joystick nor keys-only mode is set; with both set,
    // both the pad and key pictures draw.
    if (keysonly == 0 && usejoy == 0) drawScaledImage(mouseleftimg, x, page.panely + py(210), 0.22f + 0.05f * s, 0.22f + 0.05f * s);
    resetDrawState();
}

}  // namespace

// Starts off screen with each target equal to its position, so the page stays still until Reset or
// reset2 sets new targets.
tutorialpage::tutorialpage(const PageLook& look)
    : headerx(px(kHeaderOff.x)), headery(py(kHeaderOff.y)), headertargetx(headerx), headertargety(headery),
      panelx(px(kBodyOff.x)), panely(py(kBodyOff.y)), paneltargetx(panelx), paneltargety(panely), look_(&look) {}

void tutorialpage::Reset() {
    Hidden = 0;
    drawcontinueimage = 1;
    playSound(sinethrow1snd, 1, 1.0f);
    headerstring = kShownHeader;
    headertargetx = px(kHeaderShown.x);
    headertargety = py(kHeaderShown.y);
    paneltargetx = px(kBodyShown.x);
    paneltargety = py(kBodyShown.y);
}

void tutorialpage::reset2() {
    playSound(sinethrow1snd, 1, 1.0f);
    drawcontinueimage = 0;
    headerstring = look_->asideHeader;
    headertargetx = px(kHeaderAside.x);
    headertargety = py(kHeaderAside.y);
    paneltargetx = px(kBodyAside.x);
    paneltargety = py(kBodyAside.y);
}

// Leaves the header's x and the body's y where they are, so a page hidden from the aside place
// leaves from there.
void tutorialpage::hide() {
    Hidden = 1;
    headertargety = py(kHeaderOff.y);
    paneltargetx = px(kBodyOff.x);
}

int tutorialpage::Update() {
    ease(panelx, paneltargetx, panelDX, screenScaleX);
    ease(panely, paneltargety, panelDY, screenScaleY);
    ease(headerx, headertargetx, headerDX, screenScaleX);
    ease(headery, headertargety, headerDY, screenScaleY);
    // timer grows on every tick, shown or hidden, and nothing resets it, so the prompt's pulse
    // keeps its phase across Reset.
    timer += 1;
    return -1;
}

void tutorialpage::draw() const {
    platform::setScale(1, 1);
    resetDrawState();
    platform::setAlpha(kFrameAlpha);
    drawScaledImage(containersides2img, panelx, panely, 0.35f, 4.9f);
    drawScaledImage(containertop2img, panelx, panely - py(160), 0.35f, 0.7f);
    // The bottom cap is the top image flipped by negative scales, mirrored 160 design units below
    // the centre.
    drawScaledImage(containertop2img, panelx, panely + py(160), -0.35f, -0.7f);

    drawHeaderPlate(headerx, headery, 0.86f, 0.6f, headerstring);

    resetDrawState();
    platform::setImageFont(fontSmall);
    drawBodyLine(look_->title, panelx, panely + py(look_->titleDy), 0.75f, kWhite);
    resetDrawState();
    look_->content(*this);

    resetDrawState();
    platform::setImageFont(fontSmall);
    if (look_->continuePrompt && drawcontinueimage == 1) drawContinuePrompt(*this);
    resetDrawState();
}
