#include "app/engine_bridge.h"

#include "platform/draw2d_frame.h"
#include "platform/window.h"

#ifdef BLORPTIDE_BRIDGE_FRAME
void Graphics3D(int width, int height, int depth, int mode, int rate, int /*flags*/) {
    const bool fullScreen = mode == 0 || mode == 1;
    TGlobal::width = width;
    TGlobal::height = height;
    // Full screen keeps the depth asked for, with 0 turned into 16; a window records depth 0.
    TGlobal::depth = fullScreen ? (depth == 0 ? 16 : depth) : 0;
    TGlobal::mode = mode;
    TGlobal::rate = rate;
    platform::openGraphics(width, height, fullScreen, rate);
}

int RenderWorld() {
    platform::clearScreen();
    return 0;
}

int Begin2D() {
    platform::begin2DState();
    return 0;
}

int End2D() {
    platform::end2DState();
    return 0;
}
#endif
