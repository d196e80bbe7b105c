/*
 * Keeps the one window's state in a function-local static and drives the video backend from it.
 * openGraphics asks the backend for a window, then applies the stored title, icon and pointer
 * visibility, so values set while no window is open still reach the next one. Title and icon
 * setters store their value and forward it only while a window is open; the pointer calls always
 * forward. flip flushes pending 2D drawing, swaps, paces with the limiter only when swaps do not
 * wait for the display, then delivers events. Suspension and close requests are set by event
 * delivery and read after a pump.
 */
#include "platform/window.h"

#include <atomic>

#include "platform/draw2d_frame.h"
#include "platform/draw2d_render.h"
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

WindowState& windowState() {
    // Built on first use, so every function here sees the same state regardless of the order in
    // which statics are initialised.
    static WindowState s;
    return s;
}

}  // namespace

bool openGraphics(int width, int height, bool fullScreen, int rate) {
    WindowState& s = windowState();
    // Reopening goes through closeGraphics, so pending 2D drawing is flushed on the old context
    // before it goes away.
    if (s.open) closeGraphics();
    s.failure.clear();
    if (width <= 0 || height <= 0) {
        s.failure = "no window of " + std::to_string(width) + " x " + std::to_string(height) + " pixels";
        return false;
    }
    // A rate of zero or below falls back to 60.
    WindowSpec request{width, height, fullScreen, rate > 0 ? rate : kWindowFrameRate};
    VideoBackend& backend = videoBackend();
    bool vsync = false;
    if (!backend.openWindow(request, vsync, s.failure)) {
        // The backend may fail without a message; this keeps graphicsFailure nonempty after every
        // false return.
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
    WindowState& s = windowState();
    if (!s.open) return;
    // Pending 2D drawing goes out and the renderer is told about the context before the backend
    // closes the window.
    flush2D();
    render2d::contextClosed();
    videoBackend().closeWindow();
    s.open = false;
}

std::string graphicsFailure() { return windowState().failure; }

bool graphicsOpen() { return windowState().open; }
// While closed the size reads 0, not the size of the last window.
int graphicsWidth() { return windowState().open ? windowState().request.width : 0; }
int graphicsHeight() { return windowState().open ? windowState().request.height : 0; }
bool graphicsFullScreen() { return windowState().open && windowState().request.fullScreen; }

void flip() {
    WindowState& s = windowState();
    if (!s.open) return;
    flush2D();
    videoBackend().swapBuffers();
    // With vsync the swap itself paces the frame, so the limiter would only add delay.
    if (!s.vsync) s.limiter.wait();
    pumpEvents();
}

void setWindowTitle(const std::string& title) {
    windowState().title = title;
    if (windowState().open) videoBackend().setTitle(title);
}

void setWindowIcon(const std::vector<uint8_t>& rgba, int width, int height) {
    // A buffer with fewer than width x height x 4 bytes is ignored without a message; a 32 x 32
    // icon needs 4096 bytes.
    if (width <= 0 || height <= 0 ||
        rgba.size() < static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4) {
        return;
    }
    WindowState& s = windowState();
    s.iconPixels = rgba;
    s.iconWidth = width;
    s.iconHeight = height;
    if (s.open) videoBackend().setIcon(s.iconPixels, width, height);
}

void showPointer() {
    windowState().pointerVisible = true;
    videoBackend().setPointerVisible(true);
}

void hidePointer() {
    windowState().pointerVisible = false;
    videoBackend().setPointerVisible(false);
}

bool pointerVisible() { return windowState().pointerVisible; }

bool appSuspended() {
    pumpEvents();
    return windowState().suspended;
}

bool appCloseRequested() {
    pumpEvents();
    return windowState().closeRequested;
}

void postCloseRequest() { windowState().closeRequested = true; }

void clearCloseRequest() { windowState().closeRequested = false; }

void setAppSuspended(bool suspended) { windowState().suspended = suspended; }

}  // namespace platform
