/*
 * Stands in for the video backend when there is no display. Window, title, icon and pointer calls
 * all succeed and do nothing. Display modes come from a static list that setNullDisplayModes can
 * replace. waitEvents can only hand over queued key presses, and openJoysticks reports the
 * joystick module's count.
 */
#include "platform/null_backend.h"

#include "platform/joystick.h"
#include "platform/keyboard.h"

namespace platform {
namespace {

class NullBackend final : public VideoBackend {
public:
    std::vector<DisplayMode> displayModes() override;
    // Always succeeds. Vsync is reported off, so callers pace frames themselves.
    bool openWindow(const WindowSpec&, bool& vsync, std::string&) override {
        vsync = false;  // the frame limiter paces every flip
        return true;
    }
    void closeWindow() override {}
    void swapBuffers() override {}
    void setTitle(const std::string&) override {}
    void setIcon(const std::vector<uint8_t>&, int, int) override {}
    void setPointerVisible(bool) override {}
    void warpPointer(int, int) override {}
    void pumpEvents() override {}
    // Only queued presses can come: one per wait.
    bool waitEvents() override { return deliverQueuedKeyPress(); }
    int openJoysticks() override { return joystickCount(); }
};

// The list starts with six common 32-bit, 60 Hz modes. displayModes returns a copy of it.
std::vector<DisplayMode>& nullModes() {
    static std::vector<DisplayMode> modes = {
        {1920, 1080, 32, 60}, {1280, 1024, 32, 60}, {1280, 720, 32, 60},
        {1024, 768, 32, 60},  {800, 600, 32, 60},   {640, 480, 32, 60},
    };
    return modes;
}

std::vector<DisplayMode> NullBackend::displayModes() { return nullModes(); }

}  // namespace

std::unique_ptr<VideoBackend> makeNullBackend() { return std::make_unique<NullBackend>(); }

// Replaces the list for every later displayModes call, including calls on backends that were made
// earlier.
void setNullDisplayModes(const std::vector<DisplayMode>& modes) { nullModes() = modes; }

}  // namespace platform
