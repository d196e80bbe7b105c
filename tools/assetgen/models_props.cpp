// Props: bonus food, biscuits and vegetables, menu icons, backdrop pieces and decorations.
#include <cmath>
#include <string_view>

#include "model_assets.h"
#include "model_kit.h"

namespace assetgen {
namespace {

// Single-precision pi, used to turn the degree angles below into radians for std::cos and
// std::sin.
constexpr float kModelsPropsPi = 3.14159265f;

// Builds a round biscuit from a disc and appends `dots` flattened spheres laid on a spiral. Each
// dot turns 2.4 radians past the last, and its distance from the centre grows with the square root
// of (i + 0.5) / dots, so the dots spread fairly evenly over the face. With dots = 0 the loop
// never runs and only the disc is returned, which is how richtea and jamring get a plain base.
MeshBuilder modelsPropsBiscuit(float radius, int dots, float dotRadius) {
    MeshBuilder m = disc(radius, 0.25f, 40);
    for (int i = 0; i < dots; ++i) {
        // Worked example for digestive (radius 1, 14 dots): dot 0 sits at angle 0 and r = 0.75 *
        // sqrt(0.5 / 14) ≈ 0.14. Dot 13 sits at angle 31.2 radians and r = 0.75 * sqrt(13.5 / 14)
        // ≈ 0.74. The 0.75 factor keeps every dot well inside the rim.
        float a = i * 2.4f, r = radius * 0.75f * std::sqrt((i + 0.5f) / dots);
        // The squash to half height in z is chained before the move, so it acts about the dot's
        // own centre. z = -0.13 is the same depth that richtea gives its ring.
        m.append(sphere(dotRadius, 8, 6), scale(1, 1, 0.5f).then(translate(r * std::cos(a), r * std::sin(a), -0.13f)));
    }
    return m;
}

// The z ranges passed to the three extrusions chain -0.12 to 0, then 0 to 0.06, then 0.06 to 0.18,
// so each layer starts where the one below ends. The middle outline (0.95 by 0.65) is smaller than
// the outer two (1.0 by 0.7).
MeshBuilder custardCream() {
    MeshBuilder m = extrude(roundedRect(1.0f, 0.7f, 0.15f), -0.12f, 0.0f, 0.04f);
    m.append(extrude(roundedRect(0.95f, 0.65f, 0.12f), 0.0f, 0.06f), {});
    m.append(extrude(roundedRect(1.0f, 0.7f, 0.15f), 0.06f, 0.18f, 0.04f));
    return m;
}

// The sheets sit at z = -0.2, 0 and 0.2, and the thinner, slightly narrower layers at z = -0.1 and
// 0.1. Each inner layer therefore lies exactly midway between two sheets.
MeshBuilder pinkWafer() {
    MeshBuilder m;
    for (int i = 0; i < 3; ++i) m.append(box(1.0f, 0.45f, 0.08f), translate(0, 0, -0.2f + 0.2f * i));
    for (int i = 0; i < 2; ++i) m.append(box(0.98f, 0.43f, 0.05f), translate(0, 0, -0.1f + 0.2f * i));
    return m;
}

// The first sphere is moved with transform because it is the builder itself; later parts use
// append's transform argument. Each stalk starts just inside its cherry's top (y -0.05 and -0.1),
// and both end at (0.1, 0.8, 0), so they meet in one point.
MeshBuilder cherries() {
    MeshBuilder m = sphere(0.35f, 14, 10);
    m.transform(translate(-0.35f, -0.4f, 0));
    m.append(sphere(0.35f, 14, 10), translate(0.35f, -0.45f, 0));
    m.append(tube({{-0.35f, -0.1f, 0}, {-0.1f, 0.5f, 0}, {0.1f, 0.8f, 0}}, 0.04f, false, 6));
    m.append(tube({{0.35f, -0.15f, 0}, {0.2f, 0.5f, 0}, {0.1f, 0.8f, 0}}, 0.04f, false, 6));
    return m;
}

// The layers are stacked first and the tilt comes last, so rotX(-70) turns every appended part
// together. Rotating before the appends would leave the later layers untilted.
MeshBuilder burger() {
    MeshBuilder m = lathe({{0, -0.55f}, {0.6f, -0.5f}, {0.85f, -0.2f}, {0.9f, -0.1f}, {0, -0.1f}}, 32);
    m.append(disc(0.95f, 0.15f), translate(0, 0, 0.0f));
    m.append(disc(0.9f, 0.12f), translate(0, 0, 0.15f));
    m.append(lathe({{0, 0.22f}, {0.88f, 0.22f}, {0.8f, 0.4f}, {0, 0.45f}}, 32));
    m.transform(rotX(-70));
    return m;
}

// Only the lathed body is turned by rotX(90). The stalk and leaf appended afterwards are therefore
// given directly in the final upright frame, at y 0.6 to 0.95.
MeshBuilder apple() {
    MeshBuilder m = lathe({{0, -0.75f}, {0.45f, -0.75f}, {0.85f, -0.35f}, {0.9f, 0.2f}, {0.6f, 0.7f}, {0.15f, 0.65f}, {0, 0.55f}}, 28);
    m.transform(rotX(90));
    m.append(tube({{0, 0.6f, 0}, {0.1f, 0.95f, 0}}, 0.05f, false, 6));
    // The leaf sphere of radius 0.2 is scaled to 0.3 by 0.12 by 0.04 about its own centre, then
    // moved beside the stalk tip at (0.1, 0.95).
    m.append(sphere(0.2f, 8, 6), scale(1.5f, 0.6f, 0.2f).then(translate(0.3f, 0.85f, 0)));
    return m;
}

MeshBuilder mushroom() {
    MeshBuilder m = lathe({{0, -1.0f}, {0.9f, -0.5f}, {1.0f, -0.2f}, {0.2f, -0.2f}, {0, -0.2f}}, 28);
    // The cap is turned upright and raised by 0.4 as one chained transform, before the stem is
    // added.
    m.transform(rotX(90).then(translate(0, 0.4f, 0)));
    // rotZ(90) turns the capsule before it is lowered, so the rotation acts about the capsule's
    // own centre, not about the point it is moved to.
    m.append(capsule(0.6f, 0.25f, 12), rotZ(90).then(translate(0, -0.3f, 0)));
    return m;
}

// The tube follows 17 points on an arc of radius 0.9 from 200° to 340°, centred at y = 0.4. The
// lowest point, at 270°, is at y = -0.5, and both ends rise to about y = 0.09.
MeshBuilder banana() {
    std::vector<V3> p;
    for (int i = 0; i <= 16; ++i) {
        float a = (200 + 140.0f * i / 16) * kModelsPropsPi / 180;
        p.push_back({0.9f * std::cos(a), 0.9f * std::sin(a) + 0.4f, 0});
    }
    return tube(p, 0.22f, false, 10);
}

MeshBuilder umbrella() {
    MeshBuilder m = lathe({{0, -0.6f}, {0.5f, -0.45f}, {0.9f, -0.1f}, {1.0f, 0.05f}, {0, 0.05f}}, 8);
    m.transform(rotX(90).then(translate(0, 0.3f, 0)));
    // The handle runs from the canopy centre straight down to y = -0.7, then hooks through (0.15,
    // -0.85) back up to (0.3, -0.7).
    m.append(tube({{0, 0.3f, 0}, {0, -0.7f, 0}, {0.15f, -0.85f, 0}, {0.3f, -0.7f, 0}}, 0.05f, false, 6));
    return m;
}

MeshBuilder crown() {
    // The top edge has three tips at x = -0.9, 0 and 0.9, reaching y = 0.5, 0.6 and 0.5.
    std::vector<P2> o = {{-0.9f, -0.5f}, {0.9f, -0.5f}, {0.9f, 0.5f}, {0.45f, 0.05f}, {0, 0.6f}, {-0.45f, 0.05f}, {-0.9f, 0.5f}};
    MeshBuilder m = extrude(o, -0.15f, 0.15f, 0.05f);
    // Each ball goes on one tip, 0.02 above it: y 0.62 for the middle tip, whose outline height is
    // 0.6, and y 0.52 for the two side tips at 0.5.
    for (float x : {-0.9f, 0.0f, 0.9f}) m.append(sphere(0.12f, 8, 6), translate(x, x == 0 ? 0.62f : 0.52f, 0));
    return m;
}

MeshBuilder pineapple() {
    MeshBuilder m = sphere(0.55f, 16, 12);
    m.transform(scale(1, 1.3f, 0.8f).then(translate(0, -0.25f, 0)));
    for (int i = 0; i < 5; ++i) {
        // The five leaves fan out at 60°, 75°, 90°, 105° and 120°, and x is stretched by 1.2. For
        // i = 0 the tip lands at (0.36, 0.92); for i = 2 it points straight up to (0, 1.0).
        float a = (60 + 15.0f * i) * kModelsPropsPi / 180;
        m.append(cone({0, 0.4f, 0}, {0.6f * std::cos(a) * 1.2f, 0.4f + 0.6f * std::sin(a), 0}, 0.08f, 6));
    }
    return m;
}

MeshBuilder watercarrier() {
    // The profile goes out along the base, up the outer wall to 0.6, back in, and down the inner
    // wall to -0.62. This gives the lathe a hollow inside with a thin wall.
    MeshBuilder m = lathe({{0, -0.7f}, {0.75f, -0.7f}, {0.6f, 0.6f}, {0.55f, 0.6f}, {0.68f, -0.62f}, {0, -0.62f}}, 28);
    m.transform(rotX(90));
    // The torus is flattened to 0.6 in y before it is moved, so the squash acts about its own
    // centre.
    m.append(torus(0.7f, 0.04f, 24, 6), rotX(0).then(scale(1, 0.6f, 1)).then(translate(0, 0.75f, 0)));
    return m;
}

MeshBuilder face() {
    MeshBuilder m = disc(1.0f, 0.2f);
    m.append(ring(1.0f, 0.06f));
    return m;
}

// A lip of the 6b face, which stands scaled (200, 250, 250): about 60 wide, as the puck's hit
// box on the top lip.
MeshBuilder lip(bool top) {
    // The outline is a closed loop of 34 points. It runs along the curved outer edge from x = -1
    // to 1, then back along a nearly flat inner edge, and both edges are scaled by kHalfWidth and
    // kHeight.
    constexpr float kHalfWidth = 0.15f, kHeight = 0.2f;
    std::vector<P2> o;
    for (int i = 0; i <= 16; ++i) {
        float t = i / 16.0f, x = -1 + 2 * t;
        // For the top lip, bump = 0.15 cos(6x) + 0.25(1 - x²). That is 0.4 at x = 0 (y = 0.08) and
        // about 0.144 at x = ±1 (y ≈ 0.029). The bottom lip uses 0.35(1 - x²), so it is 0.35 at
        // the centre (y = -0.07) and 0 at the ends, pointing downward.
        float bump = top ? 0.15f * std::cos(x * 6) + 0.25f * (1 - x * x) : 0.35f * (1 - x * x);
        o.push_back({kHalfWidth * x, kHeight * (top ? bump : -bump)});
    }
    // The return edge counts i down from 16 to 0, so the outline walks back the way it came and
    // never crosses itself. Its height is at most 0.2 × 0.02 = 0.004 from the axis.
    for (int i = 16; i >= 0; --i) {
        float x = -1 + 2 * i / 16.0f;
        o.push_back({kHalfWidth * x, kHeight * (top ? 0.02f * (1 - x * x) : -0.02f * (1 - x * x))});
    }
    return extrude(o, -0.2f, 0.1f, 0.01f, 50);
}

MeshBuilder discoCenter() { return lathe({{0, -1}, {0.7f, -0.7f}, {1, 0}, {0.7f, 0.7f}, {0, 1}}, 10); }

MeshBuilder discoEdge() {
    MeshBuilder m;
    // Each box is first moved out to x = 1, then rotated, so it is carried around the origin.
    // Sixteen steps of 22.5° cover the full 360°, placing the boxes along the ring(1.0f) appended
    // next.
    for (int i = 0; i < 16; ++i) m.append(box(0.1f, 0.1f, 0.1f), translate(1.0f, 0, 0).then(rotZ(22.5f * i)));
    m.append(ring(1.0f, 0.03f));
    return m;
}

MeshBuilder bowl() {
    MeshBuilder m = lathe({{0, 0.4f}, {0.7f, 0.35f}, {1.0f, -0.1f}, {0.92f, -0.12f}, {0.6f, 0.2f}, {0, 0.25f}}, 32);
    // The scale is applied before the move, so the blob is flattened to 0.4 in z about its own
    // centre and then dropped by 0.05.
    m.append(blob(0.6f, 0.3f, 60), scale(1, 1, 0.4f).then(translate(0, 0, -0.05f)));
    return m;
}

MeshBuilder bottle() {
    MeshBuilder m = lathe({{0, -1.0f}, {0.35f, -1.0f}, {0.45f, -0.6f}, {0.45f, 0.7f}, {0.3f, 0.9f}, {0, 0.95f}}, 24);
    m.transform(rotX(90));
    // The cap gets the same rotX(90) as the body, so their axes line up. Then it is raised to y =
    // 1.0.
    m.append(lathe({{0, -0.1f}, {0.2f, -0.1f}, {0.2f, 0.1f}, {0, 0.1f}}, 16), rotX(90).then(translate(0, 1.0f, 0)));
    return m;
}

MeshBuilder cheese() {
    // The outline's top edge slopes from y = 0.6 at x = -1 down to y = 0 at x = 1.
    MeshBuilder m = extrude({{-1, -0.6f}, {1, -0.6f}, {1, 0.0f}, {-1, 0.6f}}, -0.35f, 0.35f, 0.05f);
    // The holes sit at x = -0.5, -0.05, 0.4 and 0.85, with y alternating -0.25 and -0.15 by i % 2.
    // At z = -0.33 they lie just inside the face at -0.35.
    for (int i = 0; i < 4; ++i) m.append(sphere(0.15f, 8, 6), translate(-0.5f + 0.45f * i, -0.25f + 0.1f * (i % 2), -0.33f));
    return m;
}

MeshBuilder pig() {
    MeshBuilder m = sphere(0.8f, 20, 14);
    m.transform(scale(1, 0.85f, 0.7f));
    // The body's z radius is 0.8 × 0.7 = 0.56, so a snout centred at z = -0.6 pokes out of the
    // front.
    m.append(lathe({{0, -0.2f}, {0.28f, -0.2f}, {0.3f, 0.1f}, {0, 0.1f}}, 16), translate(0, -0.1f, -0.6f));
    m.append(cone({-0.45f, 0.5f, 0}, {-0.6f, 0.95f, 0}, 0.2f, 8));
    m.append(cone({0.45f, 0.5f, 0}, {0.6f, 0.95f, 0}, 0.2f, 8));
    return m;
}

MeshBuilder broccoli() {
    MeshBuilder m = tube({{0, -0.9f, 0}, {0, -0.1f, 0}}, 0.2f, false, 8);
    for (int i = 0; i < 7; ++i) {
        // The seven florets are spaced 360/7 ≈ 51.4° apart on an oval of half-widths 0.4 and 0.3
        // around y = 0.35. The third blob argument runs 70 to 76 here and is 80 for the centre
        // one, so no two florets get the same value.
        float a = i * 2 * kModelsPropsPi / 7;
        m.append(blob(0.35f, 0.2f, 70 + i), translate(0.4f * std::cos(a), 0.35f + 0.3f * std::sin(a), 0));
    }
    m.append(blob(0.4f, 0.2f, 80), translate(0, 0.35f, -0.1f));
    return m;
}

MeshBuilder carrot() {
    MeshBuilder m = cone({0, 0.5f, 0}, {0, -1.0f, 0}, 0.35f, 14);
    // i = -1, 0 and 1 give three leaf tips at x = -0.3, 0 and 0.3, all rising from the root's top
    // at y = 0.5 to y = 1.
    for (int i = -1; i <= 1; ++i) m.append(cone({0, 0.5f, 0}, {0.3f * i, 1.0f, 0}, 0.08f, 6));
    return m;
}

MeshBuilder onion() {
    MeshBuilder m = lathe({{0, -0.9f}, {0.6f, -0.6f}, {0.85f, 0}, {0.5f, 0.6f}, {0.08f, 0.95f}, {0, 1.0f}}, 24);
    m.transform(rotX(90));
    return m;
}

MeshBuilder tomato() {
    MeshBuilder m = sphere(0.8f, 20, 14);
    m.transform(scale(1, 0.85f, 0.8f));
    m.append(crystal(5, 0.35f, 0.05f), translate(0, 0.55f, -0.4f));
    return m;
}

// The disc, ring and star scale with radius. The hanger trapezoid starts at the disc edge and
// widens from 0.5 to 0.8 across as it rises 0.7; for radius 0.75 it spans y = 0.75 to 1.45.
MeshBuilder medalModel(float radius) {
    MeshBuilder m = disc(radius, 0.15f);
    m.append(ring(radius, 0.07f));
    m.append(crystal(5, radius * 0.6f, 0.08f), translate(0, 0, -0.1f));
    m.append(extrude({{-0.25f, radius}, {0.25f, radius}, {0.4f, radius + 0.7f}, {-0.4f, radius + 0.7f}}, -0.03f, 0.03f));
    return m;
}

MeshBuilder trophy() {
    MeshBuilder m = lathe({{0, -1}, {0.6f, -1}, {0.6f, -0.85f}, {0.15f, -0.7f}, {0.12f, -0.2f}, {0.7f, 0.2f}, {0.75f, 0.9f}, {0, 0.6f}}, 28);
    m.transform(rotX(90));
    // Each torus is turned 90° about y before it is moved out to x = ±0.8.
    m.append(torus(0.25f, 0.05f, 16, 6), rotY(90).then(translate(-0.8f, 0.5f, 0)));
    m.append(torus(0.25f, 0.05f, 16, 6), rotY(90).then(translate(0.8f, 0.5f, 0)));
    return m;
}

MeshBuilder podium() {
    // For each block, centre y minus its height argument is -0.8 (-0.4 - 0.4, -0.1 - 0.7, -0.55 -
    // 0.25), which keeps all three on one base line.
    MeshBuilder m = box(0.3f, 0.4f, 0.3f);
    m.transform(translate(-0.65f, -0.4f, 0));
    m.append(box(0.3f, 0.7f, 0.3f), translate(0, -0.1f, 0));
    m.append(box(0.3f, 0.25f, 0.3f), translate(0.65f, -0.55f, 0));
    return m;
}

MeshBuilder person() {
    MeshBuilder m = sphere(0.35f, 16, 10);
    m.transform(translate(0, 0.35f, 0));
    // The transforms are chained in order: rotate the body upright, squash it to 0.7 by 0.6, then
    // lower it below the head sphere at y = 0.35.
    m.append(lathe({{0, -0.3f}, {0.7f, -0.2f}, {0.8f, 0.3f}, {0, 0.3f}}, 24), rotX(90).then(scale(1, 0.7f, 0.6f)).then(translate(0, -0.45f, 0)));
    return m;
}

MeshBuilder cursor() {
    std::vector<P2> o = {{-0.6f, 1}, {-0.6f, -0.6f}, {-0.2f, -0.25f}, {0.1f, -0.9f}, {0.35f, -0.8f}, {0.05f, -0.15f}, {0.5f, -0.15f}};
    return extrude(o, -0.15f, 0.15f, 0.06f);
}

MeshBuilder playIcon() { return extrude({{-0.6f, -0.8f}, {0.9f, 0}, {-0.6f, 0.8f}}, -0.2f, 0.2f, 0.08f); }

MeshBuilder questionMark() {
    std::vector<V3> p;
    for (int i = 0; i <= 20; ++i) {
        // The arc starts at 180° and sweeps 250° clockwise to -70°, in 21 points on radius 0.45
        // around y = 0.35. It ends near (0.15, -0.07).
        float a = (180 - 250.0f * i / 20) * kModelsPropsPi / 180;
        p.push_back({0.45f * std::cos(a), 0.35f + 0.45f * std::sin(a), 0});
    }
    // One extra point pulls the tube straight down to the stem end at y = -0.3. The dot sphere
    // then goes 0.4 lower, at y = -0.7.
    p.push_back({0, -0.3f, 0});
    MeshBuilder m = tube(p, 0.12f, false, 8);
    m.append(sphere(0.14f, 10, 8), translate(0, -0.7f, 0));
    return m;
}

MeshBuilder exitDoor() {
    MeshBuilder m = extrude(roundedRect(0.7f, 1.0f, 0.1f), -0.1f, 0.1f, 0.03f);
    // The play triangle is reused at half size and pushed forward to z = -0.2 so it sits on the
    // door's front face.
    m.append(playIcon(), scale(0.5f).then(translate(0.6f, 0, -0.2f)));
    return m;
}

MeshBuilder gamepad() {
    std::vector<P2> o = {{-1, -0.5f}, {-0.6f, -0.45f}, {-0.35f, -0.2f}, {0.35f, -0.2f}, {0.6f, -0.45f}, {1, -0.5f}, {1, 0.35f}, {0.7f, 0.5f}, {-0.7f, 0.5f}, {-1, 0.35f}};
    MeshBuilder m = extrude(o, -0.2f, 0.2f, 0.08f);
    // The two buttons land at (0.5, 0.1) and (0.7, 0.25), since only the x > 0.6 case adds 0.1.
    for (float x : {0.5f, 0.7f}) m.append(sphere(0.09f, 8, 6), translate(x, 0.15f + (x > 0.6f ? 0.1f : -0.05f), -0.22f));
    // Two thin boxes with the same centre cross each other to form a plus-shaped pad.
    m.append(box(0.25f, 0.07f, 0.05f), translate(-0.55f, 0.12f, -0.22f));
    m.append(box(0.07f, 0.25f, 0.05f), translate(-0.55f, 0.12f, -0.22f));
    return m;
}

MeshBuilder speaker() {
    MeshBuilder m = box(0.35f, 0.35f, 0.3f);
    m.transform(translate(-0.45f, 0, 0));
    m.append(lathe({{0, -0.1f}, {0.9f, -0.3f}, {0.9f, -0.25f}, {0, 0.1f}}, 24), rotY(-90).then(translate(-0.1f, 0, 0)));
    // i = 1 and 2 give rings of radius 0.8 and 1.1, at x = 0.6 and 0.8 in front of the cone.
    for (int i = 1; i <= 2; ++i) m.append(torus(0.3f * i + 0.5f, 0.04f, 24, 6), rotY(90).then(translate(0.4f + 0.2f * i, 0, 0)));
    return m;
}

MeshBuilder monitor() {
    MeshBuilder m = extrude(roundedRect(1.0f, 0.7f, 0.1f), -0.1f, 0.15f, 0.05f);
    m.append(box(0.9f, 0.6f, 0.02f), translate(0, 0, -0.11f));
    // The stand's centre at -0.85, minus its 0.2 height argument, gives exactly the base's centre
    // at -1.05.
    m.append(box(0.1f, 0.2f, 0.1f), translate(0, -0.85f, 0.05f));
    m.append(box(0.4f, 0.05f, 0.2f), translate(0, -1.05f, 0.05f));
    return m;
}

MeshBuilder bowlerHat() {
    MeshBuilder m = lathe({{0, -0.7f}, {0.45f, -0.65f}, {0.55f, -0.2f}, {0.6f, 0.0f}, {1.0f, 0.0f}, {1.05f, 0.08f}, {0, 0.08f}}, 32);
    // Tilted by 75° rather than 90°, so the crown stays partly visible from the front.
    m.transform(rotX(75));
    return m;
}

MeshBuilder credits() {
    // A clapperboard plate; UV-mapped (the rock texture is put on it).
    MeshBuilder m = extrude({{-1, -0.7f}, {1, -0.7f}, {1, 0.4f}, {-1, 0.4f}}, -0.1f, 0.1f, 0.04f);
    m.append(extrude({{-1, 0.45f}, {1, 0.6f}, {1, 0.8f}, {-1, 0.65f}}, -0.1f, 0.1f, 0.03f));
    return m;
}

MeshBuilder expert() {
    MeshBuilder m = crystal(6, 1.0f, 0.15f);
    m.append(ring(1.05f, 0.06f));
    return m;
}

MeshBuilder howTo() {
    // An open book.
    MeshBuilder m = extrude({{0, -0.6f}, {1, -0.5f}, {1, 0.7f}, {0, 0.6f}}, -0.05f, 0.05f, 0.02f);
    // The second page mirrors the first across x = 0. Both share the spine edge from (0, -0.6) to
    // (0, 0.6) and rise to 0.7 at the outer edge.
    m.append(extrude({{0, -0.6f}, {0, 0.6f}, {-1, 0.7f}, {-1, -0.5f}}, -0.05f, 0.05f, 0.02f));
    return m;
}

MeshBuilder stageFloor(float radius, int pattern) {
    // A flat floor plate for stage backdrops: a disc with raised rings or spokes.
    MeshBuilder m = disc(radius, 0.04f, 64);
    // For radius 1 the rings fall at 1/3.2, 2/3.2 and 3/3.2, which is 0.3125, 0.625 and 0.9375, so
    // all three stay inside the disc's edge.
    for (int i = 1; i <= 3; ++i) m.append(ring(radius * i / 3.2f, 0.02f, 64), translate(0, 0, -0.02f));
    if (pattern) {
        // Any non-zero pattern adds eight spokes 45° apart. Each spoke is centred at half the
        // radius before it is rotated about the origin.
        for (int i = 0; i < 8; ++i) m.append(box(radius / 2, 0.015f, 0.015f), translate(radius / 2, 0, -0.02f).then(rotZ(45.0f * i)));
    }
    return m;
}

MeshBuilder pill() {
    MeshBuilder m = capsule(1.2f, 0.45f, 24);
    return m;
}

MeshBuilder pear() {
    MeshBuilder m = lathe({{0, -1}, {0.5f, -0.9f}, {0.6f, -0.4f}, {0.45f, 0.1f}, {0.7f, 0.6f}, {0.5f, 0.95f}, {0, 1}}, 32);
    // The pear is turned upright first and then flattened to 0.3 in z.
    m.transform(rotX(90).then(scale(1, 1, 0.3f)));
    return m;
}

// Pairs an asset name with a mesh builder. The builder is not run here; addPropModels hands it on
// inside each ModelAsset.
struct ModelsPropsDef {
    const char* name;
    std::function<MeshBuilder()> build;
};

}  // namespace

// Turns each entry of defs into a ModelAsset named "models/<name>.b3d" and appends them to v in
// table order. While doing so it applies a neon look to any entry whose name appears in looks.
void addPropModels(std::vector<ModelAsset>& v) {
    // None of the lambdas capture anything, so each one builds its mesh from scratch whenever it
    // is invoked.
    const std::vector<ModelsPropsDef> defs = {
        {"menuboss6a", [] { MeshBuilder m = sphere(0.7f, 20, 14); for (int i = 0; i < 8; ++i) { float a = i * 45 * kModelsPropsPi / 180; V3 d = {std::cos(a), std::sin(a), 0}; m.append(cone(d * 0.6f, d * 1.2f, 0.12f, 8)); } return m; }},
        {"profileicon", [] { return menuIcon(person(), 0.4f, 5); }},
        {"digestive", [] { return modelsPropsBiscuit(1.0f, 14, 0.05f); }},
        {"richtea", [] { MeshBuilder m = modelsPropsBiscuit(1.0f, 0, 0.0f); m.append(ring(0.85f, 0.03f), translate(0, 0, -0.13f)); return m; }},
        {"chocchip", [] { return modelsPropsBiscuit(1.0f, 9, 0.12f); }},
        {"custardcream", custardCream},
        {"pinkwafer", pinkWafer},
        {"jamring", [] { MeshBuilder m = modelsPropsBiscuit(1.0f, 0, 0.0f); m.append(extrude(circleOutline(0.35f, 24), -0.2f, -0.1f, 0.03f)); return m; }},
        {"experticon", [] { return menuIcon(expert(), 0.7f, 4.5f); }},
        // The medals above a stage on the menu map, 1.2 units apart beside its challenge star.
        {"silvermedal", [] { return menuIcon(medalModel(0.75f), 0.4f, 1.5f); }},
        {"medal", [] { return menuIcon(medalModel(0.75f), 0.4f, 1.5f); }},
        {"menuboss6c", [] { MeshBuilder m = extrude({{-1, -0.8f}, {1, -0.8f}, {1, 0.3f}, {0.4f, 0.8f}, {-1, 0.8f}}, -0.3f, 0.3f, 0.1f); m.append(sphere(0.4f, 14, 10), translate(0.3f, 0, -0.3f)); return m; }},
        {"menuboss15c", [] { MeshBuilder m = sphere(0.45f, 16, 10); for (int i = 0; i < 6; ++i) m.append(extrude({{0.4f, -0.12f}, {1.2f, -0.05f}, {1.3f, 0.1f}, {0.4f, 0.12f}}, -0.1f, 0.1f, 0.03f), rotZ(30.0f + 60.0f * i)); return m; }},
        {"menucursor", cursor},
        // Lying flat: the menu turns it by pitch 90, which stands it up facing the camera.
        {"starthere", [] { MeshBuilder m = menuIcon(playIcon(), 0.5f, 3); m.transform(rotX(90)); return m; }},
        {"howtologo", [] { return menuIcon(howTo(), 1, 7); }},
        {"bowlerhat", bowlerHat},
        {"msdwatermelon", [] { MeshBuilder m = extrude({{-1, 0.3f}, {1, 0.3f}, {0.7f, -0.35f}, {0, -0.65f}, {-0.7f, -0.35f}}, -0.2f, 0.2f, 0.08f); for (int i = 0; i < 5; ++i) m.append(sphere(0.06f, 6, 4), scale(1, 1.6f, 0.5f).then(translate(-0.5f + 0.25f * i, 0, -0.2f))); return m; }},
        {"msdlollipop", [] { MeshBuilder m = disc(0.6f, 0.2f); m.transform(translate(0, 0.35f, 0)); m.append(tube({{0, -0.25f, 0}, {0, -1.0f, 0}}, 0.05f, false, 6)); for (int i = 1; i <= 2; ++i) m.append(ring(0.2f * i, 0.03f), translate(0, 0.35f, -0.1f)); return m; }},
        {"msdcherries", cherries},
        {"msdburger", burger},
        {"msdapple", apple},
        {"msdmushroom", mushroom},
        {"msdbanana", banana},
        {"msdumberella", umbrella},
        {"msdcrown", crown},
        {"msdpineapple", pineapple},
        {"watercarrier", watercarrier},
        {"msdface2", face},
        // scaled 250 on the face: an eye of radius 30, as the puck's hit circle
        {"msdeye2", [] { MeshBuilder m = sphere(0.12f, 20, 14); m.append(disc(0.05f, 0.015f), translate(0, 0, -0.112f)); return m; }},
        {"msdliptop", [] { return lip(true); }},
        {"msdlipbottom", [] { return lip(false); }},
        {"discocenter", discoCenter},
        {"discoedge", discoEdge},
        {"coleslaw", bowl},
        {"mayo", bottle},
        {"cheese", cheese},
        {"pig", pig},
        {"broccolli", broccoli},
        {"carrot", carrot},
        {"cauli", [] { MeshBuilder m = blob(0.8f, 0.12f, 90); m.append(crystal(6, 0.9f, 0.05f), translate(0, 0, 0.3f)); return m; }},
        {"onion", onion},
        {"tomato", tomato},
        {"credits", [] { return menuIcon(credits(), 2, 4.5f); }},
        {"scoresicon2", [] { return menuIcon(podium(), 0.45f, 5); }},
        {"trophyicon", [] { return menuIcon(trophy(), 1, 5); }},
        {"exitmesh", [] { return menuIcon(exitDoor(), 1.2f, 5); }},
        {"controls", [] { return menuIcon(gamepad(), 1.3f, 4.5f); }},
        {"speaker", [] { return menuIcon(speaker(), 0.5f, 4.5f); }},
        {"monitor", [] { return menuIcon(monitor(), 1, 4.5f); }},
        {"question", questionMark},
        {"border12base", [] { return stageFloor(1.0f, 1); }},
        {"11bbase", [] { return stageFloor(1.0f, 0); }},
        {"7abgmesh", [] { MeshBuilder m = stageFloor(1.0f, 1); m.append(ring(1.05f, 0.05f, 64)); return m; }},
        {"13aback", [] { return stageFloor(1.0f, 0); }},
        {"pillbg", pill},
        {"pearbg3", pear},
        {"longbg", [] { return capsule(3.0f, 0.4f, 24); }},
    };
    // The icons of the map's side stops stand beside the neon stage dioramas, and the menu
    // draws them with plain grey metal: each has a neon colour of its own and glows in it.
    struct Look {
        // Matched against each def's name by string content.
        const char* name;
        NeonLook look;
    };
    // A name here that has no def is never matched and has no effect.
    const Look looks[] = {
        {"howtologo", {1.0f, 0.65f, 0.1f}},    // the book: amber
        {"starthere", {0.5f, 1.0f, 0.25f}},    // the start triangle: lime
        {"scoresicon2", {0.5f, 1.0f, 0.25f}},  // the bar chart: lime
        {"monitor", {0.15f, 0.85f, 1.0f}},     // cyan
        {"controls", {1.0f, 0.2f, 0.85f}},     // the gamepad: magenta
        {"speaker", {0.55f, 0.3f, 1.0f}},      // violet
        {"exitmesh", {1.0f, 0.2f, 0.15f}},     // red
        {"profileicon", {0.15f, 0.85f, 1.0f}},
        {"experticon", {1.0f, 0.2f, 0.85f}},
        {"trophyicon", {1.0f, 0.85f, 0.3f}},   // gold
    };
    // Defs whose names are absent from looks keep whatever look ModelAsset starts with.
    for (const auto& d : defs) {
        ModelAsset asset{std::string("models/") + d.name + ".b3d", d.build};
        // The scan does not stop at the first match, so if a name appeared twice the later entry
        // would win.
        for (const Look& l : looks)
            if (std::string_view(l.name) == d.name) asset.look = l.look;
        v.push_back(std::move(asset));
    }
}

}  // namespace assetgen
