#pragma once
// Thick lines of the 3D scene drawn with raw OpenGL in the line pass, in the caller's colour,
// alpha, blending, texture state and line width: a flat band along the segment, square at
// both ends, whose half-width is a share of the current OpenGL line width taken as a length
// in scene units (0.4 of it for drawGlowLine, 0.05 for drawGlowLine2). Polygon smoothing is
// switched on for the band and off again after it.
#include <array>

// The last argument is accepted for callers that pass a flag; it is not used.
void drawGlowLine(float x1, float y1, float z1, float x2, float y2, float z2, int unused = 0);
void drawGlowLine2(float x1, float y1, float z1, float x2, float y2, float z2, int unused = 0);

struct GlowVertex {
    float x = 0, y = 0, z = 0;
};

// The six vertices of the band's triangle strip for a half-width w: start + o, end + o,
// start − o, start − o, end − o, end + o, where o = (w·sin a, w·cos a) and a is lineAngle of
// the segment in degrees.
std::array<GlowVertex, 6> glowLineStrip(float x1, float y1, float z1, float x2, float y2, float z2, float halfWidth);
