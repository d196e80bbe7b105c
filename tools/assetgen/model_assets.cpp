/*
 * Gathers every model asset into one list and turns a built mesh into b3d bytes. modelAssets
 * builds its list once, on first call, by asking the character, prop and border families in that
 * order. encodeModel refuses a mesh without triangles, wraps it as a single-mesh file and, when a
 * look is given, lets applyLook add the two brushes and the enlarged copy of the geometry before
 * writing.
 */
#include "model_assets.h"

#include <algorithm>
#include <stdexcept>

namespace assetgen {

const std::vector<ModelAsset>& modelAssets() {
    // A function-local static is initialised once, on first call, and later calls return the same
    // list.
    static const std::vector<ModelAsset> all = [] {
        std::vector<ModelAsset> v;
        addCharacterModels(v);
        addPropModels(v);
        addBorderModels(v);
        return v;
    }();
    return all;
}

namespace {

// Gives the mesh its tint and appends the glowing shell as a second triangle set.
void applyLook(b3d::File& f, const MeshBuilder& mesh, const NeonLook& look) {
    f.brushes.push_back({.name = "neon", .red = look.red, .green = look.green, .blue = look.blue});
    f.brushes.push_back({.name = "glow", .red = look.red, .green = look.green, .blue = look.blue,
                         .alpha = look.glowAlpha, .blend = 3, .fx = 1});
    b3d::Mesh& m = *f.root.mesh;
    // The original triangles use brush 0, the tint; the shell pushed below uses brush 1.
    m.triangleSets[0].brush = 0;
    V3 lo, hi;
    mesh.bounds(lo, hi);
    const V3 mid = {(lo.x + hi.x) / 2, (lo.y + hi.y) / 2, (lo.z + hi.z) / 2};
    // Counted before any copy is pushed, so the loop copies only the original vertices and shell
    // indices shift by this amount: with 100 vertices, triangle (0, 1, 2) becomes (100, 101, 102).
    const int first = static_cast<int>(m.vertices.size());
    for (int i = 0; i < first; ++i) {
        b3d::Vertex v = m.vertices[static_cast<size_t>(i)];
        // Each copy is pushed away from the bounding-box middle: with glowGrow 1.08 and mid.x 0, x
        // = 1 becomes 1.08.
        v.x = mid.x + (v.x - mid.x) * look.glowGrow;
        v.y = mid.y + (v.y - mid.y) * look.glowGrow;
        v.z = mid.z + (v.z - mid.z) * look.glowGrow;
        m.vertices.push_back(v);
    }
    b3d::TriangleSet shell{.brush = 1, .triangles = m.triangleSets[0].triangles};
    for (auto& t : shell.triangles)
        for (int& id : t) id += first;
    m.triangleSets.push_back(std::move(shell));
}

}  // namespace

Bytes encodeModel(const std::string& name, const MeshBuilder& mesh, const std::optional<NeonLook>& look) {
    if (mesh.empty()) throw std::runtime_error("model has no triangles: " + name);
    b3d::File f = b3d::singleMesh(name, mesh.toMesh());
    if (look) applyLook(f, mesh, *look);
    return b3d::write(f);
}

}  // namespace assetgen
