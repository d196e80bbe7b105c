#include "platform/pixmap.h"

#include <cstdlib>
#include <cstring>

namespace platform {

int bytesPerPixel(PixelFormat format) {
    switch (format) {
        case PixelFormat::A8:
        case PixelFormat::I8: return 1;
        case PixelFormat::RGB888: return 3;
        case PixelFormat::RGBA8888: return 4;
    }
    return 4;
}

bool formatHasAlpha(PixelFormat format) {
    return format == PixelFormat::A8 || format == PixelFormat::RGBA8888;
}

bool pixmapSizeAllowed(std::int64_t width, std::int64_t height, std::int64_t maxPixels) {
    if (width <= 0 || height <= 0) return false;
    if (width > kMaxPixmapSide || height > kMaxPixmapSide) return false;
    const std::int64_t limit = maxPixels < kMaxPixmapPixels ? maxPixels : kMaxPixmapPixels;
    return width * height <= limit;
}

Pixmap Pixmap::allocate(int width, int height, PixelFormat format, bool zeroed) {
    Pixmap p;
    if (!pixmapSizeAllowed(width, height)) return p;
    const std::size_t pitch = static_cast<std::size_t>(width) * platform::bytesPerPixel(format);
    const std::size_t bytes = pitch * static_cast<std::size_t>(height);
    // calloc rather than zeroing after the allocation: memory fresh from the system is zero
    // already and is then left untouched, so a large blank map that nothing draws into or reads
    // costs neither the filling nor a page fault for each of its pages.
    auto* bytesMade = static_cast<std::uint8_t*>(zeroed ? std::calloc(bytes, 1) : std::malloc(bytes));
    if (bytesMade == nullptr) return p;
    p.storage_ = std::shared_ptr<std::uint8_t[]>(bytesMade, [](std::uint8_t* made) { std::free(made); });
    p.data_ = p.storage_.get();
    p.width_ = width;
    p.height_ = height;
    p.pitch_ = static_cast<int>(pitch);
    p.format_ = format;
    return p;
}

Pixmap Pixmap::create(int width, int height, PixelFormat format) { return allocate(width, height, format, true); }

Pixmap Pixmap::createForOverwrite(int width, int height, PixelFormat format) {
    return allocate(width, height, format, false);
}

std::uint8_t* Pixmap::pixelAt(int x, int y) const {
    if (empty() || x < 0 || y < 0 || x >= width_ || y >= height_) return nullptr;
    return row(y) + static_cast<std::ptrdiff_t>(x) * bytesPerPixel();
}

Pixmap Pixmap::window(int x, int y, int width, int height) const {
    Pixmap w;
    if (empty() || width <= 0 || height <= 0 || x < 0 || y < 0) return w;
    // Compared in 64 bits so that x + width cannot wrap.
    if (std::int64_t{x} + width > width_ || std::int64_t{y} + height > height_) return w;
    w.storage_ = storage_;
    w.data_ = pixelAt(x, y);
    w.width_ = width;
    w.height_ = height;
    w.pitch_ = pitch_;
    w.format_ = format_;
    return w;
}

Pixmap Pixmap::copy() const {
    if (empty()) return Pixmap();
    Pixmap out = create(width_, height_, format_);
    if (out.empty()) return out;
    const std::size_t rowBytes = static_cast<std::size_t>(width_) * bytesPerPixel();
    for (int y = 0; y < height_; ++y) std::memcpy(out.row(y), row(y), rowBytes);
    return out;
}

}  // namespace platform
