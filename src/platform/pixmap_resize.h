#pragma once
// Resampling a pixel map to another size.
#include "platform/pixmap.h"

namespace platform {

// A new, tightly packed map of width × height in the source's format. Each axis is resampled
// on its own: an axis that grows (or keeps its size) is interpolated linearly between pixel
// centres, an axis that shrinks averages the source pixels each target pixel covers, weighted
// by how much of them it covers (an exact 2:1 step is a plain box average, as a mipmap level
// needs). Every channel, alpha included, is filtered the same way. Empty when the source is
// empty or the size is not allowed.
Pixmap resizePixmap(const Pixmap& source, int width, int height);

}  // namespace platform
