#pragma once
// Inside the 2D layer: the OpenGL side. Every function here does nothing while GL drawing is
// not available (the null backend, or no graphics open), which is what makes the 2D layer's
// draw calls harmless no-ops in headless runs.
#include <cstddef>
#include <cstdint>

#include "platform/draw2d_state.h"

namespace platform::render2d {

// True when the SDL backend has graphics open, so GL calls reach a real context.
bool available();
// True when some GL context is current (textures can be freed).
bool contextCurrent();

struct TexturedVertex {
    float x, y, u, v;
};

// Texture object for RGBA pixels (tightly packed rows) with the image flags' filtering
// (2 filtered, 4 mip-mapped). 0 when GL is not available.
unsigned int createTexture(const std::uint8_t* rgba, int width, int height, int flags);
void deleteTexture(unsigned int texture);

void applyLineWidth(float width);

// Draw with the current colour, alpha and blend mode. Quads take four corners each, in order
// around the quad; the fan's first point is its centre. Quads are batched: they reach GL at the
// next flush, which every other function here runs first when it touches GL.
void texturedQuads(unsigned int texture, const TexturedVertex* vertices, std::size_t count);
void flatQuad(const Point2 corners[4]);
void flatLine(Point2 from, Point2 to);
void flatFan(const Point2* points, std::size_t count);
// Draws the batched quads now.
void flush();
// Clears colour and depth of the whole window to the clear colour.
void clearScreen();

// See draw2d_frame.h.
void begin2D();
void end2D();
bool inside2D();
// The window's context is being deleted: a 2D section begun in it stays open, but its end no
// longer restores anything, since what it saved goes with the context. (Telling contexts apart
// by address is not enough: the next context can get the same one.)
void contextClosed();

}  // namespace platform::render2d
