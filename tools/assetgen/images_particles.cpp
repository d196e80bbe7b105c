// The particle atlas: a 5 x 5 grid of 0.2 x 0.2 cells with real alpha. Row-major from the top:
// glow, streak, ring, then the 15 explosion frames (row 0 columns 3-4, rows 1-2, row 3
// columns 0-2), sparkle, dropped square; last row: flame puff, the bullet ball (upper-left
// quarter of its cell, cut by the enemy ball and ring bullets and the menu's stars) over the
// blood drop (lower-left quarter), the bullet dot (upper-left quarter, cut by the plain and
// falling bullets, the emitters' red sparks and the menu's stars), heart, a spare spark.
#include <cmath>

#include "image_assets.h"

namespace assetgen {
namespace {

constexpr int kSize = 512;
constexpr float kCell = kSize / 5.0f;

// Draws into one cell with a function of the cell-local coordinates u, v in [-1, 1].
template <typename F>
void cell(Image& img, int col, int row, F f, float x0 = 0, float y0 = 0, float span = 1) {
    float left = (col + x0) * kCell, top = (row + y0) * kCell, size = kCell * span;
    for (int y = static_cast<int>(top); y < static_cast<int>(top + size); ++y) {
        for (int x = static_cast<int>(left); x < static_cast<int>(left + size); ++x) {
            float u = ((x + 0.5f) - left) / size * 2 - 1, v = ((y + 0.5f) - top) / size * 2 - 1;
            Rgba c = f(u, v);
            if (c.a <= 0) continue;
            Rgba& p = img.at(x, y);
            p.r = std::min(1.0f, p.r + c.r);
            p.g = std::min(1.0f, p.g + c.g);
            p.b = std::min(1.0f, p.b + c.b);
            p.a = std::min(1.0f, p.a + c.a);
        }
    }
}

Rgba glow(float u, float v, float power) {
    float d = std::sqrt(u * u + v * v);
    float a = std::pow(std::max(0.0f, 1 - d / 0.95f), power);
    return {1, 1, 1, a};
}

Rgba explosionFrame(float u, float v, int frame) {
    // A fireball that swells, cools from white through yellow and orange to red, and breaks
    // up into a ring of embers in the last frames.
    float t = frame / 14.0f;
    float radius = 0.3f + 0.62f * std::sqrt(t);
    float d = std::sqrt(u * u + v * v) / radius;
    float n = fbm(u * 3.2f + 10, v * 3.2f + frame * 0.37f, 4, 99);
    float edge = d + (n - 0.5f) * (0.5f + 0.4f * t);
    if (edge >= 1) return {};
    float heat = std::clamp((1 - t * 1.15f) * (1.15f - 0.7f * d) + (n - 0.5f) * 0.3f, 0.0f, 1.0f);
    Rgba c = heat > 0.66f ? mix(rgb(1, 0.85f, 0.3f), rgb(1, 1, 0.9f), (heat - 0.66f) / 0.34f)
           : heat > 0.33f ? mix(rgb(1, 0.45f, 0.05f), rgb(1, 0.85f, 0.3f), (heat - 0.33f) / 0.33f)
                          : mix(rgb(0.6f, 0.08f, 0.04f), rgb(1, 0.45f, 0.05f), heat / 0.33f);
    float alpha = std::min(1.0f, (1 - edge) * 4) * (1 - 0.45f * t) * (0.75f + 0.5f * n);
    if (t > 0.45f) {
        float hole = std::clamp((t - 0.45f) * 2.4f * (1.05f - d) * 1.6f, 0.0f, 1.0f);
        alpha *= 1 - hole * 0.85f;
    }
    return {c.r, c.g, c.b, std::clamp(alpha, 0.0f, 1.0f)};
}

Image atlas() {
    Image img(kSize, kSize);
    // Row 0: glow, streak, ring, explosion frames 0 and 1.
    cell(img, 0, 0, [](float u, float v) { return glow(u, v, 2.2f); });
    cell(img, 1, 0, [](float u, float v) {
        float a = std::pow(std::max(0.0f, 1 - std::fabs(u) / 0.95f), 1.5f) * std::pow(std::max(0.0f, 1 - std::fabs(v) / 0.22f), 2.0f);
        return Rgba{1, 1, 1, std::min(1.0f, a * 1.3f)};
    });
    cell(img, 2, 0, [](float u, float v) {
        float d = std::fabs(std::sqrt(u * u + v * v) - 0.72f);
        float a = std::exp(-d * 14) + 0.15f * std::exp(-d * 9);
        return Rgba{1, 1, 1, std::min(1.0f, a)};
    });
    const int frameCells[15][2] = {{3, 0}, {4, 0}, {0, 1}, {1, 1}, {2, 1}, {3, 1}, {4, 1}, {0, 2},
                                   {1, 2}, {2, 2}, {3, 2}, {4, 2}, {0, 3}, {1, 3}, {2, 3}};
    for (int f = 0; f < 15; ++f) cell(img, frameCells[f][0], frameCells[f][1], [f](float u, float v) { return explosionFrame(u, v, f); });
    // Row 3: sparkle star and dropped square.
    cell(img, 3, 3, [](float u, float v) {
        float cross = std::exp(-std::fabs(u) * 18) * std::max(0.0f, 1 - std::fabs(v)) + std::exp(-std::fabs(v) * 18) * std::max(0.0f, 1 - std::fabs(u));
        float a = std::min(1.0f, cross + glow(u, v, 4).a);
        return Rgba{1, 1, 1, a};
    });
    cell(img, 4, 3, [](float u, float v) {
        float d = std::max(std::fabs(u), std::fabs(v));
        float a = d < 0.8f ? 0.35f + 0.65f * std::pow(d / 0.8f, 6.0f) : std::max(0.0f, 1 - (d - 0.8f) * 8);
        return Rgba{1, 1, 1, a};
    });
    // Row 4: flame puff, bullet ball over blood drop, bullet dot, heart, spare spark.
    cell(img, 0, 4, [](float u, float v) {
        float n = fbm(u * 2.5f + 3, v * 2.5f, 4, 7);
        float a = glow(u, v, 1.5f).a * (0.5f + n);
        return Rgba{1, 0.85f, 0.6f, std::min(1.0f, a)};
    });
    // The bullet ball: a solid white disc with a soft rim, centred on the cut u 0.21..0.309,
    // v 0.8..0.899 so a spinning bullet stays on its hit point; clear at the cut's corners.
    cell(img, 1, 4, [](float u, float v) {
        float d = std::sqrt(u * u + v * v);
        float a = d < 0.5f ? 1.0f : std::max(0.0f, 1 - (d - 0.5f) / 0.4f);
        return Rgba{1, 1, 1, a};
    }, 0.05f, 0, 0.495f);
    cell(img, 1, 4, [](float u, float v) {
        // A drop: round at the bottom, pointed at the top.
        float w = v < 0 ? 0.55f * (v + 0.95f) / 0.95f : std::sqrt(std::max(0.0f, 1 - (v / 0.9f) * (v / 0.9f))) * 0.55f;
        float d = std::fabs(u) - w;
        float a = std::clamp(0.5f - d * 12, 0.0f, 1.0f) * (v < 0.92f ? 1.0f : 0.0f);
        return Rgba{0.75f, 0.02f, 0.05f, a};
    }, 0, 0.5f, 0.5f);
    // The bullet dot: everything that takes this cell cuts u 0.396..0.496, v 0.8..0.9 from it
    // and turns its quad about the middle, so the glow is centred on that cut.
    cell(img, 2, 4, [](float u, float v) { return glow(u, v, 2.5f); }, -0.02f, 0, 0.5f);
    cell(img, 3, 4, [](float u, float v) {
        // Heart: two lobes and a point.
        float x = std::fabs(u) * 1.1f, y = -v * 1.1f + 0.15f;
        float f = std::pow(x * x + y * y - 0.45f, 3.0f) - x * x * y * y * y;
        float a = f < 0 ? 1.0f : std::max(0.0f, 1 - f * 60);
        return Rgba{1, 0.25f, 0.55f, a * 0.95f};
    });
    cell(img, 4, 4, [](float u, float v) {
        float a = std::exp(-std::fabs(u * v) * 40) * glow(u, v, 1.2f).a;
        return Rgba{1, 1, 1, std::min(1.0f, a * 1.5f)};
    });
    // Where colour is zero the alpha stays zero; keep glow cells white so tints work.
    return img;
}

}  // namespace

void addParticleAtlas(std::vector<ImageAsset>& v) {
    v.push_back({"images/particletextures.png", ImageFormat::AlphaPng, atlas});
}

}  // namespace assetgen
