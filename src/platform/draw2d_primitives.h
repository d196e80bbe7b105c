#pragma once
// Untextured shapes of the 2D layer, in the current colour, alpha, blend, scale and rotation,
// placed like pictures: (x, y) is where the shape's own origin lands.
namespace platform {

// A filled rectangle with its top-left corner at (x, y).
void drawRect(float x, float y, float width, float height);
// A line from (x1, y1) to (x2, y2), the end turned and scaled around the start, in the current
// line width.
void drawLine(float x1, float y1, float x2, float y2);
// A filled ellipse inside the rectangle with its top-left corner at (x, y).
void drawOval(float x, float y, float width, float height);

}  // namespace platform
