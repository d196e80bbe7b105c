#pragma once
// Writers of small PNG, JPEG, BMP and TGA images for the decoder tests, so that every fixture
// is made by the test that reads it.
#include <cstdint>
#include <string>
#include <vector>

namespace testimages {

using Bytes = std::vector<std::uint8_t>;

// Little-endian byte building for the hand-made BMP and TGA files.
struct ByteWriter {
    Bytes bytes;
    ByteWriter& u8(unsigned v) {
        bytes.push_back(static_cast<std::uint8_t>(v));
        return *this;
    }
    ByteWriter& u16(unsigned v) { return u8(v & 0xff).u8((v >> 8) & 0xff); }
    ByteWriter& u32(std::uint32_t v) { return u16(v & 0xffff).u16(v >> 16); }
    ByteWriter& append(const Bytes& b) {
        bytes.insert(bytes.end(), b.begin(), b.end());
        return *this;
    }
};

struct PngSpec {
    int width = 0;
    int height = 0;
    int colourType = 2;  // PNG colour type: 0 grey, 2 RGB, 3 palette, 4 grey + alpha, 6 RGBA
    int bitDepth = 8;
    bool interlaced = false;
    std::vector<Bytes> rows;             // each row already packed as the PNG stores it
    std::vector<std::uint8_t> palette;   // r, g, b triples for colour type 3
    std::vector<std::uint8_t> trns;      // the tRNS chunk's bytes, when not empty
};

Bytes encodePng(const PngSpec& image);

// components 1 (grey), 3 (RGB) or 4 (CMYK), pixels packed row by row.
Bytes encodeJpeg(int width, int height, int components, const Bytes& pixels, int quality = 95,
                 bool progressive = false);

}  // namespace testimages
