/*
 * Turns an Image into file bytes: each encoder first converts it to 8-bit RGBA with toRgba8, then
 * repacks the channels for its format. PNG goes through libpng, with a write callback appending to
 * a byte vector. JPEG uses libjpeg's memory destination, whose buffer is copied out and freed. BMP
 * writes its headers and padded, bottom-up BGR rows by hand in little-endian order.
 */
#include "image_codecs.h"

#include <png.h>
#include <cstdio>
#include <jpeglib.h>

#include <stdexcept>

namespace assetgen {
namespace {

void pngWrite(png_structp png, png_bytep data, png_size_t length) {
    // The io pointer is the Bytes vector handed to png_set_write_fn in encodePng; each chunk
    // libpng emits is appended to it.
    auto* out = static_cast<Bytes*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + length);
}
// Everything is already in memory, so there is nothing to flush.
void pngFlush(png_structp) {}

}  // namespace

Bytes encodePng(const Image& img, PngMode mode) {
    auto rgba = toRgba8(img, mode == PngMode::MaskedRgba);
    // Rgb keeps the first three bytes of each RGBA pixel and drops alpha; both RGBA modes copy all
    // four.
    int channels = mode == PngMode::Rgb ? 3 : 4;
    std::vector<png_byte> rows(static_cast<size_t>(img.width()) * img.height() * channels);
    for (size_t p = 0, n = static_cast<size_t>(img.width()) * img.height(); p < n; ++p) {
        for (int c = 0; c < channels; ++c) rows[p * channels + c] = rgba[p * 4 + c];
    }
    Bytes out;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    if (!png || !info) throw std::runtime_error("libpng did not start");
    // libpng reports errors by longjmp back to here; the structs are freed before the exception
    // leaves.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        throw std::runtime_error("PNG encoding failed");
    }
    png_set_write_fn(png, &out, pngWrite, pngFlush);
    png_set_IHDR(png, info, static_cast<png_uint_32>(img.width()), static_cast<png_uint_32>(img.height()), 8,
                 channels == 3 ? PNG_COLOR_TYPE_RGB : PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_compression_level(png, 1);  // fast to decode at start-up; size matters little
    png_write_info(png, info);
    for (int y = 0; y < img.height(); ++y) {
        // Each row starts at y * width * channels: for a 128-wide RGBA picture, row 2 starts at
        // byte 1024.
        png_write_row(png, &rows[static_cast<size_t>(y) * img.width() * channels]);
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return out;
}

Bytes encodeJpeg(const Image& img, int quality) {
    auto rgba = toRgba8(img, false);
    jpeg_compress_struct cinfo;
    jpeg_error_mgr jerr;
    cinfo.err = jpeg_std_error(&jerr);
    jpeg_create_compress(&cinfo);
    unsigned char* mem = nullptr;
    unsigned long memSize = 0;
    // libjpeg allocates and grows mem itself; it and memSize are only final after
    // jpeg_finish_compress, then copied into out and freed.
    jpeg_mem_dest(&cinfo, &mem, &memSize);
    cinfo.image_width = static_cast<JDIMENSION>(img.width());
    cinfo.image_height = static_cast<JDIMENSION>(img.height());
    cinfo.input_components = 3;
    cinfo.in_color_space = JCS_RGB;
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, quality, TRUE);
    jpeg_start_compress(&cinfo, TRUE);
    std::vector<unsigned char> row(static_cast<size_t>(img.width()) * 3);
    // jpeg_write_scanlines advances next_scanline, so each pass packs and writes the next row as
    // RGB without alpha.
    while (cinfo.next_scanline < cinfo.image_height) {
        size_t y = cinfo.next_scanline;
        for (int x = 0; x < img.width(); ++x) {
            for (int c = 0; c < 3; ++c) row[x * 3 + c] = rgba[(y * img.width() + x) * 4 + c];
        }
        JSAMPROW ptr = row.data();
        jpeg_write_scanlines(&cinfo, &ptr, 1);
    }
    jpeg_finish_compress(&cinfo);
    Bytes out(mem, mem + memSize);
    jpeg_destroy_compress(&cinfo);
    free(mem);
    return out;
}

Bytes encodeBmp(const Image& img) {
    auto rgba = toRgba8(img, false);
    int w = img.width(), h = img.height();
    // BMP rows are padded to a multiple of 4 bytes: width 5 gives 15 bytes, rounded up to 16.
    int stride = (w * 3 + 3) & ~3;
    std::uint32_t dataSize = static_cast<std::uint32_t>(stride * h);
    Bytes out;
    auto u16 = [&](std::uint32_t v) { out.push_back(v & 0xff); out.push_back((v >> 8) & 0xff); };
    auto u32 = [&](std::uint32_t v) { u16(v & 0xffff); u16(v >> 16); };
    out.push_back('B');
    out.push_back('M');
    // File size: the 14-byte file header plus the 40-byte info header, then the pixel data, which
    // therefore starts at offset 54.
    u32(54 + dataSize);
    u32(0);
    u32(54);
    u32(40);                           // BITMAPINFOHEADER
    u32(static_cast<std::uint32_t>(w));
    u32(static_cast<std::uint32_t>(h));  // positive: bottom-up rows
    u16(1);
    u16(24);
    u32(0);                            // no compression
    u32(dataSize);
    // Horizontal and vertical resolution in pixels per metre, followed by zero palette counts for
    // a 24-bit picture.
    u32(2835);
    u32(2835);
    u32(0);
    u32(0);
    // Rows are written last image row first to match the positive height, each pixel as blue,
    // green, red, then zero-padded to the stride.
    for (int y = h - 1; y >= 0; --y) {
        size_t start = out.size();
        for (int x = 0; x < w; ++x) {
            const std::uint8_t* p = &rgba[(static_cast<size_t>(y) * w + x) * 4];
            out.push_back(p[2]);
            out.push_back(p[1]);
            out.push_back(p[0]);
        }
        while (out.size() - start < static_cast<size_t>(stride)) out.push_back(0);
    }
    return out;
}

}  // namespace assetgen
