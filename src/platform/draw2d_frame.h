#pragma once
// Switching OpenGL between the 3D renderer and the 2D layer.
//
// begin2DState saves all GL state and the projection, modelview and texture matrices, then
// sets up the whole window as a pixel grid (x right, y down, (0, 0) the top-left corner) with
// depth test, lighting, fog, culling and scissor off; end2DState puts back exactly what
// begin2DState saved. The 2D drawing state (draw2d_state.h) is not GL state and is kept across
// both, so a setting made in one 2D section is still in force in the next.
//
// The two alternate, begin first. A second begin2DState without an end2DState, an end2DState
// without a begin2DState, and an end2DState after the graphics were reopened are ignored, so
// the GL stacks never grow or underflow. With the null backend both only track the pairing.
namespace platform {

void begin2DState();
void end2DState();
bool in2DState();

// True when drawing reaches OpenGL: the SDL backend with graphics open. Callers that draw with
// raw GL next to the 2D layer test it first, so they too do nothing in headless runs.
// Images, text and rectangles are batched and drawn together; drawingToGl first draws what is
// waiting, so raw GL that follows lands on top of it, as it would have without batching.
bool drawingToGl();
// Draws the batched 2D drawing now (before reading pixels back, for instance). end2DState,
// flip and every GL-touching call of the 2D layer do it too.
void flush2D();
// True when some GL context is current, so GL objects (textures, buffers) can be made and
// freed, also while no window is open (the shared context stays current then).
bool glContextCurrent();

// Clears the whole window (colour and depth) to the clear colour.
void clearScreen();

}  // namespace platform
