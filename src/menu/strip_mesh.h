#pragma once
// A flat strip of quads along x, 2 units tall, used as a waving ribbon: the banknote of the best
// ending on the end screen and the map's trophy shelf, and the wavy bands of the 4b and 6c
// dioramas. The callers move its vertices' z each frame, so the strip is finely cut: segs + 1
// columns of two vertices, u running 0 to 1 along it and v 0 at the top (y +1), 1 at the bottom
// (y −1); for i < segs the triangles (2i, 2i+2, 2i+3) and (2i, 2i+3, 2i+1).
#include <memory>

struct TBrush;
class TMesh;
class TSurface;

// Adds one surface (no brush) to mesh with the strip's columns at x from −width / 2 to
// width / 2; returns the surface.
TSurface* buildStripMesh(TMesh* mesh, int segs = 128, float width = 4);

// A new mesh holding the strip (its surface written to surf), Width units long with the halving
// in whole units (x = i × Width / segs − Width / 2, integer division), painted with brush when
// there is one.
TMesh* buildStripMesh(TSurface*& surf, int segs, int Width, const std::shared_ptr<TBrush>& brush);

// The wave at millisecond clock ms: every vertex gets z = depth × sin(ms / 4 + 300 x) (degrees,
// x the vertex's x); the normals are rebuilt.
void waveStripMesh(TMesh* mesh, TSurface* surf, float depth, float ms);
