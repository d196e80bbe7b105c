#pragma once
// A fixture for scene tests that draw: a window opened through Graphics3D on the SDL backend
// (Xvfb with Mesa's software GL in CI), an empty world, and the pixel probes of
// tests/support/pixel_probe.h. Tests skip when no display is set.
#include <GL/glew.h>
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>

#include "engine3d/render_backend.h"
#include "pixel_probe.h"
#include "platform/backend.h"
#include "platform/draw2d_state.h"
#include "platform/window.h"
#include "world_fixture.h"

namespace engine3dtest {

using testsupport::Rgb;

class GlWorldTest : public ::testing::Test {
protected:
    static constexpr int kWidth = 320;
    static constexpr int kHeight = 240;

    void SetUp() override {
        if (std::getenv("DISPLAY") == nullptr) GTEST_SKIP() << "no DISPLAY";
        platform::selectBackend(platform::Backend::Sdl);
        resetWorld();
        Graphics3D(kWidth, kHeight, 32, 2, 60, -1);
        ASSERT_TRUE(platform::graphicsOpen()) << platform::graphicsFailure();
        TGlobal::width = kWidth;
        TGlobal::height = kHeight;
        platform::resetDrawModule();
    }
    void TearDown() override {
        if (!platform::graphicsOpen()) return;
        EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
        resetWorld();
        platform::closeGraphics();
        platform::selectBackend(platform::Backend::Null);
        engine3d::setRenderBackend(nullptr);
    }

    static Rgb pixel(int x, int y) { return testsupport::backBufferPixel(x, y); }
    static void expectPixel(int x, int y, Rgb want, int tolerance = 3) {
        testsupport::expectBackBufferPixel(x, y, want, tolerance);
    }

    static GLint stackDepth(GLenum which) {
        GLint depth = -1;
        glGetIntegerv(which, &depth);
        return depth;
    }
};

}  // namespace engine3dtest
