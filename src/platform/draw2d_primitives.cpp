/*
 * Draws rectangles, lines and ovals, and clears the screen. Each call first records itself with
 * the current draw state while recording is on. Then, only when the renderer is available, it maps
 * its points through the current transform and queues flat geometry. clearScreen hands straight to
 * the renderer without that check.
 */
#include "platform/draw2d_primitives.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "platform/draw2d_frame.h"
#include "platform/draw2d_render.h"
#include "platform/draw2d_state.h"
#include "platform/draw2d_trace.h"

namespace platform {
namespace {

void record(DrawKind kind, float x, float y, float width, float height) {
    if (!drawRecording()) return;
    DrawRecord r;
    r.kind = kind;
    r.x = x;
    r.y = y;
    r.width = width;
    // For lines, width and height carry the end point, not a size.
    r.height = height;
    r.state = drawState();
    recordDraw(std::move(r));
}

}  // namespace

void drawRect(float x, float y, float width, float height) {
    record(DrawKind::Rect, x, y, width, height);
    if (!render2d::available()) return;
    const Transform2 t = currentTransform();
    const Point2 corners[4] = {t.apply(x, y, 0, 0), t.apply(x, y, width, 0), t.apply(x, y, width, height),
                               t.apply(x, y, 0, height)};
    render2d::flatQuad(corners);
}

void drawLine(float x1, float y1, float x2, float y2) {
    record(DrawKind::Line, x1, y1, x2, y2);
    if (!render2d::available()) return;
    const Transform2 t = currentTransform();
    // The end is passed as an offset from the start, so scale and rotation turn the line about its
    // start point.
    render2d::flatLine({x1, y1}, t.apply(x1, y1, x2 - x1, y2 - y1));
}

void drawOval(float x, float y, float width, float height) {
    record(DrawKind::Oval, x, y, width, height);
    if (!render2d::available()) return;
    const Transform2 t = currentTransform();
    const float rx = width / 2, ry = height / 2;
    // Enough segments that the edge stays within about a pixel of the true ellipse.
    const float screenRadius = std::max(std::fabs(rx) * std::hypot(t.ix, t.jx), std::fabs(ry) * std::hypot(t.iy, t.jy));
    const int segments = std::clamp(static_cast<int>(std::ceil(screenRadius)), 12, 256);
    std::vector<Point2> fan;
    fan.reserve(static_cast<std::size_t>(segments) + 2);
    // The fan's centre is the box's centre. The loop adds segments + 1 edge points, so the last
    // repeats the first and closes the outline.
    fan.push_back(t.apply(x, y, rx, ry));
    for (int i = 0; i <= segments; ++i) {
        const double a = 2.0 * std::numbers::pi * i / segments;
        fan.push_back(t.apply(x, y, rx + rx * static_cast<float>(std::cos(a)), ry + ry * static_cast<float>(std::sin(a))));
    }
    render2d::flatFan(fan.data(), fan.size());
}

void clearScreen() {
    record(DrawKind::Clear, 0, 0, 0, 0);
    render2d::clearScreen();
}

}  // namespace platform
