/*
 * Implements the shared geometry tests as free functions with no state. The overlap and
 * containment tests return 1 or 0, and the distance and angle helpers return floats. Both angle
 * helpers turn atan2's radians into degrees through one constant and negate the result.
 */
#include "app/geometry.h"

#include <cmath>
#include <numbers>

namespace {
constexpr float kDegPerRad = static_cast<float>(180.0 / std::numbers::pi);

float geometryAtan2Deg(float a, float b) { return std::atan2(a, b) * kDegPerRad; }
}  // namespace

int rectOverlapsRect(const rect& a, const rect& b) {
    // Only strict comparisons reject, so boxes whose edges just touch count as overlapping: a at x
    // 0, w 10 against b at x 10 fails neither 0 > 20 nor 10 < 10, so the result is 1.
    if (a.x > b.x + b.w || a.x + a.w < b.x || a.y > b.y + b.h || a.y + a.h < b.y) return 0;
    return 1;
}

int circleOverlapsRect(float x, float y, float w, float h, float cx, float cy, float radius) {
    // Clamping the centre into the box gives the box point nearest to it. A centre inside gives
    // distance 0, and a tangent circle fails the strict < test.
    float nx = cx, ny = cy;
    if (nx < x) nx = x;
    if (nx > x + w) nx = x + w;
    if (ny < y) ny = y;
    if (ny > y + h) ny = y + h;
    const float dx = cx - nx, dy = cy - ny;
    return dx * dx + dy * dy < radius * radius ? 1 : 0;
}

int rectOverlapsCircle(const rect& r, float cx, float cy, float radius) {
    return circleOverlapsRect(r.x, r.y, r.w, r.h, cx, cy, radius);
}

int circlesOverlap(float x1, float y1, float r1, float x2, float y2, float r2) {
    const float dx = x2 - x1, dy = y2 - y1, rr = r1 + r2;
    return dx * dx + dy * dy < rr * rr ? 1 : 0;
}

int pointInEllipse(float px, float py, float cx, float cy, float rx, float ry) {
    const float u = (px - cx) / rx, v = (py - cy) / ry;
    return u * u + v * v < 1.0f ? 1 : 0;
}

int pointInPolygon(const poly_vert* v, int count, float px, float py) {
    for (int i = 0; i < count; ++i) {
        // j wraps to 0, so the last corner joins the first. A count of 0 skips the loop and
        // returns 1.
        const int j = (i + 1) % count;
        // The edge normal's components are truncated toward zero. A point is rejected on the outer
        // side of any edge, and a dot product of exactly 0 passes.
        const float nx = std::trunc(v[j].y - v[i].y);
        const float ny = std::trunc(v[i].x - v[j].x);
        if (ny * (py - v[i].y) + nx * (px - v[i].x) > 0.0f) return 0;
    }
    return 1;
}

int segmentHitsCircle(float x1, float y1, float x2, float y2, float cx, float cy, float radius) {
    const float dx = x2 - x1, dy = y2 - y1;
    const float len = std::sqrt(dx * dx + dy * dy);
    // A zero-length or NaN segment returns 0 before any division by len.
    if (!(len > 0.0f)) return 0;
    const float ux = dx / len, uy = dy / len;
    // Both ends are pushed out by radius along the segment. au and bu having opposite signs means
    // the centre projects within that longer span. For (0,0)-(10,0) and a circle at (12,1) with
    // radius 3, au is 15 and bu is -1, and dist is 1, so the result is 1.
    const float ax = cx - (x1 - ux * radius), ay = cy - (y1 - uy * radius);
    const float bx = cx - (x2 + ux * radius), by = cy - (y2 + uy * radius);
    const float au = ax * ux + ay * uy, bu = bx * ux + by * uy;
    const bool ends = (au >= 0.0f && bu <= 0.0f) || (au <= 0.0f && bu >= 0.0f);
    const float dist = std::fabs((y1 - cy) * dx - (x1 - cx) * dy) / len;
    return ends && dist <= radius ? 1 : 0;
}

float pointDistance(float x1, float y1, float x2, float y2) {
    const float dx = x1 - x2, dy = y1 - y2;
    return std::sqrt(dx * dx + dy * dy);
}

// (0,0) to (10,0) gives -atan2(-10, 0) = 90, and (0,0) to (0,10) gives -180.
float angleBetween(float x1, float y1, float x2, float y2) { return -geometryAtan2Deg(x1 - x2, y1 - y2); }

float lineAngle(float x1, float y1, float x2, float y2) { return -geometryAtan2Deg(y1 - y2, x1 - x2); }

