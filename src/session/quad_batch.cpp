// The quad batches of the play frame: quads collect in a vertex array (position, texture
// coordinates, colour) that end() draws with one glDrawArrays. Without GL only the counters
// move.
#include "session/quad_batch.h"

#include <GL/glew.h>

#include <cmath>
#include <vector>

#include "app/degree_trig.h"
#include "engine3d/camera.h"
#include "platform/draw2d_frame.h"

namespace quadbatch {
namespace {

struct Vertex {
    float x, y, z;
    float u, v;
    float r, g, b, a;
};

Counters gCounters;
bool gOpen = false;
bool gDrawing = false;  // the open batch reaches GL
int gBoundTexture = -1;
Blend gBlend = Blend::Additive;  // of the open batch
std::array<float, 4> gColour = {1, 1, 1, 1};
std::vector<Vertex> gVertices;
const TCamera* gCamera = nullptr;

// The atlas whose cells may lose their corners, and by how much.
int gCutTexture = 0;
CornerCuts gCuts{};
// Smaller cuts, and quads whose corners lie closer than this many pixels to their centre on
// screen, are not worth the extra triangles: software GL shades the blocks along each inner
// edge once for each triangle, about two fragments a pixel of edge, and the octagon has four
// inner edges more than the quad.
constexpr float kMinCut = 0.05f;
constexpr double kMinCutPixels = 40;
// The open batch's projection × view and the pixels per unit of clip space across, when it
// draws through a camera.
std::array<double, 16> gViewProjection{};
double gHalfViewportWidth = 0;

void bindTexture(int textureId) {
    gBoundTexture = textureId;
    ++gCounters.textureBinds;
    if (!gDrawing) return;
    glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(textureId));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
}

void applyState(Blend blend) {
    glPushAttrib(GL_ENABLE_BIT | GL_COLOR_BUFFER_BIT | GL_LIGHTING_BIT | GL_HINT_BIT | GL_CURRENT_BIT |
                 GL_DEPTH_BUFFER_BIT);
    glPushClientAttrib(GL_CLIENT_VERTEX_ARRAY_BIT);
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    if (gCamera) {
        glViewport(gCamera->viewport[0], gCamera->viewport[1], gCamera->viewport[2], gCamera->viewport[3]);
        glMatrixMode(GL_PROJECTION);
        glLoadMatrixd(gCamera->proj_mat);
        glMatrixMode(GL_MODELVIEW);
        glLoadMatrixd(gCamera->mod_mat);
    }
    glActiveTexture(GL_TEXTURE0);
    glClientActiveTexture(GL_TEXTURE0);
    glDisable(GL_LIGHTING);
    glDisable(GL_CULL_FACE);
    // Glows are tested against the scene's depth but never hide each other.
    glDepthMask(GL_FALSE);
    glEnable(GL_COLOR_MATERIAL);
    glShadeModel(GL_SMOOTH);
    glEnable(GL_TEXTURE_2D);
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
    glHint(GL_PERSPECTIVE_CORRECTION_HINT, GL_NICEST);
    glEnable(GL_BLEND);
    if (blend == Blend::Additive) {
        glBlendFunc(GL_SRC_ALPHA, GL_ONE);
    } else {
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        glDisable(GL_ALPHA_TEST);
    }
}

void drawVertices() {
    if (gVertices.empty()) return;
    const GLsizei stride = sizeof(Vertex);
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_TEXTURE_COORD_ARRAY);
    glEnableClientState(GL_COLOR_ARRAY);
    glDisableClientState(GL_NORMAL_ARRAY);
    glVertexPointer(3, GL_FLOAT, stride, &gVertices[0].x);
    glTexCoordPointer(2, GL_FLOAT, stride, &gVertices[0].u);
    glColorPointer(4, GL_FLOAT, stride, &gVertices[0].r);
    glDrawArrays(GL_QUADS, 0, static_cast<GLsizei>(gVertices.size()));
}

// The camera's projection × view (column-major, as GL loads them) for the size test of cuts.
void takeViewProjection() {
    gHalfViewportWidth = 0;
    if (gCamera == nullptr) return;
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 4; ++r) {
            double sum = 0;
            for (int k = 0; k < 4; ++k) sum += gCamera->proj_mat[k * 4 + r] * gCamera->mod_mat[c * 4 + k];
            gViewProjection[static_cast<std::size_t>(c * 4 + r)] = sum;
        }
    gHalfViewportWidth = gCamera->viewport[2] * 0.5;
}

// Whether a quad around (cx, cy, z) whose corners lie `radius` units from its centre reaches
// kMinCutPixels on screen (always, without a camera: nothing to measure by).
bool largeOnScreen(float cx, float cy, float z, float radius) {
    if (gCamera == nullptr) return true;
    const auto& m = gViewProjection;
    const double w = m[3] * cx + m[7] * cy + m[11] * z + m[15];
    if (w <= 0) return false;
    const double across = std::hypot(m[0], m[4]) * radius * gHalfViewportWidth / w;
    return across >= kMinCutPixels;
}

// The corner cut for a quad whose corners carry the four corners of one atlas cell in order
// round the quad (as atlasCell and cellUV give them, in any orientation), or 0.
float cornerCutFor(const QuadUV& uv) {
    if (gBoundTexture != gCutTexture || gCutTexture == 0) return 0;
    const float cell = 1.0f / kAtlasCells;
    const float u0 = std::min(uv.u[0], uv.u[2]), v0 = std::min(uv.v[0], uv.v[2]);
    for (int i = 0; i < 4; ++i) {
        const int j = (i + 1) % 4;
        const bool uSame = uv.u[i] == uv.u[j], vSame = uv.v[i] == uv.v[j];
        if (uSame == vSame) return 0;  // neighbours must differ along exactly one axis
        if (std::abs(std::abs(uv.u[i] - uv.u[(i + 2) % 4]) - cell) > 1e-5f ||
            std::abs(std::abs(uv.v[i] - uv.v[(i + 2) % 4]) - cell) > 1e-5f)
            return 0;
    }
    const float col = std::round(u0 / cell), row = std::round(v0 / cell);
    if (std::abs(u0 - col * cell) > 1e-5f || std::abs(v0 - row * cell) > 1e-5f) return 0;
    if (col < 0 || row < 0 || col >= kAtlasCells || row >= kAtlasCells) return 0;
    return gCuts[static_cast<std::size_t>(row * kAtlasCells + col)];
}

void restoreState() {
    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
    glPopMatrix();
    glPopClientAttrib();
    glPopAttrib();
}

// A quad in the current colour gives every pixel under it back unchanged: alpha 0 (or below,
// which GL clamps) under either blending, or black added. It is counted but not sent to GL,
// where software rendering would shade each of its pixels for nothing.
bool colourChangesNothing() {
    if (gColour[3] <= 0) return true;
    return gBlend == Blend::Additive && gColour[0] <= 0 && gColour[1] <= 0 && gColour[2] <= 0;
}

void addCorner(float x, float y, float z, float u, float v) {
    gVertices.push_back({x, y, z, u, v, gColour[0], gColour[1], gColour[2], gColour[3]});
}

}  // namespace

QuadUV atlasCell(int col, int row) {
    const float s = 0.2f;
    return cellUV(static_cast<float>(col) * s, static_cast<float>(row) * s, s, s);
}

QuadUV cellUV(float u, float v, float w, float h) {
    const float r = u + w, b = v + h;
    return QuadUV{{r, u, u, r}, {b, b, v, v}};
}

void useCamera(const TCamera* camera) { gCamera = camera; }

void begin(Blend blend, int textureId) {
    if (gOpen) return;
    gOpen = true;
    gDrawing = platform::drawingToGl();
    gBlend = blend;
    gVertices.clear();
    ++gCounters.batches;
    if (blend == Blend::Additive) ++gCounters.additiveBatches;
    else ++gCounters.alphaBatches;
    if (gDrawing) {
        applyState(blend);
        takeViewProjection();
    }
    if (blend == Blend::Additive || textureId != gBoundTexture) bindTexture(textureId);
}

void end() {
    if (!gOpen) return;
    gOpen = false;
    if (!gDrawing) return;
    drawVertices();
    restoreState();
    gVertices.clear();
}

void setCornerCuts(int textureId, const CornerCuts& cuts) {
    gCutTexture = textureId;
    gCuts = cuts;
}

void colour(float r, float g, float b, float a) { gColour = {r, g, b, a}; }

void quad(float cx, float cy, float halfDiagonal, float z, const QuadUV& uv, float angle) {
    quadRadii(cx, cy, halfDiagonal, halfDiagonal, z, uv, angle);
}

void quadRadii(float cx, float cy, float rx, float ry, float z, const QuadUV& uv, float angle) {
    if (!gOpen) return;
    ++gCounters.quads;
    if (!gDrawing || colourChangesNothing()) return;
    static constexpr float kCorner[4] = {135, 225, 315, 45};
    std::array<float, 8> xy;
    for (int i = 0; i < 4; ++i) {
        const float a = angle + kCorner[i];
        xy[2 * i] = cx + cosDeg(a) * rx;
        xy[2 * i + 1] = cy + sinDeg(a) * ry;
    }
    const float cut = cornerCutFor(uv);
    if (cut < kMinCut || !largeOnScreen(cx, cy, z, std::max(rx, ry))) {
        for (int i = 0; i < 4; ++i) addCorner(xy[2 * i], xy[2 * i + 1], z, uv.u[i], uv.v[i]);
        return;
    }
    // The octagon: on each edge the points `cut` from either end, position and texture
    // coordinates alike (the quad is a parallelogram, so both are affine over it and any
    // split of it shades the same values). Drawn as three quads sharing its diagonals 0-3, 3-6.
    std::array<Vertex, 8> p;
    for (int i = 0; i < 4; ++i) {
        const int prev = (i + 3) % 4, next = (i + 1) % 4;
        const auto along = [&](int to) {
            const float x = xy[2 * i] + cut * (xy[2 * to] - xy[2 * i]);
            const float y = xy[2 * i + 1] + cut * (xy[2 * to + 1] - xy[2 * i + 1]);
            const float u = uv.u[i] + cut * (uv.u[to] - uv.u[i]);
            const float v = uv.v[i] + cut * (uv.v[to] - uv.v[i]);
            return Vertex{x, y, z, u, v, gColour[0], gColour[1], gColour[2], gColour[3]};
        };
        p[static_cast<std::size_t>(2 * i)] = along(prev);
        p[static_cast<std::size_t>(2 * i + 1)] = along(next);
    }
    for (const int i : {0, 1, 2, 3, 3, 4, 5, 6, 6, 7, 0, 3}) gVertices.push_back(p[static_cast<std::size_t>(i)]);
}

void quadCorners(const std::array<float, 8>& xy, float z, const QuadUV& uv) {
    if (!gOpen) return;
    ++gCounters.quads;
    if (!gDrawing || colourChangesNothing()) return;
    for (int i = 0; i < 4; ++i) addCorner(xy[2 * i], xy[2 * i + 1], z, uv.u[i], uv.v[i]);
}

const Counters& counters() { return gCounters; }
void resetCounters() {
    gCounters = Counters{};
    gBoundTexture = -1;
}

}  // namespace quadbatch
