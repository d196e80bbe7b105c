#include "app/outer_loop.h"

#include "app/frame_clock.h"
#include "app/settings.h"
#include "app/shutdown.h"
#include "menu/newmenu.h"
#include "platform/clock.h"
#include "platform/log.h"
#include "platform/window.h"

int outerLoopPass(newmenu& menu, int now) {
    const int elapsed = frameClockElapsed(now);
    int end = menu.Update();
    if (frameClockDraws(elapsed)) menu.draw();
    // Kiosk mode (settingsactive 0) answers neither a close request nor the quit keys here; the
    // menu still answers the quit keys at the start of its own pass.
    if (menu.settingsactive == 1) {
        if (platform::appCloseRequested()) end = 1;
        checkQuitKeys();
    }
    return end;
}

void runOuterLoop() {
    platform::printLine(extraint1 == 1 ? "using frameskip" : "no frameskip");
    std::shared_ptr<newmenu> menu = newmenu::Create();
    menu->createent();
    while (outerLoopPass(*menu, platform::millisecs()) == 0) {
    }
    shutDownNormally();
}
