// Loading images of the 2D layer from image files.
#include <utility>
#include <vector>

#include "platform/draw2d_image.h"
#include "platform/log.h"
#include "platform/parallel.h"
#include "platform/pixmap_decode.h"

namespace platform {
namespace {

Pixmap decoded(std::string_view path, PixmapResult result) {
    if (!result.ok()) debugLog("image " + std::string(path) + ": " + result.error);
    return std::move(result.pixmap);
}

// A single frame handed over whole, so that a decoded RGBA map becomes the image's own pixels.
std::vector<Pixmap> onlyFrame(Pixmap&& pixmap) {
    std::vector<Pixmap> frames;
    frames.push_back(std::move(pixmap));
    return frames;
}

// Images keep their frames as RGBA: decoded so, the decoded map becomes the frame as it is.
constexpr PixmapDecodeLimits kImageLoadAsRgba{.rgba = true};

Pixmap decodeFile(std::string_view path) { return decoded(path, loadPixmap(path, kImageLoadAsRgba)); }

}  // namespace

ImageRef loadImage(std::string_view path, int flags) {
    Pixmap pixmap = decodeFile(path);
    if (pixmap.empty()) return nullptr;
    return Image::fromPixmaps(onlyFrame(std::move(pixmap)), flags);
}

std::vector<ImageRef> loadImages(const std::vector<ImageFile>& files) { return imagesFromDecoded(decodeImages(files)); }

DecodedImages decodeImages(std::vector<ImageFile> files) {
    DecodedImages batch{std::move(files), {}};
    batch.results.resize(batch.files.size());
    parallelFor(batch.files.size(),
                [&](std::size_t i) { batch.results[i] = loadPixmap(batch.files[i].path, kImageLoadAsRgba); });
    return batch;
}

std::vector<ImageRef> imagesFromDecoded(DecodedImages batch) {
    const std::vector<ImageFile>& files = batch.files;
    // Masks, handles and log lines follow in file order, under the settings in force now.
    std::vector<ImageRef> images(files.size());
    for (std::size_t i = 0; i < files.size() && i < batch.results.size(); ++i) {
        Pixmap pixmap = decoded(files[i].path, std::move(batch.results[i]));
        if (!pixmap.empty()) images[i] = Image::fromPixmaps(onlyFrame(std::move(pixmap)), files[i].flags);
    }
    return images;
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
