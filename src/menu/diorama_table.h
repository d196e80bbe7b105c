#pragma once
// The stage dioramas of the level map as data: one row per stage, each an icon model and an
// ordered list of build steps. The steps run in their listed order because several of them
// draw random numbers (positions, colours, speeds). Slot numbers are those of the menu's arrays
// (E = levelextras, P = pivots, S = sprites); the animation finds every piece by its slot.
#include <array>
#include <variant>
#include <vector>

#include "app/game_textures.h"

class TMesh;
class TSurface;
class newmenu;

namespace diorama {

struct Vec3 {
    float x = 0, y = 0, z = 0;
};

// A colour 0..255; when gMax is not below 0 the green part is Rand(g, gMax), drawn when used.
struct Tint {
    float r = -1, g = 0, b = 0;
    float gMax = -1;
    bool set() const { return r >= 0; }
};

// Pivots P[first..last]: on the icon, or free at the stage point (x, y, −200). A random turn
// draws (Rand(lo, hi)) for pitch, yaw and roll in that order; withAstSpeed also draws that
// pivot's astspeed after its turn.
struct Pivots {
    int first, last;
    bool onIcon = true;
    float roll = 0;
    bool randomTurn = false;
    std::array<int, 6> turnRange{};  // pitch lo, hi, yaw lo, hi, roll lo, hi
    bool withAstSpeed = false;
};

enum class Shape { Copy, Sphere8, Sphere16, Cube, Cylinder8 };

// Where the k-th piece stands, relative to its parent (or to the stage point at depth −200
// for pieces without one):
//   At      at[k] (or at[0] for all when one is listed)
//   Box     (Rnd(−a, a), Rnd(−b, b), Rnd(−c, c)) with (a, b, c) = extent
//   Column  (Rnd(−a, a), Rnd(−b, b), z0 + dz × k)
//   Polar   a = Rand(0, 359), r = Rnd(rMin, rMax) (r first unless angleFirst); (r·cos a, r·sin a)
//           or, with sinX, (r·sin a, r·cos a); z = Rnd(−zHalf, zHalf) or, with dz set, z0 + dz × k
//   Bolt    (Rnd(−a, a), Rand(−b, b), Rand(−c, c))
//   Orbit   (astrad[k], 0, 0) after drawing astrad[k] = Rnd(0, 10) and astalpha[k] = 1
enum class Place { At, Box, Column, Polar, Bolt, Orbit };

struct Pieces {
    int first, last;   // E[first..last]
    int pivot = -1;    // parent P[pivot]; −1 none
    bool pivotPerPiece = false;  // piece k hangs on P[pivot + k]
    Shape shape = Shape::Copy;
    TMesh* const* model = nullptr;
    const TextureRef* tex = nullptr;
    Vec3 scale{1, 1, 1};
    bool worldScale = false;
    Tint colour{};
    Tint oddColour{};  // for odd slot numbers, when set
    float alpha = -1;  // −1: left as it is
    bool additive = false;
    bool shiny = false;
    bool fullBright = false;
    Place place = Place::At;
    std::vector<Vec3> at{};
    Vec3 extent{};  // Box, Column, Bolt half extents; Polar (rMin, rMax, zHalf)
    float z0 = 0, dz = 0;
    bool angleFirst = false, sinX = false;
    std::vector<float> rolls{};  // one per piece, or one for all
    float newmenu::*rollOf = nullptr;  // when set, the roll of every piece is this menu field
    bool randomTurn = false;     // rotation (Rand(0, 359) × 3) after placing
    std::vector<int> hidden{};   // slots hidden once built
};

// Glow sprites S[firstSprite + k] behind E[firstPiece + k], on the pieces' pivot P[pivot].
struct Glows {
    int firstSprite, firstPiece, count, pivot;
    Tint colour{};
    float scale = 0;  // sprite scale (s, s) when not 0
};

// One glow sprite: on P[pivot] at `at`, or without parent at the icon's position (pivot −1).
struct Sprite {
    int slot, pivot;
    Tint colour;
    float scale = 0;
    Vec3 at{};
};

// A waving band: a strip mesh on P[pivot] kept in the menu's mesh and surface fields.
struct Strip {
    TMesh* newmenu::*mesh;
    TSurface* newmenu::*surface;
    int pivot;
    Tint colour;
    float alpha;
    Vec3 rotation, at;
};

// Ten ribbons around the icon; allRandom draws all three colours, otherwise (255, Rand(0, 180), 0).
struct Ribbons {
    bool allRandom;
    bool showBall = false;
};

// The drift speeds and fades of a stage's rocks: count elements, speed Rnd(lo, hi), fade 1.
struct Drift {
    std::array<float, 30> newmenu::*speed;
    std::array<float, 30> newmenu::*alpha;
    int count;
    float lo, hi;
};

// The lightning clocks of 4c and the ring of 11a.
enum class StateInit { Bolts, Ring };

using Step = std::variant<Pivots, Pieces, Glows, Sprite, Strip, Ribbons, Drift, StateInit>;

struct Stage {
    int level, variant;
    TMesh* const* icon = nullptr;  // none: the slot stays empty
    Vec3 scale{1, 1, 1};
    float roll = 0;
    std::vector<Step> steps{};
};

// The 43 rows in build order (level index 0 to 14, variant 0 to 2). Positions that follow the
// map clock (the 9a gears, the 12c spheres) are taken at bgtimer.
std::vector<Stage> stageTable(int bgtimer);

}  // namespace diorama
