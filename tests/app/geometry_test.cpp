/*
 * Tests the 2D overlap, angle and distance helpers at their boundaries, with each check placing a
 * value exactly on a boundary and then just past it. Rectangles count touching edges and corners
 * as overlap. Circles, ellipses and segments do not count a touch, and polygons take points on
 * their edges as inside, for clockwise corners only.
 */
#include "app/geometry.h"

#include <gtest/gtest.h>

namespace {

TEST(Geometry, RectOverlapCountsTouchingEdges) {
    const rect a = rect::Create(0, 0, 10, 10);
    // rect::Create takes x, y, width, height: a's right edge at 10 meets the second rectangle's
    // left edge at 10, which counts, while 10.001 leaves a gap.
    EXPECT_EQ(rectOverlapsRect(a, rect::Create(10, 0, 10, 10)), 1);
    EXPECT_EQ(rectOverlapsRect(a, rect::Create(10.001f, 0, 10, 10)), 0);
    EXPECT_EQ(rectOverlapsRect(a, rect::Create(10, 10, 5, 5)), 1);  // corner
    EXPECT_EQ(rectOverlapsRect(a, rect::Create(-5, 10.5f, 5, 5)), 0);
    // Two default rectangles sit on the same point and count as overlapping.
    EXPECT_EQ(rectOverlapsRect(rect{}, rect{}), 1);
}

TEST(Geometry, CircleAgainstRectDoesNotCountTouching) {
    const rect r = rect::Create(10, 0, 10, 10);
    // A circle at x 5 with radius 5 reaches x 10, exactly the rectangle's left edge, which does
    // not count.
    EXPECT_EQ(rectOverlapsCircle(r, 5, 5, 5), 0);
    EXPECT_EQ(rectOverlapsCircle(r, 5.001f, 5, 5), 1);
    EXPECT_EQ(rectOverlapsCircle(r, 15, 5, 0.001f), 1);  // centre inside
    EXPECT_EQ(rectOverlapsCircle(r, 15, 5, 0), 0);
    // circleOverlapsRect takes the rectangle's four values first, then the circle's centre and
    // radius.
    EXPECT_EQ(circleOverlapsRect(10, 0, 10, 10, 5.001f, 5, 5), 1);
    EXPECT_EQ(circleOverlapsRect(10, 0, 10, 10, 25, 5, 5), 0);
}

TEST(Geometry, CirclesTouchingDoNotOverlap) {
    // Centres 7 apart with radii 3 and 4 only touch; at 6.999 they overlap.
    EXPECT_EQ(circlesOverlap(0, 0, 3, 7, 0, 4), 0);
    EXPECT_EQ(circlesOverlap(0, 0, 3, 6.999f, 0, 4), 1);
}

TEST(Geometry, EllipseBoundaryIsOutside) {
    EXPECT_EQ(pointInEllipse(10, 0, 0, 0, 10, 5), 0);
    EXPECT_EQ(pointInEllipse(9.99f, 0, 0, 0, 10, 5), 1);
    EXPECT_EQ(pointInEllipse(0, 5, 0, 0, 10, 5), 0);
    EXPECT_EQ(pointInEllipse(0, 4.99f, 0, 0, 10, 5), 1);
}

TEST(Geometry, PolygonClockwiseOnScreenWithEdgesInside) {
    const poly_vert cw[] = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
    EXPECT_EQ(pointInPolygon(cw, 4, 5, 5), 1);
    EXPECT_EQ(pointInPolygon(cw, 4, 0, 5), 1);
    EXPECT_EQ(pointInPolygon(cw, 4, -0.5f, 5), 0);
    const poly_vert ccw[] = {{0, 0}, {0, 10}, {10, 10}, {10, 0}};
    // The same square listed counter-clockwise holds not even its centre.
    EXPECT_EQ(pointInPolygon(ccw, 4, 5, 5), 0);
    // Normals are truncated to whole numbers: a half-unit square has none and holds everything.
    const poly_vert tiny[] = {{0, 0}, {0, 0.5f}, {0.5f, 0.5f}, {0.5f, 0}};
    EXPECT_EQ(pointInPolygon(tiny, 4, 100, -100), 1);
    // Only the first count corners are used: a triangle of the square's first three corners.
    EXPECT_EQ(pointInPolygon(cw, 3, 1, 9), 0);
    EXPECT_EQ(pointInPolygon(cw, 3, 9, 1), 1);
}

TEST(Geometry, SegmentSweepsASquareCorneredBand) {
    struct Case {
        float cx, cy;
        int hit;
    };
    // For the segment (0,0)–(10,0) with radius 2, hits reach 2 past each end and 2 to either side,
    // and (-2,2) still hits, so the band's corners are square rather than rounded.
    for (const Case& c : {Case{-2, 2, 1}, Case{-2.1f, 0, 0}, Case{5, 2, 1}, Case{5, 2.1f, 0}, Case{12, 0, 1},
                          Case{12.1f, 0, 0}, Case{5, -2, 1}}) {
        EXPECT_EQ(segmentHitsCircle(0, 0, 10, 0, c.cx, c.cy, 2), c.hit) << c.cx << "," << c.cy;
    }
    EXPECT_EQ(segmentHitsCircle(3, 3, 3, 3, 3, 3, 5), 0);  // zero length never hits
}

TEST(Geometry, AnglesAndDistances) {
    // Angles are in degrees, 0 pointing to negative y, 90 to positive x, and -180 to positive y.
    EXPECT_FLOAT_EQ(angleBetween(0, 0, 0, -1), 0);
    EXPECT_FLOAT_EQ(angleBetween(0, 0, 1, 0), 90);
    EXPECT_FLOAT_EQ(angleBetween(0, 0, -1, 0), -90);
    EXPECT_FLOAT_EQ(angleBetween(0, 0, 0, 1), -180);
    EXPECT_FLOAT_EQ(lineAngle(1, 0, 0, 0), 0);
    EXPECT_FLOAT_EQ(lineAngle(0, 1, 0, 0), -90);
    EXPECT_FLOAT_EQ(pointDistance(0, 0, 3, 4), 5);
    EXPECT_FLOAT_EQ(projectOnDirection(1, 1, 0, 0), 0.41f + 0.941245973f);
    EXPECT_FLOAT_EQ(projectOnDirection(0, 0, 1, 0), -0.41f);
}

}  // namespace
