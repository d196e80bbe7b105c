/*
 * Draws a thick segment as a six-vertex triangle strip with immediate-mode OpenGL. The two public
 * draws differ only in the share of the current line width used as the half-width.
 */
#include "app/glow_lines.h"

#include <GL/glew.h>

#include <cmath>
#include <numbers>

#include "app/geometry.h"
#include "platform/draw2d_frame.h"

namespace {

void drawBand(float x1, float y1, float z1, float x2, float y2, float z2, float share) {
    // Returns before changing any GL state when drawing is not going to GL.
    if (!platform::drawingToGl()) return;
    glEnable(GL_POLYGON_SMOOTH);
    glHint(GL_POLYGON_SMOOTH_HINT, GL_NICEST);
    GLfloat lineWidth = 1.0f;
    // The half-width follows the current glLineWidth on each call.
    glGetFloatv(GL_LINE_WIDTH, &lineWidth);
    const auto strip = glowLineStrip(x1, y1, z1, x2, y2, z2, share * lineWidth);
    glBegin(GL_TRIANGLE_STRIP);
    for (const GlowVertex& v : strip) glVertex3f(v.x, v.y, v.z);
    glEnd();
    glDisable(GL_POLYGON_SMOOTH);
}

}  // namespace

std::array<GlowVertex, 6> glowLineStrip(float x1, float y1, float z1, float x2, float y2, float z2, float halfWidth) {
    const double a = static_cast<double>(lineAngle(x1, y1, x2, y2)) * std::numbers::pi / 180.0;
    // For (0,0)-(10,0) with half-width 2, a is -180°, so o is (0,-2) and the band spans y -2 to 2.
    const auto ox = static_cast<float>(halfWidth * std::sin(a));
    const auto oy = static_cast<float>(halfWidth * std::cos(a));
    // The repeated start−o makes two degenerate triangles. The triangles (start+o, end+o, start−o)
    // and (start−o, end−o, end+o) cover the band.
    return {{{x1 + ox, y1 + oy, z1},
             {x2 + ox, y2 + oy, z2},
             {x1 - ox, y1 - oy, z1},
             {x1 - ox, y1 - oy, z1},
             {x2 - ox, y2 - oy, z2},
             {x2 + ox, y2 + oy, z2}}};
}

void drawGlowLine(float x1, float y1, float z1, float x2, float y2, float z2, int) {
    drawBand(x1, y1, z1, x2, y2, z2, 0.4f);
}

void drawGlowLine2(float x1, float y1, float z1, float x2, float y2, float z2, int) {
    drawBand(x1, y1, z1, x2, y2, z2, 0.05f);
}
