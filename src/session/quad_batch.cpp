// The quad batches of the play frame: quads collect in a vertex array (position, texture
// coordinates, colour) that end() draws with one glDrawArrays. Without GL only the counters
// move.
#include "session/quad_batch.h"

#include <GL/glew.h>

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
    if (gDrawing) applyState(blend);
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

void colour(float r, float g, float b, float a) { gColour = {r, g, b, a}; }

void quad(float cx, float cy, float halfDiagonal, float z, const QuadUV& uv, float angle) {
    quadRadii(cx, cy, halfDiagonal, halfDiagonal, z, uv, angle);
}

void quadRadii(float cx, float cy, float rx, float ry, float z, const QuadUV& uv, float angle) {
    if (!gOpen) return;
    ++gCounters.quads;
    if (!gDrawing || colourChangesNothing()) return;
    static constexpr float kCorner[4] = {135, 225, 315, 45};
    for (int i = 0; i < 4; ++i) {
        const float a = angle + kCorner[i];
        addCorner(cx + cosDeg(a) * rx, cy + sinDeg(a) * ry, z, uv.u[i], uv.v[i]);
    }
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
