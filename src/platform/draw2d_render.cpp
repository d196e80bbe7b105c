#include "platform/draw2d_render.h"

#include <GL/glew.h>
#include <SDL.h>

#include <array>
#include <cmath>
#include <vector>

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

void applyBlend(BlendMode blend) {
    switch (blend) {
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
}

// The current colour and alpha as OpenGL takes them from glColor4ub.
std::array<GLubyte, 4> currentColour() {
    const DrawState& s = drawState();
    return {static_cast<GLubyte>(s.red), static_cast<GLubyte>(s.green), static_cast<GLubyte>(s.blue),
            static_cast<GLubyte>(std::lround(s.alpha * 255.0f))};
}

// A quad blended with alpha 0 (alpha or light blending), or one that adds black (light
// blending), gives every pixel under it back unchanged: software GL would still shade each of
// them, and full-window fades at rest cost more than the rest of the overlay.
bool leavesPixelsAsTheyAre(BlendMode blend, const std::array<GLubyte, 4>& rgba) {
    if (blend != BlendMode::Alpha && blend != BlendMode::Light) return false;
    if (rgba[3] == 0) return true;
    return blend == BlendMode::Light && rgba[0] == 0 && rgba[1] == 0 && rgba[2] == 0;
}

void useFlatColour() {
    glDisable(GL_TEXTURE_2D);
    applyBlend(drawState().blend);
    const auto rgba = currentColour();
    glColor4ub(rgba[0], rgba[1], rgba[2], rgba[3]);
}

// Quads waiting to be drawn, all under one texture (0: flat colour) and blend mode. Software
// OpenGL pays for every draw call and state change far more than for a few more vertices, so
// consecutive images, glyphs and rectangles that agree on both go to GL in one vertex-array
// draw. Colour travels with each vertex (as the float glColor4ub would have made), so colour
// and alpha changes do not split a batch. Anything else that touches GL flushes first.
struct BatchVertex {
    GLfloat x, y, u, v;
    GLfloat rgba[4];
};

struct QuadBatch {
    GLuint texture = 0;
    BlendMode blend = BlendMode::Alpha;
    std::vector<BatchVertex> vertices;
    // The last draw that reached GL sampled a texture (see releaseTexturing).
    bool lastDrawTextured = false;
};

QuadBatch& batch() {
    static QuadBatch b;
    return b;
}

// Appends count vertices (whole quads) under texture and the current blend mode and colour.
void addQuads(GLuint texture, const TexturedVertex* vertices, std::size_t count) {
    QuadBatch& b = batch();
    const BlendMode blend = drawState().blend;
    const auto rgba = currentColour();
    if (leavesPixelsAsTheyAre(blend, rgba)) return;
    if (!b.vertices.empty() && (b.texture != texture || b.blend != blend)) flush();
    b.texture = texture;
    b.blend = blend;
    BatchVertex v{};
    for (std::size_t i = 0; i < 4; ++i) v.rgba[i] = static_cast<GLfloat>(rgba[i]) / 255.0f;
    const std::size_t whole = count / 4 * 4;
    for (std::size_t i = 0; i < whole; ++i) {
        v.x = vertices[i].x;
        v.y = vertices[i].y;
        v.u = vertices[i].u;
        v.v = vertices[i].v;
        b.vertices.push_back(v);
    }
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
    if (texture == 0 || !contextCurrent()) return;
    if (batch().texture == texture) flush();
    glDeleteTextures(1, &texture);
}

void applyLineWidth(float width) {
    if (!available()) return;
    flush();
    glLineWidth(width);
}

void texturedQuads(unsigned int texture, const TexturedVertex* vertices, std::size_t count) {
    if (!available() || texture == 0 || count < 4) return;
    addQuads(texture, vertices, count);
}

void flatQuad(const Point2 corners[4]) {
    if (!available()) return;
    const TexturedVertex quad[4] = {{corners[0].x, corners[0].y, 0, 0},
                                    {corners[1].x, corners[1].y, 0, 0},
                                    {corners[2].x, corners[2].y, 0, 0},
                                    {corners[3].x, corners[3].y, 0, 0}};
    addQuads(0, quad, 4);
}

void flush() {
    QuadBatch& b = batch();
    if (b.vertices.empty()) return;
    if (!available()) {
        b.vertices.clear();
        return;
    }
    // The arrays are set up inside a saved client state, so whatever the 3D renderer points
    // its arrays at is left alone (also outside a 2D section).
    glPushClientAttrib(GL_CLIENT_VERTEX_ARRAY_BIT);
    if (glBindBuffer) glBindBuffer(GL_ARRAY_BUFFER, 0);
    for (GLenum array : {GL_NORMAL_ARRAY, GL_INDEX_ARRAY, GL_EDGE_FLAG_ARRAY, GL_FOG_COORD_ARRAY,
                         GL_SECONDARY_COLOR_ARRAY}) {
        glDisableClientState(array);
    }
    if (glClientActiveTexture) {
        GLint units = 1;
        glGetIntegerv(GL_MAX_TEXTURE_COORDS, &units);
        for (GLint unit = 1; unit < units; ++unit) {
            glClientActiveTexture(static_cast<GLenum>(GL_TEXTURE0 + unit));
            glDisableClientState(GL_TEXTURE_COORD_ARRAY);
        }
        glClientActiveTexture(GL_TEXTURE0);
    }
    const BatchVertex* v = b.vertices.data();
    glEnableClientState(GL_VERTEX_ARRAY);
    glVertexPointer(2, GL_FLOAT, sizeof(BatchVertex), &v->x);
    glEnableClientState(GL_COLOR_ARRAY);
    glColorPointer(4, GL_FLOAT, sizeof(BatchVertex), v->rgba);
    if (b.texture != 0) {
        glEnableClientState(GL_TEXTURE_COORD_ARRAY);
        glTexCoordPointer(2, GL_FLOAT, sizeof(BatchVertex), &v->u);
        glEnable(GL_TEXTURE_2D);
        glBindTexture(GL_TEXTURE_2D, b.texture);
        glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
    } else {
        glDisableClientState(GL_TEXTURE_COORD_ARRAY);
        glDisable(GL_TEXTURE_2D);
    }
    applyBlend(b.blend);
    glDrawArrays(GL_QUADS, 0, static_cast<GLsizei>(b.vertices.size()));
    b.lastDrawTextured = b.texture != 0;
    glDisable(GL_TEXTURE_2D);
    glPopClientAttrib();
    // The current colour is left as the last quad's, as drawing it alone would have.
    glColor4fv(b.vertices.back().rgba);
    b.vertices.clear();
}

namespace {

// With Mesa's software rasteriser, a 2D section that ends on a textured draw makes every later
// overlay frame about three times as costly (measured: most of it a memory copy on the main
// thread; the driver's reason is not known). Ending on an untextured draw avoids it: a zero-area
// triangle with texturing off covers no pixel and leaves the driver holding no texture.
void releaseTexturing() {
    QuadBatch& b = batch();
    if (!b.lastDrawTextured) return;
    b.lastDrawTextured = false;
    glDisable(GL_TEXTURE_2D);
    glBegin(GL_TRIANGLES);
    for (int i = 0; i < 3; ++i) glVertex2f(0.0f, 0.0f);
    glEnd();
}

}  // namespace

void flatLine(Point2 from, Point2 to) {
    if (!available()) return;
    flush();
    batch().lastDrawTextured = false;
    useFlatColour();
    const bool smooth = drawState().lineSmoothing;
    GLint hintBefore = GL_DONT_CARE;
    GLboolean smoothBefore = GL_FALSE;
    if (smooth) {
        glGetIntegerv(GL_LINE_SMOOTH_HINT, &hintBefore);
        smoothBefore = glIsEnabled(GL_LINE_SMOOTH);
        glEnable(GL_LINE_SMOOTH);
        glHint(GL_LINE_SMOOTH_HINT, GL_NICEST);
    }
    // Through pixel centres, so a line from (x, y) covers pixel (x, y).
    glBegin(GL_LINES);
    glVertex2f(from.x + 0.5f, from.y + 0.5f);
    glVertex2f(to.x + 0.5f, to.y + 0.5f);
    glEnd();
    if (smooth) {
        glHint(GL_LINE_SMOOTH_HINT, static_cast<GLenum>(hintBefore));
        if (smoothBefore == GL_FALSE) glDisable(GL_LINE_SMOOTH);
    }
}

void flatFan(const Point2* points, std::size_t count) {
    if (!available() || count < 3) return;
    flush();
    batch().lastDrawTextured = false;
    useFlatColour();
    glBegin(GL_TRIANGLE_FAN);
    for (std::size_t i = 0; i < count; ++i) glVertex2f(points[i].x, points[i].y);
    glEnd();
}

void clearScreen() {
    if (!available()) return;
    flush();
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
    flush();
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
    flush();
    SDL_GLContext saved = s.context;
    s.inside = false;
    s.context = nullptr;
    // Nothing was saved, or it was saved in a context that has since been closed.
    if (!saved || drawingContext() != saved) return;
    releaseTexturing();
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

void contextClosed() { section().context = nullptr; }

}  // namespace platform::render2d

namespace platform {

void begin2DState() { render2d::begin2D(); }
void end2DState() { render2d::end2D(); }
bool in2DState() { return render2d::inside2D(); }
bool drawingToGl() {
    if (!render2d::available()) return false;
    render2d::flush();
    return true;
}
void flush2D() { render2d::flush(); }
bool glContextCurrent() { return render2d::contextCurrent(); }

}  // namespace platform
