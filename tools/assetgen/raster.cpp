/*
 * Draws a mesh into a square preview image with a chrome look. The mesh is tilted about x and then
 * scaled so that its larger x or y span fills 88% of the image. Each triangle facing the camera is
 * filled pixel by pixel using barycentric weights. A per-pixel depth buffer keeps the nearest
 * surface. The interpolated normal picks a colour from the environment image, which is then
 * multiplied by the tint.
 */
#include "raster.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace assetgen {

Image renderModel(const MeshBuilder& mesh, int size, const Image& env, Rgba tint, float tiltDeg) {
    Image img(size, size, rgb(0.02f, 0.02f, 0.05f));
    // An empty mesh gives just the dark background fill.
    if (mesh.empty()) return img;
    MeshBuilder m;
    // The tilt goes into a fresh builder, and the bounds are measured after it, so the fit matches
    // the rotated shape that is drawn.
    m.append(mesh, rotX(tiltDeg));
    V3 lo, hi;
    m.bounds(lo, hi);
    // The 1e-4 floor keeps k finite for a point or a mesh flat in x and y. Example: x span 2, y
    // span 1, size 128 gives k = 128 * 0.88 / 2 = 56.32 pixels per unit, with the centre of the
    // bounds at the image centre.
    float extent = std::max({hi.x - lo.x, hi.y - lo.y, 1e-4f});
    float k = size * 0.88f / extent;
    float cx = (lo.x + hi.x) / 2, cy = (lo.y + hi.y) / 2;
    // Every pixel starts at float max, so the first surface to cover it always passes the test;
    // smaller z is nearer the camera.
    std::vector<float> depth(static_cast<size_t>(size) * size, std::numeric_limits<float>::max());
    const auto& verts = m.vertices();
    auto sx = [&](const b3d::Vertex& v) { return (v.x - cx) * k + size / 2.0f; };
    auto sy = [&](const b3d::Vertex& v) { return size / 2.0f - (v.y - cy) * k; };  // y up on screen
    for (const auto& t : m.triangles()) {
        const b3d::Vertex &a = verts[t[0]], &b = verts[t[1]], &c = verts[t[2]];
        // Back faces: the front side of a triangle faces -z (the camera). Face normal z < 0.
        float fx = (b.y - a.y) * (c.z - a.z) - (b.z - a.z) * (c.y - a.y);
        float fy = (b.z - a.z) * (c.x - a.x) - (b.x - a.x) * (c.z - a.z);
        float fz = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
        (void)fx;
        (void)fy;
        // A face normal with z >= 0 points away from the camera or lies edge-on, so that triangle
        // is skipped.
        if (fz >= 0) continue;
        float x0 = sx(a), y0 = sy(a), x1 = sx(b), y1 = sy(b), x2 = sx(c), y2 = sy(c);
        float area = (x1 - x0) * (y2 - y0) - (x2 - x0) * (y1 - y0);
        // A triangle that is almost a line on screen is skipped, so the divisions by area below
        // stay bounded.
        if (std::fabs(area) < 1e-8f) continue;
        // The screen bounding box is clamped to the image, which keeps every pixel index below in
        // range.
        int minX = std::max(0, static_cast<int>(std::floor(std::min({x0, x1, x2}))));
        int maxX = std::min(size - 1, static_cast<int>(std::ceil(std::max({x0, x1, x2}))));
        int minY = std::max(0, static_cast<int>(std::floor(std::min({y0, y1, y2}))));
        int maxY = std::min(size - 1, static_cast<int>(std::ceil(std::max({y0, y1, y2}))));
        for (int y = minY; y <= maxY; ++y) {
            for (int x = minX; x <= maxX; ++x) {
                float px = x + 0.5f, py = y + 0.5f;
                // Signed sub-areas at the pixel centre divided by the full signed area give
                // weights that are positive inside the triangle whichever way it winds on screen.
                float w0 = ((x1 - px) * (y2 - py) - (x2 - px) * (y1 - py)) / area;
                float w1 = ((x2 - px) * (y0 - py) - (x0 - px) * (y2 - py)) / area;
                float w2 = 1 - w0 - w1;
                // A pixel centre lying exactly on a shared edge has a zero weight and is accepted
                // by both triangles; the depth test settles it.
                if (w0 < 0 || w1 < 0 || w2 < 0) continue;
                float z = w0 * a.z + w1 * b.z + w2 * c.z;
                float& d = depth[static_cast<size_t>(y) * size + x];
                if (z >= d) continue;
                d = z;
                // Blending unit normals shortens them, so the result is renormalised before it is
                // used as a lookup direction.
                V3 n = normalised({w0 * a.nx + w1 * b.nx + w2 * c.nx, w0 * a.ny + w1 * b.ny + w2 * c.ny, w0 * a.nz + w1 * b.nz + w2 * c.nz});
                // Sphere map: the normal's x and y (y up) index the environment image.
                int ex = std::clamp(static_cast<int>((n.x * 0.5f + 0.5f) * (env.width() - 1)), 0, env.width() - 1);
                // 0.5 - n.y puts an upward normal (n.y = 1) on row 0, the top of the environment
                // image.
                int ey = std::clamp(static_cast<int>((0.5f - n.y * 0.5f) * (env.height() - 1)), 0, env.height() - 1);
                Rgba e = env.at(ex, ey);
                // Chrome: mostly the reflected environment, a little direct light from the camera.
                float diffuse = std::max(0.0f, -n.z) * 0.15f + 0.05f;
                img.at(x, y) = {std::min(1.0f, (e.r * 0.75f + diffuse) * tint.r), std::min(1.0f, (e.g * 0.75f + diffuse) * tint.g),
                                std::min(1.0f, (e.b * 0.75f + diffuse) * tint.b), 1};
            }
        }
    }
    return img;
}

}  // namespace assetgen
