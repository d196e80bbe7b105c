// The drawing half of rect; the geometry tests stay free of the 2D layer.
#include "app/geometry.h"
#include "platform/draw2d_primitives.h"

void rect::draw() const { platform::drawRect(x, y, w, h); }
