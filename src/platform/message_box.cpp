#include "platform/message_box.h"

#include <SDL.h>

#include <cstdlib>
#include <string>

#include "platform/log.h"

namespace platform {

bool displayNamed() {
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x11 && *x11) || (wayland && *wayland);
}

void showFatalMessage(std::string_view title, std::string_view text) {
    errorLine(text);
    if (!displayNamed() || std::getenv("BLORPTIDE_NO_MESSAGE_BOX")) return;
    const std::string t(title);
    const std::string m(text);
    // Without a window to belong to; a failure leaves the line on standard error alone.
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, t.c_str(), m.c_str(), nullptr);
}

}  // namespace platform
