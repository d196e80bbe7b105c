#include "menu/strip_mesh.h"

#include "app/degree_trig.h"
#include "engine3d/commands.h"

TMesh* buildStripMesh(TSurface*& surf, int segs, int Width, const std::shared_ptr<TBrush>& brush) {
    TMesh* mesh = CreateMesh();
    surf = CreateSurface(mesh);
    const float half = static_cast<float>(Width / 2);
    for (int i = 0; i <= segs; ++i) {
        const float x = static_cast<float>(i) * static_cast<float>(Width) / static_cast<float>(segs) - half;
        const float u = static_cast<float>(i) / static_cast<float>(segs);
        AddVertex(surf, x, 1, 0, u, 0);
        AddVertex(surf, x, -1, 0, u, 1);
    }
    for (int i = 0; i < segs; ++i) {
        AddTriangle(surf, 2 * i, 2 * i + 2, 2 * i + 3);
        AddTriangle(surf, 2 * i, 2 * i + 3, 2 * i + 1);
    }
    if (brush) PaintSurface(surf, brush);
    return mesh;
}

void waveStripMesh(TMesh* mesh, TSurface* surf, float depth, float ms) {
    for (int v = 0; v < CountVertices(surf); ++v) {
        const float x = VertexX(surf, v);
        VertexCoords(surf, v, x, VertexY(surf, v), sinDeg(ms / 4 + x * 300) * depth);
    }
    UpdateNormals(mesh);
}
