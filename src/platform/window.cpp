#include "platform/window.h"

#include <atomic>

#include "platform/draw2d_frame.h"
#include "platform/frame_limiter.h"
#include "platform/video_backend.h"

namespace platform {
namespace {

struct WindowState {
    bool open = false;
    std::string failure;  // why the last open failed
    WindowSpec request;
    bool vsync = false;
    FrameLimiter limiter{kWindowFrameRate};
    std::string title;
    std::vector<uint8_t> iconPixels;
    int iconWidth = 0;
    int iconHeight = 0;
    bool pointerVisible = true;
    bool suspended = false;
    std::atomic<bool> closeRequested{false};  // posted from any thread
};

WindowState& state() {
    static WindowState s;
    return s;
}

}  // namespace

bool openGraphics(int width, int height, bool fullScreen, int rate) {
    WindowState& s = state();
    if (s.open) closeGraphics();
    s.failure.clear();
    if (width <= 0 || height <= 0) {
        s.failure = "no window of " + std::to_string(width) + " x " + std::to_string(height) + " pixels";
        return false;
    }
    WindowSpec request{width, height, fullScreen, rate > 0 ? rate : kWindowFrameRate};
    VideoBackend& backend = videoBackend();
    bool vsync = false;
    if (!backend.openWindow(request, vsync, s.failure)) {
        if (s.failure.empty()) s.failure = "the window could not be opened";
        return false;
    }
    s.open = true;
    s.request = request;
    s.vsync = vsync;
    s.suspended = false;
    s.limiter.reset();
    if (!s.title.empty()) backend.setTitle(s.title);
    if (!s.iconPixels.empty()) backend.setIcon(s.iconPixels, s.iconWidth, s.iconHeight);
    backend.setPointerVisible(s.pointerVisible);
    return true;
}

void closeGraphics() {
    WindowState& s = state();
    if (!s.open) return;
    flush2D();
    videoBackend().closeWindow();
    s.open = false;
}

std::string graphicsFailure() { return state().failure; }

bool graphicsOpen() { return state().open; }
int graphicsWidth() { return state().open ? state().request.width : 0; }
int graphicsHeight() { return state().open ? state().request.height : 0; }
bool graphicsFullScreen() { return state().open && state().request.fullScreen; }

void flip() {
    WindowState& s = state();
    if (!s.open) return;
    flush2D();
    videoBackend().swapBuffers();
    if (!s.vsync) s.limiter.wait();
    pumpEvents();
}

void setWindowTitle(const std::string& title) {
    state().title = title;
    if (state().open) videoBackend().setTitle(title);
}

void setWindowIcon(const std::vector<uint8_t>& rgba, int width, int height) {
    if (width <= 0 || height <= 0 ||
        rgba.size() < static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4) {
        return;
    }
    WindowState& s = state();
    s.iconPixels = rgba;
    s.iconWidth = width;
    s.iconHeight = height;
    if (s.open) videoBackend().setIcon(s.iconPixels, width, height);
}

void showPointer() {
    state().pointerVisible = true;
    videoBackend().setPointerVisible(true);
}

void hidePointer() {
    state().pointerVisible = false;
    videoBackend().setPointerVisible(false);
}

bool pointerVisible() { return state().pointerVisible; }

bool appSuspended() {
    pumpEvents();
    return state().suspended;
}

bool appCloseRequested() {
    pumpEvents();
    return state().closeRequested;
}

void postCloseRequest() { state().closeRequested = true; }

void clearCloseRequest() { state().closeRequested = false; }

void setAppSuspended(bool suspended) { state().suspended = suspended; }

}  // namespace platform
