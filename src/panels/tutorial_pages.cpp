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
constexpr Place kHeaderOff = {600, -100};
constexpr Place kBodyOff = {1200, 300};
constexpr Place kHeaderShown = {430, 110};
constexpr Place kBodyShown = {400, 300};
constexpr Place kHeaderAside = {690, 210};
constexpr Place kBodyAside = {660, 400};
constexpr const char* kShownHeader = "how to play ";

constexpr float kFrameAlpha = 0.8f;
constexpr float kTutorialPagesEase = 0.1f;

float tutorialPagesPx(float x) { return x * screenScaleX; }
float tutorialPagesPy(float y) { return y * screenScaleY; }

void ease(float& at, float target, float& step, float screenScale) {
    step = (target - at) * kTutorialPagesEase * screenScale;
    at += step;
}

// The prompt of the control mode, pulsing with sin(4 timer); every mode that holds draws.
void drawContinuePrompt(const tutorialpage& page) {
    const float s = sinDeg(4 * static_cast<float>(page.timer));
    const float x = page.panelx;
    if (usejoy == 1) drawScaledImage(xboxaimg, x, page.panely + tutorialPagesPy(195), 0.7f + 0.1f * s, 0.7f + 0.1f * s);
    if (keysonly == 1) {
        platform::setColour(255, 255, 255);
        drawScaledImage(keybuttonimg, x, page.panely + tutorialPagesPy(200), 0.8f + 0.1f * s, 0.32f + 0.03f * s);
        drawBodyLine("Return", x, page.panely + tutorialPagesPy(200), 0.5f + 0.1f * s, kGrey);
    }
    if (keysonly == 0 && usejoy == 0) drawScaledImage(mouseleftimg, x, page.panely + tutorialPagesPy(210), 0.22f + 0.05f * s, 0.22f + 0.05f * s);
    resetDrawState();
}

}  // namespace

tutorialpage::tutorialpage(const PageLook& look)
    : headerx(tutorialPagesPx(kHeaderOff.x)), headery(tutorialPagesPy(kHeaderOff.y)), headertargetx(headerx), headertargety(headery),
      panelx(tutorialPagesPx(kBodyOff.x)), panely(tutorialPagesPy(kBodyOff.y)), paneltargetx(panelx), paneltargety(panely), look_(&look) {}

void tutorialpage::Reset() {
    Hidden = 0;
    drawcontinueimage = 1;
    playSound(sinethrow1snd, 1, 1.0f);
    headerstring = kShownHeader;
    headertargetx = tutorialPagesPx(kHeaderShown.x);
    headertargety = tutorialPagesPy(kHeaderShown.y);
    paneltargetx = tutorialPagesPx(kBodyShown.x);
    paneltargety = tutorialPagesPy(kBodyShown.y);
}

void tutorialpage::reset2() {
    playSound(sinethrow1snd, 1, 1.0f);
    drawcontinueimage = 0;
    headerstring = look_->asideHeader;
    headertargetx = tutorialPagesPx(kHeaderAside.x);
    headertargety = tutorialPagesPy(kHeaderAside.y);
    paneltargetx = tutorialPagesPx(kBodyAside.x);
    paneltargety = tutorialPagesPy(kBodyAside.y);
}

void tutorialpage::hide() {
    Hidden = 1;
    headertargety = tutorialPagesPy(kHeaderOff.y);
    paneltargetx = tutorialPagesPx(kBodyOff.x);
}

int tutorialpage::Update() {
    ease(panelx, paneltargetx, panelDX, screenScaleX);
    ease(panely, paneltargety, panelDY, screenScaleY);
    ease(headerx, headertargetx, headerDX, screenScaleX);
    ease(headery, headertargety, headerDY, screenScaleY);
    timer += 1;
    return -1;
}

void tutorialpage::draw() const {
    platform::setScale(1, 1);
    resetDrawState();
    platform::setAlpha(kFrameAlpha);
    drawScaledImage(containersides2img, panelx, panely, 0.35f, 4.9f);
    drawScaledImage(containertop2img, panelx, panely - tutorialPagesPy(160), 0.35f, 0.7f);
    drawScaledImage(containertop2img, panelx, panely + tutorialPagesPy(160), -0.35f, -0.7f);

    drawHeaderPlate(headerx, headery, 0.86f, 0.6f, headerstring);

    resetDrawState();
    platform::setImageFont(fontSmall);
    drawBodyLine(look_->title, panelx, panely + tutorialPagesPy(look_->titleDy), 0.75f, kWhite);
    resetDrawState();
    look_->content(*this);

    resetDrawState();
    platform::setImageFont(fontSmall);
    if (look_->continuePrompt && drawcontinueimage == 1) drawContinuePrompt(*this);
    resetDrawState();
}
