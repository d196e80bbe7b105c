#pragma once
// The waving banknote of the best ending: a ribbon of segs quads along x, Width units long
// and 2 high, that the end screen, the map's trophy shelf and the map's dioramas build alike.
#include <memory>

class TBrush;
class TMesh;
class TSurface;

// A new mesh with one surface (written to surf): for i = 0..segs two vertices at
// x = i × Width / segs − Width / 2 (the halving in whole units), y = +1 (v 0) and −1 (v 1),
// u = i / segs; for i < segs the triangles (2i, 2i+2, 2i+3) and (2i, 2i+3, 2i+1). Painted with
// brush when there is one.
TMesh* buildStripMesh(TSurface*& surf, int segs, int Width, const std::shared_ptr<TBrush>& brush);

// The wave at millisecond clock ms: every vertex gets z = depth × sin(ms / 4 + 300 x) (degrees,
// x the vertex's x); the normals are rebuilt.
void waveStripMesh(TMesh* mesh, TSurface* surf, float depth, float ms);
