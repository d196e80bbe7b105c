/*
 * Segment-list helpers: a circle-contact test, building a circle out of chords, multi-pass glow
 * drawing, and the best-record update.
 */
#include "stages/segment_walls.h"

#include <GL/glew.h>

#include <algorithm>
#include <climits>

#include "app/degree_trig.h"
#include "app/geometry.h"
#include "app/glow_lines.h"
#include "app/level_profiles.h"
#include "platform/draw2d_frame.h"

// Stops at the first segment that touches the circle, so the result is only 1 or 0, never a count.
int touchesAnySegment(std::span<const WallSegment> walls, float x, float y, float r) {
    for (const WallSegment& s : walls)
        if (segmentHitsCircle(s.x1, s.y1, s.x2, s.y2, x, y, r) != 0) return 1;
    return 0;
}

// Unlike level9c's chord, x uses the cosine and y the sine, so angle 0 points to +x. A count of 0
// or less gives an empty list.
std::vector<WallSegment> circleSegments(float cx, float cy, float r, int count, float phase) {
    std::vector<WallSegment> out;
    if (count <= 0) return out;
    out.reserve(static_cast<std::size_t>(count));
    const float step = 360.0f / static_cast<float>(count);
    for (int k = 0; k < count; ++k) {
        const float a = step * static_cast<float>(k) + phase, b = step * static_cast<float>(k + 1) + phase;
        out.push_back({cx + r * cosDeg(a), cy + r * sinDeg(a), cx + r * cosDeg(b), cy + r * sinDeg(b)});
    }
    return out;
}

void drawGlowSegments(std::span<const WallSegment> walls, float z, std::span<const GlowPass> passes) {
    // Without a GL target nothing is drawn and no GL state is touched.
    if (!platform::drawingToGl()) return;
    for (const GlowPass& pass : passes) {
        glColor4f(pass.r, pass.g, pass.b, pass.a);
        glLineWidth(pass.width);
        for (const WallSegment& s : walls) drawGlowLine(s.x1, s.y1, z, s.x2, s.y2, z);
    }
}

void storeBetterRecord(levelprofiledata* record, long long value, bool higherIsBetter, int& gotNew) {
    if (record == nullptr) return;
    // Clamping first means the int cast below cannot wrap; a value beyond INT_MAX is stored as
    // INT_MAX.
    const long long clamped = std::clamp<long long>(value, INT_MIN, INT_MAX);
    const long long best = record->misc;
    // An equal value fails both strict comparisons, so gotNew stays as it was.
    if (higherIsBetter ? clamped > best : clamped < best) {
        record->misc = static_cast<int>(clamped);
        gotNew = 1;
    }
}
