#pragma once
// Inside the platform layer: what a backend does for window.cpp, graphics_modes.cpp and the
// input modules. The state the game queries lives in those modules; a backend only talks to
// the system and reports events through the delivery functions.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/graphics_modes.h"

namespace platform {

struct WindowSpec {
    int width = 0;
    int height = 0;
    bool fullScreen = false;
    int rate = 0;
};

class VideoBackend {
public:
    virtual ~VideoBackend() = default;

    virtual std::vector<DisplayMode> displayModes() = 0;
    // Opens the window with a current GL context. On success sets vsync to whether buffer swaps
    // wait for the display; on failure sets failure to what went wrong, as the system said it.
    virtual bool openWindow(const WindowSpec& request, bool& vsync, std::string& failure) = 0;
    virtual void closeWindow() = 0;
    virtual void swapBuffers() = 0;
    virtual void setTitle(const std::string& title) = 0;
    virtual void setIcon(const std::vector<uint8_t>& rgba, int width, int height) = 0;
    virtual void setPointerVisible(bool visible) = 0;
    virtual void warpPointer(int x, int y) = 0;
    // Delivers pending system events to the input modules and window state.
    virtual void pumpEvents() = 0;
    // Waits for system events and delivers them; returns false when none can ever come, so a
    // caller waiting for input gives up.
    virtual bool waitEvents() = 0;
    // Rebuilds the joystick port table; returns its size.
    virtual int openJoysticks() = 0;
};

VideoBackend& videoBackend();

// Shorthand used by every input query.
inline void pumpEvents() { videoBackend().pumpEvents(); }

}  // namespace platform
