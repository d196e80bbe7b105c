#pragma once
// Parametric model families shared by the model lists: each returns a unit-sized mesh
// (about radius 1) seen from the camera along +z, with its front facing -z.
#include <vector>

#include "mesh.h"

namespace assetgen {

MeshBuilder spiky(int spikes, float core, float spikeLength, unsigned seed, bool threeD = true);
MeshBuilder ringed(int rings, float core, unsigned seed);
MeshBuilder segmented(int segments, float length, float radius, float taper);
MeshBuilder winged(float span, float sweep, float body);
MeshBuilder dart(float length, float width, int style);  // a ship, nose along -X
MeshBuilder gear(int teeth, float outer, float inner, float thickness);
MeshBuilder blades(int blades, float radius, float twist);
MeshBuilder invader(unsigned pattern, float size);  // 8 x 8 voxel glyph from a bit pattern
MeshBuilder saucer(float radius, float dome);
MeshBuilder crystal(int points, float radius, float depth);
MeshBuilder blob(float radius, float bumpiness, unsigned seed);
MeshBuilder turret(float base, float barrel, int barrels);
MeshBuilder heartShape(float size, float depth);
MeshBuilder plateText(const std::vector<P2>& outline, float depth);  // a flat badge
MeshBuilder ring(float radius, float tube, int segments = 48);
MeshBuilder disc(float radius, float thickness, int segments = 40);
MeshBuilder bar(float length, float width, float depth);  // along +X from 0

// An icon of the menu map, resized so that at the scale the menu gives it (`menuScale`) the
// larger of its width and height spans `size` units. The map is seen from 100 units with zoom
// 3.14, about 12.5 pixels a unit in an 800-pixel window, and sets the stops of one area 6 to 8
// units apart; the menu's scales say only how big the icons are beside each other.
MeshBuilder menuIcon(MeshBuilder m, float menuScale, float size);

}  // namespace assetgen
