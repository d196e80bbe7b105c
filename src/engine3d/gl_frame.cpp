#include "engine3d/gl_frame.h"

#include <GL/glew.h>

#include <algorithm>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "engine3d/camera.h"
#include "engine3d/light.h"
#include "platform/draw2d_frame.h"

namespace engine3d::glframe {

bool active() { return platform::drawingToGl(); }

void enableStates() {
    if (!active()) return;
    for (GLenum cap : {GL_LIGHTING, GL_DEPTH_TEST, GL_FOG, GL_CULL_FACE, GL_SCISSOR_TEST, GL_NORMALIZE}) {
        glEnable(cap);
    }
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_COLOR_ARRAY);
    glEnableClientState(GL_NORMAL_ARRAY);
}

void initStates() {
    if (!active()) return;
    enableStates();
    glLightModeli(GL_LIGHT_MODEL_COLOR_CONTROL, GL_SEPARATE_SPECULAR_COLOR);
    glLightModeli(GL_LIGHT_MODEL_LOCAL_VIEWER, GL_TRUE);
    glClearDepth(1.0);
    glDepthFunc(GL_LEQUAL);
    glHint(GL_PERSPECTIVE_CORRECTION_HINT, GL_NICEST);
    glAlphaFunc(GL_GEQUAL, 0.5f);
}

void restore3DStates() {
    if (!active()) return;
    initStates();
    glDisable(GL_TEXTURE_2D);
}

void applyCamera(const TCamera& cam) {
    if (!active()) return;
    glViewport(cam.vx, cam.vy, cam.vwidth, cam.vheight);
    glScissor(cam.vx, cam.vy, cam.vwidth, cam.vheight);
    glClearColor(cam.cls_r, cam.cls_g, cam.cls_b, 1.0f);
    if (cam.cls_color == 1 && cam.cls_zbuffer == 1) {
        glDepthMask(GL_TRUE);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    } else if (cam.cls_color == 1) {
        glClear(GL_COLOR_BUFFER_BIT);
    } else if (cam.cls_zbuffer == 1) {
        glDepthMask(GL_TRUE);
        glClear(GL_DEPTH_BUFFER_BIT);
    }
    if (cam.fog_mode > 0) {
        glEnable(GL_FOG);
        glFogi(GL_FOG_MODE, GL_LINEAR);
        glFogf(GL_FOG_START, cam.fog_range_near);
        glFogf(GL_FOG_END, cam.fog_range_far);
        const GLfloat colour[4] = {cam.fog_r, cam.fog_g, cam.fog_b, 1.0f};
        glFogfv(GL_FOG_COLOR, colour);
    } else {
        glDisable(GL_FOG);
    }
    glMatrixMode(GL_PROJECTION);
    glLoadMatrixd(cam.proj_mat);
    glMatrixMode(GL_MODELVIEW);
    glLoadMatrixd(cam.mod_mat);
}

void applyLightSlot(int index, const LightSlot& slot) {
    if (!active() || index < 0 || index >= TLight::max_lights) return;
    const auto light = static_cast<GLenum>(GL_LIGHT0 + index);
    if (slot.enabled == 0) {
        glDisable(light);
        return;
    }
    glEnable(light);
    glLightfv(light, GL_SPECULAR, slot.specular);
    glLightfv(light, GL_DIFFUSE, slot.diffuse);
    glLightf(light, GL_CONSTANT_ATTENUATION, slot.constant_attenuation);
    glLightf(light, GL_LINEAR_ATTENUATION, slot.linear_attenuation);
    glLightf(light, GL_SPOT_EXPONENT, slot.spot_exponent);
    // OpenGL takes cut-offs of 0..90 degrees, or 180 for no cone.
    const float cutoff = slot.spot_cutoff == 180.0f ? 180.0f : std::clamp(slot.spot_cutoff, 0.0f, 90.0f);
    glLightf(light, GL_SPOT_CUTOFF, cutoff);
    // Position and direction are given in the light's own space under the current view.
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glMultMatrixf(&slot.placement.grid[0][0]);
    glLightfv(light, GL_POSITION, slot.position);
    glLightfv(light, GL_SPOT_DIRECTION, slot.spot_direction);
    glPopMatrix();
}

void keepFreedMemory() {
#if defined(__GLIBC__)
    // Software OpenGL mallocs and frees megabyte staging buffers every frame. By default glibc
    // trims the top of the heap after such a free and faults the pages in again at the next
    // malloc (dozens of times a frame), which costs more than drawing the frame. Raising the
    // trim threshold alone would also freeze the mmap threshold at 128 KiB, turning every such
    // buffer into a fresh mapping, so both are raised.
    static const bool done = [] {
        mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024);
        mallopt(M_TRIM_THRESHOLD, 64 * 1024 * 1024);
        return true;
    }();
    (void)done;
#endif
}

void setWireframe(bool enable) {
    if (!active()) return;
    glPolygonMode(GL_FRONT, enable ? GL_LINE : GL_FILL);
}

bool hasAccumulationBuffer() {
    if (!active()) return false;
    GLint bits = 0;
    glGetIntegerv(GL_ACCUM_RED_BITS, &bits);
    return bits > 0;
}

void clearAccumulation() {
    if (!active()) return;
    glClear(GL_ACCUM_BUFFER_BIT);
}

void accumulate(float weight) {
    if (!active()) return;
    glAccum(GL_ACCUM, weight);
}

void returnAccumulation() {
    if (!active()) return;
    glAccum(GL_RETURN, 1.0f);
    glFlush();
}

}  // namespace engine3d::glframe
