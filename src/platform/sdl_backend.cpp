/*
 * Adapts the free functions of the sdl namespace to the VideoBackend interface. Each override
 * forwards its arguments to the sdl function of the same name and returns that function's result.
 * The class therefore holds no state, and all window, event and joystick state lives in those
 * functions.
 */
#include "platform/sdl_backend.h"

namespace platform {
namespace {

class SdlBackend final : public VideoBackend {
public:
    std::vector<DisplayMode> displayModes() override { return sdl::displayModes(); }
    bool openWindow(const WindowSpec& request, bool& vsync, std::string& failure) override {
        return sdl::openWindow(request, vsync, failure);
    }
    void closeWindow() override { sdl::closeWindow(); }
    void swapBuffers() override { sdl::swapBuffers(); }
    void setTitle(const std::string& title) override { sdl::setTitle(title); }
    void setIcon(const std::vector<uint8_t>& rgba, int width, int height) override {
        sdl::setIcon(rgba, width, height);
    }
    void setPointerVisible(bool visible) override { sdl::setPointerVisible(visible); }
    void warpPointer(int x, int y) override { sdl::warpPointer(x, y); }
    void pumpEvents() override { sdl::pumpEvents(); }
    bool waitEvents() override { return sdl::waitEvents(); }
    int openJoysticks() override { return sdl::openJoysticks(); }
};

}  // namespace

// Each call makes a new adapter. Since an adapter holds no state, every one of them drives the
// same window and joysticks.
std::unique_ptr<VideoBackend> makeSdlBackend() { return std::make_unique<SdlBackend>(); }

}  // namespace platform
