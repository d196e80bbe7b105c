#include "engine3d/quaternion.h"

#include <gtest/gtest.h>

#include <cmath>

#include "world_fixture.h"

namespace {

TEST(Quaternion, QuatToMatSnapsTinyValuesAndKeepsTheTranslation) {
    TMatrix m;
    m.LoadIdentity();
    m.grid[3][0] = 0.00005f;
    m.grid[3][1] = 5;
    TQuaternion::QuatToMat(1, 0, 0, 0, m);
    for (int c = 0; c < 3; ++c) {
        for (int r = 0; r < 3; ++r) {
            EXPECT_EQ(m.grid[c][r], c == r ? 1.0f : 0.0f);
        }
    }
    EXPECT_EQ(m.grid[3][0], 0.0f);
    EXPECT_EQ(m.grid[3][1], 5.0f);
    EXPECT_EQ(m.grid[3][3], 1.0f);
}

TEST(Quaternion, EulerAnglesRebuildTheSameMatrixThroughTheEntityRotation) {
    // A rotation as a quaternion, its Euler angles, and the matrix the entity rule builds from
    // those angles (rx = −pitch, yaw, roll) must agree. (At a pitch of ±90 degrees yaw and roll
    // cannot be told apart, so the cases avoid it.)
    struct Case {
        float w, x, y, z;
    };
    for (const Case& q : {Case{1, 0, 0, 0}, Case{0.9238795f, 0, 0.3826834f, 0}, Case{0.7071068f, 0.7071068f * 0.6f, 0, 0.7071068f * 0.8f},
                          Case{0.6f, 0.2f, -0.5f, 0.3f}, Case{0.8f, -0.2f, 0.4f, -0.4f}}) {
        const float n = std::sqrt(q.w * q.w + q.x * q.x + q.y * q.y + q.z * q.z);
        TMatrix fromQuat;
        TQuaternion::QuatToMat(q.w / n, q.x / n, q.y / n, q.z / n, fromQuat);
        float pitch = 0;
        float yaw = 0;
        float roll = 0;
        TQuaternion::QuatToEuler(q.w / n, q.x / n, q.y / n, q.z / n, pitch, yaw, roll);
        TMatrix fromEuler;
        fromEuler.LoadIdentity();
        fromEuler.Rotate(-pitch, yaw, roll);
        for (int c = 0; c < 3; ++c) {
            for (int r = 0; r < 3; ++r) {
                EXPECT_NEAR(fromEuler.grid[c][r], fromQuat.grid[c][r], 2e-4f)
                    << "q=(" << q.w << "," << q.x << "," << q.y << "," << q.z << ") grid[" << c << "][" << r << "]";
            }
        }
    }
}

TEST(Quaternion, QuatToEulerReadsPureTurns) {
    const float h = std::sqrt(0.5f);
    float pitch = 0;
    float yaw = 0;
    float roll = 0;
    TQuaternion::QuatToEuler(h, 0, h, 0, pitch, yaw, roll);  // a quarter turn about Y
    EXPECT_NEAR(std::fabs(yaw), 90, 1e-3f);
    EXPECT_NEAR(pitch, 0, 1e-3f);
    EXPECT_NEAR(roll, 0, 1e-3f);
    TQuaternion::QuatToEuler(h, 0, 0, h, pitch, yaw, roll);  // a quarter turn about Z
    EXPECT_NEAR(std::fabs(roll), 90, 1e-3f);
    EXPECT_NEAR(pitch, 0, 1e-3f);
}

TEST(Quaternion, SlerpTakesTheShorterArcAndReportsEqualInputs) {
    float cx = 9;
    float cy = 9;
    float cz = 9;
    float cw = 9;
    // b = −a is the same rotation: taken as a, the result is a and not "equal" (0).
    EXPECT_EQ(TQuaternion::Slerp(0, 0, 0, 1, 0, 0, 0, -1, cx, cy, cz, cw, 0.5f), 0);
    EXPECT_FLOAT_EQ(cx, 0);
    EXPECT_FLOAT_EQ(cy, 0);
    EXPECT_FLOAT_EQ(cz, 0);
    EXPECT_FLOAT_EQ(cw, 1);
    EXPECT_EQ(TQuaternion::Slerp(0.1f, 0.2f, 0.3f, 0.9f, 0.1005f, 0.2f, 0.2995f, 0.9f, cx, cy, cz, cw, 0.7f), 1);
    EXPECT_FLOAT_EQ(cx, 0.1f);
    EXPECT_FLOAT_EQ(cz, 0.3f);

    // Halfway from no turn to a quarter turn about Z is an eighth turn; the same with the
    // negated target.
    const float s45 = std::sin(3.14159265f / 4);
    const float c45 = std::cos(3.14159265f / 4);
    for (float sign : {1.0f, -1.0f}) {
        EXPECT_EQ(TQuaternion::Slerp(0, 0, 0, 1, 0, 0, sign * s45, sign * c45, cx, cy, cz, cw, 0.5f), 0);
        EXPECT_NEAR(cz, std::sin(3.14159265f / 8), 1e-5f);
        EXPECT_NEAR(cw, std::cos(3.14159265f / 8), 1e-5f);
    }
}

}  // namespace
