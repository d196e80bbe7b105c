#pragma once
// TColTree: a mesh's polygon collision tree. Copies made with CopyEntity share their source's
// tree; every operation that changes a mesh's geometry sets reset_col_tree so that the next
// polygon collision test rebuilds the tree from the triangles.
struct TColTree {
    int reset_col_tree = 1;
};
