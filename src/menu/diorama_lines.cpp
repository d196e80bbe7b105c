// The line art of the stage dioramas, drawn after the particle pass whenever its stage is
// visited, near or not: the 6a bolt in blue, then every figure in red with a thin white core
// drawn over it.
#include <GL/glew.h>

#include "app/degree_trig.h"
#include "app/geometry.h"
#include "app/glow_lines.h"
#include "app/level_profiles.h"
#include "engine3d/commands.h"
#include "menu/newmenu.h"
#include "menu/table_index.h"
#include "platform/draw2d_frame.h"
#include "platform/draw2d_state.h"
#include "platform/random.h"
#include "session/effects/line_state.h"

namespace {

// Depth of the figures built from stage points and angles (the half circles and both rings) rather
// than from entity positions.
constexpr float kFlatDepth = 200;

struct Pt {
    float x, y, z;
};

// Global position of an entity with z negated, the form in which every entity-based line end is
// drawn.
Pt world(TEntity* e) { return {EntityX(e, 1), EntityY(e, 1), -EntityZ(e, 1)}; }

void line(Pt a, Pt b) { drawGlowLine2(a.x, a.y, a.z, b.x, b.y, b.z); }

// The figures of the red pass, in drawing order.
enum class Figure { Pairs, Sweep, Bar, Ring11a, Loops, Ring14c };

// One row of the red pass: the figure is drawn only while stage (level, variant) is visited, and
// pairs is read only by Pairs and Loops.
struct DioramaLinesLines {
    int level, variant;
    Figure figure;
    std::vector<std::pair<int, int>> pairs{};  // E slots joined
};

// Each visited row is drawn twice per frame, once in red and once as the white core.
const std::vector<DioramaLinesLines>& figures() {
    static const std::vector<DioramaLinesLines> rows = {
        {4, 0, Figure::Pairs, {{223, 222}}},
        {10, 2, Figure::Sweep},
        {10, 1, Figure::Bar},
        {6, 1, Figure::Pairs, {{9, 10}, {11, 12}}},
        {5, 2, Figure::Pairs, {{3, 13}, {4, 14}}},
        {8, 1, Figure::Pairs, {{37, 39}, {37, 41}, {38, 40}, {38, 42}}},
        {9, 2, Figure::Pairs, {{73, 74}, {74, 75}, {75, 76}, {73, 76}, {77, 79}, {78, 80}}},
        {14, 0, Figure::Pairs, {{99, 101}, {101, 100}, {100, 102}, {102, 99}}},
        {10, 0, Figure::Ring11a},
        {11, 2, Figure::Loops, {{104, 105}, {106, 107}}},
        {12, 2, Figure::Pairs, {{108, 109}, {110, 111}, {108, 111}, {109, 110}}},
        {13, 2, Figure::Ring14c},
    };
    return rows;
}

// Half a circle of 16 segments of radius r around c, from angle `from` on.
void halfCircle(float cx, float cy, float r, float from) {
    // a takes 0, 11.25, ..., 168.75; the next step, 180, fails a <= 170. That gives 16 segments,
    // the last ending exactly at from + 180.
    for (float a = 0; a <= 170; a += 11.25f)
        line({cx + r * cosDeg(from + a), cy + r * sinDeg(from + a), kFlatDepth},
             {cx + r * cosDeg(from + a + 11.25f), cy + r * sinDeg(from + a + 11.25f), kFlatDepth});
}

}  // namespace

void newmenu::drawDioramaLines() {
    const float t = static_cast<float>(bgtimer);
    const auto visited = [](int level, int variant) { return levelProfiles[idx(level)][idx(variant)].visited == 1; };
    const auto E = [this](int n) { return levelextras[idx(n)]; };
    const bool gl = platform::drawingToGl();
    // GL state is pushed only when drawing through GL and popped under the same test at the end,
    // so texturing, lighting and the blend mode come back for later passes.
    if (gl) {
        glPushAttrib(GL_ENABLE_BIT | GL_CURRENT_BIT | GL_LINE_BIT | GL_COLOR_BUFFER_BIT);
        glDisable(GL_TEXTURE_2D);
        glDisable(GL_LIGHTING);
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    }

    // The 6a bolt: four segments from 3.5 out on its side to the sphere, every inner end
    // shaken across the bolt on its own.
    const bool bolt = visited(5, 0) && E(257);
    // Every 90 frames while the bolt exists, its direction steps 0, 1, 2, 3 and back to 0.
    if (bolt && bgtimer % 90 == 0) {
        lightningdir += 1;
        if (lightningdir == 4) lightningdir = 0;
    }
    const auto drawBolt = [&] {
        if (!bolt) return;
        const Pt c = world(E(257));
        // Directions 0 and 1 run along x and 2 and 3 along y. Directions 0 and 3 take the negative
        // side, so 0 is -x, 1 is +x, 2 is +y and 3 is -y.
        const bool vertical = lightningdir >= 2;
        const float sign = (lightningdir == 0 || lightningdir == 3) ? -1.0f : 1.0f;
        const auto point = [&](float out, float across) {
            return vertical ? Pt{c.x + across, c.y + sign * out, c.z} : Pt{c.x + sign * out, c.y + across, c.z};
        };
        // Segment s runs from 3.5 - s to 2.5 - s, and the last one ends at the centre. Starts and
        // ends take separate random offsets, so joints need not meet, while the outer tip and the
        // centre stay on the axis. drawBolt runs in both passes, so the white core shakes apart
        // from the blue line.
        for (int s = 0; s < 4; ++s) {
            const float from = 3.5f - static_cast<float>(s), to = from - 1;
            const float a = s == 0 ? 0 : platform::Rnd(-0.5f, 0.5f);
            const Pt start = point(from, a);
            const float b = s == 3 ? 0 : platform::Rnd(-0.5f, 0.5f);
            line(start, s == 3 ? c : point(to, b));
        }
    };

    const auto drawFigures = [&] {
        for (const DioramaLinesLines& f : figures()) {
            if (!visited(f.level, f.variant)) continue;
            switch (f.figure) {
                case Figure::Pairs:
                case Figure::Loops:
                    for (const auto& [a, b] : f.pairs)
                        if (E(a) && E(b)) line(world(E(a)), world(E(b)));
                    // Loops also needs slots 104, 105 and 107. A is angleBetween from 104 to 107,
                    // less 90. Each half circle is centred 1.8 along A from its slot, one starting
                    // at A and the other at A + 180.
                    if (f.figure == Figure::Loops && E(104) && E(105) && E(107)) {
                        const float A = angleBetween(EntityX(E(104), 1), EntityY(E(104), 1), EntityX(E(107), 1),
                                                     EntityY(E(107), 1)) - 90;
                        const float ox = 1.8f * cosDeg(A), oy = 1.8f * sinDeg(A);
                        halfCircle(EntityX(E(105), 1) + ox, EntityY(E(105), 1) + oy, 1.8f, A);
                        halfCircle(EntityX(E(104), 1) + ox, EntityY(E(104), 1) + oy, 1.8f, A + 180);
                    }
                    break;
                case Figure::Sweep:
                    // A 4-unit hand turning -0.5 degrees per frame: at t = 0 it points along +y,
                    // and at t = 180 along -x.
                    if (TMesh* icon = levelIcons[30]) {
                        const Pt c = world(icon);
                        line(c, {c.x + 4 * sinDeg(-0.5f * t), c.y + 4 * cosDeg(-0.5f * t), c.z});
                    }
                    break;
                case Figure::Bar:
                    if (TMesh* icon = levelIcons[29]) {
                        const Pt c = world(icon);
                        // The bar turns against the icon's roll; half-lengths of 4.3 on x and 2.3
                        // on y make its ends trace an ellipse.
                        const float a = -0.5f * t - EntityRoll(icon);
                        const float dx = 4.3f * sinDeg(a), dy = 2.3f * cosDeg(a);
                        line({c.x + dx, c.y + dy, c.z}, {c.x - dx, c.y - dy, c.z});
                    }
                    break;
                case Figure::Ring11a: {
                    // 36 vertices sit 10 degrees apart, with radii and offset updated by
                    // moveStageParts for stage (10, 0); vertex 35 joins back to vertex 0.
                    const auto& p = points[10][0];
                    const auto vertex = [&](int j) {
                        const float a = lineang + 10 * static_cast<float>(j);
                        return Pt{p->x + linerad[idx(j)] * sinDeg(a), p->y + linerad[idx(j)] * cosDeg(a), kFlatDepth};
                    };
                    for (int j = 0; j < 36; ++j) line(vertex(j), vertex((j + 1) % 36));
                    break;
                }
                case Figure::Ring14c: {
                    const auto& p = points[13][2];
                    // The centre circles the stage point at radius 1.5 by ringangle, while the 72
                    // five-degree segments are laid out from -ringangle.
                    const float cx = p->x + 1.5f * cosDeg(ringangle), cy = p->y + 1.5f * sinDeg(ringangle);
                    for (int j = 0; j < 72; ++j) {
                        const float a = 5 * static_cast<float>(j) - ringangle, b = a + 5;
                        line({cx + 2 * cosDeg(a), cy + 2 * sinDeg(a), kFlatDepth},
                             {cx + 2 * cosDeg(b), cy + 2 * sinDeg(b), kFlatDepth});
                    }
                    break;
                }
            }
        }
    };

    // Colour and width hold until the next call: blue 3.5 for the bolt, red 1.5 for the figures,
    // then white 0.5 over both so a thin core shows inside each line.
    setLineColour(0.3f, 0.3f, 1, 0.6f);
    platform::setLineWidth(3.5f);
    drawBolt();
    setLineColour(1, 0, 0, 0.6f);
    platform::setLineWidth(1.5f);
    drawFigures();
    setLineColour(1, 1, 1, 1);
    platform::setLineWidth(0.5f);
    drawBolt();
    drawFigures();
    if (gl) glPopAttrib();
}
