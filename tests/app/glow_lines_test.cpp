/*
 * Tests glowLineStrip, which builds six vertices, two triangles, covering a band around a segment.
 * The band is offset both ways along the perpendicular by the given half-width, and each end keeps
 * its own depth. A final check makes sure drawGlowLine and drawGlowLine2 leave no trace and no
 * state change when not drawing to GL.
 */
#include "app/glow_lines.h"

#include <gtest/gtest.h>

#include <cmath>

#include "null_platform.h"
#include "platform/draw2d_frame.h"
#include "platform/draw2d_state.h"
#include "platform/draw2d_trace.h"

namespace {

TEST(GlowLinesTest, HorizontalBandFillsTheRectangleAroundTheSegment) {
    // Line width 5 with drawGlowLine's share 0.4: half-width 2.
    const auto v = glowLineStrip(0, 0, 0, 10, 0, 0, 0.4f * 5.0f);
    // start + o, end + o, start − o, start − o, end − o, end + o
    const float want[6][2] = {{0, -2}, {10, -2}, {0, 2}, {0, 2}, {10, 2}, {10, -2}};
    for (int i = 0; i < 6; ++i) {
        EXPECT_NEAR(v[static_cast<std::size_t>(i)].x, want[i][0], 1e-5) << i;
        EXPECT_NEAR(v[static_cast<std::size_t>(i)].y, want[i][1], 1e-5) << i;
        EXPECT_EQ(v[static_cast<std::size_t>(i)].z, 0.0f);
    }
}

TEST(GlowLinesTest, OffsetIsPerpendicularAndKeepsEachEndsDepth) {
    struct Case {
        float x1, y1, x2, y2;
    };
    for (const Case& c : {Case{0, 0, 10, 10}, Case{3, -4, -7, 2}, Case{5, 5, 5, 50}, Case{1, 2, -30, 2}}) {
        const auto v = glowLineStrip(c.x1, c.y1, 7, c.x2, c.y2, -3, 1.5f);
        // The offset is read back from vertex 0; its length must equal the half-width and its dot
        // product with the segment must be zero.
        const float ox = v[0].x - c.x1, oy = v[0].y - c.y1;
        EXPECT_NEAR(std::hypot(ox, oy), 1.5f, 1e-4);
        EXPECT_NEAR(ox * (c.x2 - c.x1) + oy * (c.y2 - c.y1), 0.0f, 1e-3);
        EXPECT_NEAR(v[1].x - c.x2, ox, 1e-4);
        EXPECT_NEAR(v[2].x, c.x1 - ox, 1e-4);
        EXPECT_NEAR(v[4].y, c.y2 - oy, 1e-4);
        // Vertices 0, 2 and 3 lie at the start and keep its depth 7; vertices 1, 4 and 5 lie at
        // the end and keep -3.
        EXPECT_EQ(v[0].z, 7.0f);
        EXPECT_EQ(v[1].z, -3.0f);
        EXPECT_EQ(v[3].z, 7.0f);
        EXPECT_EQ(v[5].z, -3.0f);
    }
}

TEST(GlowLinesTest, DrawingWithoutGlDoesNothing) {
    testsupport::NullPlatform nullPlatform;
    platform::resetDrawModule();
    platform::setLineWidth(5);
    platform::setColour(10, 20, 30);
    // The null platform is not drawing to GL, which is the case the calls below must skip.
    ASSERT_FALSE(platform::drawingToGl());
    platform::DrawRecorder recorder;
    drawGlowLine(0, 0, 0, 10, 0, 0);
    drawGlowLine2(0, 0, 0, 10, 0, 0, 0);
    // Nothing drawn, and the caller's line width and colour are left as they were.
    EXPECT_TRUE(recorder.records().empty());
    EXPECT_EQ(platform::drawState().lineWidth, 5.0f);
    EXPECT_EQ(platform::drawState().red, 10);
    EXPECT_EQ(platform::drawState().blue, 30);
    // The draw module is reset again so the line width and colour set here do not reach other
    // tests.
    platform::resetDrawModule();
}

}  // namespace
