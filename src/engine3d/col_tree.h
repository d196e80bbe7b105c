#pragma once
// TColTree: a mesh's polygon collision tree. Copies made with CopyEntity share their source's
// tree; every operation that changes a mesh's geometry sets reset_col_tree so that the next
// polygon collision test or pick rebuilds the tree from the triangles. Edits made directly on
// a surface's vertices or triangles do not mark it.
#include <memory>

#include "engine3d/mesh_tree.h"

class TMesh;

struct TColTree {
    std::unique_ptr<CMeshTree> c_col_tree;  // none until first needed
    int reset_col_tree = 1;

    // Makes c_col_tree a current tree of the mesh's surfaces: rebuilt when marked or missing.
    // Surfaces are numbered from 1; those without triangles or vertices add nothing. Vertices
    // go in with the coordinates the program gave (stored Z negated back) and each triangle
    // with its corners in the order given to AddTriangle, so its front side collides.
    int TreeCheck(const TMesh& mesh);
};
