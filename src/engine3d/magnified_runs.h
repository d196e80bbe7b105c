#pragma once
// Where a mipmapped texture is seen magnified. GL reads a mipmapped texture with its
// magnification filter (bilinear on level 0) wherever a pixel covers less than one texel, so a
// triangle that is magnified at every pixel it touches draws the same pixels under the plain
// bilinear minification filter. Software GL shades such pixels much more cheaply without the
// mip chain: it no longer works out a level of detail per pixel block or reads two levels.
// The sky spheres are drawn magnified almost everywhere (only the rings round their poles,
// where the texture's columns converge, are minified), and the ripple floors partly.
//
// classifyTriangles tells which of a surface's triangles are magnified everywhere. A surface
// whose triangles add their light (additive blending, no depth writes: the order in which
// they are drawn changes nothing) is drawn as two groups, the magnified ones with the cheaper
// filter; any other is drawn in runs of consecutive triangles of one kind (runsInOrder), in
// its own order, so overlapping triangles still blend over each other as they did.
//
// On screen a surface is worth the test only when it is large: small ones (the drifting rocks)
// are minified anyway and many, and the test costs a little for each triangle.
#include <cstdint>
#include <span>
#include <vector>

namespace engine3d {

struct TriangleRun {
    int first = 0;   // the run's first triangle
    int count = 0;   // its triangles
    bool magnified = false;
};

struct MagnifiedRunsInput {
    const float* clip = nullptr;  // projection × modelview, column-major (as GL loads it)
    int viewportWidth = 0, viewportHeight = 0;
    std::span<const float> positions;  // x, y, z per vertex
    std::span<const float> texCoords;  // u, v per vertex
    std::span<const std::uint16_t> tris;  // 3 vertex numbers per triangle
    int textureWidth = 0, textureHeight = 0;  // level 0
    // The texture matrix as a 2D affine map: u' = m[0] u + m[2] v + m[4], v' = m[1] u + m[3] v + m[5].
    float texMatrix[6] = {1, 0, 0, 1, 0, 0};
};

// Largest texels per pixel (|du/dx| + |dv/dx|, or the same along y, in texels) a triangle may
// show and still count as magnified: half of what GL needs, so the blocks that straddle a
// triangle's edges and the rasteriser's own approximations keep far from the threshold.
inline constexpr double kMagnifiedTexelsPerPixel = 0.5;
// Magnified runs or groups smaller than this are drawn with the mip chain: a run costs a draw
// call and a filter change, more than it saves on a few triangles.
inline constexpr int kShortestMagnifiedRun = 8;
// More runs than this: the surface is drawn whole with its mip chain.
inline constexpr int kMostRuns = 12;
// Surfaces whose bounding sphere spans fewer pixels across than this are not tested.
inline constexpr double kSmallestTestedPixels = 200;

enum class TriangleView : std::uint8_t {
    Magnified,  // magnified at every pixel it touches
    Minified,   // may read below level 0 somewhere (or no bound was found)
    Unseen,     // draws nothing: wholly outside one side of the view
};

// Each triangle's view, in order. A triangle counts as magnified only when a bound of its
// texels per pixel, taken over the triangle grown by three pixels all round (every pixel block
// that touches it), stays within kMagnifiedTexelsPerPixel. Empty when anything is missing.
std::vector<TriangleView> classifyTriangles(const MagnifiedRunsInput& in);

// The runs in triangle order, covering every triangle; unseen triangles take the kind of the
// run they are in. Magnified runs shorter than kShortestMagnifiedRun go back to the mip chain,
// and with more than kMostRuns runs the whole surface does. One run of every triangle, not
// magnified, for an empty classification.
std::vector<TriangleRun> runsInOrder(const std::vector<TriangleView>& views, int triangles);

// The texels per pixel bound of one triangle given by its clip coordinates (x, y, z, w each)
// and texture coordinates after the texture matrix, in a viewport of the given size; a
// negative result when no bound is found (a corner behind the eye, a degenerate triangle).
double texelsPerPixelBound(const double clip[3][4], const double uv[3][2], int viewportWidth, int viewportHeight,
                           int textureWidth, int textureHeight);

}  // namespace engine3d
