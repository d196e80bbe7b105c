#include "app/display_toggle.h"

#include "app/draw_helpers.h"
#include "app/fonts.h"
#include "app/graphics_open.h"
#include "app/settings.h"
#include "app/settings_store.h"
#include "engine3d/commands.h"
#include "platform/draw2d_frame.h"
#include "platform/draw2d_state.h"
#include "platform/keyboard.h"
#include "platform/keycodes.h"
#include "platform/window.h"

namespace {

constexpr int kFullScreenMode = 1;
constexpr int kDisplayToggleWindowedMode = 7;

void showReloadingFrame() {
    RenderWorld();
    Begin2D();
    resetDrawState();
    buildFonts();
    platform::setImageFont(fontSmall);
    drawText("Reloading...", 0.5f * static_cast<float>(screenwidth), 0.5f * static_cast<float>(screenheight), 1);
    End2D();
    platform::flip();
}

}  // namespace

// F pressed while a system key was held, as for the quit keys: the system key need not still be
// down when the loop reads it, since a quick tap of both keys can fall between two frames.
bool displayToggleAsked() { return platform::systemKeyHit(platform::vk::kF) != 0; }

int displayToggle() {
    if (!displayToggleAsked()) return 0;
    screendepth = screendepth == kDisplayToggleWindowedMode ? kFullScreenMode : kDisplayToggleWindowedMode;
    reopenGraphics();
    return 1;
}

void reopenGraphics() {
    if (platform::in2DState()) End2D();
    currentModeDepth = screendepth;
    currentModeWidth = screenwidth;
    currentModeHeight = screenheight;
    saveSettings();
    platform::closeGraphics();
    loadSettings();
    computeScreenScale();
    openGameGraphics();
    showReloadingFrame();
}
