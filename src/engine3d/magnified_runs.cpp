#include "engine3d/magnified_runs.h"

#include <algorithm>
#include <cmath>

namespace engine3d {

namespace {

// How far beyond a triangle's edges, in pixels, the pixels of the 2 × 2 blocks that touch it
// may lie: the level of detail of such a block comes from differences taken across it.
constexpr double kGrowPixels = 3;

// Whether all three corners lie beyond one side of the view (then the triangle draws nothing).
bool outsideView(const double clip[3][4]) {
    unsigned shared = 63;
    for (int i = 0; i < 3; ++i) {
        const double x = clip[i][0], y = clip[i][1], z = clip[i][2], w = clip[i][3];
        shared &= (x > w ? 1u : 0u) | (x < -w ? 2u : 0u) | (y > w ? 4u : 0u) | (y < -w ? 8u : 0u) |
                  (z > w ? 16u : 0u) | (z < -w ? 32u : 0u);
    }
    return shared != 0;
}

}  // namespace

double texelsPerPixelBound(const double clip[3][4], const double uv[3][2], int viewportWidth, int viewportHeight,
                           int textureWidth, int textureHeight) {
    // Window position and 1 / w of each corner. The interpolation is linear in the window for
    // q = 1 / w and for u q and v q; u = (u q) / q.
    double x[3], y[3], q[3];
    for (int i = 0; i < 3; ++i) {
        const double w = clip[i][3];
        if (!(w > 1e-6)) return -1;
        q[i] = 1 / w;
        x[i] = (clip[i][0] * q[i] + 1) * 0.5 * viewportWidth;
        y[i] = (clip[i][1] * q[i] + 1) * 0.5 * viewportHeight;
    }
    const double det = (x[1] - x[0]) * (y[2] - y[0]) - (x[2] - x[0]) * (y[1] - y[0]);
    if (!(std::abs(det) > 1e-9)) return -1;
    // Gradients of a linear function with corner values f: (df/dx, df/dy).
    const auto gradient = [&](const double f[3], double& dx, double& dy) {
        dx = ((f[1] - f[0]) * (y[2] - y[0]) - (f[2] - f[0]) * (y[1] - y[0])) / det;
        dy = ((f[2] - f[0]) * (x[1] - x[0]) - (f[1] - f[0]) * (x[2] - x[0])) / det;
    };
    double uq[3], vq[3];
    for (int i = 0; i < 3; ++i) {
        uq[i] = uv[i][0] * textureWidth * q[i];
        vq[i] = uv[i][1] * textureHeight * q[i];
    }
    double qx, qy, uqx, uqy, vqx, vqy;
    gradient(q, qx, qy);
    gradient(uq, uqx, uqy);
    gradient(vq, vqx, vqy);

    // The triangle grown by kGrowPixels on every side: each corner moved away from the incentre.
    const double a = std::hypot(x[1] - x[2], y[1] - y[2]);
    const double b = std::hypot(x[2] - x[0], y[2] - y[0]);
    const double c = std::hypot(x[0] - x[1], y[0] - y[1]);
    const double perimeter = a + b + c;
    const double inradius = std::abs(det) / perimeter;
    if (!(inradius > 0)) return -1;
    const double ix = (a * x[0] + b * x[1] + c * x[2]) / perimeter;
    const double iy = (a * y[0] + b * y[1] + c * y[2]) / perimeter;
    const double grow = (inradius + kGrowPixels) / inradius;
    // At the grown corners: u and v (texels) and q, extrapolated along the same linear functions.
    double u[3], v[3], qMin = 1e300;
    for (int i = 0; i < 3; ++i) {
        const double dx = (x[i] - ix) * (grow - 1), dy = (y[i] - iy) * (grow - 1);
        const double qi = q[i] + qx * dx + qy * dy;
        if (!(qi > 0)) return -1;
        u[i] = (uq[i] + uqx * dx + uqy * dy) / qi;
        v[i] = (vq[i] + vqx * dx + vqy * dy) / qi;
        qMin = std::min(qMin, qi);
    }
    // du/dx = (d(uq)/dx - u dq/dx) / q: over the grown triangle u lies between its corners' values
    // (so the numerator is largest at a corner's u) and q is smallest at a corner.
    const auto most = [&](const double f[3], double fq, double qd) {
        double m = 0;
        for (int i = 0; i < 3; ++i) m = std::max(m, std::abs(fq - f[i] * qd));
        return m / qMin;
    };
    const double alongX = most(u, uqx, qx) + most(v, vqx, qx);
    const double alongY = most(u, uqy, qy) + most(v, vqy, qy);
    return std::max(alongX, alongY);
}

std::vector<TriangleView> classifyTriangles(const MagnifiedRunsInput& in) {
    const int triangles = static_cast<int>(in.tris.size() / 3);
    const std::size_t vertices = in.positions.size() / 3;
    if (in.clip == nullptr || in.viewportWidth <= 0 || in.viewportHeight <= 0 || in.textureWidth <= 0 ||
        in.textureHeight <= 0 || triangles == 0 || in.texCoords.size() / 2 < vertices) {
        return {};
    }
    const float* m = in.clip;
    const float* t = in.texMatrix;
    std::vector<TriangleView> seen(static_cast<std::size_t>(triangles));
    for (int tri = 0; tri < triangles; ++tri) {
        double clip[3][4], uv[3][2];
        bool valid = true;
        for (int k = 0; k < 3; ++k) {
            const std::size_t vi = in.tris[static_cast<std::size_t>(tri * 3 + k)];
            if (vi >= vertices) {
                valid = false;
                break;
            }
            const double px = in.positions[vi * 3], py = in.positions[vi * 3 + 1], pz = in.positions[vi * 3 + 2];
            for (int r = 0; r < 4; ++r) clip[k][r] = m[r] * px + m[4 + r] * py + m[8 + r] * pz + m[12 + r];
            const double s = in.texCoords[vi * 2], tt = in.texCoords[vi * 2 + 1];
            uv[k][0] = t[0] * s + t[2] * tt + t[4];
            uv[k][1] = t[1] * s + t[3] * tt + t[5];
        }
        if (!valid) return {};
        if (outsideView(clip)) {
            seen[static_cast<std::size_t>(tri)] = TriangleView::Unseen;
            continue;
        }
        const double bound = texelsPerPixelBound(clip, uv, in.viewportWidth, in.viewportHeight, in.textureWidth,
                                                 in.textureHeight);
        seen[static_cast<std::size_t>(tri)] =
            bound >= 0 && bound <= kMagnifiedTexelsPerPixel ? TriangleView::Magnified : TriangleView::Minified;
    }
    return seen;
}

std::vector<TriangleRun> runsInOrder(const std::vector<TriangleView>& views, int triangles) {
    const std::vector<TriangleRun> whole = {{0, triangles, false}};
    if (static_cast<int>(views.size()) != triangles || triangles == 0) return whole;

    // Runs of one kind; triangles that draw nothing take the kind of the run they are in (a
    // run that starts with such triangles takes the kind of its first triangle that draws).
    std::vector<TriangleRun> runs;
    bool decided = false;
    for (int tri = 0; tri < triangles; ++tri) {
        const TriangleView s = views[static_cast<std::size_t>(tri)];
        const bool magnified = s == TriangleView::Magnified;
        if (runs.empty()) {
            runs.push_back({tri, 0, magnified});
            decided = s != TriangleView::Unseen;
        } else if (s != TriangleView::Unseen && !decided) {
            runs.back().magnified = magnified;
            decided = true;
        } else if (s != TriangleView::Unseen && runs.back().magnified != magnified) {
            runs.push_back({tri, 0, magnified});
        }
        ++runs.back().count;
    }
    // Short magnified runs go back to the mip chain; neighbours of one kind merge.
    std::vector<TriangleRun> merged;
    for (TriangleRun run : runs) {
        if (run.magnified && run.count < kShortestMagnifiedRun) run.magnified = false;
        if (!merged.empty() && merged.back().magnified == run.magnified) {
            merged.back().count += run.count;
        } else {
            merged.push_back(run);
        }
    }
    if (static_cast<int>(merged.size()) > kMostRuns) return whole;
    return merged;
}

}  // namespace engine3d
