// Needs a display (Xvfb with Mesa's software GL in CI); skips without one.
#include <GL/glew.h>
#include <SDL.h>
#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <cstdlib>
#include <vector>

#include "pixel_probe.h"
#include "platform/backend.h"
#include "platform/graphics_modes.h"
#include "platform/window.h"

namespace {

// Each test skips when no X display is set and picks the SDL backend before it opens anything.
// TearDown closes the graphics so that the next test opens a fresh window.
class GlWindow : public ::testing::Test {
protected:
    void SetUp() override {
        if (std::getenv("DISPLAY") == nullptr) GTEST_SKIP() << "no DISPLAY";
        platform::selectBackend(platform::Backend::Sdl);
    }
    void TearDown() override { platform::closeGraphics(); }
};

TEST_F(GlWindow, ClearsAnOpenedWindowToAColour) {
    ASSERT_TRUE(platform::openGraphics(800, 600, false)) << platform::graphicsFailure();
    GLint viewport[4] = {};
    glGetIntegerv(GL_VIEWPORT, viewport);
    EXPECT_EQ(viewport[2], 800);
    EXPECT_EQ(viewport[3], 600);
    GLint depthBits = 0;
    glGetIntegerv(GL_DEPTH_BITS, &depthBits);
    // At least 16 depth bits shows that the opened context has a usable depth buffer.
    EXPECT_GE(depthBits, 16);

    glClearColor(0.25f, 0.5f, 0.75f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    // The clear colour maps to bytes as 0.25×255=63.75→64, 0.5×255=127.5→128 and
    // 0.75×255=191.25→191. A tolerance of 2 absorbs rounding differences between drivers. Opposite
    // corners of the 800×600 surface are sampled.
    testsupport::expectBackBufferPixel(0, 0, {64, 128, 191}, 2);
    testsupport::expectBackBufferPixel(799, 599, {64, 128, 191}, 2);
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

TEST_F(GlWindow, TexturesAndBuffersSurviveReopeningAtAnotherSize) {
    ASSERT_TRUE(platform::openGraphics(800, 600, false)) << platform::graphicsFailure();
    // These are four RGBA texels of a 2×2 texture, 16 bytes in all. The last texel has four
    // distinct values, so a swapped channel order would show up in the read-back.
    const std::vector<GLubyte> texels = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 9, 8, 7, 6};
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 2, 2, 0, GL_RGBA, GL_UNSIGNED_BYTE, texels.data());
    // glGenBuffers is a function pointer that GLEW loads, so it is checked for null before it is
    // called.
    ASSERT_NE(glGenBuffers, nullptr) << "GLEW did not load buffer objects";
    GLuint buffer = 0;
    glGenBuffers(1, &buffer);
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    const float vertices[] = {1.5f, 2.5f, 3.5f};
    glBufferData(GL_ARRAY_BUFFER, sizeof vertices, vertices, GL_STATIC_DRAW);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    // Waits until the uploads have completed before the window is reopened.
    glFinish();

    // The second open happens without a close in between. The checks below need the texture and
    // buffer names, and their contents, to stay valid across it.
    ASSERT_TRUE(platform::openGraphics(640, 480, false)) << platform::graphicsFailure();
    EXPECT_EQ(platform::graphicsWidth(), 640);
    GLint viewport[4] = {};
    glGetIntegerv(GL_VIEWPORT, viewport);
    EXPECT_EQ(viewport[2], 640);
    EXPECT_EQ(viewport[3], 480);

    EXPECT_EQ(glIsTexture(texture), GL_TRUE);
    glBindTexture(GL_TEXTURE_2D, texture);
    std::vector<GLubyte> readBack(texels.size());
    // Rows are read back tightly packed, so the result compares byte for byte with the 16 input
    // bytes whatever pack state came before.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, readBack.data());
    EXPECT_EQ(readBack, texels);

    EXPECT_EQ(glIsBuffer(buffer), GL_TRUE);
    float stored[3] = {};
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    glGetBufferSubData(GL_ARRAY_BUFFER, 0, sizeof stored, stored);
    // Checking a stored value, not just glIsBuffer, proves that the data survived and not only the
    // name.
    EXPECT_FLOAT_EQ(stored[1], 2.5f);

    // The new window draws too.
    glClearColor(1.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    // (639, 479) is the far corner of the new 640×480 surface.
    testsupport::expectBackBufferPixel(639, 479, {255, 0, 0}, 2);
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

// 120 flips taking at least 1.95 s means flip paces frames to about 60 per second (120 / 60 = 2
// s). The 0.05 s margin allows for timer granularity.
TEST_F(GlWindow, OneHundredTwentyFlipsInAWindowTakeAboutTwoSeconds) {
    ASSERT_TRUE(platform::openGraphics(320, 240, false)) << platform::graphicsFailure();
    auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < 120; ++i) {
        glClear(GL_COLOR_BUFFER_BIT);
        platform::flip();
    }
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_GE(seconds, 1.95);
    EXPECT_LE(seconds, 3.0);  // generous: a loaded CI machine may draw slower than the limit
}

// Fakes an SDL window event for the given window id. The platform sees it only when it next drains
// the SDL queue.
void pushWindowEvent(Uint32 windowId, Uint8 event) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.windowID = windowId;
    e.window.event = event;
    SDL_PushEvent(&e);
}

TEST_F(GlWindow, FocusAndCloseEventsOfTheGameWindowOnly) {
    ASSERT_TRUE(platform::openGraphics(320, 240, false)) << platform::graphicsFailure();
    // The id of the window the platform opened, taken from the current GL window, so the faked
    // events can target it.
    Uint32 id = SDL_GetWindowID(SDL_GL_GetCurrentWindow());
    ASSERT_NE(id, 0u);
    // Let the window's own focus events (sent after it is mapped) arrive first.
    for (int i = 0; i < 10; ++i) {
        SDL_Delay(20);
        // Each call drains the pending events, so the window's real focus events are consumed here
        // and cannot disturb the checks below.
        platform::appSuspended();
    }
    // Starts from a known state after the real events have been consumed.
    platform::setAppSuspended(false);
    platform::clearCloseRequest();
    pushWindowEvent(id, SDL_WINDOWEVENT_FOCUS_LOST);
    EXPECT_TRUE(platform::appSuspended());
    pushWindowEvent(id, SDL_WINDOWEVENT_FOCUS_GAINED);
    EXPECT_FALSE(platform::appSuspended());
    // An id 1000 above the game window's matches no window, so both events must be ignored.
    pushWindowEvent(id + 1000, SDL_WINDOWEVENT_FOCUS_LOST);
    pushWindowEvent(id + 1000, SDL_WINDOWEVENT_CLOSE);
    EXPECT_FALSE(platform::appSuspended());
    EXPECT_FALSE(platform::appCloseRequested());
    pushWindowEvent(id, SDL_WINDOWEVENT_CLOSE);
    EXPECT_TRUE(platform::appCloseRequested());
    // Cleared so that the close request does not carry over into later work in this process.
    platform::clearCloseRequest();
}

TEST_F(GlWindow, TitleIsKeptForTheNextWindow) {
    // The title is set before any window exists. It must be kept and applied to every window
    // opened later.
    platform::setWindowTitle("Blorptide");
    ASSERT_TRUE(platform::openGraphics(320, 240, false)) << platform::graphicsFailure();
    EXPECT_STREQ(SDL_GetWindowTitle(SDL_GL_GetCurrentWindow()), "Blorptide");
    // A 16×16 RGBA icon is 1024 bytes, here all 200. Setting it between the two opens must not
    // lose the title.
    platform::setWindowIcon(std::vector<uint8_t>(16 * 16 * 4, 200), 16, 16);
    ASSERT_TRUE(platform::openGraphics(400, 300, false)) << platform::graphicsFailure();
    EXPECT_STREQ(SDL_GetWindowTitle(SDL_GL_GetCurrentWindow()), "Blorptide");
}

TEST_F(GlWindow, ListsTheDisplayModes) {
    auto modes = platform::listDisplayModes();
    // Only the first listed mode is checked, so the list just needs at least one plausible entry.
    ASSERT_FALSE(modes.empty());
    EXPECT_GT(modes[0].width, 0);
    EXPECT_GT(modes[0].height, 0);
    EXPECT_GE(modes[0].depth, 16);
}

}  // namespace
