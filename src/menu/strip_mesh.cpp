/*
 * Builds and waves the strip described in strip_mesh.h. Both builders share addStrip; they differ
 * in whether the mesh is made here and whether the half-width is cut to whole units.
 */
#include "menu/strip_mesh.h"

#include "app/degree_trig.h"
#include "engine3d/commands.h"

namespace {

// The strip's columns from x = −half to length − half.
TSurface* addStrip(TMesh* mesh, int segs, float length, float half) {
    TSurface* surface = CreateSurface(mesh);
    for (int i = 0; i <= segs; ++i) {
        // With segs 128, length 4 and half 2, the columns run −2, −1.96875, …, 2. With the int
        // builder and Width 5, half is 5 / 2 = 2, so x runs from −2 to 3.
        const float x = static_cast<float>(i) * length / static_cast<float>(segs) - half;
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

}  // namespace

TSurface* buildStripMesh(TMesh* mesh, int segs, float width) { return addStrip(mesh, segs, width, width / 2); }

TMesh* buildStripMesh(TSurface*& surf, int segs, int Width, const std::shared_ptr<TBrush>& brush) {
    TMesh* mesh = CreateMesh();
    surf = addStrip(mesh, segs, static_cast<float>(Width), static_cast<float>(Width / 2));
    if (brush) PaintSurface(surf, brush);
    return mesh;
}

void waveStripMesh(TMesh* mesh, TSurface* surf, float depth, float ms) {
    for (int v = 0; v < CountVertices(surf); ++v) {
        const float x = VertexX(surf, v);
        // The phase grows by 300° per unit of x, so a 4-unit strip spans 1200°, about 3⅓ waves.
        // Only z is rewritten; x and y keep their built values.
        VertexCoords(surf, v, x, VertexY(surf, v), sinDeg(ms / 4 + x * 300) * depth);
    }
    UpdateNormals(mesh);
}
