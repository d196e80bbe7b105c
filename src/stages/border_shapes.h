#pragma once
// checkbordercollisions as data: the arena shape inside which an enemy bullet stays alive.
// A shape is a conjunction of tests, each left out when unset:
//  - strictly inside an ellipse (a circle: rx = ry) round its arena centre;
//  - not strictly inside a hole: a circle round the same centre;
//  - inside an arena box, bounds included;
//  - not within reach of any of a list of world segments.
// Points arrive in world coordinates (y negative downwards), as the bullets report them.
#include <span>

struct WorldSegment {
    float x1, y1, x2, y2;
};

struct ArenaBox {
    float left, right, top, bottom;  // arena units
};

struct BorderShape {
    float rx = 0, ry = 0;  // 0: no ellipse test
    float hole = 0;        // 0: no hole
    float cx = 800, cy = 600;
    ArenaBox box{0, 0, 0, 0};
    bool useBox = false;
    std::span<const WorldSegment> segments{};
    float reach = 0;

    // 1 to keep the bullet at world (x, y), 0 to remove it.
    int keeps(float x, float y) const;
};

constexpr BorderShape circleShape(float r, float cx = 800, float cy = 600) {
    return {.rx = r, .ry = r, .cx = cx, .cy = cy};
}
constexpr BorderShape ellipseShape(float rx, float ry, float cx = 800, float cy = 600) {
    return {.rx = rx, .ry = ry, .cx = cx, .cy = cy};
}
constexpr BorderShape ringShape(float outer, float hole) { return {.rx = outer, .ry = outer, .hole = hole}; }
constexpr BorderShape boxShape(ArenaBox box) { return {.box = box, .useBox = true}; }
constexpr BorderShape segmentShape(std::span<const WorldSegment> segments, float reach) {
    return {.segments = segments, .reach = reach};
}
// Keeps every bullet.
inline constexpr BorderShape kKeepEverywhere{};

// A shape for the normal version and one for the challenge version of a stage.
struct BorderRule {
    BorderShape normal;
    BorderShape challenge = normal;

    int keeps(int practicemode, float x, float y) const {
        return (practicemode == 1 ? challenge : normal).keeps(x, y);
    }
};

// 1 when world (x, y) lies strictly inside the circle of radius r round world (cx, cy): the
// holes round moving pieces (spikes, cores) that stages test beside their shape.
int insideWorldCircle(float x, float y, float cx, float cy, float r);

// The rows of the later stage classes; those whose shape depends on their own state (a phase,
// a shrinking core) have one row per state, and the stage picks.
inline constexpr BorderRule kBorderLevel8b{ringShape(430, 60)};
inline constexpr BorderRule kBorderLevel10b{circleShape(440)};
inline constexpr BorderRule kBorderLevel10bCore{ringShape(440, 40)};  // while lastrad < 60
inline constexpr float kSpikeHoleLevel10b = 30;                         // round each spike then
inline constexpr BorderRule kBorderLevel10c{circleShape(440)};
inline constexpr BorderRule kBorderLevel11a{circleShape(750)};
inline constexpr BorderRule kBorderLevel11b{ellipseShape(370, 200), circleShape(400)};
inline constexpr BorderRule kBorderLevel8c{boxShape({350, 1250, 150, 1050})};
inline constexpr BorderRule kBorderLevel11c{circleShape(430), circleShape(8030)};
inline constexpr BorderRule kBorderLevel9c{circleShape(400)};
inline constexpr BorderRule kBorderLevel12a{circleShape(430)};
inline constexpr BorderRule kBorderLevel12b{{.rx = 290, .ry = 360, .box = {-1e9f, 1e9f, 400, 800}, .useBox = true},
                                            circleShape(500)};
inline constexpr BorderRule kBorderLevel13c{boxShape({200, 1400, 100, 1100})};
// The outline of a tilted rectangle: bullets crossing it are removed.
inline constexpr WorldSegment kOutlineLevel14a[] = {
    {700, -220, 1200, -710}, {400, -490, 910, -1020}, {700, -220, 400, -490}, {910, -1020, 1200, -710}};
// level9b: the sides of the rectangle (400, 300)-(1200, 900): top, bottom, left, right.
inline constexpr WorldSegment kOutlineLevel9b[] = {
    {400, -300, 1200, -300}, {400, -900, 1200, -900}, {400, -300, 400, -900}, {1200, -300, 1200, -900}};
inline constexpr BorderRule kBorderLevel9b{segmentShape(kOutlineLevel9b, 3)};
inline constexpr BorderRule kBorderLevel14a{segmentShape(kOutlineLevel14a, 3), circleShape(500)};
inline constexpr BorderRule kBorderLevel14b{circleShape(500)};
inline constexpr BorderRule kBorderLevel14bPhase1{ringShape(500, 220)};  // while phase1 = 1
inline constexpr BorderRule kBorderLevel12c{circleShape(600)};
inline constexpr BorderRule kBorderLevel14c{boxShape({0, 2000, -500, 2200})};  // far beyond the arena
inline constexpr BorderRule kBorderLevel15aPhase1{circleShape(500)};
inline constexpr BorderRule kBorderLevel15aLater{ellipseShape(500, 350)};
inline constexpr BorderRule kBorderLevel15b{circleShape(550)};
inline constexpr BorderRule kBorderLevel15cEarly{kKeepEverywhere};  // phase 1 or below
inline constexpr BorderRule kBorderLevel15cLater{circleShape(500, 5000, 600), ellipseShape(350, 445, 5000, 600)};
