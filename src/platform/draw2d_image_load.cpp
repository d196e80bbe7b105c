// Loading images of the 2D layer from image files.
#include "platform/draw2d_image.h"
#include "platform/log.h"
#include "platform/pixmap_decode.h"

namespace platform {
namespace {

Pixmap decodeFile(std::string_view path) {
    PixmapResult result = loadPixmap(path);
    if (!result.ok()) debugLog("image " + std::string(path) + ": " + result.error);
    return result.pixmap;
}

}  // namespace

ImageRef loadImage(std::string_view path, int flags) {
    Pixmap pixmap = decodeFile(path);
    if (pixmap.empty()) return nullptr;
    return Image::fromPixmaps({pixmap}, flags);
}

ImageRef loadAnimImage(std::string_view path, int cellWidth, int cellHeight, int firstCell, int cellCount,
                       int flags) {
    if (cellWidth <= 0 || cellHeight <= 0 || firstCell < 0 || cellCount <= 0) return nullptr;
    Pixmap pixmap = decodeFile(path);
    if (pixmap.empty()) return nullptr;
    const int columns = pixmap.width() / cellWidth;
    const int rows = pixmap.height() / cellHeight;
    if (static_cast<long long>(firstCell) + cellCount > static_cast<long long>(columns) * rows) return nullptr;
    std::vector<Pixmap> cells;
    cells.reserve(static_cast<std::size_t>(cellCount));
    for (int cell = firstCell; cell < firstCell + cellCount; ++cell) {
        cells.push_back(pixmap.window((cell % columns) * cellWidth, (cell / columns) * cellHeight, cellWidth,
                                      cellHeight));
    }
    return Image::fromPixmaps(cells, flags);
}

}  // namespace platform
