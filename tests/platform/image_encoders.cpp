/*
 * Encodes test images in memory with libpng and libjpeg. encodePng sends libpng's output into a
 * byte vector through appendBytes. It writes the header, any palette and transparency chunks, and
 * the pre-packed rows, giving the rows once per interlace pass. encodeJpeg compresses packed
 * scanlines into a buffer that libjpeg allocates, then copies that buffer into Bytes and frees it.
 * A libpng error aborts the process.
 */
#include "image_encoders.h"

#include <cstddef>
#include <cstdio>
// jpeglib.h needs size_t and FILE declared first.
#include <jpeglib.h>
#include <png.h>

#include <cstdlib>
#include <cstring>

namespace testimages {
namespace {

// libpng's write callback. The I/O pointer is the Bytes that was given to png_set_write_fn, and
// each call appends its n bytes to it.
void appendBytes(png_structp png, png_bytep data, std::size_t n) {
    auto* out = static_cast<Bytes*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + n);
}

// Output goes to memory, so flushing has nothing to do.
void flushNothing(png_structp) {}

}  // namespace

Bytes encodePng(const PngSpec& image) {
    Bytes out;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    // libpng reports errors by longjmp to this point, so setjmp must run before any call that can
    // fail.
    if (setjmp(png_jmpbuf(png))) std::abort();  // a fault in the test's own fixture
    png_set_write_fn(png, &out, appendBytes, flushNothing);
    png_set_IHDR(png, info, static_cast<png_uint_32>(image.width), static_cast<png_uint_32>(image.height),
                 image.bitDepth, image.colourType, image.interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    std::vector<png_color> palette;
    // Only whole r,g,b triples are used, so trailing bytes are ignored: 7 bytes give 2 palette
    // entries.
    for (std::size_t i = 0; i + 2 < image.palette.size(); i += 3)
        palette.push_back(png_color{image.palette[i], image.palette[i + 1], image.palette[i + 2]});
    if (!palette.empty()) png_set_PLTE(png, info, palette.data(), static_cast<int>(palette.size()));
    if (!image.trns.empty()) {
        // For a palette image the tRNS bytes are per-entry alpha values and are passed through
        // unchanged.
        if (image.colourType == PNG_COLOR_TYPE_PALETTE) {
            png_set_tRNS(png, info, image.trns.data(), static_cast<int>(image.trns.size()), nullptr);
        } else {
            png_color_16 key{};
            // The grey key is the first two bytes read big-endian, for example {0x01, 0x02} gives
            // 0x0102. A tRNS for a non-palette image therefore needs at least two bytes.
            key.gray = static_cast<png_uint_16>(image.trns[0] << 8 | image.trns[1]);
            // Six or more bytes also give an RGB key made of three big-endian 16-bit values.
            if (image.trns.size() >= 6) {
                key.red = static_cast<png_uint_16>(image.trns[0] << 8 | image.trns[1]);
                key.green = static_cast<png_uint_16>(image.trns[2] << 8 | image.trns[3]);
                key.blue = static_cast<png_uint_16>(image.trns[4] << 8 | image.trns[5]);
            }
            png_set_tRNS(png, info, nullptr, 0, &key);
        }
    }
    png_write_info(png, info);
    // This returns 7 for Adam7 and 1 otherwise. The full set of rows is written on each pass, and
    // libpng picks out the pixels that belong to that pass.
    const int passes = png_set_interlace_handling(png);
    for (int pass = 0; pass < passes; ++pass)
        for (const Bytes& row : image.rows) png_write_row(png, row.data());
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return out;
}

Bytes encodeJpeg(int width, int height, int components, const Bytes& pixels, int quality, bool progressive) {
    jpeg_compress_struct cinfo{};
    jpeg_error_mgr errors{};
    cinfo.err = jpeg_std_error(&errors);
    jpeg_create_compress(&cinfo);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&cinfo, &buffer, &size);
    cinfo.image_width = static_cast<JDIMENSION>(width);
    cinfo.image_height = static_cast<JDIMENSION>(height);
    cinfo.input_components = components;
    // 1 gives grey and 4 gives CMYK. Any other count is treated as RGB.
    cinfo.in_color_space = components == 1 ? JCS_GRAYSCALE : components == 4 ? JCS_CMYK : JCS_RGB;
    jpeg_set_defaults(&cinfo);
    // TRUE limits the quantisation tables to baseline-compatible values.
    jpeg_set_quality(&cinfo, quality, TRUE);
    // Full-resolution colour, so that tiny test pictures keep their colours.
    cinfo.comp_info[0].h_samp_factor = 1;
    cinfo.comp_info[0].v_samp_factor = 1;
    if (progressive) jpeg_simple_progression(&cinfo);
    jpeg_start_compress(&cinfo, TRUE);
    while (cinfo.next_scanline < cinfo.image_height) {
        // A row starts at next_scanline × width × components bytes: row 2 of a 32-wide RGB image
        // starts at byte 192.
        JSAMPROW row = const_cast<JSAMPROW>(pixels.data() + static_cast<std::size_t>(cinfo.next_scanline) * width * components);
        jpeg_write_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    // jpeg_mem_dest allocated the output with malloc, so it is copied out and then released with
    // std::free.
    Bytes out(buffer, buffer + size);
    std::free(buffer);
    return out;
}

}  // namespace testimages
