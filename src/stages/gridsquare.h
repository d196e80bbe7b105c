#pragma once
// One tile of 10c's turning grid: its four corners in arena coordinates, in the order the
// stage gives them (clockwise on screen), so the ship's arena point can be tested against it.
#include <array>

#include "app/geometry.h"

struct gridsquare {
    std::array<poly_vert, 4> poly{};

    // Stores corner k as (xk, yk) in poly[k - 1]. Returns 0.
    int Update(float x1, float y1, float x2, float y2, float x3, float y3, float x4, float y4) {
        poly = {{{x1, y1}, {x2, y2}, {x3, y3}, {x4, y4}}};
        return 0;
    }
    // 1 when the arena point lies inside the tile or on its edge.
    int contains(float x, float y) const { return pointInPolygon(poly.data(), 4, x, y); }
};
