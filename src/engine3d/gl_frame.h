#pragma once
// The OpenGL side of the world's frame: the 3D states, a camera's viewport, clears, fog and
// matrices, the eight light slots, wireframe and the accumulation buffer. Every function
// does nothing while drawing does not reach OpenGL (the null backend, or no graphics open),
// so the world renders headless exactly as far as its data goes.
class TCamera;
struct LightSlot;

namespace engine3d::glframe {

// True when GL calls reach a real context.
bool active();

// The states GraphicsInit leaves current: EnableStates, separate specular colour, local
// viewer, clear depth 1, depth function less-or-equal, nicest perspective correction and
// alpha test function greater-or-equal 0.5 (the test itself stays off). Pushes nothing.
void initStates();
// Lighting, depth test, fog, back-face culling, scissor test and normalisation on; the
// vertex, colour and normal arrays on.
void enableStates();
// What End2D restores after the 2D layer gave the state back: initStates with texturing off.
void restore3DStates();

// Viewport and scissor box, clear by the camera's modes, fog, and the projection and view
// matrices the camera's Update computed.
void applyCamera(const TCamera& cam);
// Applies slot index (0..7) as OpenGL light GL_LIGHT0 + index; an enabled slot's position
// and spot direction are carried into the current view by the bound light's placement.
void applyLightSlot(int index, const LightSlot& slot);

// Keeps freed memory in the process heap instead of handing it back to the kernel at once
// (glibc only; once per process).
void keepFreedMemory();

// Front faces as lines (enable) or filled.
void setWireframe(bool enable);

// Accumulation buffer: whether the context has one, then clear, add the frame with a
// weight, and return the sum to the colour buffer.
bool hasAccumulationBuffer();
void clearAccumulation();
void accumulate(float weight);
void returnAccumulation();

}  // namespace engine3d::glframe
