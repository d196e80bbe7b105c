#pragma once
// Walls given as lists of segments, shared by the stages whose arena or maze is not a simple
// shape: one list serves the ship or bullet test and the drawing. Also the challenge record
// rule every stage with a counted or scored challenge uses.
#include <span>
#include <vector>

struct levelprofiledata;

// One wall segment, in whatever frame its list uses (arena or world); the test and the
// drawing take points in the same frame.
struct WallSegment {
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

// 1 when the circle of radius r around (x, y) touches a segment of the list (segmentHitsCircle,
// segments in order, the first contact decides), else 0.
int touchesAnySegment(std::span<const WallSegment> walls, float x, float y, float r);

// A circle of radius r round (cx, cy) as `count` straight pieces: piece k runs from the point
// at angle step k + phase to the one at step (k + 1) + phase, step = 360 / count, each point
// (cx + r cos a, cy + r sin a).
std::vector<WallSegment> circleSegments(float cx, float cy, float r, int count, float phase = 0);

// One pass of the glow drawing: GL colour and line width.
struct GlowPass {
    float r = 1, g = 1, b = 1, a = 1;
    float width = 1;
};

// Draws every segment with drawGlowLine at depth z, once per pass in pass order (the usual two
// passes: a wide coloured glow, then a narrow white core). Nothing without GL.
void drawGlowSegments(std::span<const WallSegment> walls, float z, std::span<const GlowPass> passes);

// The challenge record rule: when value beats record->misc (larger when higherIsBetter, else
// smaller) it is stored there and gotNew is set to 1; a missing record or an equal value
// changes nothing. Values beyond the 32-bit range are stored clamped to it.
void storeBetterRecord(levelprofiledata* record, long long value, bool higherIsBetter, int& gotNew);
