#pragma once
// Pixel maps uploaded straight to OpenGL, for the effects drawn with raw OpenGL beside the
// scene engine.
#include <utility>
#include <vector>

#include "platform/pixmap.h"

// The smallest power of two not below n (1 for n of 1 or less).
int nextPowerOfTwo(int n);
// Replaces each of width and height by nextPowerOfTwo of itself.
void nextPowerOfTwoPair(int& width, int& height);

// A new map of the same size in 32-bit RGBA.
platform::Pixmap pixmapToRGBA(const platform::Pixmap& pixmap);

// The sizes of the levels uploadPixmapTexture makes for a map of width × height: the size
// rounded up to powers of two, then, with mipmaps, each dimension above 1 halved until 1 × 1.
std::vector<std::pair<int, int>> uploadLevelSizes(int width, int height, bool mipmaps);

// Uploads the map (converted to RGBA, resized to powers of two, with a chain of halved levels
// when mipmaps is 1) as a new OpenGL 2D texture, leaving the texture binding and the unpack
// row length as they were. No texture parameters are set. Returns the texture name, or 0 when
// there is no GL context or no pixels.
int uploadPixmapTexture(const platform::Pixmap& pixmap, int mipmaps);
