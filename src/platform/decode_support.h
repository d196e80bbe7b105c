#pragma once
// Helpers shared by the image decoders (internal to the platform library).
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/pixmap_decode.h"

namespace platform::decode {

inline PixmapResult failure(std::string why) {
    PixmapResult r;
    r.error = std::move(why);
    if (r.error.empty()) r.error = "cannot decode image";
    return r;
}

inline PixmapResult success(Pixmap pixmap) {
    PixmapResult r;
    r.sourceAlpha = pixmap.hasAlpha();
    r.pixmap = std::move(pixmap);
    return r;
}

// Empty when width × height is an allowed size under the limits, else the reason.
std::string checkSize(std::int64_t width, std::int64_t height, const PixmapDecodeLimits& limits);

// A bounds-checked little-endian reader over a byte range. A read past the end yields 0 and
// sets failed(), which stays set.
class LeReader {
public:
    LeReader(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

    std::uint8_t u8() {
        if (!have(1)) return 0;
        return data_[pos_++];
    }
    std::uint16_t u16() {
        if (!have(2)) return 0;
        const std::uint16_t v = static_cast<std::uint16_t>(data_[pos_] | (data_[pos_ + 1] << 8));
        pos_ += 2;
        return v;
    }
    std::uint32_t u32() {
        if (!have(4)) return 0;
        const std::uint32_t v = std::uint32_t{data_[pos_]} | (std::uint32_t{data_[pos_ + 1]} << 8) |
                                (std::uint32_t{data_[pos_ + 2]} << 16) | (std::uint32_t{data_[pos_ + 3]} << 24);
        pos_ += 4;
        return v;
    }
    std::int32_t s32() { return static_cast<std::int32_t>(u32()); }
    // Moves past n bytes; past the end it fails.
    bool skip(std::size_t n) {
        if (!have(n)) return false;
        pos_ += n;
        return true;
    }
    bool seek(std::size_t position) {
        if (position > size_) {
            failed_ = true;
            return false;
        }
        pos_ = position;
        return true;
    }
    // Pointer to the next n bytes and moves past them; nullptr (and failed) when they are not there.
    const std::uint8_t* take(std::size_t n) {
        if (!have(n)) return nullptr;
        const std::uint8_t* p = data_ + pos_;
        pos_ += n;
        return p;
    }

    std::size_t pos() const { return pos_; }
    std::size_t remaining() const { return size_ - pos_; }
    bool failed() const { return failed_; }

private:
    bool have(std::size_t n) {
        if (failed_ || n > size_ - pos_) {
            failed_ = true;
            return false;
        }
        return true;
    }

    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t pos_ = 0;
    bool failed_ = false;
};

}  // namespace platform::decode
