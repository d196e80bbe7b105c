#pragma once
// A flat strip of quads along x, 2 units tall, used as a waving ribbon: the menu's seventh
// trophy and the wavy bands of the 4b and 6c dioramas. The callers move its vertices' z each
// frame, so the strip is finely cut: segs + 1 columns of two vertices, u running 0 to 1 along
// it and v 0 at the top, 1 at the bottom.
class TMesh;
class TSurface;

// Adds one surface (no brush) to mesh with 2 × (segs + 1) vertices (x, ±1, 0) for x from
// −width / 2 to width / 2, and 2 × segs triangles; returns the surface.
TSurface* buildStripMesh(TMesh* mesh, int segs = 128, float width = 4);
