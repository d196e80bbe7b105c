// The rows of the stage dioramas: what each visited stage shows on the map.
#include "menu/diorama_table.h"

#include "app/degree_trig.h"
#include "app/template_meshes.h"
#include "menu/newmenu.h"

namespace diorama {
namespace {

// (radius × cos a, radius × sin a, 0) for each angle.
std::vector<Vec3> ring(float radius, std::initializer_list<float> angles) {
    std::vector<Vec3> out;
    // Each angle in the list gives one point, in the same order, so the angles must match the slot
    // order first..last they feed. For example, ring(3.5f, {270, 0, 90, 180}) gives about (0,
    // −3.5), (3.5, 0), (0, 3.5), (−3.5, 0).
    for (float a : angles) out.push_back({radius * cosDeg(a), radius * sinDeg(a), 0});
    return out;
}

// Adds one offset to every angle with no wrap into 0..359. The 15a call plus({270, 0, 90, 180},
// 180) gives {450, 180, 270, 360}, which turns each piece half a turn from its ring angle.
std::vector<float> plus(std::initializer_list<float> angles, float add) {
    std::vector<float> out;
    for (float a : angles) out.push_back(a + add);
    return out;
}

// The 10c lattice: four spheres on a ring of 6.5 at 45, 135, 225, 315, four on the axes
// between them, one at the centre.
std::vector<Vec3> lattice() {
    std::vector<Vec3> out;
    // Unlike ring(), x takes the sine and y the cosine. With 6.5 × sin 45 ≈ 4.6, the four corners
    // come out as (4.6, 4.6), (4.6, −4.6), (−4.6, −4.6) and (−4.6, 4.6).
    for (float a : {45.0f, 135.0f, 225.0f, 315.0f}) out.push_back({6.5f * sinDeg(a), 6.5f * cosDeg(a), 0});
    out.push_back({0, out[0].y, 0});
    out.push_back({out[0].x, 0, 0});
    out.push_back({0, out[1].y, 0});
    out.push_back({out[2].x, 0, 0});
    // Nine points in all, one per slot of 10c's E[73..81].
    out.push_back({0, 0, 0});
    return out;
}

std::vector<Vec3> invaderRows() {
    std::vector<Vec3> out;
    // Fifteen points in three rows of five. x runs −2.2, −1.2, −0.2, 0.8, 1.8 from k % 5. y is −1,
    // 0, 1 from the integer k / 5, taken before the float conversion. The count matches 5b's
    // E[232..246].
    for (int k = 0; k < 15; ++k)
        out.push_back({-2.2f + static_cast<float>(k % 5), static_cast<float>(k / 5) - 1, 0});
    return out;
}

// The three batteries of 8b, built again on 9a's pivot into the same slots.
Pieces batteries(int pivot) {
    // The three at positions and three rolls belong to E[17], E[18] and E[19] in that order. The
    // lists must keep one entry per slot in the range.
    return {.first = 17, .last = 19, .pivot = pivot, .model = &newbatterymesh, .tex = &metaltex2tex,
            .scale = {0.95f, 0.95f, 0.95f}, .at = {{0.3f, -6.8f, 0}, {6.6f, 2.5f, 0}, {-6.6f, 2.5f, 0}},
            .rolls = {90, 200, 335}};
}

// The planets of 1a (and again of 5c in world scale): a red and a plain sphere with their halos.
std::vector<Step> twoPlanets(int pivot, int red, int plain, int redHalo, int plainHalo, bool world) {
    // first and last here are placeholders: each of the four copies below sets its own slot. The
    // copies inherit the pivot, shape, texture, world scale and shine.
    const Pieces base{.first = 0, .last = 0, .pivot = pivot, .shape = Shape::Sphere16, .tex = &winbackdroptex,
                      .worldScale = world, .shiny = true};
    Pieces a = base, b = base, c = base, d = base;
    // Only the red body sets a colour. The other three keep the unset Tint (r = −1), so their
    // colour is left as it is.
    a.first = a.last = red, a.colour = {255, 0, 0}, a.scale = {1.8f, 1.8f, 1.8f}, a.at = {{-2.5f, 3, 10}};
    b.first = b.last = plain, b.scale = {1.5f, 1.5f, 1.5f}, b.at = {{4.2f, -2, -3}};
    // Each halo sits on its body's position with a slightly larger scale (1.9 over 1.8, about 1.6
    // over 1.5), drawn additive at alpha 0.6.
    c.first = c.last = redHalo, c.alpha = 0.6f, c.additive = true, c.scale = {1.9f, 1.9f, 1.9f}, c.at = {{-2.5f, 3, 10}};
    d.first = d.last = plainHalo, d.alpha = 0.6f, d.additive = true, d.scale = {1.563f, 1.6f, 1.6f},
    d.at = {{4.2f, -2, -3}};
    // Both bodies are listed before both halos. No step here draws random numbers.
    return {a, b, c, d};
}

// Three textured planets with their halos (5a, 5c): body scale, halo scale, halo alpha, place.
std::vector<Step> threePlanets(int pivot, int first, bool world, const std::array<Vec3, 3>& at,
                               const std::array<float, 3>& body, const std::array<float, 3>& halo) {
    // Indexed by planet i, like tints and haloAlpha. Planet 0 gets sky8tex, a tint of (255, 200,
    // 0) and halo alpha 0.8. The last planet gets halo alpha 0.4.
    const TextureRef* skies[3] = {&sky8tex, &sky6tex, &sky4tex};
    const Tint tints[3] = {{255, 200, 0}, {255, 0, 0}, {255, 0, 0}};
    const float haloAlpha[3] = {0.8f, 0.8f, 0.4f};
    std::vector<Step> out;
    for (int i = 0; i < 3; ++i) {
        const float s = body[static_cast<std::size_t>(i)], h = halo[static_cast<std::size_t>(i)];
        const Vec3 p = at[static_cast<std::size_t>(i)];
        // Body and halo take adjacent slots. With first = 216, bodies go to 216, 218 and 220 and
        // halos to 217, 219 and 221. That leaves 222 for the next 5a step; for 5c, 247..252 leaves
        // 253 for twoPlanets.
        const int slot = first + 2 * i;
        out.push_back(Pieces{.first = slot, .last = slot, .pivot = pivot, .shape = Shape::Sphere8, .tex = skies[i],
                             .scale = {s, s, s}, .worldScale = world, .colour = tints[i], .shiny = true, .at = {p}});
        // The halo uses the body's position p and the same Sphere8 shape. Only its scale h, its
        // texture and the additive alpha differ.
        out.push_back(Pieces{.first = slot + 1, .last = slot + 1, .pivot = pivot, .shape = Shape::Sphere8,
                             .tex = &winbackdroptex, .scale = {h, h, h}, .worldScale = world, .alpha = haloAlpha[i],
                             .additive = true, .shiny = true, .at = {p}});
    }
    return out;
}

// A swarm of copies in a random box on one pivot, each with a glow sprite behind it.
std::vector<Step> swarm(int first, int last, int pivot, TMesh* const* model, const TextureRef* tex, float scale,
                        Vec3 box, int firstSprite, Tint glow, bool shiny = false, Tint tint = {}) {
    // The Glows take one sprite per piece, count = last − first + 1. For swarm(356, 366, …, 79, …)
    // that is eleven sprites, S[79..89], and the next swarm starts at S[90]. A default tint leaves
    // the pieces' colour as it is.
    return {Pieces{.first = first, .last = last, .pivot = pivot, .model = model, .tex = tex,
                   .scale = {scale, scale, scale}, .colour = tint, .shiny = shiny, .place = Place::Box, .extent = box},
            Glows{firstSprite, first, last - first + 1, pivot, glow}};
}

// Copies around the pivot on a random ring, with glows (7c, 8c, 9a).
std::vector<Step> halo(int first, int last, int pivot, TMesh* const* model, float scale, float rMin, float rMax,
                       int firstSprite, Tint glow, float glowScale = 0) {
    // Polar placement with zHalf fixed at 8, metaltex2tex, additive at alpha 0.5. A glowScale of 0
    // leaves the sprites' scale as it is. For example, halo(285, 294, …, 36, …) takes S[36..45],
    // and 8c's halo starts at S[46].
    return {Pieces{.first = first, .last = last, .pivot = pivot, .model = model, .tex = &metaltex2tex,
                   .scale = {scale, scale, scale}, .alpha = 0.5f, .additive = true, .place = Place::Polar,
                   .extent = {rMin, rMax, 8}},
            Glows{firstSprite, first, last - first + 1, pivot, glow, glowScale}};
}

// more is taken by value and its steps are copied onto the end, so the order of the existing steps
// is kept.
void append(std::vector<Step>& to, std::vector<Step> more) { to.insert(to.end(), more.begin(), more.end()); }

// Flattens the parts in the order given. Steps that draw random numbers then run in that same
// order when built.
std::vector<Step> concat(std::initializer_list<std::vector<Step>> parts) {
    std::vector<Step> out;
    for (const auto& p : parts) append(out, p);
    return out;
}

// gMax stays −1 in both constants, so their green part is fixed rather than drawn.
const Tint kBeam{150, 150, 255};
const Tint kWhite{255, 255, 255};

}  // namespace

// Builds every row anew on each call. bgtimer only enters through the 9a gears and the 12c orbit,
// so two calls with the same bgtimer give the same table.
std::vector<Stage> stageTable(int bgtimer) {
    const float t = static_cast<float>(bgtimer);
    // Across all rows the sprite slots tile S[0] to S[182] with no overlap: 2c takes 0–7, 4a 8–17,
    // 2b 18–25 and 7b 26–35, then the halos and swarms follow on up to 14b's 170–179 and the
    // single sprites 180–182. A new glow range must avoid these.
    std::vector<Stage> rows;

    // 1a: jets, two planets, drifting rocks.
    rows.push_back({0, 0, &bordermeshes[0], {1, 1, 1}, 0,
                    concat({{Pivots{20, 20},
                             Pieces{.first = 112, .last = 115, .pivot = 20, .model = &mesh1ajet,
                                    .scale = {0.25f, 0.25f, 0.5f}, .colour = {255, 200, 0}, .alpha = 0.6f,
                                    .additive = true,
                                    .at = {{-4, -0.05f, 0}, {3.8f, 0.1f, 0}, {0, 3.9f, 0}, {-0.2f, -3.8f, 0}}}},
                            twoPlanets(20, 116, 117, 173, 174, false),
                            {Pieces{.first = 118, .last = 135, .pivot = 20, .model = &asteroid1mesh, .tex = &astex,
                                    .scale = {0.2f, 0.2f, 0.2f}, .place = Place::Box, .extent = {3, 3, 12}},
                             Drift{&newmenu::rockspd1a, &newmenu::rockalpha1a, 18, -0.2f, -0.025f}}})});
    // 2a, 2b, 2c.
    rows.push_back({1, 0, &bordermeshes[2], {0.5f, 0.5f, 0.5f}, 0, {Ribbons{false}}});
    // Column placement puts x and y in ±3 and z at 8 − 2k, so the eight spheres stand at depths 8,
    // 6, … down to −6. Glows S[18..25] pair with E[136..143] one to one.
    rows.push_back({1, 1, &bordermeshes[6], {1, 1, 1}, 45,
                    {Pivots{21, 21},
                     Pieces{.first = 136, .last = 143, .pivot = 21, .shape = Shape::Sphere8, .tex = &metaltex,
                            .scale = {0.42f, 0.42f, 0.42f}, .shiny = true, .place = Place::Column,
                            .extent = {3, 3, 0}, .z0 = 8, .dz = -2},
                     Glows{18, 136, 8, 21, kWhite}}});
    // z0 = 2 − 1.1 × 8 = −6.8 and dz = −1.1, so the eight helices sit at depths −6.8, −7.9, … down
    // to −14.5. The icon is scaled wider on x than on y and z.
    rows.push_back({1, 2, &bordermesh, {1.2f, 0.8f, 0.8f}, 0,
                    {Pivots{22, 22},
                     Pieces{.first = 144, .last = 151, .pivot = 22, .model = &newdnamesh, .tex = &metaltex2tex,
                            .scale = {0.15f, 0.15f, 0.15f}, .shiny = true, .place = Place::Column,
                            .extent = {4, 4, 0}, .z0 = 2 - 1.1f * 8, .dz = -1.1f},
                     Glows{0, 144, 8, 22, {0, 255, 0}}}});
    // 3a, 3b, 3c.
    rows.push_back({2, 0, &bordermeshes[1], {0.7f, 0.8f, 0.7f}, 0,
                    {Pivots{23, 23},
                     Pieces{.first = 152, .last = 171, .pivot = 23, .shape = Shape::Cube,
                            .scale = {0.35f, 0.35f, 2}, .colour = kBeam, .alpha = 0.5f, .additive = true,
                            .place = Place::Polar, .extent = {2, 6, 8}, .angleFirst = true, .sinX = true},
                     Drift{&newmenu::rockspd3a, &newmenu::rockalpha3a, 20, -0.1f, -0.025f}}});
    // Both flags set: all three ribbon colours are drawn, and the ball is shown.
    rows.push_back({2, 1, &bordermeshes[11], {1, 1, 1}, 0, {Ribbons{true, true}}});
    // A single piece with no at list and no random placement. Its slot, 172, lies between 1a's
    // rocks (118..135) and 1a's halos (173, 174).
    rows.push_back({2, 2, &bordermeshes[4], {1.2f, 1.2f, 1.2f}, 0,
                    {Pivots{24, 24},
                     Pieces{.first = 172, .last = 172, .pivot = 24, .model = &newspinmesh, .tex = &metaltex,
                            .scale = {0.2f, 0.2f, 0.2f}, .colour = {150, 150, 150}, .additive = true,
                            .shiny = true}}});
    // 4a, 4b, 4c.
    rows.push_back({3, 0, &bordermeshes[2], {0.5f, 0.5f, 0.5f}, 0,
                    {Pivots{25, 25},
                     Pieces{.first = 175, .last = 184, .pivot = 25, .model = &newgrunt10mesh, .tex = &metaltex2tex,
                            .scale = {2, 2, 2}, .shiny = true, .place = Place::Polar, .extent = {2, 12, 0},
                            .z0 = 2, .dz = -2.1f, .sinX = true},
                     Glows{8, 175, 10, 25, kWhite}}});
    // The two bands mirror each other: the z rotations are 89 and −89, and they sit at y = −2.5
    // and y = 2.5. Each keeps its own menu mesh and surface field.
    rows.push_back({3, 1, &bordermeshes[5], {1, 1, 1}, 0,
                    {Pivots{26, 26},
                     Strip{&newmenu::wibblemesh1, &newmenu::surf1, 26, {255, 180, 0}, 0.4f, {135, 0, 89}, {0, -2.5f, 5}},
                     Strip{&newmenu::wibblemesh2, &newmenu::surf2, 26, {255, 180, 0}, 0.4f, {135, 0, -89}, {0, 2.5f, 5}}}});
    // StateInit::Bolts comes before the bolts themselves. The six bolts E[185..190] start at alpha
    // 0 and each gets a random turn after its Bolt placement.
    rows.push_back({3, 2, &bordermeshes[3], {0.6f, 0.8f, 0.8f}, 0,
                    {Pivots{27, 27}, StateInit::Bolts,
                     Pieces{.first = 185, .last = 190, .pivot = 27, .model = &lightningmesh2mesh,
                            .scale = {0.4f, 0.4f, 0.4f}, .colour = {255, 255, 0}, .alpha = 0, .additive = true,
                            .fullBright = true, .place = Place::Bolt, .extent = {6, 3, 5}, .randomTurn = true}}});
    // 5a, 5b, 5c.
    rows.push_back({4, 0, &bordermeshes[8], {1.2f, 0.7f, 1.4f}, 0,
                    concat({{Pivots{28, 28},
                             Pieces{.first = 191, .last = 215, .pivot = 28, .model = &asteroid1mesh, .tex = &astex,
                                    .scale = {0.2f, 0.2f, 0.2f}, .place = Place::Box, .extent = {10, 4, 2}},
                             Drift{&newmenu::rockspd5a, &newmenu::rockalpha5a, 25, -0.05f, -0.005f}},
                            threePlanets(28, 216, false, {{{-6.9f, 3, 4}, {-3.2f, -5, -2}, {6, 1, 3}}},
                                         {2.4f, 1.2f, 1.82f}, {2.6f, 1.32f, 1.9423f}),
                            {Pieces{.first = 222, .last = 223, .pivot = 28, .shape = Shape::Sphere8,
                                    .tex = &metaltex2tex, .scale = {0.25f, 0.25f, 0.25f},
                                    .at = {{-6, -3.2f, 0}, {-6, 3.2f, 0}}, .rolls = {7, -7}}}})});
    // The Drift count of 8 matches the eight beams E[224..231], as 1a (18), 3a (20), 5a (25) and
    // 8a (10) match their rock or petal counts. Drift arrays hold 30, so a count must stay at or
    // below that. The single roll 270 applies to all fifteen invaders.
    rows.push_back({4, 1, &bordermesh, {1, 1.52f, 1}, 0,
                    {Pivots{29, 29},
                     Pieces{.first = 224, .last = 231, .pivot = 29, .shape = Shape::Cube, .scale = {0.3f, 1, 0.3f},
                            .colour = kBeam, .alpha = 0.5f, .additive = true, .place = Place::Box, .extent = {4, 6, 4}},
                     Drift{&newmenu::rockspd5b, &newmenu::rockalpha5b, 8, -0.05f, -0.005f},
                     Pieces{.first = 232, .last = 246, .pivot = 29, .model = &newinvader1mesh,
                            .scale = {0.2f, 0.2f, 0.2f}, .at = invaderRows(), .rolls = {270}}}});
    // Everything hangs on P[0] on the icon, and the planets use world scale. The crusher takes
    // E[0], threePlanets takes 247..252 and twoPlanets takes 253..256.
    rows.push_back({4, 2, &bordermeshes[1], {2, 1, 1}, 0,
                    concat({{Pivots{0, 0},
                             Pieces{.first = 0, .last = 0, .pivot = 0, .model = &crushermesh, .tex = &metaltex,
                                    .scale = {0.5f, 2.8f, 0.5f}, .shiny = true, .at = {{-2.6f, 0, 0}}}},
                            threePlanets(0, 247, true, {{{-2.9f, -2, 4}, {-0.2f, 4, -2}, {2.5f, 0, 3}}},
                                         {2, 1.2f, 1.82f}, {2.15f, 1.32f, 1.9423f}),
                            twoPlanets(0, 253, 254, 255, 256, true)})});
    // 6a, 6b, 6c.
    rows.push_back({5, 0, &bordermeshes[10], {0.7f, 0.7f, 0.7f}, 0,
                    {Pivots{30, 30}, Pieces{.first = 257, .last = 257, .pivot = 30, .shape = Shape::Sphere8,
                                            .tex = &metaltex, .scale = {0.2f, 0.2f, 0.2f}}}});
    // One bordering model on P[2] on the icon, at twice its size.
    rows.push_back({5, 1, &bordermeshes[2], {0.5f, 0.5f, 0.5f}, 0,
                    {Pivots{2, 2}, Pieces{.first = 5, .last = 5, .pivot = 2, .model = &orbiterbordmesh,
                                          .tex = &metaltex, .scale = {2, 2, 2}}}});
    {
        // Two cylinders, E[1] and E[2], at y = ±2 on P[1].
        const Pieces poles{.first = 1, .last = 2, .pivot = 1, .shape = Shape::Cylinder8, .tex = &metaltex,
                           .scale = {0.25f, 0.5f, 0.5f}, .at = {{0, -2, 0}, {0, 2, 0}}};
        // ends and tips copy the poles' pivot, texture and scale {0.25, 0.5, 0.5}; only their
        // slots, shape and positions change.
        Pieces ends = poles, tips = poles;
        ends.first = 3, ends.last = 4, ends.shape = Shape::Sphere8, ends.at = {{0, 2.5f, 0}, {0, -2.6f, 0}};
        tips.first = 13, tips.last = 14, tips.shape = Shape::Sphere8, tips.at = {{0, 5.2f, 0}, {0, -5.2f, 0}};
        // Both tips are built at y = ±5.2 and then hidden.
        tips.hidden = {13, 14};
        // The pivot and the stage both carry a roll of 90.
        rows.push_back({5, 2, &bordermeshes[5], {1, 1, 1}, 90,
                        {Pivots{1, 1, true, 90}, poles, ends, tips,
                         Strip{&newmenu::wibblemesh3, &newmenu::surf3, 1, {0, 255, 0}, 0.8f, {135, 0, 89}, {0, -2.5f, 5}},
                         Strip{&newmenu::wibblemesh4, &newmenu::surf4, 1, {0, 255, 0}, 0.8f, {135, 0, -89},
                               {0, 2.5f, 5}}}});
    }
    // 7a, 7b, 7c.
    rows.push_back({6, 0, &newborder9amesh, {1, 1, 1}, 0,
                    {Pivots{4, 4},
                     Pieces{.first = 15, .last = 15, .pivot = 4, .model = &pulsermesh, .scale = {0.3f, 0.3f, 0.3f},
                            .at = {{0, 0.2f, 0}}},
                     Pieces{.first = 258, .last = 274, .pivot = 4, .shape = Shape::Cube, .scale = {0.4f, 0.4f, 0.4f},
                            .colour = kBeam, .alpha = 0.5f, .additive = true, .place = Place::Box,
                            .extent = {5, 4, 8}}}});
    // Seven red spheres E[6..12] are placed, but 9..12 are hidden after building, leaving E[6..8]
    // in view. The stars take glows S[26..35].
    rows.push_back({6, 1, &starbordermesh, {1.6f, 1.6f, 1.6f}, 0,
                    {Pivots{3, 3},
                     Pieces{.first = 6, .last = 12, .pivot = 3, .shape = Shape::Sphere8, .tex = &metaltex2tex,
                            .scale = {0.15f, 0.15f, 0.15f}, .colour = {255, 0, 0},
                            .at = {{0, 1.75f, 0}, {1.1f, -1.75f, 0}, {-1.1f, -1.75f, 0}, {-1, -0.55f, 0},
                                   {-0.7f, 0.5f, 0}, {1, -0.55f, 0}, {0.65f, 0.5f, 0}},
                            .hidden = {9, 10, 11, 12}},
                     Pieces{.first = 275, .last = 284, .pivot = 3, .model = &mesh8bstar, .scale = {0.4f, 0.4f, 0.4f},
                            .colour = kBeam, .alpha = 0.5f, .additive = true, .place = Place::Polar,
                            .extent = {2, 5, 8}},
                     Glows{26, 275, 10, 3, {255, 255, 0}}}});
    // A gMax of 255 makes each glow's green a Rand(100, 255) drawn when used, so the glows range
    // from red-orange to yellow.
    rows.push_back({6, 2, &bordermeshes[12], {1, 1, 1}, 90,
                    concat({{Pivots{31, 31}}, halo(285, 294, 31, &newspikermesh, 0.4f, 2, 5, 36, {255, 100, 0, 255})})});
    // 8a, 8b, 8c.
    rows.push_back(
        {7, 0, &border7amesh, {2, 2, 2}, 90,
         {Pivots{6, 6, true, 90},
          Pieces{.first = 20, .last = 20, .pivot = 6, .model = &newflowerrootsmesh, .tex = &metaltex,
                 .scale = {0.25f, 0.25f, 0.25f}, .at = {{0, -2.2f, -0.3f}}},
          Pieces{.first = 21, .last = 21, .pivot = 6, .model = &newflowerstalkmesh, .tex = &metaltex,
                 .scale = {0.25f, 0.25f, 0.25f}, .at = {{0, -2.2f, -0.3f}}},
          Pieces{.first = 22, .last = 22, .pivot = 6, .model = &newflowerheadmesh, .scale = {0.25f, 0.25f, 0.25f},
                 .at = {{0, -1.2f, -0.7f}}},
          Pieces{.first = 23, .last = 30, .pivot = 6, .model = &petalmesh, .scale = {0.15f, 0.15f, 0.15f},
                 .colour = {241, 171, 240}, .at = {{0, -1.2f, -0.7f}},
                 .rolls = {184, 192, 200, 208, 216, 224, 232, 240}},
          Pivots{32, 32},
          Pieces{.first = 295, .last = 304, .pivot = 32, .model = &petalmesh, .scale = {0.3f, 0.3f, 0.3f},
                 .colour = {241, 171, 240}, .alpha = 0.2f, .additive = true, .place = Place::Box, .extent = {3, 3, 3}},
          Drift{&newmenu::rockspd8a, &newmenu::rockalpha8a, 10, -0.05f, -0.005f}}});
    // The laser and the three batteries share P[5]. 9a rebuilds the same battery slots on P[8].
    rows.push_back({7, 1, &bordermeshes[9], {0.6f, 0.6f, 0.6f}, 0,
                    {Pivots{5, 5},
                     Pieces{.first = 16, .last = 16, .pivot = 5, .model = &new9claser2mesh, .tex = &metaltex2tex,
                            .scale = {0.5f, 0.5f, 0.5f}},
                     batteries(5)}});
    // The spike ring appears twice: once as the single E[36] at scale 0.3, and again as ten
    // smaller halo copies E[305..314] with glows S[46..55].
    rows.push_back({7, 2, &newborder11bmesh, {2, 2, 2}, 0,
                    concat({{Pivots{9, 9},
                             Pieces{.first = 35, .last = 35, .pivot = 9, .model = &new12aspikesmiddlemesh,
                                    .tex = &metaltex2tex, .scale = {0.3f, 0.3f, 0.3f}},
                             Pieces{.first = 36, .last = 36, .pivot = 9, .model = &mesh12aspikering,
                                    .tex = &metaltex2tex, .scale = {0.3f, 0.3f, 0.3f}}},
                            halo(305, 314, 9, &mesh12aspikering, 0.2f, 1.5f, 3, 46, {255, 100, 0, 255})})});
    // 9a, 9b, 9c.
    {
        std::vector<Vec3> gears;
        // Three gears 123 and 115 degrees apart on a ring of 6, with x from sine and y from
        // cosine. At bgtimer 0 they stand at about (0, 6), (5.03, −3.27) and (−5.09, −3.18); each
        // step of bgtimer turns them one degree.
        for (float d : {0.0f, 123.0f, 238.0f}) gears.push_back({6 * sinDeg(t + d), 6 * cosDeg(t + d), 0});
        // Pivots{7, 8} makes two pivots. The frame and gears hang on P[7], while the batteries and
        // the twenty-piece halo (glows S[56..75] at scale 0.4) hang on P[8].
        rows.push_back({8, 0, &bordermeshes[14], {0.6f, 0.6f, 0.6f}, 90,
                        concat({{Pivots{7, 8},
                                 Pieces{.first = 31, .last = 31, .pivot = 7, .model = &newspikeborder2mesh,
                                        .tex = &metaltex},
                                 Pieces{.first = 32, .last = 34, .pivot = 7, .model = &newspikebordergearmesh,
                                        .tex = &metaltex, .scale = {1.5f, 1.5f, 1.5f}, .at = gears},
                                 batteries(8)},
                                halo(315, 334, 8, &mesh12aspikering, 0.25f, 3, 10, 56, {0, 100, 0, 255}, 0.4f)})});
    }
    // Of the six red spheres only E[37] and E[38] stay visible. The generator E[335] keeps the
    // default scale.
    rows.push_back({8, 1, &border9bmesh, {1.2f, 1.2f, 1.2f}, 0,
                    {Pivots{10, 10},
                     Pieces{.first = 37, .last = 42, .pivot = 10, .shape = Shape::Sphere8, .tex = &metaltex2tex,
                            .scale = {0.15f, 0.15f, 0.15f}, .colour = {255, 0, 0},
                            .at = {{-2.5f, -1.7f, 0}, {2.5f, -1.7f, 0}, {-4, -1.7f, 0}, {4, -1.7f, 0},
                                   {-2.5f, -3.7f, 0}, {2.5f, -3.7f, 0}},
                            .hidden = {39, 40, 41, 42}},
                     Pieces{.first = 335, .last = 335, .pivot = 10, .model = &newgeneratormesh, .tex = &metaltex,
                            .shiny = true}}});
    // The two centres share a model at scales 1.5 and 1. The white sprite S[76], at scale 2,
    // follows the ribbons on P[11].
    rows.push_back({8, 2, &bordermeshes[2], {0.6f, 0.6f, 0.6f}, 0,
                    {Pivots{11, 11},
                     Pieces{.first = 43, .last = 43, .pivot = 11, .model = &mesh12acenter, .tex = &metaltex,
                            .scale = {1.5f, 1.5f, 1.5f}},
                     Pieces{.first = 44, .last = 44, .pivot = 11, .model = &mesh12acenter, .tex = &metaltex},
                     Pieces{.first = 45, .last = 45, .pivot = 11, .shape = Shape::Cube, .scale = {0.25f, 0.25f, 0.25f}},
                     Ribbons{true}, Sprite{76, 11, kWhite, 2}}});
    // 10a, 10b, 10c.
    rows.push_back({9, 0, &bordermeshes[9], {0.9f, 0.9f, 0.9f}, 90,
                    {Pivots{12, 12},
                     Pieces{.first = 46, .last = 46, .pivot = 12, .model = &border112mesh, .tex = &metaltex},
                     Pieces{.first = 47, .last = 47, .pivot = 12, .model = &border113mesh, .tex = &metaltex},
                     Sprite{77, 12, {0, 255, 0}, 2, {0, 0, -1}}}});
    // None of these three ranges gives positions or a placement, so all use the At rule with an
    // empty list.
    rows.push_back({9, 1, &bordermeshes[9], {0.9f, 0.9f, 0.9f}, 0,
                    {Pivots{13, 13},
                     Pieces{.first = 48, .last = 48, .pivot = 13, .shape = Shape::Sphere8, .tex = &metaltex,
                            .scale = {1.2f, 1.2f, 1.2f}},
                     Pieces{.first = 49, .last = 52, .pivot = 13, .model = &mesh10bspikes, .tex = &metaltex,
                            .scale = {0.3f, 0.3f, 0.3f}},
                     Pieces{.first = 53, .last = 72, .pivot = 13, .model = &mesh10blaser,
                            .scale = {0.33f, 0.33f, 0.33f}}}});
    // lattice() supplies exactly nine points for E[73..81] on P[14]. The bomb swarm then gets its
    // own pivot P[33]: eleven bombs E[356..366] with a set tint of (255, 100, 100) and glows
    // S[79..89].
    rows.push_back({9, 2, &bordermeshes[9], {0.9f, 0.9f, 0.9f}, 0,
                    concat({{Pivots{14, 14},
                             Pieces{.first = 73, .last = 81, .pivot = 14, .shape = Shape::Sphere8, .tex = &metaltex,
                                    .scale = {0.2f, 0.2f, 0.2f}, .at = lattice()},
                             Pivots{33, 33}},
                            swarm(356, 366, 33, &mesh14cbomb, &metaltex, 0.4f, {8, 8, 10}, 79, {100, 200, 100, 255},
                                  false, {255, 100, 100})})});
    // 11a, 11b, 11c.
    rows.push_back({10, 0, nullptr, {}, 0,
                    {StateInit::Ring, Pivots{35, 67, false, 0, true, {0, 359, 0, 359, 0, 359}},
                     Pieces{.first = 387, .last = 409, .pivot = 35, .pivotPerPiece = true, .model = &asteroid1mesh,
                            .tex = &astex, .scale = {0.2f, 0.2f, 0.2f}, .place = Place::Box, .extent = {5, 5, 5}}}});
    // Ten blobs E[367..376] with glows S[90..99]; the next glow range starts at S[100].
    rows.push_back({10, 1, &newborder11amesh, {1.8f, 1.8f, 1.8f}, 90,
                    concat({{Pivots{34, 34}},
                            swarm(367, 376, 34, &mesh13cblob, &metaltex, 0.2f, {4, 4, 5}, 90, {255, 200, 100, 255})})});
    // The centre E[82] and the sprite S[78] at scale 1 share P[15] with the snake swarm
    // E[377..386], whose glows take S[100..109].
    rows.push_back({10, 2, &bordermeshes[9], {0.6f, 0.6f, 0.6f}, 0,
                    concat({{Pivots{15, 15},
                             Pieces{.first = 82, .last = 82, .pivot = 15, .model = &mesh14bcenter, .tex = &metaltex2tex},
                             Sprite{78, 15, {255, 100, 0}, 1}},
                            swarm(377, 386, 15, &snake2mesh, &metaltex, 0.6f, {8, 8, 10}, 100, {255, 200, 200, 255})})});
    // 12a, 12b, 12c.
    rows.push_back({11, 0, &bordermeshes[2], {0.6f, 0.6f, 0.6f}, 90,
                    concat({{Pivots{68, 68}},
                            swarm(410, 419, 68, &mesh12btanker, &metaltex, 0.6f, {8, 8, 10}, 110, {255, 200, 0, 255})})});
    // A gMax of 100 makes each glow's green a Rand(0, 100), so the glows run from red to orange.
    rows.push_back({11, 1, &newborder12cmesh, {1.2f, 1.2f, 1.2f}, 90,
                    concat({{Pivots{69, 69}},
                            swarm(420, 429, 69, &mesh12aspikey, &metaltex, 0.3f, {5, 5, 10}, 120, {255, 0, 0, 100})})});
    {
        // One point on a ring of 3.5 that turns 0.2 degrees per bgtimer step. At bgtimer 450 the
        // angle is 90 and the point is about (3.5, 0, 0).
        const Vec3 orbit{3.5f * sinDeg(0.2f * t), 3.5f * cosDeg(0.2f * t), 0};
        // No icon and no pivot for the spheres, so all four, E[104..107], share the single orbit
        // point relative to the stage point. The grunt swarm hangs on the free pivot P[70].
        rows.push_back({11, 2, nullptr, {}, 0,
                        concat({{Pieces{.first = 104, .last = 107, .shape = Shape::Sphere8, .tex = &metaltex,
                                        .scale = {0.2f, 0.2f, 0.2f}, .at = {orbit}},
                                 Pivots{70, 70, false}},
                                swarm(430, 439, 70, &mesh14cgrunt, &metaltex, 0.5f, {5, 5, 10}, 130,
                                      {255, 200, 0, 255})})});
    }
    // 13a, 13b, 13c.
    rows.push_back({12, 0, &bord13amesh, {1, 1, 1}, 90,
                    {Pivots{71, 71},
                     Pieces{.first = 440, .last = 449, .pivot = 71, .model = &mesh13bspikey, .tex = &metaltex,
                            .scale = {0.5f, 0.5f, 0.5f}, .colour = {255, 255, 0}, .oddColour = {255, 0, 0},
                            .shiny = true, .place = Place::Box, .extent = {5, 5, 10}},
                     Glows{140, 440, 10, 71, kWhite}}});
    // Shiny ships with the default tint; the glow (0, 255, 0) has no gMax, so its green is fixed.
    rows.push_back({12, 1, &newborder13cmesh, {1.5f, 1.5f, 1.5f}, 90,
                    concat({{Pivots{72, 72}}, swarm(450, 459, 72, &mesh14bship, &metaltex2tex, 0.3f, {5, 5, 10}, 150,
                                                     {0, 255, 0}, true)})});
    // Four cubes at the corners of a 6 × 6 square around the stage point, with neither icon nor
    // pivot.
    rows.push_back({12, 2, nullptr, {}, 0,
                    {Pieces{.first = 108, .last = 111, .shape = Shape::Cube, .scale = {0.5f, 0.5f, 0.5f},
                            .at = {{-3, -3, 0}, {3, -3, 0}, {3, 3, 0}, {-3, 3, 0}}}}});
    // 14a, 14b, 14c.
    rows.push_back({13, 0, &bordermeshes[1], {1, 1, 1}, 45,
                    concat({{Pivots{73, 73}}, swarm(460, 469, 73, &newgrunt4mesh, &metaltex2tex, 0.5f, {5, 5, 10},
                                                     160, {0, 255, 0}, true)})});
    // The seven arms E[84..90] are rolled 45 degrees apart, from 55 to 325. The red sprite S[180]
    // has pivot −1, so it sits at the icon's position.
    rows.push_back({13, 1, &bordermeshes[9], {0.75f, 0.75f, 0.75f}, 90,
                    concat({{Pivots{16, 16},
                             Pieces{.first = 83, .last = 83, .pivot = 16, .model = &mesh14bcenter, .tex = &metaltex2tex,
                                    .scale = {0.7f, 0.7f, 0.7f}},
                             Pieces{.first = 84, .last = 90, .pivot = 16, .model = &mesh14barm, .tex = &metaltex,
                                    .rolls = {55, 100, 145, 190, 235, 280, 325}},
                             Sprite{180, -1, {255, 0, 0}}},
                            swarm(470, 479, 16, &mesh12aspikering, &metaltex2tex, 0.5f, {8, 8, 10}, 170,
                                  {255, 100, 0, 255}, true)})});
    // A row with no icon and no steps still takes its place in the level and variant order.
    rows.push_back({13, 2, nullptr, {}, 0, {}});
    // 15a, 15b, 15c.
    rows.push_back({14, 0, &bordermeshes[9], {0.7f, 0.7f, 0.7f}, 90,
                    {Pivots{17, 17},
                     Pieces{.first = 91, .last = 94, .pivot = 17, .model = &mesh15alasers, .tex = &metaltex2tex,
                            .scale = {1.2f, 1.2f, 1.2f}, .at = ring(3.5f, {270, 0, 90, 180}),
                            .rolls = plus({270, 0, 90, 180}, 180)},
                     Pieces{.first = 95, .last = 98, .pivot = 17, .model = &newfusemesh, .tex = &metaltex,
                            .at = ring(6.5f, {315, 45, 135, 225}), .rolls = plus({315, 45, 135, 225}, 180)},
                     Pivots{18, 18},
                     Pieces{.first = 99, .last = 102, .pivot = 18, .shape = Shape::Sphere8, .tex = &metaltex,
                            .scale = {0.2f, 0.2f, 0.2f}, .at = {{-2, 0, 0}, {2, 0, 0}, {0, -2, 0}, {0, 2, 0}}}}});
    // Twenty free pivots P[74..93]. Each gets a turn within ±20 of pitch and yaw and any roll,
    // then its astspeed. With pivotPerPiece, rock k of E[480..499] hangs on P[74 + k] and is
    // placed by Orbit at a drawn radius.
    rows.push_back({14, 1, &bordermeshes[9], {0.9f, 0.9f, 0.9f}, 0,
                    {Pivots{19, 19},
                     Pieces{.first = 103, .last = 103, .pivot = 19, .model = &vortexmesh, .tex = &metaltex2tex},
                     Pivots{74, 93, true, 0, true, {-20, 20, -20, 20, 0, 359}, true},
                     Pieces{.first = 480, .last = 499, .pivot = 74, .pivotPerPiece = true, .model = &asteroid1mesh,
                            .tex = &astex, .scale = {0.3f, 0.3f, 0.3f}, .place = Place::Orbit},
                     Sprite{181, -1, {255, 0, 0}, 2}, Sprite{182, -1, kWhite, 0.7f}}});
    {
        // The arms stand at the menu's wing angles (the boss's start rolls), the crown as it
        // first shows in the fight.
        float newmenu::*const armTurn[6] = {&newmenu::l1angmax, &newmenu::l2angmax, &newmenu::l3angmax,
                                            &newmenu::r1angmax, &newmenu::r2angmax, &newmenu::r3angmax};
        // P[95] stands free at the stage point. The heart E[500] keeps the default scale and a set
        // colour; the body E[501] is rolled 270.
        std::vector<Step> boss{Pivots{95, 95, false},
                               Pieces{.first = 500, .last = 500, .pivot = 95, .model = &bigheartmesh,
                                      .colour = {255, 33, 221}, .shiny = true},
                               Pieces{.first = 501, .last = 501, .pivot = 95, .model = &mesh15cboss1,
                                      .tex = &brushedtex, .scale = {2.25f, 2.5f, 2.5f}, .shiny = true, .rolls = {270}}};
        // arms[i] and armTurn[i] are read with the same i, so each arm model keeps the roll field
        // listed at its position.
        TMesh* const* arms[6] = {&mesh15cboss2, &mesh15cboss3, &mesh15cboss4,
                                 &mesh15cboss5, &mesh15cboss6, &mesh15cboss7};
        // The six arms take E[502..507]. Each reads its roll from the menu field that rollOf
        // points to, not from a fixed list.
        for (int i = 0; i < 6; ++i)
            boss.push_back(Pieces{.first = 502 + i, .last = 502 + i, .pivot = 95, .model = arms[i],
                                  .tex = &brushedtex, .scale = {2.75f, 2.75f, 2.75f}, .shiny = true,
                                  .rollOf = armTurn[i]});
        // No icon, so the boss parts rest only on the free pivot P[95].
        rows.push_back({14, 2, nullptr, {}, 0, boss});
    }
    // 43 rows, in level and variant order.
    return rows;
}

}  // namespace diorama
