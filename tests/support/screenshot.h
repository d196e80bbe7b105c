#pragma once
// Screenshots of the open GL window for tests and the screen tour: the back buffer (the frame
// being drawn, before it is flipped) written as a PNG, or as a binary PPM when the path ends in
// ".ppm". Rows are written top first, as the window shows them.
#include <cstdint>
#include <string>
#include <vector>

namespace testsupport {

// Writes the back buffer of the open window to path; false (and nothing written) when no
// graphics are open or the file cannot be written.
bool writeScreenshot(const std::string& path);

// Writes width x height RGBA pixels, rows from the bottom up as OpenGL reads them, to path as
// PNG or PPM (by the path's ending); the alpha channel is left out.
bool writeRgbaImage(const std::string& path, const std::vector<std::uint8_t>& rgbaBottomUp, int width, int height);

}  // namespace testsupport
