/*
 * Sets the colour of the glow lines, and only while drawing goes to GL.
 */
#include "session/effects/line_state.h"

#include <GL/glew.h>

#include "platform/draw2d_frame.h"

void setLineColour(float r, float g, float b, float a) {
    if (platform::drawingToGl()) glColor4f(r, g, b, a);
}
