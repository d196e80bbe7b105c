/*
 * Creates a burst of randomly coloured pixels in the 2D overlay. Update moves, draws and fades
 * every pixel each frame, removes a pixel once its alpha falls below 0, and reports 1 when the
 * list is empty.
 */
#include "session/effects/pixelburst2d.h"

#include "app/draw_helpers.h"
#include "app/settings.h"
#include "app/sound_helpers.h"
#include "app/sounds.h"
#include "platform/draw2d_primitives.h"
#include "platform/draw2d_state.h"
#include "platform/random.h"

namespace {
constexpr int kPixels = 51;
// Alpha starts above 1 and falls 0.01 per update, so each pixel lives 151 updates.
constexpr float kStartAlpha = 1.5f;
constexpr float kFade = 0.01f;
}  // namespace

std::shared_ptr<Pixelburst2d> Pixelburst2d::Create(float x, float y) {
    playSound(flameex2snd, 1, 0.7f);
    auto burst = std::make_shared<Pixelburst2d>();
    for (int i = 0; i < kPixels; ++i) {
        auto pixel = streakpoint::Create(x, y);
        pixel->xVel = platform::Rnd(-10.0f, 10.0f);
        pixel->yVel = platform::Rnd(-3.0f, 8.0f);
        // The Angle field holds the pixel's alpha.
        pixel->Angle = kStartAlpha;
        burst->pointlist.addLast(pixel);
    }
    return burst;
}

int Pixelburst2d::Update() {
    // The draw state is reset before and after the loop so the colour, alpha and blend set for
    // each pixel stay inside the burst.
    resetDrawState();
    for (std::shared_ptr<streakpoint> pixel : pointlist) {
        pixel->x += pixel->xVel;
        // y is decreased, so a positive yVel moves the pixel up the screen; the velocities stay
        // constant.
        pixel->y -= pixel->yVel;
        pixel->Angle -= kFade;
        const int red = platform::Rand(0, 255);
        const int green = platform::Rand(0, 255);
        const int blue = platform::Rand(0, 255);
        platform::setColour(red, green, blue);
        platform::setAlpha(pixel->Angle);
        platform::setBlend(platform::BlendMode::Light);
        // Each frame the size is a random 4 to 6 virtual pixels, scaled to the real screen like
        // the position.
        const float w = static_cast<float>(platform::Rand(4, 6)) * screenScaleX;
        const float h = static_cast<float>(platform::Rand(4, 6)) * screenScaleY;
        platform::drawRect(pixel->x * screenScaleX, pixel->y * screenScaleY, w, h);
        // All pixels start and fade alike, so they are all removed on the same update.
        if (pixel->Angle < 0) pointlist.remove(pixel);
    }
    resetDrawState();
    return pointlist.count() == 0 ? 1 : 0;
}
