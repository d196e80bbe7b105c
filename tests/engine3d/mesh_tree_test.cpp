// The mesh collision tree: gathering, the split rule and the walk that feeds the triangle test.
#include <gtest/gtest.h>

#include <random>

#include "collision_shapes.h"
#include "engine3d/mesh_tree.h"

namespace {

using engine3dtest::addTriangles;
using engine3dtest::quad;

// n small triangles facing −z along the x axis, triangle i centred near x = i.
CMeshInfo rowOfTriangles(int n) {
    std::vector<CVector> corners;
    for (int i = 0; i < n; ++i) {
        const auto x = static_cast<float>(i);
        corners.insert(corners.end(), {{x, 0, 0}, {x, 1, 0}, {x + 0.5f, 0, 0}});
    }
    CMeshInfo info;
    addTriangles(info, 1, corners);
    return info;
}

std::vector<int> leafTriangles(const CMeshTree& tree, int node) {
    const auto span = tree.Triangles(tree.nodes[static_cast<size_t>(node)]);
    return {span.begin(), span.end()};
}

TEST(MeshTree, SixteenTrianglesMakeOneLeafAndSeventeenSplitEightAndNine) {
    const auto leaf = CMeshTree::Create(rowOfTriangles(16));
    ASSERT_TRUE(leaf->Root().leaf());
    EXPECT_EQ(leaf->Root().count, 16);
    EXPECT_EQ(leaf->leaves, std::vector<int>{0});

    const auto split = CMeshTree::Create(rowOfTriangles(17));
    const CTreeNode& root = split->Root();
    ASSERT_FALSE(root.leaf());
    ASSERT_EQ(split->leaves.size(), 2u);
    EXPECT_EQ(split->leaves[0], root.left);  // leaves in creation order: left first
    EXPECT_EQ(leafTriangles(*split, root.left), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(leafTriangles(*split, root.right), (std::vector<int>{8, 9, 10, 11, 12, 13, 14, 15, 16}));
    // Every node's box holds every corner of its triangles.
    EXPECT_FLOAT_EQ(root.box.min.x, 0);
    EXPECT_FLOAT_EQ(root.box.max.x, 16.5f);
    EXPECT_FLOAT_EQ(split->nodes[static_cast<size_t>(root.right)].box.min.x, 8);
    EXPECT_FLOAT_EQ(root.box.max.y, 1);
}

TEST(MeshTree, SplitAxisFavoursYThenZ) {
    // 17 triangles on a diagonal with equal X and Z extents and no height: split on Z, so the
    // order along Z (reverse of the list) decides the halves.
    std::vector<CVector> corners;
    for (int i = 0; i < 17; ++i) {
        const auto x = static_cast<float>(i);
        const float z = 16.0f - x;
        corners.insert(corners.end(), {{x, 0, z}, {x + 1, 0, z}, {x, 0, z + 1}});
    }
    CMeshInfo flat;
    addTriangles(flat, 1, corners);
    const auto flatTree = CMeshTree::Create(flat);
    EXPECT_EQ(leafTriangles(*flatTree, flatTree->Root().left), (std::vector<int>{16, 15, 14, 13, 12, 11, 10, 9}));

    // Equal X and Y extents: Y. The triangles climb in Y as their index falls.
    corners.clear();
    for (int i = 0; i < 17; ++i) {
        const auto v = static_cast<float>(i);
        corners.insert(corners.end(), {{v, 16 - v, v}, {v + 1, 16 - v, v}, {v, 17 - v, v}});
    }
    CMeshInfo cube;
    addTriangles(cube, 1, corners);
    const auto cubeTree = CMeshTree::Create(cube);
    EXPECT_EQ(leafTriangles(*cubeTree, cubeTree->Root().left), (std::vector<int>{16, 15, 14, 13, 12, 11, 10, 9}));
}

TEST(MeshTree, EqualCentresKeepTheirListOrder) {
    std::vector<CVector> corners;
    for (int i = 0; i < 17; ++i) {
        corners.insert(corners.end(), {{0, 0, 0}, {0, 1, 0}, {1, 0, 0}});
    }
    CMeshInfo info;
    addTriangles(info, 1, corners);
    const auto tree = CMeshTree::Create(info);
    EXPECT_EQ(leafTriangles(*tree, tree->Root().left), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7}));
}

TEST(MeshTree, EmptyMeshIsOneEmptyLeafThatNeverCollides) {
    const auto tree = CMeshTree::Create(CMeshInfo{});
    ASSERT_TRUE(tree->Root().leaf());
    EXPECT_EQ(tree->Root().count, 0);
    CContact contact;
    EXPECT_FALSE(tree->Sweep(CLine{{0, 0, -5}, {0, 0, 10}}, 1, CTransform{}, contact));
    EXPECT_FLOAT_EQ(contact.hit_time, 1);
}

TEST(MeshTree, IndicesAreThirtyTwoBitAcrossSurfaces) {
    // Surface 1 holds 40,000 vertices (far away), surface 2 one triangle in the line's path:
    // its indices must land past 32,767 without wrapping into surface 1's vertices.
    CMeshInfo info;
    std::vector<float> farCoords(3 * 40000, 1000.0f);
    std::vector<int> farTriangle{0, 1, 2};
    info.AddSurface(1, farTriangle, farCoords);
    addTriangles(info, 2, {{-1, -1, 0}, {-1, 1, 0}, {1, -1, 0}});
    ASSERT_EQ(info.triangles.size(), 2u);
    EXPECT_EQ(info.triangles[1].v[0], 40000);
    EXPECT_EQ(info.triangles[1].v[2], 40002);

    const auto tree = CMeshTree::Create(info);
    CContact contact;
    ASSERT_TRUE(tree->Sweep(CLine{{-0.5f, -0.5f, -5}, {0, 0, 10}}, 0, CTransform{}, contact));
    EXPECT_FLOAT_EQ(contact.hit_time, 0.5f);
    EXPECT_EQ(contact.surface_no, 2);
    EXPECT_EQ(contact.tri_index, 0);
}

TEST(MeshTree, TrianglesNamingMissingVerticesAreLeftOut) {
    CMeshInfo info;
    const std::vector<float> coords{0, 0, 0, 0, 1, 0, 1, 0, 0};
    const std::vector<int> indices{0, 1, 3, 0, 1, 2, -1, 0, 1};
    info.AddSurface(1, indices, coords);
    ASSERT_EQ(info.triangles.size(), 1u);
    EXPECT_EQ(info.triangles[0].tri_index, 1);  // keeps its number within the surface
}

TEST(MeshTree, ScaledAndRotatedMeshCollidesAtItsTransformedTriangles) {
    // A unit wall facing −z, scaled by 4 and turned 90° about Y so it faces −x at x = 10.
    CMeshInfo info;
    addTriangles(info, 3, quad({-1, -1, 0}, {-1, 1, 0}, {1, 1, 0}, {1, -1, 0}));
    const auto tree = CMeshTree::Create(info);
    const CTransform place{CMatrix3{{0, 0, -4}, {0, 4, 0}, {4, 0, 0}}, {10, 0, 0}};

    CContact contact;
    // 3 units off-centre: inside the scaled wall, outside the unscaled one.
    ASSERT_TRUE(tree->Sweep(CLine{{0, -3, -3.5f}, {20, 0, 0}}, 1, place, contact));
    EXPECT_NEAR(contact.hit_time, 9.0f / 20.0f, 1e-5f);
    EXPECT_NEAR(contact.normal.x, -1, 1e-5f);
    EXPECT_EQ(contact.surface_no, 3);
    EXPECT_EQ(contact.tri_index, 1);

    CContact miss;
    EXPECT_FALSE(tree->Sweep(CLine{{0, 5.5f, 0}, {20, 0, 0}}, 1, place, miss));
}

TEST(MeshTree, FlattenedMeshMeetsNothing) {
    CMeshInfo info;
    addTriangles(info, 1, quad({-1, -1, 0}, {-1, 1, 0}, {1, 1, 0}, {1, -1, 0}));
    const auto tree = CMeshTree::Create(info);
    const CTransform flattened{CMatrix3{{1, 0, 0}, {0, 1, 0}, {0, 0, 0}}, {}};
    CContact contact;
    EXPECT_FALSE(tree->Sweep(CLine{{0, 0, -5}, {0, 0, 10}}, 1, flattened, contact));
    EXPECT_FLOAT_EQ(contact.hit_time, 1);
}

// The walk prunes by boxes only: it must find exactly the contact that testing every
// triangle finds, for lines in every direction through a cloud of triangles.
TEST(MeshTree, WalkFindsWhatTestingEveryTriangleFinds) {
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> pos(-20.0f, 20.0f);
    std::uniform_real_distribution<float> offset(-2.0f, 2.0f);
    std::vector<CVector> corners;
    for (int i = 0; i < 600; ++i) {
        const CVector c{pos(rng), pos(rng), pos(rng)};
        for (int k = 0; k < 3; ++k) {
            corners.push_back(c + CVector{offset(rng), offset(rng), offset(rng)});
        }
    }
    CMeshInfo info;
    addTriangles(info, 1, corners);
    const auto tree = CMeshTree::Create(info);
    const CTransform place{CMatrix3{{0.8f, 0.6f, 0}, {-0.6f, 0.8f, 0}, {0, 0, 1.5f}}, {3, -2, 1}};

    int hits = 0;
    for (int i = 0; i < 300; ++i) {
        const CLine line{{pos(rng), pos(rng), pos(rng)}, {pos(rng), pos(rng), pos(rng)}};
        const float radius = i % 3 == 0 ? 0.0f : 0.7f;
        CContact walked;
        const bool walkedHit = tree->Sweep(line, radius, place, walked);
        CContact every;
        bool everyHit = false;
        for (size_t t = 0; t < corners.size(); t += 3) {
            everyHit = engine3d::sweepTriangle(line, radius, place * corners[t], place * corners[t + 1],
                                               place * corners[t + 2], every) ||
                       everyHit;
        }
        ASSERT_EQ(walkedHit, everyHit) << "line " << i;
        EXPECT_FLOAT_EQ(walked.hit_time, every.hit_time) << "line " << i;
        hits += walkedHit ? 1 : 0;
    }
    EXPECT_GT(hits, 50);  // the lines really meet triangles
}

}  // namespace
