/*
 * Tests a bullet's world point against each set part of a shape; arena y is world y negated.
 */
#include "stages/border_shapes.h"

#include "app/geometry.h"

int BorderShape::keeps(float x, float y) const {
    const float ay = -y;  // arena y
    if (rx > 0 && pointInEllipse(x, ay, cx, cy, rx, ry) == 0) return 0;
    if (hole > 0 && pointInEllipse(x, ay, cx, cy, hole, hole) == 1) return 0;
    if (useBox && (x < box.left || x > box.right || ay < box.top || ay > box.bottom)) return 0;
    // Segments stay in world coordinates, so the raw y is tested here.
    for (const WorldSegment& s : segments)
        if (segmentHitsCircle(s.x1, s.y1, s.x2, s.y2, x, y, reach) == 1) return 0;
    return 1;
}

int insideWorldCircle(float x, float y, float cx, float cy, float r) { return pointInEllipse(x, -y, cx, -cy, r, r); }
