#pragma once
// The mesh collision tree of the collision core: a bounding-box tree over every triangle of a
// mesh, with at most 16 triangles per leaf, so that a swept sphere is tested only against the
// triangles near its path.
//
// Triangles are gathered surface by surface into a CMeshInfo, in the mesh's own space and
// user-facing coordinates; the tree copies them. Vertex indices are 32-bit and each surface's
// indices are offset by the vertices gathered before it, so a mesh may hold any number of
// vertices in total.
#include <memory>
#include <span>
#include <vector>

#include "engine3d/sweep_tests.h"

// One triangle: its surface (numbered from 1), three indices into the tree's vertex list and
// its number within the surface (from 0).
struct CTriangle {
    int surface_no = 0;
    int v[3] = {0, 0, 0};
    int tri_index = 0;
};

// The triangles and vertices of a mesh, gathered before the tree is built.
struct CMeshInfo {
    std::vector<CTriangle> triangles;
    std::vector<CVector> vertices;

    // Appends a surface: indices holds three numbers per triangle, counting from the
    // surface's first vertex; coords holds x, y, z per vertex. A triangle that names a vertex
    // the surface does not have is left out (the others keep their numbers).
    void AddSurface(int surface_no, std::span<const int> indices, std::span<const float> coords);
};

// A node of the tree. An inner node has two children; a leaf has none and lists its
// triangles (positions in the tree's triangle list) through CMeshTree::Triangles.
struct CTreeNode {
    CBox box;  // bounds of every corner of its triangles (inverted when it has none)
    int left = -1;  // child node numbers, −1 in a leaf
    int right = -1;
    int first = 0;  // a leaf's triangles: leaf_triangles[first .. first + count)
    int count = 0;

    bool leaf() const { return left < 0; }
};

struct CMeshTree {
    static constexpr int kLeafSize = 16;

    std::vector<CVector> vertices;
    std::vector<CTriangle> triangles;
    std::vector<CTreeNode> nodes;  // nodes[0] is the root
    std::vector<int> leaves;       // node numbers of the leaves, in creation order
    std::vector<int> leaf_triangles;
    std::vector<CBox> leaf_boxes;  // the corner bounds of each entry of leaf_triangles

    // Builds the tree over a copy of info's triangles and vertices. A node with more than 16
    // triangles is split at the median of the triangle centres along its box's longest axis
    // (Y wins ties, then Z), keeping the list order among equal centres.
    static std::unique_ptr<CMeshTree> Create(const CMeshInfo& info);

    const CTreeNode& Root() const { return nodes.front(); }
    std::span<const int> Triangles(const CTreeNode& node) const;

    // Sweeps a sphere of radius r along line against every triangle whose bounds meet the
    // swept sphere's bounds; transform places the mesh in the line's space (any invertible
    // affine transform). On an accepted triangle the contact also takes its surface and
    // triangle number. True when any triangle was accepted.
    bool Sweep(const CLine& line, float r, const CTransform& transform, CContact& contact) const;

private:
    int BuildNode(std::vector<int> list, const std::vector<CVector>& centres);
    CBox TriangleBounds(const CTriangle& tri) const;
};
