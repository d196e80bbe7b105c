#include "menu/titlescreen.h"

#include "app/display_toggle.h"
#include "app/draw_helpers.h"
#include "app/fonts.h"
#include "app/settings.h"
#include "app/sound_helpers.h"
#include "platform/draw2d_state.h"
#include "platform/keyboard.h"
#include "platform/keycodes.h"
#include "platform/log.h"
#include "platform/mouse.h"

void titlescreen::createent() { platform::debugLog("title screen"); }

int titlescreen::Update() {
    displayToggle();
    const int confirmed = platform::keyHit(platform::vk::kReturn) + platform::keyHit(platform::vk::kSpace) + platform::mouseHit(1);
    if (confirmed == 0) return 0;
    playSound(fliptileendsnd, 1, 1.0f);
    platform::flushKeys();
    return 1;
}

void titlescreen::draw2d() {
    resetDrawState();
    platform::setImageFont(fontLarge);
    platform::setScale(1.5f * screenScaleX, 1.5f * screenScaleY);
    drawText("BLORPTIDE", 400.0f * screenScaleX, 260.0f * screenScaleY, 1);
    platform::setImageFont(fontSmall);
    platform::setScale(screenScaleX, screenScaleY);
    drawText("press return", 400.0f * screenScaleX, 380.0f * screenScaleY, 1);
    resetDrawState();
}

void titlescreen::freeall() {}
