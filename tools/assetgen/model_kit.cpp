/*
 * Builds parametric model shapes by appending primitives (spheres, cones, tori, extrusions,
 * lathes, tubes, boxes), often placed through transform chains, into one MeshBuilder. Random
 * variation comes from an Rng seeded by the caller, so the same arguments always give the same
 * mesh. menuIcon is applied to a finished mesh to rescale it for the menu map.
 */
#include "model_kit.h"

#include <algorithm>
#include <cmath>

#include "synth.h"

namespace assetgen {

namespace {
constexpr float kModelKitPi = 3.14159265f;
}

MeshBuilder spiky(int spikes, float core, float spikeLength, unsigned seed, bool threeD) {
    Rng rng(seed);
    MeshBuilder m = sphere(core, 18, 12);
    for (int i = 0; i < spikes; ++i) {
        // Spikes are spread evenly about z: four spikes point at 0, 90, 180 and 270 degrees.
        float a = 2 * kModelKitPi * i / spikes;
        // The tilt alternates above and below the plane; a flat model skips this draw, so the same
        // seed gives different spike lengths with and without threeD.
        float tilt = threeD ? (i % 2 ? 0.5f : -0.5f) * rng.range(0.3f, 1.0f) : 0.0f;
        V3 dir = normalised({std::cos(a), std::sin(a), tilt});
        float len = spikeLength * rng.range(0.85f, 1.15f);
        // Each cone's base starts at 0.8 of the core radius, buried in the sphere, and its tip
        // ends one spike length past the surface.
        m.append(cone(dir * (core * 0.8f), dir * (core + len), core * 0.28f, 8));
    }
    // A threeD model gets one more, shorter spike along -z, the front.
    if (threeD) m.append(cone({0, 0, -core * 0.8f}, {0, 0, -core - spikeLength * 0.6f}, core * 0.25f, 8));
    return m;
}

MeshBuilder ringed(int rings, float core, unsigned seed) {
    Rng rng(seed);
    MeshBuilder m = sphere(core, 18, 12);
    for (int i = 0; i < rings; ++i) {
        // Ring radii step by 0.3 from core + 0.25, and inner rings are thicker: with two rings the
        // tubes are 0.10 and 0.08.
        float r = core + 0.25f + 0.3f * i;
        MeshBuilder t = torus(r, 0.06f + 0.02f * (rings - i), 40, 8);
        // Each ring gets a random tilt of up to 35 degrees on x and y and is spread 60 degrees per
        // ring about z.
        m.append(t, rotX(rng.range(-35, 35)).then(rotY(rng.range(-35, 35))).then(rotZ(60.0f * i)));
    }
    return m;
}

MeshBuilder segmented(int segments, float length, float radius, float taper) {
    MeshBuilder m;
    for (int i = 0; i < segments; ++i) {
        // t runs 0 to 1 along the body; a single segment takes t = 0, avoiding a division by zero.
        // With radius 0.4 and taper 0.5 the last segment has radius 0.2.
        float t = segments > 1 ? static_cast<float>(i) / (segments - 1) : 0;
        float r = radius * (1 - taper * t);
        float x = -length / 2 + length * t;
        m.append(sphere(r, 14, 9), scale(1, 1, 0.8f).then(translate(x, 0, 0)));
        // Only even segments carry the pair of leg cones.
        if (i % 2 == 0) {
            m.append(cone({x, 0, 0}, {x, r * 1.6f, 0}, r * 0.2f, 6));
            m.append(cone({x, 0, 0}, {x, -r * 1.6f, 0}, r * 0.2f, 6));
        }
    }
    return m;
}

MeshBuilder winged(float span, float sweep, float body) {
    MeshBuilder m = sphere(body, 16, 10);
    m.transform(scale(1.4f, 1, 0.8f));
    std::vector<P2> wing = {{-0.1f, 0.1f}, {0.3f, 0.15f}, {0.2f + sweep, span}, {-0.2f + sweep, span * 0.95f}, {-0.4f, 0.2f}};
    m.append(extrude(wing, -0.08f, 0.08f, 0.03f));
    std::vector<P2> mirrored;
    // Negating y mirrors the wing outline to the body's other side.
    for (auto p : wing) mirrored.push_back({p[0], -p[1]});
    m.append(extrude(mirrored, -0.08f, 0.08f, 0.03f));
    return m;
}

MeshBuilder dart(float length, float width, int style) {
    // Nose at -X. Three silhouettes: arrowhead, delta with tail fins, twin-hull.
    std::vector<P2> o;
    // Half-extents, so every outline spans x from -L (nose) to L; any style other than 0 or 1
    // gives the twin-hull.
    float L = length / 2, W = width / 2;
    if (style == 0) o = {{-L, 0}, {L * 0.6f, W}, {L * 0.3f, W * 0.3f}, {L, 0}, {L * 0.3f, -W * 0.3f}, {L * 0.6f, -W}};
    else if (style == 1) o = {{-L, 0}, {0, W * 0.35f}, {L * 0.7f, W}, {L, W * 0.9f}, {L * 0.8f, 0}, {L, -W * 0.9f}, {L * 0.7f, -W}, {0, -W * 0.35f}};
    else o = {{-L, W * 0.25f}, {-L * 0.6f, W * 0.6f}, {L, W}, {L * 0.5f, 0}, {L, -W}, {-L * 0.6f, -W * 0.6f}, {-L, -W * 0.25f}};
    MeshBuilder m = extrude(o, -0.22f, 0.18f, 0.1f);
    // Cockpit bubble.
    m.append(sphere(W * 0.28f, 12, 8), scale(1.6f, 1, 0.9f).then(translate(-L * 0.15f, 0, -0.22f)));
    return m;
}

MeshBuilder gear(int teeth, float outer, float inner, float thickness) {
    MeshBuilder m = extrude(gearOutline(outer, inner, teeth), -thickness / 2, thickness / 2, thickness * 0.2f, 20);
    m.append(torus(inner * 0.45f, thickness * 0.35f, 24, 8), translate(0, 0, -thickness / 2));
    return m;
}

MeshBuilder blades(int n, float radius, float twist) {
    MeshBuilder m = sphere(radius * 0.25f, 14, 9);
    for (int i = 0; i < n; ++i) {
        std::vector<P2> b = {{0.1f * radius, -0.12f * radius}, {radius, -0.05f * radius + twist * radius}, {radius * 0.95f, 0.2f * radius + twist * radius}, {0.1f * radius, 0.12f * radius}};
        m.append(extrude(b, -0.07f * radius, 0.07f * radius, 0.03f * radius), rotZ(360.0f * i / n));
    }
    return m;
}

MeshBuilder invader(unsigned pattern, float size) {
    // 8 x 8 glyph, mirrored left-right: 4 bits per row from the pattern (rows top to bottom).
    MeshBuilder m;
    float cell = size / 8;
    for (int row = 0; row < 8; ++row) {
        // Row 0 reads the lowest four bits; bit 0 is the column nearest the centre line, drawn on
        // both sides at x = ±0.5 cell.
        unsigned bits = (pattern >> (row * 4)) & 0xf;
        for (int col = 0; col < 4; ++col) {
            if (!(bits & (1u << col))) continue;
            for (int side = 0; side < 2; ++side) {
                float cx = side ? (col + 0.5f) * cell : -(col + 0.5f) * cell;
                // Row 0 sits at the top (y = 3.5 cells); with size 2 a cell is 0.25 and the boxes,
                // at 0.48 half-cells, leave thin gaps.
                float cy = (3.5f - row) * cell;
                m.append(box(cell * 0.48f, cell * 0.48f, cell * 0.6f), translate(cx, cy, 0));
            }
        }
    }
    return m;
}

MeshBuilder saucer(float radius, float dome) {
    MeshBuilder m = lathe({{0, -0.05f}, {radius * 0.6f, -0.12f}, {radius, 0}, {radius * 0.7f, 0.12f}, {0, 0.15f}}, 32);
    m.append(sphere(radius * dome, 16, 10), scale(1, 1, 0.8f).then(translate(0, 0, -0.12f)));
    for (int i = 0; i < 8; ++i) {
        float a = 2 * kModelKitPi * i / 8;
        // Eight lights sit 45 degrees apart at 0.8 of the radius.
        m.append(sphere(radius * 0.08f, 8, 6), translate(radius * 0.8f * std::cos(a), radius * 0.8f * std::sin(a), -0.06f));
    }
    return m;
}

MeshBuilder crystal(int points, float radius, float depth) {
    MeshBuilder m = extrude(starOutline(radius, radius * 0.45f, points), -depth, depth * 0.5f, depth * 0.6f, 15);
    return m;
}

MeshBuilder blob(float radius, float bumpiness, unsigned seed) {
    MeshBuilder s = sphere(radius, 24, 16);
    Rng rng(seed);
    float ph[6];
    for (float& p : ph) p = rng.range(0, 6.28f);
    MeshBuilder out;
    // Rebuilds the sphere vertex by vertex along each normal; the triangles are copied with
    // unchanged indices. The factor k stays within 1 ± 1.5 × bumpiness, so 0.3 gives 0.55 to 1.45.
    for (const auto& v : s.vertices()) {
        V3 n = {v.nx, v.ny, v.nz};
        float k = 1 + bumpiness * (std::sin(3 * n.x + ph[0]) * std::sin(4 * n.y + ph[1]) + 0.5f * std::sin(5 * n.z + ph[2]));
        out.vertex(n * (radius * k), n, v.u, v.v);
    }
    for (const auto& t : s.triangles()) out.triangle(t[0], t[1], t[2]);
    return out;
}

MeshBuilder turret(float base, float barrel, int barrels) {
    MeshBuilder m = lathe({{0, -0.3f}, {base * 0.7f, -0.3f}, {base, 0}, {base, 0.2f}, {0, 0.2f}}, 28);
    for (int i = 0; i < barrels; ++i) {
        // Barrels are centred about y = 0, 0.25 apart: three sit at -0.25, 0 and 0.25, two at
        // ±0.125.
        float off = (i - (barrels - 1) / 2.0f) * 0.25f;
        m.append(tube({{0, off, -0.2f}, {barrel, off, -0.2f}}, 0.09f, false, 10));
    }
    return m;
}

MeshBuilder heartShape(float size, float depth) {
    std::vector<P2> o;
    for (int i = 0; i < 48; ++i) {
        float t = 2 * kModelKitPi * i / 48;
        float x = 16 * std::pow(std::sin(t), 3.0f);
        float y = 13 * std::cos(t) - 5 * std::cos(2 * t) - 2 * std::cos(3 * t) - std::cos(4 * t);
        // The curve's x spans ±16, so dividing by 17 keeps the heart just within size; it is
        // raised by a tenth of the size.
        o.push_back({x / 17 * size, y / 17 * size + 0.1f * size});
    }
    return extrude(o, -depth, depth, depth * 0.8f, 40);
}

MeshBuilder plateText(const std::vector<P2>& outline, float depth) { return extrude(outline, -depth, depth, depth * 0.5f); }

MeshBuilder ring(float radius, float tubeRadius, int segments) { return torus(radius, tubeRadius, segments, 10); }

MeshBuilder disc(float radius, float thickness, int segments) {
    // The bevel is at most half the thickness and a tenth of the radius: radius 4 and thickness
    // 0.04 give b = 0.02, so the rim closes to an edge.
    float t = thickness / 2, b = std::min(t, radius * 0.1f);
    return lathe({{0, -t}, {radius - b, -t}, {radius, -t + b}, {radius, t - b}, {radius - b, t}, {0, t}}, segments);
}

MeshBuilder bar(float length, float width, float depth) {
    MeshBuilder m = box(length / 2, width / 2, depth / 2);
    // Shifted so the box spans 0 to length along x.
    m.transform(translate(length / 2, 0, 0));
    return m;
}

MeshBuilder menuIcon(MeshBuilder m, float menuScale, float size) {
    V3 lo, hi;
    m.bounds(lo, hi);
    // Only the x and y spans count; depth is ignored.
    const float extent = std::max(hi.x - lo.x, hi.y - lo.y);
    // Scaling by size / (extent × menuScale) makes the span equal size once the menu applies its
    // scale: extent 2, menuScale 0.4, size 2.5 gives factor 3.125. A mesh with zero extent stays
    // unchanged.
    if (extent > 0) m.transform(scale(size / (extent * menuScale)));
    return m;
}

}  // namespace assetgen
