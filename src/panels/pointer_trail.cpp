/*
 * Draws marks that follow the mouse pointer: a fading line trail and rings that grow and fade.
 * PointerMarks owns one tstreak2d and a list of mouseripple2d. Each frame countRipples may push a
 * ripple, and draw then feeds the current pointer into the trail, draws the trail, draws blobimg
 * at the pointer, and draws and advances every ripple. Between frames, the only state kept is the
 * trail's points and timers, the ripple list and rippletime. A ripple reads the pointer once, when
 * it is made.
 */
#include "panels/pointer_trail.h"

#include "app/draw_helpers.h"
#include "app/images.h"
#include "app/settings.h"
#include "panels/panel_kit.h"
#include "platform/draw2d_primitives.h"
#include "platform/draw2d_state.h"
#include "platform/mouse.h"

namespace {

constexpr float kAppendAfter = 0.05f;  // timer reaches this on every call: every call appends
// timer2 also gains 1 per call, so once the list is full every call drops the oldest point.
constexpr float kPointerTrailDropAfter = 0.5f;
constexpr float kRippleFade = 0.075f, kRippleGrowth = 0.025f;
constexpr int kRippleEvery = 4, kRippleBurstFrames = 60;

float pointerX() { return static_cast<float>(platform::mouseX()); }
float pointerY() { return static_cast<float>(platform::mouseY()); }

}  // namespace

tstreak2d tstreak2d::Create(float x, float y, int red, int green, int blue) {
    tstreak2d t;
    t.Red = red;
    t.Green = green;
    t.Blue = blue;
    // With the default 10 points, Tint is 0.1, so the newest of nine segments is drawn at alpha
    // 0.9.
    t.Tint = 1.0f / static_cast<float>(t.maxpoints);
    t.PointList.push_back(tpoint{.x = x, .y = y});
    return t;
}

void tstreak2d::add(float x, float y) {
    timer += 1;
    timer2 += 1;
    if (static_cast<int>(PointList.size()) < maxpoints) {
        if (timer >= kAppendAfter) {
            timer = 0;
            PointList.push_back(tpoint{.x = x, .y = y});
        }
    } else if (timer2 >= kPointerTrailDropAfter) {
        timer2 = 0;
        PointList.pop_front();
    }
}

void tstreak2d::draw() const {
    resetDrawState();
    if (PointList.size() >= 2) {
        platform::setColour(Red, Green, Blue);
        platform::setLineWidth(2.0f * screenScaleX);
        platform::setLineSmoothing(true);
        float alpha = 0;
        const tpoint* previous = nullptr;
        for (const tpoint& p : PointList) {
            alpha += Tint;
            if (previous) {
                // The segment ending at the k-th point (the oldest is 0) has alpha k × Tint.
                platform::setAlpha(alpha - Tint);
                platform::drawLine(previous->x, previous->y, p.x, p.y);
            }
            previous = &p;
        }
        // These two calls put back the width and smoothing set above before the closing
        // resetDrawState.
        platform::setLineWidth(1.0f);
        platform::setLineSmoothing(false);
    }
    resetDrawState();
}

mouseripple2d::mouseripple2d() : x(pointerX()), y(pointerY()) {}

int mouseripple2d::Update() {
    Alpha -= kRippleFade;
    // Scale starts at 0, so the ring grows from nothing and reaches 0.35 on its 14th and final
    // update.
    Scale += kRippleGrowth;
    return Alpha > 0 ? 0 : 1;
}

void mouseripple2d::draw() const {
    resetDrawState();
    platform::setScale(Scale * screenScaleX, Scale * screenScaleY);
    platform::setAlpha(Alpha);
    platform::setBlend(platform::BlendMode::Light);
    platform::drawImage(exitringimg, x, y);
    resetDrawState();
}

PointerMarks::PointerMarks(int firstRippleTime)
    : mousestreak(tstreak2d::Create(pointerX(), pointerY(), 255, 255, 255)), rippletime(firstRippleTime) {}

void PointerMarks::countRipples() {
    rippletime += 1;
    if (rippletime % kRippleEvery == 0 && rippletime < kRippleBurstFrames)
        ripplelist.push_back(std::make_unique<mouseripple2d>());
}

void PointerMarks::draw(float blobScale) {
    mousestreak.add(pointerX(), pointerY());
    mousestreak.draw();
    // The additive blend applies to the blob; resetDrawState clears it before the ripples, which
    // set their own.
    platform::setBlend(platform::BlendMode::Light);
    drawScaledImage(blobimg, pointerX(), pointerY(), blobScale, blobScale);
    resetDrawState();
    // Each ripple is drawn before its Update, so it first shows at Alpha 1 and Scale 0, and it is
    // last drawn at alpha 0.025. erase returns the next iterator, so removing a ripple keeps the
    // loop valid.
    for (auto it = ripplelist.begin(); it != ripplelist.end();) {
        (*it)->draw();
        if ((*it)->Update() == 1) it = ripplelist.erase(it);
        else ++it;
    }
}
