#pragma once
// The collision box of every game object and the small pure tests built on it, in arena
// coordinates (x right, y down, angles in degrees). The rectangle test counts touching edges
// as overlap; the circle and ellipse tests do not. Tests return 1 or 0.

struct rect {
    float x = 0, y = 0, w = 0, h = 0;

    static rect Create(float x, float y, float w, float h) { return rect{x, y, w, h}; }

    // Draws the rectangle filled in the 2D overlay with the current 2D state, in whatever units
    // that state uses (the fields are not scaled by the screen factors).
    void draw() const;
};

struct poly_vert {
    float x = 0, y = 0;
};

int rectOverlapsRect(const rect& a, const rect& b);
int rectOverlapsCircle(const rect& r, float cx, float cy, float radius);
int circleOverlapsRect(float x, float y, float w, float h, float cx, float cy, float radius);
int circlesOverlap(float x1, float y1, float r1, float x2, float y2, float r2);
int pointInEllipse(float px, float py, float cx, float cy, float rx, float ry);
// Convex polygon with corners clockwise on screen; points on an edge are inside.
int pointInPolygon(const poly_vert* corners, int count, float px, float py);
int segmentHitsCircle(float x1, float y1, float x2, float y2, float cx, float cy, float radius);
float pointDistance(float x1, float y1, float x2, float y2);
// Heading from (x1, y1) to (x2, y2), clockwise from straight up: 0 up, 90 right, -180 down.
float angleBetween(float x1, float y1, float x2, float y2);
// Angle of the vector from (x2, y2) to (x1, y1) from the +x axis, negated.
float lineAngle(float x1, float y1, float x2, float y2);
// Signed length along a fixed slanted direction (not of unit length). Inline: the missiles'
// target search rates every enemy with it for every missile.
inline float projectOnDirection(float x1, float y1, float x2, float y2) {
    return (x1 - x2) * 0.41f + (y1 - y2) * 0.941245973110199f;
}

