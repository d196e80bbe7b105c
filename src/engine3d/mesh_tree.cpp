/*
 * Builds a bounding-box tree over a mesh's triangles and sweeps spheres through it. AddSurface is
 * called once per surface to gather triangles and vertices under global indices; Create then
 * copies them, takes each triangle's centre and lets BuildNode split the list recursively,
 * numbering nodes in creation order. Leaves hold their triangles as contiguous ranges of
 * leaf_triangles, each with a precomputed box in leaf_boxes. Sweep walks the tree with an explicit
 * stack, pruning nodes and triangles whose boxes miss the query box.
 */
#include "engine3d/mesh_tree.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numeric>

namespace {

constexpr float kInf = std::numeric_limits<float>::infinity();

// The minimum starts at +∞ and the maximum at −∞, so the first expand sets both to that point.
CBox emptyBox() { return CBox{{kInf, kInf, kInf}, {-kInf, -kInf, -kInf}}; }

float axisValue(const CVector& v, int axis) { return axis == 0 ? v.x : axis == 1 ? v.y : v.z; }

bool meshTreeFinite(const CBox& b) {
    return std::isfinite(b.min.x) && std::isfinite(b.min.y) && std::isfinite(b.min.z) && std::isfinite(b.max.x) &&
           std::isfinite(b.max.y) && std::isfinite(b.max.z);
}

}  // namespace

void CMeshInfo::AddSurface(int surface_no, std::span<const int> indices, std::span<const float> coords) {
    // base is captured before this surface's vertices are appended, so index 2 of a surface that
    // follows four gathered vertices becomes 6.
    const auto base = static_cast<long long>(vertices.size());
    const auto vertexCount = static_cast<long long>(coords.size() / 3);
    // Trailing entries that do not fill a whole triangle or vertex are ignored by the integer
    // division.
    const size_t triangleCount = indices.size() / 3;
    for (size_t i = 0; i < triangleCount; ++i) {
        CTriangle tri;
        tri.surface_no = surface_no;
        tri.tri_index = static_cast<int>(i);
        bool valid = true;
        for (size_t c = 0; c < 3; ++c) {
            const long long index = indices[3 * i + c];
            valid = valid && index >= 0 && index < vertexCount;
            tri.v[c] = static_cast<int>(base + index);
        }
        if (valid) {
            triangles.push_back(tri);
        }
    }
    for (long long v = 0; v < vertexCount; ++v) {
        const auto at = static_cast<size_t>(3 * v);
        vertices.push_back(CVector{coords[at], coords[at + 1], coords[at + 2]});
    }
}

std::unique_ptr<CMeshTree> CMeshTree::Create(const CMeshInfo& info) {
    auto tree = std::make_unique<CMeshTree>();
    tree->vertices = info.vertices;
    tree->triangles = info.triangles;
    std::vector<CVector> centres;
    centres.reserve(tree->triangles.size());
    for (const CTriangle& tri : tree->triangles) {
        const auto& vs = tree->vertices;
        // Each centre is the mean of the three corners; 0.33333334f is the float nearest 1/3.
        centres.push_back((vs[static_cast<size_t>(tri.v[0])] + vs[static_cast<size_t>(tri.v[1])] +
                           vs[static_cast<size_t>(tri.v[2])]) *
                          0.33333334f);
    }
    std::vector<int> all(tree->triangles.size());
    std::iota(all.begin(), all.end(), 0);
    // An empty mesh still yields one node: a leaf with no triangles and an inverted box.
    tree->BuildNode(std::move(all), centres);
    return tree;
}

CBox CMeshTree::TriangleBounds(const CTriangle& tri) const {
    CBox box = emptyBox();
    for (int corner : tri.v) {
        box.expand(vertices[static_cast<size_t>(corner)]);
    }
    return box;
}

int CMeshTree::BuildNode(std::vector<int> list, const std::vector<CVector>& centres) {
    CBox box = emptyBox();
    for (int t : list) {
        for (int corner : triangles[static_cast<size_t>(t)].v) {
            box.expand(vertices[static_cast<size_t>(corner)]);
        }
    }
    const int number = static_cast<int>(nodes.size());
    // The node is pushed before recursing, so a parent's number is lower than its children's and
    // the root is 0.
    nodes.push_back(CTreeNode{box});

    if (list.size() <= static_cast<size_t>(kLeafSize)) {
        CTreeNode& leaf = nodes[static_cast<size_t>(number)];
        leaf.first = static_cast<int>(leaf_triangles.size());
        leaf.count = static_cast<int>(list.size());
        leaf_triangles.insert(leaf_triangles.end(), list.begin(), list.end());
        for (int t : list) {
            leaf_boxes.push_back(TriangleBounds(triangles[static_cast<size_t>(t)]));
        }
        leaves.push_back(number);
        return number;
    }

    const float dx = box.max.x - box.min.x;
    const float dy = box.max.y - box.min.y;
    const float dz = box.max.z - box.min.z;
    // For example, dx = dz = 2 and dy = 1 picks Z.
    const int axis = (dy >= dx && dy >= dz) ? 1 : (dz >= dx ? 2 : 0);
    std::stable_sort(list.begin(), list.end(), [&](int a, int b) {
        return axisValue(centres[static_cast<size_t>(a)], axis) < axisValue(centres[static_cast<size_t>(b)], axis);
    });
    // The lower half by centre goes left, so 33 triangles split into 16 and 17, and the 16 become
    // a leaf.
    const auto half = static_cast<std::ptrdiff_t>(list.size() / 2);
    std::vector<int> rightList(list.begin() + half, list.end());
    list.resize(static_cast<size_t>(half));

    // The left side is built first, so its leaves come earlier in leaves and leaf_triangles.
    const int left = BuildNode(std::move(list), centres);
    const int right = BuildNode(std::move(rightList), centres);
    // The children are stored by index, not through a reference taken earlier, because the
    // recursive push_back calls may have moved nodes.
    nodes[static_cast<size_t>(number)].left = left;
    nodes[static_cast<size_t>(number)].right = right;
    return number;
}

std::span<const int> CMeshTree::Triangles(const CTreeNode& node) const {
    // An inner node has count 0 and gives an empty span.
    return std::span<const int>(leaf_triangles).subspan(static_cast<size_t>(node.first), static_cast<size_t>(node.count));
}

bool CMeshTree::Sweep(const CLine& line, float r, const CTransform& transform, CContact& contact) const {
    // The swept sphere's bounds in the line's space, carried into the mesh's space.
    const CVector end = line.o + line.d;
    const CVector lo{std::min(line.o.x, end.x) - r, std::min(line.o.y, end.y) - r, std::min(line.o.z, end.z) - r};
    const CVector hi{std::max(line.o.x, end.x) + r, std::max(line.o.y, end.y) + r, std::max(line.o.z, end.z) + r};
    const CTransform inverse = transform.inverse();
    CBox query = emptyBox();
    // The eight corners of the line-space box are chosen by the bits of k (k = 5 gives hi.x, lo.y,
    // hi.z), mapped into mesh space and re-bounded, so the box still encloses the swept sphere
    // under an affine transform.
    for (int k = 0; k < 8; ++k) {
        query.expand(inverse * CVector{(k & 1) ? hi.x : lo.x, (k & 2) ? hi.y : lo.y, (k & 4) ? hi.z : lo.z});
    }
    if (!meshTreeFinite(query) || nodes.empty()) {
        return false;  // a transform that cannot be inverted flattens the mesh: nothing to hit
    }

    bool accepted = false;
    std::array<int, 128> stack;
    size_t depth = 0;
    stack[depth++] = 0;
    while (depth > 0) {
        const CTreeNode& node = nodes[static_cast<size_t>(stack[--depth])];
        if (!node.box.overlaps(query)) {
            continue;
        }
        if (!node.leaf()) {
            stack[depth++] = node.right;  // the left child is visited first
            stack[depth++] = node.left;
            continue;
        }
        const auto end = static_cast<size_t>(node.first + node.count);
        for (auto i = static_cast<size_t>(node.first); i < end; ++i) {
            // Each entry is first checked against its own precomputed box, which avoids
            // transforming triangles that cannot be reached.
            if (!leaf_boxes[i].overlaps(query)) {
                continue;
            }
            const CTriangle& tri = triangles[static_cast<size_t>(leaf_triangles[i])];
            // The corners are carried into the line's space, where r is given, so the sphere is
            // tested undistorted.
            if (engine3d::sweepTriangle(line, r, transform * vertices[static_cast<size_t>(tri.v[0])],
                                        transform * vertices[static_cast<size_t>(tri.v[1])],
                                        transform * vertices[static_cast<size_t>(tri.v[2])], contact)) {
                // Each accepted triangle overwrites the surface and triangle numbers, and accepted
                // stays true once set.
                contact.surface_no = tri.surface_no;
                contact.tri_index = tri.tri_index;
                accepted = true;
            }
        }
    }
    return accepted;
}
