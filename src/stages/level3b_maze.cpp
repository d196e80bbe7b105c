/*
 * Builds the "Cheesy Chase!" maze as flat wall segments from fixed tables and one arm angle.
 * Geometry is laid out in arena units (y down) through bearing(), and Builder flips y once as each
 * segment is appended, so every list handed out is in world units. The ring is built once and
 * cached; buildWalls rebuilds the 33 walls into the caller's vector on every call, since pistons,
 * gates and wheel arms all move with the angle. The zone tests take arena points, and drawMaze
 * draws the cached ring before the walls it is given.
 */
#include "stages/level3b_maze.h"

#include <array>

#include "app/degree_trig.h"
#include "app/geometry.h"

namespace level3bmaze {

namespace {

// One point in arena units; operator+ offsets the box corners built from q1 and q2.
struct Point {
    float x, y;  // arena
};

Point operator+(Point p, Point d) { return {p.x + d.x, p.y + d.y}; }

// The point at bearing b round c with radii (rx, ry): b 0 is straight up on the screen and b
// grows clockwise.
Point bearing(Point c, float b, float rx, float ry) { return {c.x + rx * sinDeg(b), c.y - ry * cosDeg(b)}; }
// Circle form of bearing: with c = (800, 600) and r = 100, bearing 0 gives (800, 500) and bearing
// 90 gives (900, 600).
Point bearing(Point c, float b, float r) { return bearing(c, b, r, r); }

constexpr Point kO = {kCentreX, kCentreY};
constexpr Point kA = {1052, 640};        // wheel A, right of the centre
constexpr Point kB = {559, 675};         // wheel B, left of the centre
constexpr Point kC = {670, 773};         // the bend
constexpr Point kLongWallCentre = {750, 600};  // the long inner wall's shifted twin
constexpr float kLongRx = 400, kLongRy = 300;
constexpr float kWheelRadius = 100;
constexpr float kSpokeFar = 150;  // spoke 260 kills to here, and spoke 300 ends here (Q2)
constexpr float kQ1Radius = 130;  // the corner of the lower box on spoke 260

// The wheels: 36 segments of 10 degrees, segment k from bearing 10k to 10k + 10, less the
// openings.
struct Opening {
    // Example: wheel A's {8, 12} drops segments 8 through 12, leaving a gap from bearing 80 to
    // 130.
    int from, to;  // segment numbers, both included
};
constexpr std::array<Opening, 2> kWheelAOpenings = {{{8, 12}, {26, 29}}};
constexpr std::array<Opening, 2> kWheelBOpenings = {{{16, 18}, {26, 29}}};
// 36 segments of 10 degrees close a full circle when no opening removes any.
constexpr int kWheelSegments = 36;

// The fixed straight walls 17 .. 24 and 29 (arena).
struct Bar {
    Point a, b;
};
constexpr std::array<Bar, 7> kCorridorWalls = {{
    {{723, 566}, {670, 566}},
    {{670, 564}, {670, 820}},
    {{670, 820}, {970, 820}},
    {{970, 930}, {970, 770}},
    {{970, 770}, {1150, 770}},
    {{1170, 854}, {1020, 854}},
    {{970, 930}, {1030, 930}},
}};
constexpr Bar kBottomWall = {{960, 1020}, {640, 1020}};
constexpr Bar kBendEnd = {{670, 1020}, {670, 870}};

// The pistons: a bar 50 wide whose height swings by 100 round 612.5.
struct Piston {
    float x1, x2, phase;
};
// The second piston runs a quarter turn behind the first: at a = 0 the first sits at y 612.5 and
// the second at 512.5.
constexpr std::array<Piston, 2> kPistons = {{{750, 800, 0}, {840, 890, 90}}};
// Each piston's y stays between 512.5 and 712.5.
constexpr float kPistonMid = 612.5f, kPistonSwing = 100;

// The gates: two bars on one x, one from the bottom wall, one from the corridor, meeting and
// parting as sin(2a) swings.
constexpr std::array<float, 2> kGateX = {920, 780};
// The lower bar reaches up to 900 - 30 sin(2a) and the upper bar down to 850 + 30 sin(2a). The gap
// between them is 50 - 60 sin(2a), the value gateOpening returns.
constexpr float kGateBottom = 1020, kGateLowerMid = 900, kGateTop = 820, kGateUpperMid = 850, kGateSwing = 30;

// Arcs are built from 5-degree chords, so wall 1 (from -15 to 95) takes 22 segments.
constexpr float kArcStep = 5;

class Builder {
public:
    // Clearing on construction makes each build replace the previous walls. The builder holds only
    // a reference, so out must outlive it.
    explicit Builder(std::vector<WallSegment>& out) : out_(out) { out_.clear(); }
    // The only place arena y becomes world y (negated).
    void add(Point a, Point b) { out_.push_back({a.x, -a.y, b.x, -b.y}); }
    void add(const Bar& bar) { add(bar.a, bar.b); }
    // A run joining the points at bearings from, from + 5, ..., to round c.
    void arc(Point c, float rx, float ry, float from, float to) {
        Point last = bearing(c, from, rx, ry);
        // Stops at the last step not past to; a span that is not a multiple of 5 ends short of to.
        for (float b = from + kArcStep; b <= to; b += kArcStep) {
            const Point next = bearing(c, b, rx, ry);
            add(last, next);
            last = next;
        }
    }
    template <std::size_t N>
    void wheel(Point c, const std::array<Opening, N>& openings) {
        for (int k = 0; k < kWheelSegments; ++k) {
            bool open = false;
            // A segment is skipped when it falls inside any opening's inclusive range.
            for (const Opening& o : openings) open = open || (k >= o.from && k <= o.to);
            if (open) continue;
            const auto b = static_cast<float>(10 * k);
            add(bearing(c, b, kWheelRadius), bearing(c, b + 10, kWheelRadius));
        }
    }
    // A full chord through the wheel centre; this is the turning arm of walls 6 and 33.
    void diameter(Point c, float b) { add(bearing(c, b, kWheelRadius), bearing(c, b + 180, kWheelRadius)); }

private:
    std::vector<WallSegment>& out_;
};

// 72 chords of 5 degrees. The modulo sends the last chord back to bearing 0, closing the ring.
std::array<WallSegment, 72> makeRing() {
    std::array<WallSegment, 72> ring{};
    for (std::size_t k = 0; k < ring.size(); ++k) {
        const Point a = bearing(kO, 5.0f * static_cast<float>(k), kRingRadius);
        const Point b = bearing(kO, 5.0f * static_cast<float>((k + 1) % ring.size()), kRingRadius);
        ring[k] = {a.x, -a.y, b.x, -b.y};
    }
    return ring;
}

// The second pass sets only a narrower width and leaves every other field at GlowPass's defaults.
constexpr GlowPass kRingPasses[] = {{.r = 1, .g = 0, .b = 0, .a = 0.8f, .width = 8}, {.width = 4}};
constexpr GlowPass kWallPasses[] = {{.r = 1, .g = 0, .b = 0, .a = 0.6f, .width = 8}, {.width = 4}};

}  // namespace

// Built on the first call and kept for the program's life, so the returned span stays valid.
std::span<const WallSegment> ring() {
    static const auto walls = makeRing();
    return walls;
}

// The numbered walls are table entries, not segment counts: arcs and wheels add many segments
// each. Wheel B's arm turns at -0.8 times wheel A's rate, the opposite way; at a = 50 wheel A's
// arm lies at bearing 50 and wheel B's at -40.
void buildWalls(float a, std::vector<WallSegment>& out) {
    Builder w(out);
    const Point q1 = bearing(kA, 260, kQ1Radius);
    const Point q2 = bearing(kA, 300, kSpokeFar);
    w.arc(kO, kLongRx, kLongRy, -15, 95);                                                         // 1
    // Wall 2 joins the long arc's -15 end out to the ring.
    w.add(bearing(kO, -15, kLongRx, kLongRy), bearing(kO, -15, kRingRadius));                    // 2
    w.add(bearing(kLongWallCentre, 95, kLongRx, kLongRy), bearing(kO, 95, kLongRx, kLongRy));   // 3
    w.add(bearing(kLongWallCentre, 110, kLongRx, kLongRy), bearing(kO, 110, kRingRadius));      // 4
    w.wheel(kA, kWheelAOpenings);                                                                 // 5
    w.diameter(kA, a);                                                                            // 6
    w.add(bearing(kA, 260, kWheelRadius), bearing(kA, 260, kSpokeFar));                           // 7
    w.add(bearing(kA, 300, kWheelRadius), q2);                                                    // 8
    w.add(q1, q1 + Point{0, 100});                                                                // 9
    w.add(q2, q2 + Point{0, -100});                                                               // 10
    w.add(q1 + Point{0, 100}, q1 + Point{-200, 100});                                             // 11
    w.add(q2 + Point{0, -100}, q2 + Point{-200, -100});                                           // 12
    w.add(q1 + Point{-200, 0}, q1 + Point{-200, 100});                                            // 13
    w.add(q2 + Point{-200, 0}, q2 + Point{-200, -100});                                           // 14
    for (const Piston& p : kPistons) {                                                            // 15, 16
        const float y = kPistonMid - kPistonSwing * sinDeg(a + p.phase);
        w.add({p.x1, y}, {p.x2, y});
    }
    for (const Bar& bar : kCorridorWalls) w.add(bar);                                             // 17 .. 23
    w.add(kBottomWall);                                                                           // 24
    for (float x : kGateX) {                                                                      // 25 .. 28
        w.add({x, kGateBottom}, {x, kGateLowerMid - kGateSwing * sinDeg(2 * a)});
        w.add({x, kGateTop}, {x, kGateUpperMid - kGateSwing * sinDeg(2 * a + 180)});
    }
    w.add(kBendEnd);                                                                              // 29
    w.arc(kC, 130, 100, 180, 270);                                                                // 30
    w.arc(kC, 77, 47, 180, 275);                                                                  // 31
    w.wheel(kB, kWheelBOpenings);                                                                 // 32
    w.diameter(kB, -0.8f * a);                                                                    // 33
}

// Example: a = 0 gives 50 (open); a = 45 gives 50 - 60 = -10, so the bars overlap and the gate is
// shut.
float gateOpening(float a) { return 50 - 60 * sinDeg(2 * a); }

// Takes arena coordinates, so a caller holding a world position must negate y first.
int inCheeseZone(float x, float y) { return pointInEllipse(x, y, kCheeseX, kCheeseY, kCheeseRadius, kCheeseRadius); }

int insideRing(float x, float y) { return pointInEllipse(x, y, kCentreX, kCentreY, kRingRadius, kRingRadius); }

// The ring is drawn first, then the walls in the order they were built.
void drawMaze(std::span<const WallSegment> walls) {
    drawGlowSegments(ring(), 0, kRingPasses);
    drawGlowSegments(walls, 0, kWallPasses);
}

}  // namespace level3bmaze
