/*
 * Gives each test a reset engine state, readers for entity positions and transformed points, and
 * comparison macros for vectors and 4 × 4 matrices. resetWorld calls ClearWorld and then resets
 * the static state itself. That covers collision pairs and type lists, light slots and counters,
 * the stored projected and transformed coordinates, the graphics size and the antialias jitter.
 * WorldTest runs it both before and after each test, so static values set by one test do not reach
 * the next.
 */
#pragma once
// A fixture that gives every test an empty scene-engine world on an 800 × 600 graphics area,
// and helpers to compare engine values.
#include <gtest/gtest.h>

#include "engine3d/commands.h"
#include "engine3d/pick_state.h"

namespace engine3dtest {

inline void resetWorld() {
    ClearWorld(1, 0, 0);
    TCollisionPair::collision_pairs.clear();
    for (auto& list : collision_type_lists) {
        list.reset();
    }
    TLight::lights_in_use = 0;
    TLight::light_slot = 0;
    for (LightSlot& slot : TLight::slots) {
        slot = LightSlot{};
    }
    // These static fields hold the latest projection and transform results for every caller.
    // Zeroing them makes a stale read from an earlier test show as 0.
    TCamera::projected_x = TCamera::projected_y = TCamera::projected_z = 0;
    TEntity::tformed_x = TEntity::tformed_y = TEntity::tformed_z = 0;
    TGlobal::width = 800;
    TGlobal::height = 600;
    TGlobal::antialias = 0;
    TGlobal::aa_pass = 0;
    TGlobal::aa_passes = 0;
    // Each jitter row holds two offsets, and both are cleared.
    for (auto& row : TGlobal::jitter) {
        row[0] = row[1] = 0;
    }
}

class WorldTest : public ::testing::Test {
protected:
    void SetUp() override { resetWorld(); }
    // Resetting again on teardown also leaves a clean state for later suites that do not use this
    // fixture.
    void TearDown() override { resetWorld(); }
};

struct Vec3 {
    float x, y, z;
};

inline Vec3 globalPosition(TEntity* e) { return {EntityX(e, 1), EntityY(e, 1), EntityZ(e, 1)}; }

// TFormPoint leaves its result in shared static fields that TFormedX, TFormedY and TFormedZ read.
// The three reads must follow the call with no other transform in between.
inline Vec3 tformedPoint(float x, float y, float z, TEntity* src, TEntity* dest) {
    TFormPoint(x, y, z, src, dest);
    return {TFormedX(), TFormedY(), TFormedZ()};
}

}  // namespace engine3dtest

// actual is evaluated once into v_, so a call such as tformedPoint runs only once. do/while(0)
// makes the macro a single statement after an if.
#define EXPECT_VEC3_NEAR(actual, ex, ey, ez, tol)   \
    do {                                            \
        const auto v_ = (actual);                   \
        EXPECT_NEAR(v_.x, (ex), (tol)) << "x";      \
        EXPECT_NEAR(v_.y, (ey), (tol)) << "y";      \
        EXPECT_NEAR(v_.z, (ez), (tol)) << "z";      \
    } while (0)

// Walks all 16 grid entries column by column. A failure message names the entry that differs.
#define EXPECT_MATRIX_NEAR(a, b, tol)                                                           \
    do {                                                                                        \
        for (int c_ = 0; c_ < 4; ++c_)                                                          \
            for (int r_ = 0; r_ < 4; ++r_)                                                      \
                EXPECT_NEAR((a).grid[c_][r_], (b).grid[c_][r_], (tol)) << "grid[" << c_ << "][" << r_ << "]"; \
    } while (0)
