/*
 * Builds a mesh's polygon collision tree on demand from its surfaces' stored triangles and
 * vertices, and keeps it until reset_col_tree marks it stale. TreeCheck drops a marked tree,
 * returns early while one exists, and otherwise feeds every usable surface into one CMeshInfo
 * before creating the tree. It returns 0 on every path.
 */
#include "engine3d/col_tree.h"

#include <algorithm>
#include <vector>

#include "engine3d/mesh.h"

int TColTree::TreeCheck(const TMesh& mesh) {
    if (reset_col_tree == 1) {
        c_col_tree.reset();
        reset_col_tree = 0;
    }
    if (c_col_tree) {
        return 0;
    }
    CMeshInfo info;
    std::vector<int> indices;
    std::vector<float> coords;
    int surface_no = 0;
    for (const auto& surf : *mesh.surf_list) {
        // Counted before the skip, so skipped surfaces still use a number and each number stays
        // the surface's position; meshSurface relies on that.
        ++surface_no;
        // Uses the smaller of the declared count and what the array holds: no_tris 5 with 12
        // stored indices gives 4 triangles.
        const int triangles = std::min(surf->no_tris, static_cast<int>(surf->tris.size() / 3));
        const int vertices = std::min(surf->no_verts, static_cast<int>(surf->vert_coords.size() / 3));
        if (triangles < 1 || vertices < 1) {
            continue;
        }
        // Stored triangles are reversed and stored Z is negated: undo both.
        indices.resize(3 * static_cast<size_t>(triangles));
        for (size_t t = 0; t < static_cast<size_t>(triangles); ++t) {
            indices[3 * t] = surf->tris[3 * t + 2];
            indices[3 * t + 1] = surf->tris[3 * t + 1];
            indices[3 * t + 2] = surf->tris[3 * t];
        }
        coords.assign(surf->vert_coords.begin(), surf->vert_coords.begin() + 3 * static_cast<std::ptrdiff_t>(vertices));
        // Starting at 2 and stepping 3 visits each Z once: for 2 vertices, v is 2, then 5.
        for (size_t v = 2; v < coords.size(); v += 3) {
            coords[v] = -coords[v];
        }
        info.AddSurface(surface_no, indices, coords);
    }
    c_col_tree = CMeshTree::Create(info);
    return 0;
}
