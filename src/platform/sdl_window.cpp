#include <GL/glew.h>
#include <SDL.h>

#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/log.h"
#include "platform/sdl_backend.h"

namespace platform::sdl {
namespace {

struct SdlVideo {
    bool videoTried = false;
    bool videoReady = false;
    // Why the video start failed: it is tried once, and every later window fails for this.
    std::string videoFailure;
    // Hidden window whose context owns the shared GL objects; made once, kept for the process.
    SDL_Window* shareWindow = nullptr;
    SDL_GLContext shareContext = nullptr;
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
};

SdlVideo& video() {
    static SdlVideo v;
    return v;
}

// What failed and SDL's reason, logged; returned for openGraphics to report.
std::string sdlFailure(const std::string& what) {
    std::string failure = what + ": " + SDL_GetError();
    debugLog(failure);
    return failure;
}

std::string environmentValue(const char* name) {
    const char* value = std::getenv(name);
    return value ? std::string(name) + "=" + value : std::string(name) + " not set";
}

// The pixel format and context every window gets: 8-bit RGB, 24-bit depth, double buffered,
// a compatibility context with the fixed-function pipeline.
void setContextAttributes(bool shareWithCurrent) {
    SDL_GL_ResetAttributes();
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_COMPATIBILITY);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 1);
    SDL_GL_SetAttribute(SDL_GL_SHARE_WITH_CURRENT_CONTEXT, shareWithCurrent ? 1 : 0);
}

// Loads the extension entry points (buffer objects, multitexture) for the current context.
void initGlew() {
    glewExperimental = GL_TRUE;
    GLenum result = glewInit();
    // A GLX-built GLEW under a non-GLX display reports no GLX display but has loaded the core
    // entry points all the same.
    if (result != GLEW_OK && result != GLEW_ERROR_NO_GLX_DISPLAY) {
        debugLog(std::string("glewInit: ") + reinterpret_cast<const char*>(glewGetErrorString(result)));
    }
}

bool ensureShareContext(std::string& failure) {
    SdlVideo& v = video();
    if (v.shareContext) return true;
    setContextAttributes(false);
    v.shareWindow = SDL_CreateWindow("", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, 16, 16,
                                     SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    if (!v.shareWindow) {
        failure = sdlFailure("hidden GL window");
        return false;
    }
    v.shareContext = SDL_GL_CreateContext(v.shareWindow);
    if (!v.shareContext) {
        failure = sdlFailure("hidden GL context");
        SDL_DestroyWindow(v.shareWindow);
        v.shareWindow = nullptr;
        return false;
    }
    initGlew();
    return true;
}

// Switches the display to the mode nearest to the request while the window is full screen.
void chooseFullScreenMode(SDL_Window* window, const WindowSpec& request) {
    int display = SDL_GetWindowDisplayIndex(window);
    SDL_DisplayMode wanted{};
    wanted.w = request.width;
    wanted.h = request.height;
    wanted.refresh_rate = request.rate;
    SDL_DisplayMode closest{};
    if (SDL_GetClosestDisplayMode(display < 0 ? 0 : display, &wanted, &closest)) {
        SDL_SetWindowDisplayMode(window, &closest);
    }
}

}  // namespace

// SDL falls back to a driver that draws nowhere when no display can be reached; a game whose
// window nobody sees must not start that way unless that driver was asked for by name.
bool invisibleDriverChosen() {
    const char* chosen = SDL_GetCurrentVideoDriver();
    if (!chosen) return false;
    const std::string_view name(chosen);
    if (name != "offscreen" && name != "dummy") return false;
    const char* asked = std::getenv("SDL_VIDEODRIVER");
    return !(asked && std::string_view(asked).find(name) != std::string_view::npos);
}

bool ensureVideo() {
    SdlVideo& v = video();
    if (!v.videoTried) {
        v.videoTried = true;
        SDL_ClearError();
        v.videoReady = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
        if (!v.videoReady) {
            v.videoFailure = sdlFailure("SDL video");
        } else if (invisibleDriverChosen()) {
            // SDL passes over a display it cannot connect to without a word of its own, so
            // the message names the displays that were there to try.
            v.videoFailure = "SDL video: no display could be reached (" + environmentValue("DISPLAY") +
                             ", " + environmentValue("WAYLAND_DISPLAY") + "), only the '" +
                             SDL_GetCurrentVideoDriver() + "' driver started";
            debugLog(v.videoFailure);
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
            v.videoReady = false;
        }
        if (v.videoReady) answerHangupAsQuit();
    }
    return v.videoReady;
}

bool openWindow(const WindowSpec& request, bool& vsync, std::string& failure) {
    SdlVideo& v = video();
    if (!ensureVideo()) {
        failure = v.videoFailure;
        return false;
    }
    if (!ensureShareContext(failure)) return false;
    SDL_GL_MakeCurrent(v.shareWindow, v.shareContext);
    setContextAttributes(true);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN;
    if (request.fullScreen) flags |= SDL_WINDOW_FULLSCREEN;
    v.window = SDL_CreateWindow("", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, request.width,
                                request.height, flags);
    if (!v.window) {
        failure = sdlFailure("window");
        return false;
    }
    if (request.fullScreen) chooseFullScreenMode(v.window, request);
    v.context = SDL_GL_CreateContext(v.window);
    if (!v.context) {
        failure = sdlFailure("GL context");
        SDL_DestroyWindow(v.window);
        v.window = nullptr;
        SDL_GL_MakeCurrent(v.shareWindow, v.shareContext);
        return false;
    }
    SDL_ShowWindow(v.window);
    // Sync is asked for in full screen only; a window is paced by the frame limiter.
    vsync = request.fullScreen && SDL_GL_SetSwapInterval(1) == 0;
    if (!request.fullScreen) SDL_GL_SetSwapInterval(0);
    initGlew();
    return true;
}

void closeWindow() {
    SdlVideo& v = video();
    if (!v.window) return;
    // The hidden context stays current so the shared objects can still be used and freed.
    SDL_GL_MakeCurrent(v.shareWindow, v.shareContext);
    SDL_GL_DeleteContext(v.context);
    SDL_DestroyWindow(v.window);
    v.context = nullptr;
    v.window = nullptr;
}

void swapBuffers() {
    if (video().window) SDL_GL_SwapWindow(video().window);
}

void setTitle(const std::string& title) {
    if (video().window) SDL_SetWindowTitle(video().window, title.c_str());
}

void setIcon(const std::vector<uint8_t>& rgba, int width, int height) {
    SDL_Window* window = video().window;
    if (!window) return;
    // SDL copies the pixels; the surface only borrows them for the call.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<uint8_t*>(rgba.data()), width, height, 32, width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        sdlFailure("window icon");
        return;
    }
    SDL_SetWindowIcon(window, surface);
    SDL_FreeSurface(surface);
}

void setPointerVisible(bool visible) {
    if (ensureVideo()) SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE);
}

void warpPointer(int x, int y) {
    SDL_Window* window = video().window;
    // Never pull the pointer away from another program.
    if (window && SDL_GetKeyboardFocus() == window) SDL_WarpMouseInWindow(window, x, y);
}

uint32_t gameWindowId() { return video().window ? SDL_GetWindowID(video().window) : 0; }

}  // namespace platform::sdl
