/*
 * Tests TMatrix, which stores grid[column][row] and keeps the translation in column 3. A default
 * matrix is all zero, so the helpers first load the identity. Translate, Scale and Rotate each
 * post-multiply. Multiply computes only the top three rows and leaves the bottom row as it was.
 * Rotate applies yaw, then pitch, then roll. Inverse undoes only rigid transforms.
 */
#include "engine3d/matrix.h"

#include <gtest/gtest.h>

#include <cmath>

#include "world_fixture.h"

namespace {

// LoadIdentity is required: a default-constructed TMatrix is all zeros, as the first test checks.
TMatrix identity() {
    TMatrix m;
    m.LoadIdentity();
    return m;
}

// The non-uniform scale makes this matrix non-rigid. It serves as a general operand for the other
// tests.
TMatrix sample() {
    TMatrix m = identity();
    m.Translate(3, -2, 7);
    m.Rotate(10, 20, 30);
    m.Scale(1.5f, 0.5f, 2);
    return m;
}

// A zero matrix stays zero after Multiply.
TEST(Matrix, FreshMatrixIsZeroAndMultipliesToZero) {
    TMatrix fresh;
    fresh.Multiply(sample());
    EXPECT_MATRIX_NEAR(fresh, TMatrix{}, 0.0f);
    TMatrix translated;
    translated.Translate(5, 5, 5);  // translating a zero matrix moves nothing
    EXPECT_MATRIX_NEAR(translated, TMatrix{}, 0.0f);
}

TEST(Matrix, MultiplyIsAffineAndLeavesTheBottomRowAlone) {
    TMatrix a = sample();
    a.grid[0][3] = 7;
    a.grid[1][3] = 8;
    a.grid[2][3] = 9;
    a.grid[3][3] = 10;
    TMatrix b = sample();
    b.RotateYaw(40);
    b.grid[0][3] = 0.5f;  // a non-affine operand row takes part through the translation column only
    b.grid[3][3] = 2;
    TMatrix expected = a;
    // The expected product is built by hand: element (c, r) is the sum over k of a[k][r] ·
    // b[c][k], for rows 0–2 only. Row 3 is copied from a.
    for (int c = 0; c < 4; ++c) {
        for (int r = 0; r < 3; ++r) {
            float sum = 0;
            for (int k = 0; k < 4; ++k) {
                sum += a.grid[k][r] * b.grid[c][k];
            }
            expected.grid[c][r] = sum;
        }
    }
    a.Multiply(b);
    EXPECT_MATRIX_NEAR(a, expected, 1e-4f);
    // a's bottom row, set to 7, 8, 9, 10 above, must come through Multiply unchanged.
    EXPECT_EQ(a.grid[0][3], 7);
    EXPECT_EQ(a.grid[1][3], 8);
    EXPECT_EQ(a.grid[2][3], 9);
    EXPECT_EQ(a.grid[3][3], 10);
}

TEST(Matrix, OperationsPostMultiply) {
    // Scale then translate: the translation is carried by the scaled axes.
    TMatrix m = identity();
    m.Scale(2, 3, 4);
    m.Translate(1, 1, 1);
    EXPECT_FLOAT_EQ(m.grid[3][0], 2);
    EXPECT_FLOAT_EQ(m.grid[3][1], 3);
    EXPECT_FLOAT_EQ(m.grid[3][2], 4);

    // Multiplying by a step built from identity must equal applying the same operations one after
    // another. That confirms each operation is a post-multiplication.
    TMatrix viaMultiply = sample();
    TMatrix step = identity();
    step.RotatePitch(25);
    step.Translate(1, 2, 3);
    viaMultiply.Multiply(step);
    TMatrix direct = sample();
    direct.RotatePitch(25);
    direct.Translate(1, 2, 3);
    EXPECT_MATRIX_NEAR(viaMultiply, direct, 1e-4f);
}

// Each case turns identity by 90° through a member-function pointer. It then checks where one
// basis column ends up.
TEST(Matrix, SingleAxisRotationsTurnTheAxesOfARightHandedSpace) {
    struct Case {
        const char* name;
        int (TMatrix::*rotate)(float);
        int column;
        float x, y, z;  // where that column ends after a turn of 90 degrees
    };
    for (const Case& c : {Case{"pitch moves Y to Z", &TMatrix::RotatePitch, 1, 0, 0, 1},
                          Case{"pitch moves Z to -Y", &TMatrix::RotatePitch, 2, 0, -1, 0},
                          Case{"yaw moves X to -Z", &TMatrix::RotateYaw, 0, 0, 0, -1},
                          Case{"yaw moves Z to X", &TMatrix::RotateYaw, 2, 1, 0, 0},
                          Case{"roll moves X to Y", &TMatrix::RotateRoll, 0, 0, 1, 0},
                          Case{"roll moves Y to -X", &TMatrix::RotateRoll, 1, -1, 0, 0}}) {
        TMatrix m = identity();
        (m.*c.rotate)(90);
        EXPECT_NEAR(m.grid[c.column][0], c.x, 1e-6f) << c.name;
        EXPECT_NEAR(m.grid[c.column][1], c.y, 1e-6f) << c.name;
        EXPECT_NEAR(m.grid[c.column][2], c.z, 1e-6f) << c.name;
    }
}

// Rotate(10, 20, 30) treats its arguments as pitch, yaw and roll. It must equal yaw 20, then pitch
// 10, then roll 30.
TEST(Matrix, RotateIsYawThenPitchThenRoll) {
    TMatrix combined = sample();
    combined.Rotate(10, 20, 30);
    TMatrix steps = sample();
    steps.RotateYaw(20);
    steps.RotatePitch(10);
    steps.RotateRoll(30);
    EXPECT_MATRIX_NEAR(combined, steps, 1e-6f);

    // Applying the same angles pitch-first gives a clearly different 3 × 3 part, with the absolute
    // differences summing to more than 0.1. The order therefore matters.
    TMatrix otherOrder = sample();
    otherOrder.RotatePitch(10);
    otherOrder.RotateYaw(20);
    otherOrder.RotateRoll(30);
    float difference = 0;
    for (int c = 0; c < 3; ++c) {
        for (int r = 0; r < 3; ++r) {
            difference += std::fabs(otherOrder.grid[c][r] - combined.grid[c][r]);
        }
    }
    EXPECT_GT(difference, 0.1f);
}

// For a translation plus rotation, Inverse times the original must give identity within 1e-5.
TEST(Matrix, InverseUndoesARigidTransformOnly) {
    TMatrix rigid = identity();
    rigid.Translate(4, -5, 6);
    rigid.Rotate(33, -71, 12);
    TMatrix product = rigid.Inverse();
    product.Multiply(rigid);
    EXPECT_MATRIX_NEAR(product, identity(), 1e-5f);

    // With scale 2 the 3 × 3 part is only transposed: the product is 4 × identity.
    TMatrix scaled = identity();
    scaled.Scale(2, 2, 2);
    TMatrix notInverse = scaled.Inverse();
    notInverse.Multiply(scaled);
    EXPECT_FLOAT_EQ(notInverse.grid[0][0], 4);
    EXPECT_FLOAT_EQ(notInverse.grid[1][1], 4);
    EXPECT_FLOAT_EQ(notInverse.grid[2][2], 4);
}

}  // namespace
