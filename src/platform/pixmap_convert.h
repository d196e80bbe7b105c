#pragma once
// Pixel-format conversion and mask colour.
#include <cstdint>

#include "platform/pixmap.h"

namespace platform {

// A new, tightly packed RGBA8888 map of the same size. Grey becomes (i, i, i, 255), RGB gets
// alpha 255 and A8 becomes white with its alpha. Empty for an empty source.
Pixmap toRgba(const Pixmap& source);
// The same for a map the caller gives up: one that is already RGBA8888 and owns all its pixels
// is handed back as it is (no copy); any other is converted as above.
Pixmap toRgba(Pixmap&& source);

// Masks an RGBA8888 map in place: every pixel whose colour is exactly (red, green, blue)
// becomes fully transparent and every other pixel fully opaque. Colours are left as they
// are. False (and nothing changed) for an empty map or another format.
bool applyMaskColour(Pixmap& rgba, std::uint8_t red, std::uint8_t green, std::uint8_t blue);

}  // namespace platform
