// PNG decoding through libpng.
//
// libpng reports errors by longjmp. Everything the read fills in lives in a heap context made
// before setjmp, and no C++ object with a destructor is alive in a frame the jump crosses.
#include <png.h>

#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

#include "platform/decode_support.h"
#include "platform/pixmap_decode.h"

namespace platform {
namespace {

// Everything one decode needs, on the heap so that it survives libpng's longjmp: the input bytes
// and read position for readBytes, the copied error text, the size check's reason, the map being
// filled and the row pointers into it.
struct PngContext {
    const std::uint8_t* data = nullptr;
    std::size_t size = 0;
    std::size_t pos = 0;
    PixmapDecodeLimits limits;
    char message[160] = "";
    std::string sizeError;
    Pixmap pixmap;
    bool sourceAlpha = false;
    std::vector<png_bytep> rows;
    png_structp png = nullptr;
    png_infop info = nullptr;

    // Frees the libpng read and info structs on every way out of decodePng; info is passed only
    // once it has been created.
    ~PngContext() {
        if (png) png_destroy_read_struct(&png, info ? &info : nullptr, nullptr);
    }
};

// libpng's read callback, taking bytes from the in-memory buffer; pos never passes size, so size -
// pos cannot wrap. With size 100 and pos 96, a request for 8 bytes fails, since 8 > 4.
void readBytes(png_structp png, png_bytep out, std::size_t n) {
    auto* c = static_cast<PngContext*>(png_get_io_ptr(png));
    if (n > c->size - c->pos) png_error(png, "file is truncated");
    std::memcpy(out, c->data + c->pos, n);
    c->pos += n;
}

// Copies the text into the context, cut to fit the buffer, so decodePng can report it after the
// jump; this never returns.
[[noreturn]] void pngReaderOnError(png_structp png, png_const_charp message) {
    auto* c = static_cast<PngContext*>(png_get_error_ptr(png));
    std::snprintf(c->message, sizeof c->message, "%s", message ? message : "error");
    png_longjmp(png, 1);
}

// Warnings are dropped; only errors stop the read.
void onWarning(png_structp, png_const_charp) {}

// Reads the whole image into c.pixmap. The only function with setjmp; see the note above.
bool readPng(PngContext& c) {
    // A nonzero return means pngReaderOnError jumped here, with c.message already filled in.
    if (setjmp(png_jmpbuf(c.png))) return false;

    png_read_info(c.png, c.info);
    png_uint_32 width = 0, height = 0;
    int depth = 0, colourType = 0;
    png_get_IHDR(c.png, c.info, &width, &height, &depth, &colourType, nullptr, nullptr, nullptr);
    // This exit skips png_error, so message stays empty and decodePng reports sizeError instead.
    c.sizeError = decode::checkSize(width, height, c.limits);
    if (!c.sizeError.empty()) return false;

    const bool grey = (colourType & PNG_COLOR_MASK_COLOR) == 0;
    // A tRNS chunk also counts as alpha, since it becomes an alpha channel further down.
    const bool alpha = (colourType & PNG_COLOR_MASK_ALPHA) != 0 || png_get_valid(c.png, c.info, PNG_INFO_tRNS) != 0;
    png_set_strip_16(c.png);
    png_set_packing(c.png);
    if (colourType == PNG_COLOR_TYPE_PALETTE) png_set_palette_to_rgb(c.png);
    if (grey && depth < 8) png_set_expand_gray_1_2_4_to_8(c.png);
    if (png_get_valid(c.png, c.info, PNG_INFO_tRNS)) png_set_tRNS_to_alpha(c.png);
    // Grey with alpha is widened to RGB and so becomes RGBA; a 2-channel result therefore never
    // arises and falls to the default case.
    if (grey && (alpha || c.limits.rgba)) png_set_gray_to_rgb(c.png);
    // An opaque 0xff alpha byte is added only when the caller asked for RGBA and the image has
    // none.
    if (!alpha && c.limits.rgba) png_set_filler(c.png, 0xff, PNG_FILLER_AFTER);
    c.sourceAlpha = alpha;
    // Lets png_read_image run every interlace pass into the same rows.
    png_set_interlace_handling(c.png);
    png_read_update_info(c.png, c.info);

    PixelFormat format;
    switch (png_get_channels(c.png, c.info)) {
        case 1: format = PixelFormat::I8; break;
        case 3: format = PixelFormat::RGB888; break;
        case 4: format = PixelFormat::RGBA8888; break;
        default: png_error(c.png, "unexpected channel count");
    }
    // png_read_image writes every row whole (interlaced images too), so the map is not cleared
    // first; a read that fails part-way is thrown away.
    c.pixmap = Pixmap::createForOverwrite(static_cast<int>(width), static_cast<int>(height), format);
    if (c.pixmap.empty()) png_error(c.png, "out of memory");
    // libpng writes rowbytes into each row pointer, so the count must match the map's row of width
    // × bytes per pixel.
    if (png_get_rowbytes(c.png, c.info) != static_cast<std::size_t>(c.pixmap.width()) * c.pixmap.bytesPerPixel())
        png_error(c.png, "unexpected row size");
    c.rows.resize(height);
    for (png_uint_32 y = 0; y < height; ++y) c.rows[y] = c.pixmap.row(static_cast<int>(y));
    png_read_image(c.png, c.rows.data());
    // Reads the chunks after the image data; the null info means they are thrown away.
    png_read_end(c.png, nullptr);
    return true;
}

}  // namespace

PixmapResult decodePng(const void* data, std::size_t size, const PixmapDecodeLimits& limits) {
    // Rejects anything without the 8-byte PNG signature before any libpng struct is made.
    if (data == nullptr || size < 8 || png_sig_cmp(static_cast<png_const_bytep>(data), 0, 8) != 0)
        return decode::failure("PNG: no PNG signature");
    auto c = std::make_unique<PngContext>();
    c->data = static_cast<const std::uint8_t*>(data);
    c->size = size;
    c->limits = limits;
    // The context is both the error pointer and, below, the io pointer, which the callbacks use to
    // get it back.
    c->png = png_create_read_struct(PNG_LIBPNG_VER_STRING, c.get(), pngReaderOnError, onWarning);
    if (!c->png) return decode::failure("PNG: out of memory");
    c->info = png_create_info_struct(c->png);
    if (!c->info) return decode::failure("PNG: out of memory");
    png_set_read_fn(c->png, c.get(), readBytes);
    // libpng itself refuses any side above kMaxPixmapSide while reading the header.
    png_set_user_limits(c->png, kMaxPixmapSide, kMaxPixmapSide);

    if (!readPng(*c)) {
        // A size refusal takes priority, because it left no libpng message behind.
        if (!c->sizeError.empty()) return decode::failure("PNG: " + c->sizeError);
        return decode::failure(std::string("PNG: ") + c->message);
    }
    PixmapResult r = decode::success(std::move(c->pixmap));
    r.sourceAlpha = c->sourceAlpha;
    return r;
}

}  // namespace platform
