// Which triangles a mipmapped texture is seen magnified on, and the runs they are drawn in.
#include "engine3d/magnified_runs.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace {

using engine3d::TriangleRun;
using engine3d::TriangleView;

// A triangle whose clip coordinates put its corners at window pixels (px, py) of a 200 × 200
// viewport at depth w (x, y and z scaled by w, as a perspective projection leaves them).
struct Corner {
    double px, py, w, u, v;
};

double bound(const std::array<Corner, 3>& c, int textureWidth, int textureHeight) {
    double clip[3][4], uv[3][2];
    for (std::size_t i = 0; i < 3; ++i) {
        clip[i][0] = (c[i].px / 100.0 - 1) * c[i].w;
        clip[i][1] = (c[i].py / 100.0 - 1) * c[i].w;
        clip[i][2] = 0;
        clip[i][3] = c[i].w;
        uv[i][0] = c[i].u;
        uv[i][1] = c[i].v;
    }
    return engine3d::texelsPerPixelBound(clip, uv, 200, 200, textureWidth, textureHeight);
}

TEST(TexelsPerPixelBound, AFlatTriangleShowsItsTexelsPerPixelWhateverItsSize) {
    // 100 pixels across for the texture's width: 64 texels give 0.64 per pixel along x.
    const std::array<Corner, 3> flat = {{{0, 0, 1, 0, 0}, {100, 0, 1, 1, 0}, {0, 100, 1, 0, 1}}};
    EXPECT_NEAR(bound(flat, 64, 64), 0.64, 1e-9);
    EXPECT_NEAR(bound(flat, 32, 16), 0.32, 1e-9);
    // The same mapping on a triangle of 10 pixels: the rate does not depend on the size.
    const std::array<Corner, 3> small = {{{0, 0, 1, 0, 0}, {10, 0, 1, 0.1, 0}, {0, 10, 1, 0, 0.1}}};
    EXPECT_NEAR(bound(small, 64, 64), 0.64, 1e-9);
    // Turned by 45 degrees the texels of both axes count along each.
    const std::array<Corner, 3> turned = {{{0, 0, 1, 0, 0}, {100, 100, 1, 1, 0}, {-100, 100, 1, 0, 1}}};
    EXPECT_NEAR(bound(turned, 64, 64), 0.64, 1e-9);
}

TEST(TexelsPerPixelBound, ARecedingTriangleIsBoundByItsFarSideAndTheBlocksBeyondIt) {
    // Its far corner (w = 4) shows four times the texels per pixel of its near ones.
    const std::array<Corner, 3> receding = {{{0, 0, 1, 0, 0}, {100, 0, 1, 1, 0}, {50, 100, 4, 0.5, 1}}};
    const double near = bound({{{0, 0, 1, 0, 0}, {100, 0, 1, 1, 0}, {50, 100, 1, 0.5, 1}}}, 64, 64);
    const double far = bound(receding, 64, 64);
    EXPECT_GT(far, 2 * near);
}

TEST(TexelsPerPixelBound, NoBoundForACornerBehindTheEyeOrATriangleWithoutArea) {
    EXPECT_LT(bound({{{0, 0, 1, 0, 0}, {100, 0, -1, 1, 0}, {0, 100, 1, 0, 1}}}, 64, 64), 0);
    EXPECT_LT(bound({{{0, 0, 1, 0, 0}, {50, 50, 1, 1, 0}, {100, 100, 1, 0, 1}}}, 64, 64), 0);
}

// A square of two triangles facing the eye at depth 1 under an orthographic-like clip matrix
// (identity: clip = object position), spanning the whole 200 × 200 viewport, with u and v
// running 0 to 1 across it.
struct Square {
    std::vector<float> positions = {-1, -1, 0.5f, 1, -1, 0.5f, 1, 1, 0.5f, -1, 1, 0.5f};
    std::vector<float> texCoords = {0, 0, 1, 0, 1, 1, 0, 1};
    std::vector<std::uint16_t> tris = {0, 1, 2, 0, 2, 3};
    float identity[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

    engine3d::MagnifiedRunsInput input(int textureSize) const {
        engine3d::MagnifiedRunsInput in;
        in.clip = identity;
        in.viewportWidth = in.viewportHeight = 200;
        in.positions = positions;
        in.texCoords = texCoords;
        in.tris = tris;
        in.textureWidth = in.textureHeight = textureSize;
        return in;
    }
};

TEST(ClassifyTriangles, MagnifiedWhenThePixelsOutnumberTheTexelsWithRoomToSpare) {
    const Square square;
    // 200 pixels across: 64 texels are 0.32 a pixel, within the limit; 128 texels are not.
    const std::vector<TriangleView> magnified(2, TriangleView::Magnified);
    const std::vector<TriangleView> minified(2, TriangleView::Minified);
    EXPECT_EQ(engine3d::classifyTriangles(square.input(64)), magnified);
    EXPECT_EQ(engine3d::classifyTriangles(square.input(128)), minified);
    // A texture matrix that repeats the texture four times across shrinks it on screen as
    // much as a texture four times its size.
    engine3d::MagnifiedRunsInput tiled = square.input(32);
    EXPECT_EQ(engine3d::classifyTriangles(tiled), magnified);
    tiled.texMatrix[0] = tiled.texMatrix[3] = 4;
    EXPECT_EQ(engine3d::classifyTriangles(tiled), minified);
}

TEST(ClassifyTriangles, TrianglesOutsideTheViewAreUnseenAndBrokenInputGivesNothing) {
    Square square;
    for (std::size_t i = 0; i < square.positions.size(); i += 3) square.positions[i] += 5;  // off to the right
    EXPECT_EQ(engine3d::classifyTriangles(square.input(64)), std::vector<TriangleView>(2, TriangleView::Unseen));
    Square broken;
    broken.tris[4] = 9;  // no such vertex
    EXPECT_TRUE(engine3d::classifyTriangles(broken.input(64)).empty());
    Square short_coords;
    short_coords.texCoords.resize(4);
    EXPECT_TRUE(engine3d::classifyTriangles(short_coords.input(64)).empty());
}

TEST(RunsInOrder, RunsFollowTheTrianglesAndDropWhatIsNotWorthADraw) {
    constexpr auto M = TriangleView::Magnified;
    constexpr auto m = TriangleView::Minified;
    constexpr auto U = TriangleView::Unseen;
    const auto repeat = [](TriangleView v, int n) { return std::vector<TriangleView>(static_cast<std::size_t>(n), v); };
    const auto join = [](std::vector<std::vector<TriangleView>> parts) {
        std::vector<TriangleView> all;
        for (const auto& p : parts) all.insert(all.end(), p.begin(), p.end());
        return all;
    };
    struct Case {
        const char* name;
        std::vector<TriangleView> views;
        std::vector<TriangleRun> runs;
    };
    const Case cases[] = {
        {"all magnified", repeat(M, 20), {{0, 20, true}}},
        {"all minified", repeat(m, 20), {{0, 20, false}}},
        {"poles and a middle", join({repeat(m, 4), repeat(M, 12), repeat(m, 4)}),
         {{0, 4, false}, {4, 12, true}, {16, 4, false}}},
        {"unseen triangles join the run they are in", join({repeat(U, 3), repeat(M, 10), repeat(U, 2), repeat(m, 5)}),
         {{0, 15, true}, {15, 5, false}}},
        {"a short magnified run is drawn with the mip chain", join({repeat(m, 4), repeat(M, 7), repeat(m, 4)}),
         {{0, 15, false}}},
        {"nothing seen", repeat(U, 6), {{0, 6, false}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<TriangleRun> runs = engine3d::runsInOrder(c.views, static_cast<int>(c.views.size()));
        ASSERT_EQ(runs.size(), c.runs.size());
        for (std::size_t i = 0; i < runs.size(); ++i) {
            EXPECT_EQ(runs[i].first, c.runs[i].first);
            EXPECT_EQ(runs[i].count, c.runs[i].count);
            EXPECT_EQ(runs[i].magnified, c.runs[i].magnified);
        }
    }
    // Too many runs: the whole surface with its mip chain.
    std::vector<TriangleView> striped;
    for (int i = 0; i < engine3d::kMostRuns; ++i) {
        const std::vector<TriangleView> part = join({repeat(M, 8), repeat(m, 1)});
        striped.insert(striped.end(), part.begin(), part.end());
    }
    const std::vector<TriangleRun> runs = engine3d::runsInOrder(striped, static_cast<int>(striped.size()));
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_FALSE(runs.front().magnified);
    EXPECT_EQ(runs.front().count, static_cast<int>(striped.size()));
    // A classification that does not match the triangles (none was made) gives the whole surface.
    EXPECT_EQ(engine3d::runsInOrder({}, 5).size(), 1u);
}

}  // namespace
