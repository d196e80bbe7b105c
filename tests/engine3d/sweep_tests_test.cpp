// The swept-sphere tests of the collision core: triangles with their edges and corners,
// spheres, boxes, and the contact rule they share.
#include <gtest/gtest.h>

#include <cmath>

#include "collision_shapes.h"
#include "engine3d/sweep_tests.h"

namespace {

using engine3d::sweepBox;
using engine3d::sweepSphere;
using engine3d::sweepTriangle;
using engine3dtest::finite;

// A large triangle in the plane z = 0 facing −z (its corner T0 at the origin).
const CVector kT0{0, 0, 0};
const CVector kT1{0, 10, 0};
const CVector kT2{10, 0, 0};

// A sphere moving 10 units along +z from z = −5 at (x, y).
CLine towardTriangle(float x, float y) { return CLine{{x, y, -5}, {0, 0, 10}}; }

#define EXPECT_NORMAL(n, ex, ey, ez)       \
    do {                                   \
        EXPECT_NEAR((n).x, (ex), 1e-5f);   \
        EXPECT_NEAR((n).y, (ey), 1e-5f);   \
        EXPECT_NEAR((n).z, (ez), 1e-5f);   \
    } while (0)

TEST(SweepTriangle, FaceEdgeAndCornerContacts) {
    struct Case {
        const char* what;
        float x, y;       // the sphere's path
        float time;       // expected contact time
        CVector normal;   // expected normal
    };
    const float half = std::sqrt(0.5f);
    const Case cases[] = {
        {"face", 2, 2, 0.4f, {0, 0, -1}},
        {"edge T0-T1", -0.5f, 5, (5 - std::sqrt(0.75f)) / 10, {-0.5f, 0, -std::sqrt(0.75f)}},
        {"corner T0", -0.5f, -0.5f, (5 - half) / 10, {-0.5f, -0.5f, -half}},
    };
    for (const Case& c : cases) {
        CContact contact;
        ASSERT_TRUE(sweepTriangle(towardTriangle(c.x, c.y), 1, kT0, kT1, kT2, contact)) << c.what;
        EXPECT_NEAR(contact.hit_time, c.time, 1e-5f) << c.what;
        EXPECT_NORMAL(contact.normal, c.normal.x, c.normal.y, c.normal.z);
    }
    CContact miss;
    EXPECT_FALSE(sweepTriangle(towardTriangle(-1.5f, 5), 1, kT0, kT1, kT2, miss));
}

TEST(SweepTriangle, OnlyTheFrontSideCollides) {
    CContact contact;
    EXPECT_FALSE(sweepTriangle(CLine{{2, 2, 5}, {0, 0, -10}}, 1, kT0, kT1, kT2, contact));
    EXPECT_FALSE(sweepTriangle(CLine{{2, 2, -5}, {5, 0, 0}}, 1, kT0, kT1, kT2, contact));  // parallel
    EXPECT_FLOAT_EQ(contact.hit_time, 1);
}

TEST(SweepTriangle, TouchingAtTheStartCountsWithinTolerance) {
    CContact touching;
    ASSERT_TRUE(sweepTriangle(CLine{{2, 2, -1}, {0, 0, 1}}, 1, kT0, kT1, kT2, touching));
    EXPECT_FLOAT_EQ(touching.hit_time, 0);

    CContact slightlyIn;  // 0.0005 into the triangle: still a contact, at a negative time
    EXPECT_TRUE(sweepTriangle(CLine{{2, 2, -0.9995f}, {0, 0, 1}}, 1, kT0, kT1, kT2, slightlyIn));
    CContact deepIn;  // 0.01 in: the sphere is already through
    EXPECT_FALSE(sweepTriangle(CLine{{2, 2, -0.99f}, {0, 0, 1}}, 1, kT0, kT1, kT2, deepIn));
}

TEST(SweepTriangle, RayExactlyOnAnEdgeHitsTheFace) {
    CContact contact;
    ASSERT_TRUE(sweepTriangle(towardTriangle(0, 5), 0, kT0, kT1, kT2, contact));
    EXPECT_FLOAT_EQ(contact.hit_time, 0.5f);
    CContact beside;
    EXPECT_FALSE(sweepTriangle(towardTriangle(-0.001f, 5), 0, kT0, kT1, kT2, beside));
}

TEST(SweepTriangle, TrianglesWithoutAreaNeverCollide) {
    const CVector degenerate[][3] = {
        {{0, 0, 0}, {5, 0, 0}, {10, 0, 0}},  // collinear
        {{0, 0, 0}, {0, 0, 0}, {10, 0, 0}},  // repeated corner
        {{1, 1, 0}, {1, 1, 0}, {1, 1, 0}},   // a point
    };
    for (const auto& tri : degenerate) {
        for (float radius : {0.0f, 1.0f}) {
            CContact contact;
            EXPECT_FALSE(sweepTriangle(CLine{{1, 0.5f, -5}, {0, 0, 10}}, radius, tri[0], tri[1], tri[2], contact));
            EXPECT_FLOAT_EQ(contact.hit_time, 1);
            EXPECT_TRUE(finite(contact.normal));
        }
    }
}

TEST(ContactRule, EarliestWinsAndLaterCandidatesWinTies) {
    CContact contact;
    ASSERT_TRUE(sweepTriangle(towardTriangle(2, 2), 1, kT0, kT1, kT2, contact));
    // The same triangle again: an equal time is accepted.
    EXPECT_TRUE(sweepTriangle(towardTriangle(2, 2), 1, kT0, kT1, kT2, contact));
    // A triangle behind it is not.
    const CVector back{0, 0, 2};
    EXPECT_FALSE(sweepTriangle(towardTriangle(2, 2), 1, kT0 + back, kT1 + back, kT2 + back, contact));
    EXPECT_FLOAT_EQ(contact.hit_time, 0.4f);
}

TEST(SweepSphere, ApproachingSpheresStopAtTheSumOfTheirRadii) {
    CContact contact;
    ASSERT_TRUE(sweepSphere(CLine{{-10, 0, 0}, {20, 0, 0}}, 1, {0, 0, 0}, 2, contact));
    EXPECT_NEAR(contact.hit_time, 7.0f / 20.0f, 1e-6f);
    EXPECT_NORMAL(contact.normal, -1, 0, 0);

    CContact apart;
    EXPECT_FALSE(sweepSphere(CLine{{-4, 0, 0}, {-10, 0, 0}}, 1, {0, 0, 0}, 2, apart));
    EXPECT_FALSE(sweepSphere(CLine{{-4, 0, 0}, {0, 0, 0}}, 1, {0, 0, 0}, 2, apart));  // not moving
    EXPECT_FALSE(sweepSphere(CLine{{-4, 5, 0}, {10, 0, 0}}, 1, {0, 0, 0}, 2, apart));  // passing by
    EXPECT_FALSE(sweepSphere(CLine{{-1, 0, 0}, {10, 0, 0}}, 1, {0, 0, 0}, 2, apart));  // from inside
}

TEST(SweepSphere, TwoPointsMeetingGiveNoContact) {
    // Radii 0 meeting centre to centre have no direction to report.
    CContact contact;
    EXPECT_FALSE(sweepSphere(CLine{{-1, 0, 0}, {2, 0, 0}}, 0, {0, 0, 0}, 0, contact));
    EXPECT_TRUE(finite(contact.normal));
}

const CBox kUnitBox{{-1, -1, -1}, {1, 1, 1}};

TEST(SweepBox, FacesEdgesAndPlacement) {
    CContact face;
    ASSERT_TRUE(sweepBox(CLine{{-5, 0, 0}, {10, 0, 0}}, 0.5f, CTransform{}, kUnitBox, face));
    EXPECT_NEAR(face.hit_time, 0.35f, 1e-6f);
    EXPECT_NORMAL(face.normal, -1, 0, 0);

    // Along the edge x = −1, z = −1 (parallel to y): the sphere meets the rounded edge.
    CContact edge;
    ASSERT_TRUE(sweepBox(CLine{{-5, 0, -1.3f}, {10, 0, 0}}, 0.5f, CTransform{}, kUnitBox, edge));
    EXPECT_NEAR(edge.hit_time, (4 - 0.4f) / 10, 1e-5f);
    EXPECT_NORMAL(edge.normal, -0.8f, 0, -0.6f);

    // Turned 90° about Y, moved to z = 10 and scaled by 3: the scale is ignored and the normal
    // comes back in world space.
    const CTransform place{CMatrix3{{0, 0, -3}, {0, 3, 0}, {3, 0, 0}}, {0, 0, 10}};
    CContact placed;
    ASSERT_TRUE(sweepBox(CLine{{0, 0, 0}, {0, 0, 20}}, 0.5f, place, kUnitBox, placed));
    EXPECT_NEAR(placed.hit_time, 8.5f / 20.0f, 1e-5f);
    EXPECT_NORMAL(placed.normal, 0, 0, -1);
}

TEST(SweepBox, NoContactFromInsideOrWithADegenerateBoxOrPlacement) {
    CContact contact;
    EXPECT_FALSE(sweepBox(CLine{{0, 0, 0}, {10, 0, 0}}, 0.5f, CTransform{}, kUnitBox, contact));
    EXPECT_FALSE(sweepBox(CLine{{0, 0, 0}, {10, 0, 0}}, 0, CTransform{}, kUnitBox, contact));

    const CTransform flattened{CMatrix3{{1, 0, 0}, {0, 0, 0}, {0, 0, 1}}, {}};
    EXPECT_FALSE(sweepBox(CLine{{-5, 0, 0}, {10, 0, 0}}, 0.5f, flattened, kUnitBox, contact));
    EXPECT_FLOAT_EQ(contact.hit_time, 1);

    // A box without width still stops the sphere at its remaining faces, with finite values.
    const CBox sheet{{0, -1, -1}, {0, 1, 1}};
    CContact thin;
    ASSERT_TRUE(sweepBox(CLine{{-5, 0, 0}, {10, 0, 0}}, 0.5f, CTransform{}, sheet, thin));
    EXPECT_NEAR(thin.hit_time, 0.45f, 1e-6f);
    EXPECT_TRUE(finite(thin.normal));
}

}  // namespace
