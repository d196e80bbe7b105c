// Streak samples and the 3D trail's tube.
#include <gtest/gtest.h>

#include "effects_fixture.h"
#include "engine3d/commands.h"
#include "session/effects/trail3d.h"
#include "session/effects/tstreak.h"

namespace {

class Streaks : public effectstest::EffectsTest {};

TEST_F(Streaks, AFullStreakAlternatesBetweenDroppingItsOldestAndTakingTheNewPosition) {
    // A new streak holds its start point and a Tint of 0.2.
    auto s = tstreak::Create(0, 0, 255, 0, 0);
    EXPECT_EQ(s->PointList.count(), 1u);
    EXPECT_FLOAT_EQ(s->Tint, 0.2f);
    std::vector<std::size_t> held;
    // The count grows to 5, then alternates. Call 5 drops x 0, call 6 adds 6, call 7 drops x 1 and
    // call 8 adds 8, leaving 2, 3, 4, 6, 8.
    for (int call = 1; call <= 8; ++call) {
        s->add(static_cast<float>(call), 0);
        held.push_back(s->PointList.count());
    }
    EXPECT_EQ(held, (std::vector<std::size_t>{2, 3, 4, 5, 4, 5, 4, 5}));
    EXPECT_EQ(s->PointList.first()->x, 2);  // 0 and 1 dropped; the positions of calls 5 and 7 never kept
    // at() is zero-based, so index 3 is the point at x 6.
    EXPECT_EQ(s->PointList.at(3)->x, 6);
    EXPECT_EQ(s->lastpoint->x, 8);
}

TEST_F(Streaks, ALongerStreakKeepsTheTintOfFivePoints) {
    auto s = tstreak::Create(0, 0, 255, 0, 0);
    // Raising maxpoints after Create lets the streak hold 9 or 10 points, but Tint stays at the
    // 0.2 that Create set.
    s->maxpoints = 10;
    for (int call = 1; call <= 30; ++call) s->add(static_cast<float>(call), 0);
    EXPECT_GE(s->PointList.count(), 9u);
    EXPECT_LE(s->PointList.count(), 10u);
    EXPECT_FLOAT_EQ(s->Tint, 0.2f);
}

class TrailMesh : public effectstest::SceneEffectsTest {};

TEST_F(TrailMesh, FiftySectionsGive153VerticesAnd300TrianglesFadingAlongTheTube) {
    TPivot* p1 = CreatePivot();
    TPivot* p2 = CreatePivot();
    TPivot* p3 = CreatePivot();
    PositionEntity(p1, -1, 0, 0);
    PositionEntity(p2, 0, 1, 0);
    PositionEntity(p3, 1, 0, 0);
    // With 50 sections the tube has 51 rings of three vertices (153). Each section gives 6
    // triangles (300).
    TMesh* tube = createtrailmesh(50, p1, p2, p3, 255, 128, 0);
    TSurface* surf = GetSurface(tube, 1);
    ASSERT_NE(surf, nullptr);
    EXPECT_EQ(CountVertices(surf), 153);
    EXPECT_EQ(CountTriangles(surf), 300);
    // Vertex 0 has alpha 0.1 and vertex 5 has 0.5. From vertex 6 on, alpha is 1 - i/153, so vertex
    // 152 gets about 0.0065.
    EXPECT_FLOAT_EQ(VertexAlpha(surf, 0), 0.1f);
    EXPECT_FLOAT_EQ(VertexAlpha(surf, 5), 0.5f);
    EXPECT_FLOAT_EQ(VertexAlpha(surf, 6), 1 - 6.0f / 153);
    EXPECT_NEAR(VertexAlpha(surf, 152), 0.007f, 0.0005f);
    // In the last ring, vertex 150 takes x -1 and vertex 151 takes y 1.
    EXPECT_EQ(VertexX(surf, 150), -1);
    EXPECT_EQ(VertexY(surf, 151), 1);
}

TEST_F(TrailMesh, ShiftingMovesEveryRingBackAndResetCollapsesThem) {
    TPivot* p1 = CreatePivot();
    TPivot* p2 = CreatePivot();
    TPivot* p3 = CreatePivot();
    // Three sections make four rings, at vertices 0, 3, 6 and 9.
    TMesh* tube = createtrailmesh(3, p1, p2, p3, 255, 255, 255);
    TSurface* surf = GetSurface(tube, 1);
    PositionEntity(p1, 5, 0, 0);
    // Each shift moves every ring one step back and writes p1's position into ring 0. After two
    // shifts, x runs 7, 5, 0.
    shifttrail(tube, p1, p2, p3);
    EXPECT_EQ(VertexX(surf, 0), 5);
    EXPECT_EQ(VertexX(surf, 3), 0);
    PositionEntity(p1, 7, 0, 0);
    shifttrail(tube, p1, p2, p3);
    EXPECT_EQ(VertexX(surf, 0), 7);
    EXPECT_EQ(VertexX(surf, 3), 5);
    EXPECT_EQ(VertexX(surf, 6), 0);
    PositionEntity(p3, 9, 0, 0);
    // Reset writes the current pivot positions into all four rings.
    resettrail(tube, p1, p2, p3);
    for (int ring = 0; ring < 4; ++ring) {
        EXPECT_EQ(VertexX(surf, 3 * ring), 9) << "ring " << ring;  // p3 first
        EXPECT_EQ(VertexX(surf, 3 * ring + 2), 7) << "ring " << ring;  // p1 last
    }
}

}  // namespace
