/*
 * Creates and shows the challenge-unlocked notice. update rebuilds the shown stage name and then
 * steps the shared unlock fade. draw paints a 150 by 80 box at the left edge of the virtual
 * screen, shifted by x and y, with two text lines and the challenge star. The text shown is
 * whatever the most recent update left in s.
 */
#include "app/challenge_logo.h"

#include "app/draw_helpers.h"
#include "app/fonts.h"
#include "app/images.h"
#include "app/settings.h"
#include "app/sound_helpers.h"
#include "app/unlock_fade.h"
#include "platform/draw2d_font.h"
#include "platform/draw2d_image.h"
#include "platform/draw2d_primitives.h"
#include "platform/draw2d_state.h"

std::shared_ptr<challengeLogo> challengeLogo::Create(int level, int sublevel) {
    auto logo = std::make_shared<challengeLogo>();
    logo->level = level;
    logo->sublevel = sublevel;
    playSound(smartbombsnd, 1, 1.0f);
    playSound(bellcompletesnd, 1, 1.0f);
    return logo;
}

int challengeLogo::update() {
    // Only 0 and 1 have their own letters; any other sublevel shows as "c". For example, level 3
    // with sublevel 1 gives "3b".
    const char* variant = sublevel == 0 ? "a" : sublevel == 1 ? "b" : "c";
    s = std::to_string(level) + variant;
    return stepUnlockFade(alpha, fadein);
}

void challengeLogo::draw() {
    const float sx = screenScaleX;
    const float sy = screenScaleY;
    const auto fx = static_cast<float>(x);
    const auto fy = static_cast<float>(y);
    resetDrawState();
    platform::setColour(0, 0, 0);
    platform::setAlpha(alpha);
    platform::drawRect(fx, 520 * sy + fy, 150 * sx, 80 * sy);
    platform::setColour(255, 255, 255);
    platform::setScale(0.35f * sx, 0.35f * sy);
    platform::setImageFont(fontSmall);
    platform::drawText("Challenge Unlocked!", 10 * sx + fx, 525 * sy + fy);
    platform::drawText("Level " + s, 10 * sx + fx, 535 * sy + fy);
    platform::setScale(0.8f * sx, 0.8f * sy);
    platform::drawImage(chalstarimg, 100 * sx + fx, 565 * sy + fy, 0);
    resetDrawState();
    platform::setImageFont(fontLarge);
}
