// JPEG decoding through libjpeg.
//
// libjpeg's default error handler ends the process; ours longjmps back instead. Everything the
// read fills in lives in a heap context made before setjmp, and no C++ object with a destructor
// is alive in a frame the jump crosses. A file libjpeg calls corrupt or truncated (it would
// pad it with grey and warn) is refused.
#include <cstddef>
#include <cstdio>
// jpeglib.h needs size_t and FILE declared first.
#include <jpeglib.h>

#include <csetjmp>
#include <memory>

#include "platform/decode_support.h"
#include "platform/pixmap_decode.h"

namespace platform {
namespace {

// Progressive files may hold any number of scans; more than this is a file made to stall us.
constexpr int kMaxScans = 1000;

struct JpegContext;

// libjpeg hands callbacks a pointer to the error manager; this wrapper leads back to the context.
struct ErrorManager {
    jpeg_error_mgr mgr;  // first member, so a pointer to it is a pointer to the wrapper
    JpegContext* owner;
};

struct JpegContext {
    jpeg_decompress_struct cinfo{};
    ErrorManager errors{};
    jpeg_progress_mgr progress{};
    std::jmp_buf jump{};
    bool created = false;
    char message[JMSG_LENGTH_MAX] = "";
    PixmapDecodeLimits limits;
    std::string sizeError;
    Pixmap pixmap;

    ~JpegContext() {
        if (created) jpeg_destroy_decompress(&cinfo);
    }
};

JpegContext* contextOf(j_common_ptr cinfo) { return reinterpret_cast<ErrorManager*>(cinfo->err)->owner; }

[[noreturn]] void jpegReaderOnError(j_common_ptr cinfo) {
    JpegContext* c = contextOf(cinfo);
    (*cinfo->err->format_message)(cinfo, c->message);
    std::longjmp(c->jump, 1);
}

// Level -1 is a warning about corrupt or missing data: treated as an error.
void onMessage(j_common_ptr cinfo, int level) {
    if (level < 0) jpegReaderOnError(cinfo);
}

void onProgress(j_common_ptr cinfo) {
    auto* d = reinterpret_cast<j_decompress_ptr>(cinfo);
    if (d->input_scan_number > kMaxScans) {
        JpegContext* c = contextOf(cinfo);
        std::snprintf(c->message, sizeof c->message, "too many scans");
        std::longjmp(c->jump, 1);
    }
}

// Reads the whole image into c.pixmap. The only function with setjmp; see the note above.
bool readJpeg(JpegContext& c, const unsigned char* data, std::size_t size) {
    if (setjmp(c.jump)) return false;

    jpeg_create_decompress(&c.cinfo);
    c.created = true;
    c.cinfo.progress = &c.progress;
    jpeg_mem_src(&c.cinfo, data, static_cast<unsigned long>(size));
    jpeg_read_header(&c.cinfo, TRUE);

    c.sizeError = decode::checkSize(c.cinfo.image_width, c.cinfo.image_height, c.limits);
    if (!c.sizeError.empty()) return false;

    PixelFormat format;
    switch (c.cinfo.jpeg_color_space) {
        case JCS_GRAYSCALE:
            c.cinfo.out_color_space = JCS_GRAYSCALE;
            format = PixelFormat::I8;
            break;
        case JCS_YCbCr:
        case JCS_RGB:
            c.cinfo.out_color_space = JCS_RGB;
            format = PixelFormat::RGB888;
            break;
        default:
            std::snprintf(c.message, sizeof c.message, "unsupported colour space");
            return false;
    }
    jpeg_start_decompress(&c.cinfo);
    const int bpp = bytesPerPixel(format);
    if (c.cinfo.output_components != bpp || c.cinfo.output_width != c.cinfo.image_width ||
        c.cinfo.output_height != c.cinfo.image_height) {
        std::snprintf(c.message, sizeof c.message, "unexpected output layout");
        return false;
    }
    // Every scan line is written below, or the read fails and the map is thrown away.
    c.pixmap = Pixmap::createForOverwrite(static_cast<int>(c.cinfo.output_width),
                                          static_cast<int>(c.cinfo.output_height), format);
    if (c.pixmap.empty()) {
        std::snprintf(c.message, sizeof c.message, "out of memory");
        return false;
    }
    while (c.cinfo.output_scanline < c.cinfo.output_height) {
        JSAMPROW row = c.pixmap.row(static_cast<int>(c.cinfo.output_scanline));
        if (jpeg_read_scanlines(&c.cinfo, &row, 1) != 1) {
            std::snprintf(c.message, sizeof c.message, "file is truncated");
            return false;
        }
    }
    jpeg_finish_decompress(&c.cinfo);
    return true;
}

}  // namespace

PixmapResult decodeJpeg(const void* data, std::size_t size, const PixmapDecodeLimits& limits) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    if (data == nullptr || size < 3 || bytes[0] != 0xff || bytes[1] != 0xd8)
        return decode::failure("JPEG: no JPEG signature");
    auto c = std::make_unique<JpegContext>();
    c->limits = limits;
    c->cinfo.err = jpeg_std_error(&c->errors.mgr);
    c->errors.owner = c.get();
    c->errors.mgr.error_exit = jpegReaderOnError;
    c->errors.mgr.emit_message = onMessage;
    c->progress.progress_monitor = onProgress;
    if (!readJpeg(*c, bytes, size)) {
        if (!c->sizeError.empty()) return decode::failure("JPEG: " + c->sizeError);
        return decode::failure(std::string("JPEG: ") + c->message);
    }
    return decode::success(std::move(c->pixmap));
}

}  // namespace platform
