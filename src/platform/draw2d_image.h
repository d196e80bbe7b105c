#pragma once
// Images of the 2D layer: one or more frames of the same size, a handle (the pixel of the
// image that lands on the point it is drawn at) and flags:
//   1 masked     pixels of the mask colour (draw2d_state.h) are made transparent at load
//   2 filtered   smooth scaling
//   4 mip-mapped smooth minification
// Flags -1 stand for the default flags (3 unless setAutoImageFlags says otherwise). A new
// image's handle is its top-left corner, or its centre while setAutoMidHandle(true) is on.
//
// Pixels stay in memory as RGBA pixel maps, so sizes, frames and handles work without GL (the null
// backend); each frame becomes a GL texture the first time it is drawn with GL available.
// Textures live in the shared GL context, so they survive reopening the graphics.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/pixmap.h"
#include "platform/pixmap_decode.h"

namespace platform {

inline constexpr int kMaskedImage = 1;
inline constexpr int kFilteredImage = 2;
inline constexpr int kMipmappedImage = 4;

class Image {
public:
    // An image whose frames are copies of the given maps, converted to RGBA. Applies the mask
    // (flag 1) and the automatic handle as set now. nullptr for no frames, an empty map, or
    // frames of different sizes.
    static std::shared_ptr<Image> fromPixmaps(const std::vector<Pixmap>& frames, int flags = -1);
    // The same for maps the caller gives up: an RGBA map that owns all its pixels becomes its
    // frame without a copy (see toRgba).
    static std::shared_ptr<Image> fromPixmaps(std::vector<Pixmap>&& frames, int flags = -1);
    ~Image();
    Image(const Image&) = delete;
    Image& operator=(const Image&) = delete;

    int width() const { return width_; }
    int height() const { return height_; }
    int frameCount() const { return static_cast<int>(frames_.size()); }
    int flags() const { return flags_; }
    float handleX() const { return handleX_; }
    float handleY() const { return handleY_; }
    void setHandle(float x, float y) {
        handleX_ = x;
        handleY_ = y;
    }
    void midHandle() { setHandle(static_cast<float>(width_ / 2), static_cast<float>(height_ / 2)); }

    // The RGBA pixels of a frame; an empty map for a frame out of range.
    const Pixmap& pixels(int frame) const;
    // The GL texture of a frame, made on first use; 0 without GL or for a frame out of range.
    unsigned int texture(int frame);

private:
    Image() = default;
    struct Frame {
        Pixmap rgba;
        unsigned int texture = 0;
    };
    int width_ = 0;
    int height_ = 0;
    int flags_ = 0;
    float handleX_ = 0;
    float handleY_ = 0;
    std::vector<Frame> frames_;
};

using ImageRef = std::shared_ptr<Image>;

// The flags a loader uses for `flags` (-1: the default flags).
int effectiveImageFlags(int flags);

// Loads a PNG, JPEG, BMP or TGA file (or "incbin::NAME") as an image of one frame; nullptr
// when it cannot be read or decoded.
ImageRef loadImage(std::string_view path, int flags = -1);
// One file of a batch for loadImages.
struct ImageFile {
    std::string path;
    int flags = -1;
};
// loadImage for each file, in order, with the files decoded on a few worker threads first: the
// images, and the log lines of files that could not be read, come out as loading them one by
// one gives.
std::vector<ImageRef> loadImages(const std::vector<ImageFile>& files);
// loadImages in two steps: decodeImages decodes the files on a few worker threads and touches
// no shared state, so it may run on any thread; imagesFromDecoded then makes the images (masks,
// handles, the log lines of files that could not be read) in file order on the calling thread,
// under the settings in force then.
struct DecodedImages {
    std::vector<ImageFile> files;
    std::vector<PixmapResult> results;
};
DecodedImages decodeImages(std::vector<ImageFile> files);
std::vector<ImageRef> imagesFromDecoded(DecodedImages decoded);

// Loads a strip or grid of cells of cellWidth × cellHeight, read left to right and top to
// bottom, keeping cellCount cells from cell firstCell on; nullptr when the file cannot be
// read or does not hold those cells.
ImageRef loadAnimImage(std::string_view path, int cellWidth, int cellHeight, int firstCell, int cellCount,
                       int flags = -1);

// Free-function forms of the handle and size queries; all accept nullptr (no image), for
// which sizes are 0 and setters do nothing.
void setImageHandle(const ImageRef& image, float x, float y);
void midHandleImage(const ImageRef& image);
int imageWidth(const ImageRef& image);
int imageHeight(const ImageRef& image);

// Draws a frame of the image with its handle at (x, y) under the current state. Nothing is
// drawn for no image or a frame out of range.
void drawImage(const ImageRef& image, float x, float y, int frame = 0);

}  // namespace platform
