// Pixel-map costs at load time: our BMP and TGA readers, conversion, power-of-two growth and a
// full mipmap chain.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "platform/pixmap.h"
#include "platform/pixmap_convert.h"
#include "platform/pixmap_decode.h"
#include "platform/pixmap_resize.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// Appends v as two bytes, low byte first (the little-endian order BMP and TGA headers use); bits
// above 16 are dropped.
void le16(Bytes& b, unsigned v) {
    b.push_back(static_cast<std::uint8_t>(v));
    b.push_back(static_cast<std::uint8_t>(v >> 8));
}
void le32(Bytes& b, std::uint32_t v) {
    le16(b, v & 0xffff);
    le16(b, v >> 16);
}

// Builds an uncompressed 24-bit BMP in memory: a 54-byte header (14 file bytes plus a 40-byte info
// block), then rows padded to a multiple of 4 bytes, e.g. w=5 gives (15+3)/4*4 = 16 bytes per row.
Bytes bmp24(int w, int h) {
    const std::uint32_t stride = (static_cast<std::uint32_t>(w) * 3 + 3) / 4 * 4;
    Bytes b = {'B', 'M'};
    // Whole file size, a reserved zero, then the offset of the pixel data, which starts straight
    // after the 54 header bytes.
    le32(b, 54 + stride * h), le32(b, 0), le32(b, 54);
    le32(b, 40), le32(b, w), le32(b, h), le16(b, 1), le16(b, 24), le32(b, 0), le32(b, stride * h);
    le32(b, 0), le32(b, 0), le32(b, 0), le32(b, 0);
    // Pixel bytes are i*7 truncated to a byte, so neighbouring bytes differ.
    for (std::uint32_t i = 0; i < stride * h; ++i) b.push_back(static_cast<std::uint8_t>(i * 7));
    return b;
}

// Run-length TGA of 32-bit pixels: runs of 8 equal pixels.
Bytes tgaRle32(int w, int h) {
    Bytes b = {0, 0, 10, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    le16(b, w), le16(b, h);
    b.push_back(32), b.push_back(0x28);
    // One run packet per 8 pixels: 0x87 sets the run bit and encodes 7+1 repeats of the 4 bytes
    // that follow, so 512 × 512 gives 32,768 packets.
    for (int i = 0; i < w * h / 8; ++i) {
        b.push_back(0x87);
        for (int c = 0; c < 4; ++c) b.push_back(static_cast<std::uint8_t>(i + c * 50));
    }
    return b;
}

void BM_DecodeBmp24_512(benchmark::State& state) {
    const Bytes file = bmp24(512, 512);
    for (auto _ : state) benchmark::DoNotOptimize(platform::decodeBmp(file.data(), file.size()));
}
BENCHMARK(BM_DecodeBmp24_512)->Unit(benchmark::kMicrosecond);

void BM_DecodeTgaRle32_512(benchmark::State& state) {
    const Bytes file = tgaRle32(512, 512);
    for (auto _ : state) benchmark::DoNotOptimize(platform::decodeTga(file.data(), file.size()));
}
BENCHMARK(BM_DecodeTgaRle32_512)->Unit(benchmark::kMicrosecond);

// Writes i^y into every pixel byte of each row through row(y), touching only width × bytesPerPixel
// bytes per row.
platform::Pixmap filled(int w, int h, platform::PixelFormat f) {
    platform::Pixmap p = platform::Pixmap::create(w, h, f);
    for (int y = 0; y < h; ++y)
        for (int i = 0; i < w * p.bytesPerPixel(); ++i) p.row(y)[i] = static_cast<std::uint8_t>(i ^ y);
    return p;
}

void BM_ToRgba_512(benchmark::State& state) {
    const platform::Pixmap src = filled(512, 512, platform::PixelFormat::RGB888);
    for (auto _ : state) benchmark::DoNotOptimize(platform::toRgba(src));
}
BENCHMARK(BM_ToRgba_512)->Unit(benchmark::kMicrosecond);

void BM_GrowToPowerOfTwo_300x200(benchmark::State& state) {
    const platform::Pixmap src = filled(300, 200, platform::PixelFormat::RGBA8888);
    for (auto _ : state) benchmark::DoNotOptimize(platform::resizePixmap(src, 512, 256));
}
BENCHMARK(BM_GrowToPowerOfTwo_300x200)->Unit(benchmark::kMicrosecond);

void BM_MipmapChain_512(benchmark::State& state) {
    const platform::Pixmap src = filled(512, 512, platform::PixelFormat::RGBA8888);
    for (auto _ : state) {
        // Each iteration starts again from the 512 × 512 copy and halves it until 1 × 1, i.e. 9
        // resizes; a side that has reached 1 stays at 1 while the other keeps halving.
        platform::Pixmap level = src;
        while (level.width() > 1 || level.height() > 1) {
            level = platform::resizePixmap(level, level.width() > 1 ? level.width() / 2 : 1,
                                           level.height() > 1 ? level.height() / 2 : 1);
            benchmark::DoNotOptimize(level.pixels());
        }
    }
}
BENCHMARK(BM_MipmapChain_512)->Unit(benchmark::kMicrosecond);

}  // namespace
