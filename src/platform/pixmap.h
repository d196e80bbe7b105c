#pragma once
// Pixel maps: a width × height grid of 8-bit-per-channel pixels with a row pitch in bytes.
//
// A Pixmap is a cheap handle: copying it, or taking a window into it, shares the pixels, so a
// change made through one handle shows through every other. copy() makes an independent,
// tightly packed duplicate. A window keeps its parent's pitch, which is why uploads set the
// unpack row length to pitch / bytesPerPixel.
#include <cstddef>
#include <cstdint>
#include <memory>

namespace platform {

enum class PixelFormat : std::uint8_t {
    A8,        // alpha only
    I8,        // intensity (grey), opaque
    RGB888,    // red, green, blue, opaque
    RGBA8888,  // red, green, blue, alpha (not premultiplied)
};

int bytesPerPixel(PixelFormat format);
// True for the formats that carry their own alpha (RGBA8888 and A8).
bool formatHasAlpha(PixelFormat format);

// Largest side and pixel count a pixmap may have; decoders refuse images above them.
inline constexpr int kMaxPixmapSide = 16384;
inline constexpr std::int64_t kMaxPixmapPixels = std::int64_t{1} << 26;  // 8192 × 8192

// True when width and height are positive and within the limits above (and maxPixels).
bool pixmapSizeAllowed(std::int64_t width, std::int64_t height, std::int64_t maxPixels = kMaxPixmapPixels);

class Pixmap {
public:
    Pixmap() = default;

    // A new map with every byte 0 (transparent black for RGBA8888), rows tightly packed.
    // Empty when the size is not allowed or memory runs out.
    static Pixmap create(int width, int height, PixelFormat format = PixelFormat::RGBA8888);
    // The same with the bytes left as they come, for a map the caller writes whole next:
    // filling a large map with zeros first costs as much as a fast decode or copy.
    static Pixmap createForOverwrite(int width, int height, PixelFormat format = PixelFormat::RGBA8888);

    bool empty() const { return data_ == nullptr; }
    int width() const { return width_; }
    int height() const { return height_; }
    int pitch() const { return pitch_; }  // bytes from one row to the next
    PixelFormat format() const { return format_; }
    int bytesPerPixel() const { return platform::bytesPerPixel(format_); }
    bool hasAlpha() const { return formatHasAlpha(format_); }

    // First byte of row y (0 at the top). The caller keeps 0 <= y < height.
    std::uint8_t* row(int y) const { return data_ + static_cast<std::ptrdiff_t>(y) * pitch_; }
    std::uint8_t* pixels() const { return data_; }
    // First byte of the pixel at (x, y); nullptr outside the map.
    std::uint8_t* pixelAt(int x, int y) const;

    // The rectangle at (x, y) of width × height as a map sharing these pixels. Empty when the
    // rectangle is not wholly inside this map or has no area.
    Pixmap window(int x, int y, int width, int height) const;

    // An independent copy with tightly packed rows.
    Pixmap copy() const;

    // True when this handle covers the whole of its own pixel storage, rows tightly packed, and
    // no other handle (copy or window) shares it: changing the pixels changes nobody else's.
    bool ownsAllPixels() const {
        return storage_ != nullptr && storage_.use_count() == 1 && data_ == storage_.get() &&
               pitch_ == width_ * bytesPerPixel();
    }

    // True when both handles look at the same pixel storage.
    bool sharesPixelsWith(const Pixmap& other) const {
        return storage_ != nullptr && storage_ == other.storage_;
    }

private:
    static Pixmap allocate(int width, int height, PixelFormat format, bool zeroed);

    std::shared_ptr<std::uint8_t[]> storage_;
    std::uint8_t* data_ = nullptr;
    int width_ = 0;
    int height_ = 0;
    int pitch_ = 0;
    PixelFormat format_ = PixelFormat::RGBA8888;
};

}  // namespace platform
