// Arena walls, made to measure. Each wall is a chrome tube swept around the arena outline with
// its inner side exactly on the outline (model units; the stages scale them), so the ship,
// which collides with these polygons at z = 0, meets the wall where the stage expects it.
// Outlines given by the stages in arena pixels are converted here: model = rotate(-roll) of
// ((x - 800), -(y - 600)) / scale.
#include <cmath>

#include "model_assets.h"
#include "model_kit.h"

namespace assetgen {
namespace {

constexpr float kModelsBordersPi = 3.14159265f;

// Inner outline -> tube whose innermost surface lies on the outline.
MeshBuilder wall(const std::vector<P2>& outline, float tubeRadius, bool decorate = true) {
    std::vector<P2> centre = offsetOutline(outline, tubeRadius);
    std::vector<V3> path;
    for (const auto& p : centre) path.push_back({p[0], p[1], 0});
    MeshBuilder m = tube(path, tubeRadius, true, 12);
    if (decorate) {
        // A thinner rail outside and studs on the corners give the chrome something to catch.
        std::vector<P2> outer = offsetOutline(outline, tubeRadius * 2.6f);
        std::vector<V3> rail;
        for (const auto& p : outer) rail.push_back({p[0], p[1], tubeRadius * 0.4f});
        m.append(tube(rail, tubeRadius * 0.35f, true, 8));
        size_t step = std::max<size_t>(1, centre.size() / 12);
        for (size_t i = 0; i < centre.size(); i += step) {
            m.append(sphere(tubeRadius * 1.25f, 10, 8), translate(outer[i][0], outer[i][1], 0));
        }
    }
    return m;
}

std::vector<P2> fromArena(const std::vector<P2>& arena, float scaleBy, float rollDeg) {
    std::vector<P2> out;
    float a = -rollDeg * kModelsBordersPi / 180, c = std::cos(a), s = std::sin(a);
    for (const auto& p : arena) {
        float x = (p[0] - 800) / scaleBy, y = -(p[1] - 600) / scaleBy;
        out.push_back({x * c - y * s, x * s + y * c});
    }
    return out;
}

// Subdivides long straight edges so the tube keeps its round section along them.
std::vector<P2> densify(const std::vector<P2>& o, float maxLen) {
    std::vector<P2> out;
    for (size_t i = 0; i < o.size(); ++i) {
        P2 a = o[i], b = o[(i + 1) % o.size()];
        int n = std::max(1, static_cast<int>(std::hypot(b[0] - a[0], b[1] - a[1]) / maxLen));
        for (int k = 0; k < n; ++k) out.push_back({a[0] + (b[0] - a[0]) * k / n, a[1] + (b[1] - a[1]) * k / n});
    }
    return out;
}

MeshBuilder ringWall(float innerRadius, float tubeRadius, int segments = 96) {
    return wall(circleOutline(innerRadius, segments), tubeRadius);
}

MeshBuilder spikedRing(float innerRadius, float tubeRadius, int spikes, float spikeLength) {
    MeshBuilder m = wall(circleOutline(innerRadius, 96), tubeRadius, false);
    for (int i = 0; i < spikes; ++i) {
        float a = 2 * kModelsBordersPi * i / spikes;
        V3 d = {std::cos(a), std::sin(a), 0};
        m.append(cone(d * (innerRadius + tubeRadius * 1.5f), d * (innerRadius + tubeRadius + spikeLength), tubeRadius * 0.8f, 8));
    }
    return m;
}

// 2b: the capsule on the diagonal (16 vertices around (850, 560)), scale 90, roll 45.
MeshBuilder border7() {
    std::vector<P2> arena = {{949.0f, 235.8f}, {1002.2f, 197.7f}, {1064.4f, 184.3f}, {1127.1f, 195.3f},
                             {1179.5f, 230.5f}, {1214.7f, 282.9f}, {1225.2f, 345.9f}, {1211.4f, 408.2f},
                             {1174.2f, 461.0f}, {877.1f, 953.1f}, {752.8f, 983.0f}, {627.1f, 960.1f},
                             {521.2f, 888.8f}, {456.9f, 779.0f}, {427.0f, 657.2f}, {455.9f, 532.8f}};
    return wall(densify(fromArena(arena, 90, 45), 0.5f), 0.14f);
}

// 4b: the flat ten-sided arena 794 x 270, scale 80 (also 6c with roll 90).
MeshBuilder border6() {
    std::vector<P2> arena = {{601.92218f, 465}, {460, 473}, {403, 600}, {460, 727}, {601.92218f, 735},
                             {998.07782f, 735}, {1140, 727}, {1197, 600}, {1140, 473}, {998.07782f, 465}};
    return wall(densify(fromArena(arena, 80, 0), 0.5f), 0.15f);
}

// 5a: the corridor between slanted walls, scale (170, 70, 140).
MeshBuilder border10() {
    // World corners relative to (800, -600), divided by the axis scales.
    std::vector<P2> o = {{-1097 / 170.0f, -294 / 70.0f}, {1097 / 170.0f, -161.47f / 70.0f},
                         {1097 / 170.0f, 161.47f / 70.0f}, {-1097 / 170.0f, 294.1f / 70.0f}};
    return wall(densify(o, 0.4f), 0.1f, false);
}

// 12b: ellipse (290 x 360 screen, roll 90 -> 360 along model x) cut at 400 <= y <= 800.
MeshBuilder newborder12c() {
    std::vector<P2> o;
    const float rx = 3.6f, ry = 2.9f, cut = 2.0f;
    for (int i = 0; i < 96; ++i) {
        float a = 2 * kModelsBordersPi * i / 96;
        float x = rx * std::cos(a), y = ry * std::sin(a);
        x = std::clamp(x, -cut, cut);
        o.push_back({x, y});
    }
    return wall(o, 0.12f);
}

MeshBuilder brokenRing(float radius, float tubeRadius, int gaps, float gapDeg) {
    MeshBuilder m;
    for (int g = 0; g < gaps; ++g) {
        float a0 = 360.0f * g / gaps + gapDeg / 2, a1 = 360.0f * (g + 1) / gaps - gapDeg / 2;
        std::vector<V3> p;
        for (int i = 0; i <= 24; ++i) {
            float a = (a0 + (a1 - a0) * i / 24) * kModelsBordersPi / 180;
            p.push_back({(radius + tubeRadius) * std::cos(a), (radius + tubeRadius) * std::sin(a), 0});
        }
        m.append(tube(p, tubeRadius, false, 10));
    }
    return m;
}

MeshBuilder starBorder() {
    // 7b: a star-shaped wall whose innermost points stay outside the r400 bullet circle.
    return wall(densify(starOutline(2.75f, 2.25f, 8, 90), 0.2f), 0.1f);
}

MeshBuilder armDecorator() {
    // 9a: a spiked arm reaching out along +X.
    MeshBuilder m = tube({{0.3f, 0, 0}, {4.0f, 0, 0}}, 0.18f, false, 10);
    for (int i = 1; i <= 5; ++i) {
        float x = 0.6f * i + 0.3f;
        m.append(cone({x, 0, 0}, {x, 0.55f, 0}, 0.12f, 8));
        m.append(cone({x, 0, 0}, {x, -0.55f, 0}, 0.12f, 8));
    }
    m.append(sphere(0.35f, 12, 8), translate(4.0f, 0, 0));
    return m;
}

struct ModelsBordersDef {
    const char* path;
    std::function<MeshBuilder()> build;
};

}  // namespace

void addBorderModels(std::vector<ModelAsset>& v) {
    const std::vector<ModelsBordersDef> defs = {
        // The rectangular frame: inner half-extents 3 (x) by 4 (y).
        {"models/border.b3d", [] { return wall(densify(roundedRect(3.0f, 4.0f, 0.25f, 4), 0.4f), 0.13f); }},
        // Templates of the borders folder.
        {"borders/armdecorator.b3d", armDecorator},
        {"borders/newborder12c.b3d", newborder12c},
        {"borders/12cbase.b3d", [] { MeshBuilder m = disc(4.0f, 0.04f, 64); for (int i = 1; i <= 4; ++i) m.append(ring(i * 0.95f, 0.03f, 64), translate(0, 0, -0.03f)); return m; }},
        // 13a: the bow-tie, straight top and bottom with chevrons pointing in, scale 100, roll 90.
        {"borders/bord13a.b3d", [] { return wall(densify(fromArena({{400, 300}, {1200, 300}, {1000, 600}, {1200, 900}, {400, 900}, {600, 600}}, 100, 90), 0.4f), 0.12f); }},
        {"borders/border11_2.b3d", [] { return brokenRing(1.5f, 0.12f, 4, 30); }},
        {"borders/border11_3.b3d", [] { return brokenRing(2.1f, 0.1f, 3, 40); }},
        {"borders/13cback.b3d", [] { MeshBuilder m = disc(4.5f, 0.04f, 64); for (int i = 0; i < 12; ++i) m.append(box(2.2f, 0.02f, 0.02f), translate(2.25f, 0, -0.03f).then(rotZ(30.0f * i))); return m; }},
        // 11b: ellipse 370 x 200 on screen at scale 150, roll 90.
        {"borders/newborder11a.b3d", [] { return wall(ellipseOutline(200 / 150.0f, 370 / 150.0f, 96), 0.1f); }},
        // 8c: the play box x 396..1182, y 192..1000 at scale 180 (the wheel is an enemy, not wall).
        {"borders/newborder11b.b3d", [] { return wall(densify(fromArena({{396, 192}, {1182, 192}, {1182, 1000}, {396, 1000}}, 180, 0), 0.25f), 0.1f); }},
        // 13b: the cross, a block 550..1050 x 330..870 with arms out to 400 and 1200 between
        // y 480 and 720, scale 130, roll 90.
        {"borders/newborder13c.b3d", [] { return wall(densify(fromArena({{550, 330}, {1050, 330}, {1050, 480}, {1200, 480}, {1200, 720}, {1050, 720}, {1050, 870}, {550, 870}, {550, 720}, {400, 720}, {400, 480}, {550, 480}}, 130, 90), 0.3f), 0.1f); }},
        // 7a: a frame around the 800 x 600 floor.
        {"borders/newborder9a.b3d", [] { return wall(densify(roundedRect(4.0f, 3.0f, 0.3f, 4), 0.4f), 0.13f); }},
        {"borders/border9b.b3d", [] { return wall(densify(roundedRect(4.0f, 3.0f, 0.25f, 4), 0.4f), 0.13f); }},
        // 8a: circle r450 at scale 200.
        {"borders/border7a.b3d", [] { return ringWall(2.25f, 0.06f); }},
        {"borders/b9bbase.b3d", [] { return disc(5.0f, 0.04f, 64); }},
        {"borders/newspikeborder2.b3d", [] { return spikedRing(1.0f, 0.06f, 16, 0.25f); }},
        {"borders/newspikebordergear.b3d", [] { return gear(12, 1.0f, 0.78f, 0.3f); }},
        {"borders/starborder.b3d", starBorder},
        // 6b: the inner ring the ship circles, inside the exit-ring arena.
        {"borders/orbiterbord.b3d", [] { MeshBuilder m = ringWall(1.2f, 0.1f); m.append(sphere(0.5f, 16, 10)); return m; }},
        // Arena borders of bordermeshes[].
        // 1a: the diamond, a square turned by 45 degrees with its inner corners 3.85 from the
        // centre; scaled 100 at (795, -610) the ship stays inside the bullet circle of radius
        // 400 round the arena centre, and the corner jets sit on the wall.
        {"borders/newborder2v3.b3d", [] { return wall(densify(circleOutline(3.85f, 4, 90), 0.4f), 0.12f); }},
        {"borders/border11_1.b3d", [] { return ringWall(7.3f, 0.15f, 128); }},
        // 4c: the long tunnel, scale (70, 130, 70): inner half-extents 9 by 0.846.
        {"borders/border9.b3d", [] { return wall(densify(roundedRect(9.0f, 110 / 130.0f, 0.3f, 4), 0.3f), 0.12f); }},
        {"borders/border5.b3d", [] { return ringWall(2.6f, 0.08f); }},
        {"borders/border6.b3d", border6},
        {"borders/border7.b3d", border7},
        {"borders/border8.b3d", [] { return wall(densify(circleOutline(5.5f, 8, 22.5f), 0.4f), 0.12f); }},
        {"borders/border10.b3d", border10},
        {"borders/nborder13.b3d", [] { return spikedRing(5.0f, 0.12f, 32, 0.3f); }},
        // 3b: trapezoid, top 550..1050 at y 350, bottom 500..1100 at y 850, scale 100.
        {"borders/border12.b3d", [] { return wall(densify(fromArena({{550, 350}, {1050, 350}, {1100, 850}, {500, 850}}, 100, 0), 0.4f), 0.12f); }},
        // 7c: box x 475..1100, y 275..925 at scale 100.
        {"borders/newborder142.b3d", [] { return wall(densify(fromArena({{475, 275}, {1100, 275}, {1100, 925}, {475, 925}}, 100, 0), 0.4f), 0.12f); }},
        {"borders/spikeborder.b3d", [] { return spikedRing(500 / 70.0f, 0.12f, 40, 0.45f); }},
    };
    for (const auto& d : defs) v.push_back({d.path, d.build});
}

}  // namespace assetgen
