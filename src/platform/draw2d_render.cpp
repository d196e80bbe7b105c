#include "platform/draw2d_render.h"

#include <GL/glew.h>
#include <SDL.h>

#include <cmath>

#include "platform/backend.h"
#include "platform/draw2d_frame.h"
#include "platform/window.h"

namespace platform::render2d {
namespace {

// The pairing of begin2D/end2D and the context the saved state lives in (nullptr: nothing
// was pushed, because GL was not available at begin2D).
struct Section {
    bool inside = false;
    SDL_GLContext context = nullptr;
};

Section& section() {
    static Section s;
    return s;
}

SDL_GLContext drawingContext() { return available() ? SDL_GL_GetCurrentContext() : nullptr; }

void applyBlendAndColour() {
    const DrawState& s = drawState();
    switch (s.blend) {
    case BlendMode::Solid:
        glDisable(GL_BLEND);
        glDisable(GL_ALPHA_TEST);
        break;
    case BlendMode::Mask:
        glDisable(GL_BLEND);
        glEnable(GL_ALPHA_TEST);
        glAlphaFunc(GL_GEQUAL, 0.5f);
        break;
    case BlendMode::Alpha:
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        glDisable(GL_ALPHA_TEST);
        break;
    case BlendMode::Light:
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE);
        glDisable(GL_ALPHA_TEST);
        break;
    case BlendMode::Shade:
        glEnable(GL_BLEND);
        glBlendFunc(GL_DST_COLOR, GL_ZERO);
        glDisable(GL_ALPHA_TEST);
        break;
    }
    glColor4ub(static_cast<GLubyte>(s.red), static_cast<GLubyte>(s.green), static_cast<GLubyte>(s.blue),
               static_cast<GLubyte>(std::lround(s.alpha * 255.0f)));
}

void useFlatColour() {
    glDisable(GL_TEXTURE_2D);
    applyBlendAndColour();
}

// Everything the 3D renderer may have left on that would change 2D drawing.
void setUp2DState(int width, int height) {
    glViewport(0, 0, width, height);
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glLoadIdentity();
    glOrtho(0.0, width, height, 0.0, -1.0, 1.0);
    glMatrixMode(GL_TEXTURE);
    glPushMatrix();
    glLoadIdentity();
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glLoadIdentity();

    for (GLenum cap : {GL_DEPTH_TEST, GL_LIGHTING, GL_CULL_FACE, GL_FOG, GL_SCISSOR_TEST, GL_ALPHA_TEST,
                       GL_COLOR_MATERIAL, GL_NORMALIZE, GL_TEXTURE_GEN_S, GL_TEXTURE_GEN_T, GL_TEXTURE_GEN_R,
                       GL_TEXTURE_GEN_Q, GL_TEXTURE_1D, GL_TEXTURE_CUBE_MAP, GL_POLYGON_SMOOTH, GL_LINE_SMOOTH,
                       GL_LINE_STIPPLE, GL_POLYGON_STIPPLE, GL_STENCIL_TEST, GL_COLOR_LOGIC_OP,
                       GL_POLYGON_OFFSET_FILL}) {
        glDisable(cap);
    }
    if (glActiveTexture) {
        GLint units = 1;
        glGetIntegerv(GL_MAX_TEXTURE_UNITS, &units);
        for (GLint unit = 1; unit < units; ++unit) {
            glActiveTexture(static_cast<GLenum>(GL_TEXTURE0 + unit));
            glDisable(GL_TEXTURE_2D);
            glDisable(GL_TEXTURE_CUBE_MAP);
        }
        glActiveTexture(GL_TEXTURE0);
    }
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
    glShadeModel(GL_SMOOTH);
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
    glLineWidth(drawState().lineWidth);
}

}  // namespace

bool available() { return activeBackend() == Backend::Sdl && graphicsOpen(); }

// Asks SDL only: images held in globals are freed at exit, when the backend module may already
// be gone. A texture exists only if a context was made, and SDL answers no context once its
// video is shut down.
bool contextCurrent() { return SDL_GL_GetCurrentContext() != nullptr; }

unsigned int createTexture(const std::uint8_t* rgba, int width, int height, int flags) {
    if (!available() || rgba == nullptr || width <= 0 || height <= 0) return 0;
    GLint previous = 0;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &previous);
    glPushClientAttrib(GL_CLIENT_PIXEL_STORE_BIT);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    glPixelStorei(GL_UNPACK_SKIP_ROWS, 0);
    glPixelStorei(GL_UNPACK_SKIP_PIXELS, 0);

    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    const bool filtered = (flags & 2) != 0;
    const bool mipmapped = (flags & 4) != 0;
    GLint minFilter = filtered ? GL_LINEAR : GL_NEAREST;
    if (mipmapped) minFilter = filtered ? GL_LINEAR_MIPMAP_LINEAR : GL_NEAREST_MIPMAP_NEAREST;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filtered ? GL_LINEAR : GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minFilter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    if (mipmapped) glTexParameteri(GL_TEXTURE_2D, GL_GENERATE_MIPMAP, GL_TRUE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);

    glPopClientAttrib();
    glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(previous));
    return texture;
}

void deleteTexture(unsigned int texture) {
    if (texture != 0 && contextCurrent()) glDeleteTextures(1, &texture);
}

void applyLineWidth(float width) {
    if (available()) glLineWidth(width);
}

void texturedQuads(unsigned int texture, const TexturedVertex* vertices, std::size_t count) {
    if (!available() || texture == 0 || count < 4) return;
    glEnable(GL_TEXTURE_2D);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
    applyBlendAndColour();
    glBegin(GL_QUADS);
    for (std::size_t i = 0; i + 4 <= count; i += 4) {
        for (std::size_t k = i; k < i + 4; ++k) {
            glTexCoord2f(vertices[k].u, vertices[k].v);
            glVertex2f(vertices[k].x, vertices[k].y);
        }
    }
    glEnd();
    glDisable(GL_TEXTURE_2D);
}

void flatQuad(const Point2 corners[4]) {
    if (!available()) return;
    useFlatColour();
    glBegin(GL_QUADS);
    for (int i = 0; i < 4; ++i) glVertex2f(corners[i].x, corners[i].y);
    glEnd();
}

void flatLine(Point2 from, Point2 to) {
    if (!available()) return;
    useFlatColour();
    // Through pixel centres, so a line from (x, y) covers pixel (x, y).
    glBegin(GL_LINES);
    glVertex2f(from.x + 0.5f, from.y + 0.5f);
    glVertex2f(to.x + 0.5f, to.y + 0.5f);
    glEnd();
}

void flatFan(const Point2* points, std::size_t count) {
    if (!available() || count < 3) return;
    useFlatColour();
    glBegin(GL_TRIANGLE_FAN);
    for (std::size_t i = 0; i < count; ++i) glVertex2f(points[i].x, points[i].y);
    glEnd();
}

void clearScreen() {
    if (!available()) return;
    const DrawState& s = drawState();
    glPushAttrib(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_SCISSOR_BIT | GL_ENABLE_BIT);
    glDisable(GL_SCISSOR_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDepthMask(GL_TRUE);
    glClearColor(static_cast<float>(s.clearRed) / 255.0f, static_cast<float>(s.clearGreen) / 255.0f,
                 static_cast<float>(s.clearBlue) / 255.0f, 1.0f);
    glClearDepth(1.0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glPopAttrib();
}

void begin2D() {
    Section& s = section();
    SDL_GLContext context = drawingContext();
    if (s.inside && s.context == context) return;
    s.inside = true;
    s.context = context;
    if (!context) return;
    glPushAttrib(GL_ALL_ATTRIB_BITS);
    glPushClientAttrib(GL_CLIENT_ALL_ATTRIB_BITS);
    if (glActiveTexture) glActiveTexture(GL_TEXTURE0);
    if (glClientActiveTexture) glClientActiveTexture(GL_TEXTURE0);
    setUp2DState(graphicsWidth(), graphicsHeight());
}

void end2D() {
    Section& s = section();
    if (!s.inside) return;
    SDL_GLContext saved = s.context;
    s.inside = false;
    s.context = nullptr;
    // Nothing was saved, or it was saved in a context that has since been closed.
    if (!saved || drawingContext() != saved) return;
    if (glActiveTexture) glActiveTexture(GL_TEXTURE0);
    glMatrixMode(GL_TEXTURE);
    glPopMatrix();
    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
    glPopMatrix();
    glPopClientAttrib();
    glPopAttrib();
}

bool inside2D() { return section().inside; }

}  // namespace platform::render2d

namespace platform {

void begin2DState() { render2d::begin2D(); }
void end2DState() { render2d::end2D(); }
bool in2DState() { return render2d::inside2D(); }
bool drawingToGl() { return render2d::available(); }
bool glContextCurrent() { return render2d::contextCurrent(); }

}  // namespace platform
