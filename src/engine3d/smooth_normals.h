#pragma once
// Smooth vertex normals of one surface: every vertex gets the normalised sum of the face
// normals of all triangles that touch its position. Positions are welded by a quantised key:
// each coordinate rounded to the nearest multiple of kWeldStep, so vertices that repeat a
// position for other texture coordinates share one normal and the grouping is a true
// equivalence (a tolerance compare is not transitive). Positions in one grid cell weld; two
// positions closer than the step that straddle a cell border do not.
//
// Every triangle counts once per corner with equal weight. A triangle of zero area has no
// face normal and adds nothing; a vertex that no triangle with area touches gets (0, 0, 0).
// Triangles that name a vertex number at or beyond vert_count are skipped.
#include <cstdint>

inline constexpr float kWeldStep = 0.000001f;

// tris: 3 × tri_count vertex numbers as the renderer reads them; coords and normals:
// 3 × vert_count floats (x, y, z) in the surface's stored space. normals is overwritten.
void SmoothNormals(int tri_count, int vert_count, const std::uint16_t* tris, const float* coords, float* normals);
