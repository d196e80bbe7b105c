// The frame on a real GL context: clear modes and viewports of layered cameras, light slots
// in OpenGL, the 2D overlay bracket and the GL stacks over reopening.
#include <cmath>
#include <vector>

#include "engine3d/hardware_info.h"

#include "gl_fixture.h"

namespace {

using engine3dtest::GlWorldTest;

// Cameras draw in list order. back fills the screen red, keeps clears depth only, and inset clears
// just its 100×50 viewport at (10, 20) to blue. The last camera clears nothing, so its white never
// shows.
TEST_F(GlWorldTest, ClearModesLayerCamerasInListOrder) {
    TCamera* back = CreateCamera();
    CameraClsColor(back, 255, 0, 0);
    TCamera* keeps = CreateCamera();  // clears depth only: the red stays
    CameraClsMode(keeps, 0, 1);
    CameraClsColor(keeps, 0, 255, 0);
    TCamera* inset = CreateCamera();  // clears only its own viewport
    CameraViewport(inset, 10, 20, 100, 50);
    CameraClsColor(inset, 0, 0, 255);
    TCamera* nothing = CreateCamera();
    CameraClsMode(nothing, 0, 0);
    CameraClsColor(nothing, 255, 255, 255);
    RenderWorld();
    expectPixel(5, 5, {255, 0, 0});
    expectPixel(300, 230, {255, 0, 0});
    expectPixel(10, 20, {0, 0, 255});
    // The inset covers x 10 to 109 and y 20 to 69, so the pixels just past either edge stay red.
    expectPixel(109, 69, {0, 0, 255});
    expectPixel(110, 69, {255, 0, 0});
    expectPixel(109, 70, {255, 0, 0});

    HideEntity(back);  // a hidden camera clears nothing
    CameraClsColor(inset, 255, 255, 0);
    RenderWorld();
    // No shown camera clears this spot now, so the red from the previous frame remains.
    expectPixel(5, 5, {255, 0, 0});
    expectPixel(50, 40, {255, 255, 0});
}

// Lights take GL slots in list order, with colours passed as values from 0 to 1. Here range 50
// gives linear attenuation 1/50 = 0.02.
TEST_F(GlWorldTest, LightSlotsReachOpenGLInListOrder) {
    CreateCamera();
    TLight* a = CreateLight(1);
    TLight* b = CreateLight(2);
    LightColor(a, 255, 0, 0);
    LightColor(b, 0, 0, 255);
    LightRange(b, 50);
    RenderWorld();
    GLfloat diffuse[4] = {};
    glGetLightfv(GL_LIGHT0, GL_DIFFUSE, diffuse);
    EXPECT_FLOAT_EQ(diffuse[0], 1.0f);
    EXPECT_FLOAT_EQ(diffuse[2], 0.0f);
    glGetLightfv(GL_LIGHT1, GL_DIFFUSE, diffuse);
    EXPECT_FLOAT_EQ(diffuse[2], 1.0f);
    GLfloat linear = 0;
    glGetLightfv(GL_LIGHT1, GL_LINEAR_ATTENUATION, &linear);
    EXPECT_FLOAT_EQ(linear, 0.02f);
    EXPECT_TRUE(glIsEnabled(GL_LIGHT0));
    EXPECT_TRUE(glIsEnabled(GL_LIGHT1));

    // After a is freed, b moves down to GL_LIGHT0 and GL_LIGHT1 is switched off. A hidden light
    // takes no slot at all.
    FreeEntity(a);
    RenderWorld();
    glGetLightfv(GL_LIGHT0, GL_DIFFUSE, diffuse);
    EXPECT_FLOAT_EQ(diffuse[2], 1.0f) << "b moved down to GL_LIGHT0";
    EXPECT_FALSE(glIsEnabled(GL_LIGHT1));
    HideEntity(b);
    RenderWorld();
    EXPECT_FALSE(glIsEnabled(GL_LIGHT0));
}

TEST_F(GlWorldTest, ADirectionalLightShinesAlongItsZAxisInTheCameraView) {
    TCamera* cam = CreateCamera();
    TurnEntity(cam, 0, 90, 0);  // the view turns; the light's world direction must not
    TLight* light = CreateLight(1);
    RotateEntity(light, 0, 0, 0);
    RenderWorld();
    GLfloat pos[4] = {};
    glGetLightfv(GL_LIGHT0, GL_POSITION, pos);  // eye space
    // World +z (stored −z) seen by a camera turned 90° about y lies along the eye's x axis.
    EXPECT_NEAR(std::abs(pos[0]), 1.0f, 1e-5f);
    EXPECT_NEAR(pos[2], 0.0f, 1e-5f);
    // A w of 0 marks a directional light. The position is read in eye space, so the camera's turn
    // must show in it.
    EXPECT_FLOAT_EQ(pos[3], 0.0f);
}

// Three rounds of reopening, each with five frames of overlays, check that Begin2D pushes exactly
// one attribute level that End2D pops. The matrix stacks must stay at depth 1.
TEST_F(GlWorldTest, ReopeningAndOverlaysLeaveTheStacksAsTheyWere) {
    CreateCamera();
    const GLint attrib = stackDepth(GL_ATTRIB_STACK_DEPTH);
    const GLint client = stackDepth(GL_CLIENT_ATTRIB_STACK_DEPTH);
    EXPECT_EQ(attrib, 0);
    EXPECT_EQ(client, 0);
    for (int round = 0; round < 3; ++round) {
        Graphics3D(kWidth, kHeight, 32, 2, 60, -1);
        for (int frame = 0; frame < 5; ++frame) {
            RenderWorld();
            Begin2D();
            EXPECT_EQ(stackDepth(GL_ATTRIB_STACK_DEPTH), 1);
            End2D();
        }
        // Unbalanced calls are ignored.
        End2D();
        // A second Begin2D in a row is ignored, so the one End2D after it balances the pair.
        Begin2D();
        Begin2D();
        End2D();
        EXPECT_EQ(stackDepth(GL_ATTRIB_STACK_DEPTH), attrib);
        EXPECT_EQ(stackDepth(GL_CLIENT_ATTRIB_STACK_DEPTH), client);
        EXPECT_EQ(stackDepth(GL_MODELVIEW_STACK_DEPTH), 1);
        EXPECT_EQ(stackDepth(GL_PROJECTION_STACK_DEPTH), 1);
        EXPECT_EQ(stackDepth(GL_TEXTURE_STACK_DEPTH), 1);
        EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR)) << "round " << round;
    }
}

// End2D restores the 3D state that Begin2D switched off. Texturing stays off, the depth function
// is LEQUAL and the alpha test function GEQUAL.
TEST_F(GlWorldTest, TheThreeDStatesAreBackAfterTheOverlay) {
    CreateCamera();
    RenderWorld();
    Begin2D();
    EXPECT_FALSE(glIsEnabled(GL_LIGHTING));
    EXPECT_FALSE(glIsEnabled(GL_DEPTH_TEST));
    End2D();
    for (GLenum cap : {GL_LIGHTING, GL_DEPTH_TEST, GL_CULL_FACE, GL_SCISSOR_TEST, GL_NORMALIZE, GL_VERTEX_ARRAY,
                       GL_NORMAL_ARRAY, GL_COLOR_ARRAY}) {
        EXPECT_TRUE(glIsEnabled(cap)) << cap;
    }
    EXPECT_FALSE(glIsEnabled(GL_TEXTURE_2D));
    GLint func = 0;
    glGetIntegerv(GL_DEPTH_FUNC, &func);
    EXPECT_EQ(func, GL_LEQUAL);
    glGetIntegerv(GL_ALPHA_TEST_FUNC, &func);
    EXPECT_EQ(func, GL_GEQUAL);
}

// Each render applies the camera's fog. Mode 1 turns on GL_FOG with end 200 and the colour divided
// by 255, and mode 0 turns it off again.
TEST_F(GlWorldTest, FogFollowsTheCamera) {
    TCamera* fogged = CreateCamera();
    CameraFogMode(fogged, 1);
    CameraFogRange(fogged, 10, 200);
    CameraFogColor(fogged, 0, 128, 255);
    RenderWorld();
    EXPECT_TRUE(glIsEnabled(GL_FOG));
    GLfloat value = 0;
    glGetFloatv(GL_FOG_END, &value);
    EXPECT_FLOAT_EQ(value, 200.0f);
    GLfloat colour[4] = {};
    glGetFloatv(GL_FOG_COLOR, colour);
    EXPECT_NEAR(colour[1], 128.0f / 255.0f, 1e-3f);
    CameraFogMode(fogged, 0);
    RenderWorld();
    EXPECT_FALSE(glIsEnabled(GL_FOG));
}

// The hardware query copies has_vbo into vbo_enabled. The test environment is expected to run on
// Mesa, with buffer objects and at least 8 lights.
TEST_F(GlWorldTest, TheHardwareQueryEnablesBufferObjects) {
    EXPECT_FALSE(THardwareInfo::renderer_name.empty());
    EXPECT_EQ(TGlobal::vbo_enabled, THardwareInfo::has_vbo);
    EXPECT_EQ(TGlobal::vbo_enabled, 1) << "Mesa offers buffer objects";
    EXPECT_GE(THardwareInfo::light_limit, 8);
}

}  // namespace
