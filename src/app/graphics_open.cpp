/*
 * Opens the 3D graphics through an opener that can be swapped out. When that fails, it rewrites
 * the screen settings to an 800 × 600 window and tries once more. Scale factors are measured
 * against 800 × 600.
 */
#include "app/graphics_open.h"

#include <string>

#include "app/settings.h"
#include "app/window_icon.h"
#include "engine3d/commands.h"
#include "platform/log.h"
#include "platform/window.h"

namespace {

constexpr int kColourDepth = 32;
constexpr int kRefreshRate = 60;
constexpr int kGraphicsFlags = -1;
constexpr int kFallbackWidth = 800;
constexpr int kFallbackHeight = 600;
constexpr int kGraphicsOpenWindowedMode = 7;

bool openMode(const Graphics3DOpener& open) {
    open(screenwidth, screenheight, kColourDepth, screendepth, kRefreshRate, kGraphicsFlags);
    // The opener returns nothing, so success is read from the platform's window state.
    return platform::graphicsOpen();
}

}  // namespace

void computeScreenScale() {
    // For example, 1280 × 720 gives 1.6 and 1.2, with a difference of 0.4.
    screenScaleX = static_cast<float>(screenwidth) / 800.0f;
    screenScaleY = static_cast<float>(screenheight) / 600.0f;
    screenScaleDiff = screenScaleX - screenScaleY;
}

bool openGameGraphicsWith(const Graphics3DOpener& open) {
    bool opened = openMode(open);
    if (!opened) {
        platform::debugLog("cannot open graphics mode " + std::to_string(screenwidth) + " x " +
                           std::to_string(screenheight) + " mode " + std::to_string(screendepth) +
                           "; opening an 800 x 600 window instead");
        // The settings are overwritten before the retry, so they describe the fallback even when
        // it also fails.
        screenwidth = currentModeWidth = kFallbackWidth;
        screenheight = currentModeHeight = kFallbackHeight;
        screendepth = currentModeDepth = kGraphicsOpenWindowedMode;
        // Recomputed because screenwidth and screenheight have just changed.
        computeScreenScale();
        opened = openMode(open);
        if (!opened) platform::debugLog("cannot open an 800 x 600 window either");
    }
    // The icon is set only when a window opened.
    if (opened) setGameWindowIcon();
    return opened;
}

bool openGameGraphics() {
    return openGameGraphicsWith([](int width, int height, int depth, int mode, int rate, int flags) {
        Graphics3D(width, height, depth, mode, rate, flags);
    });
}
