#include "menu/strip_mesh.h"

#include "engine3d/commands.h"

TSurface* buildStripMesh(TMesh* mesh, int segs, float width) {
    TSurface* surface = CreateSurface(mesh);
    const float half = width / 2;
    for (int i = 0; i <= segs; ++i) {
        const float x = static_cast<float>(i) * width / static_cast<float>(segs) - half;
        const float u = static_cast<float>(i) / static_cast<float>(segs);
        AddVertex(surface, x, 1, 0, u, 0);
        AddVertex(surface, x, -1, 0, u, 1);
    }
    for (int i = 0; i < segs; ++i) {
        AddTriangle(surface, 2 * i, 2 * i + 2, 2 * i + 3);
        AddTriangle(surface, 2 * i, 2 * i + 3, 2 * i + 1);
    }
    return surface;
}
