/*
 * Writes RGBA pixels, stored bottom-up as OpenGL reads them, to a PPM or PNG file, flipping the
 * rows to top-down and dropping alpha. writeScreenshot takes the open window's back buffer through
 * backBufferRgba. writeRgbaImage checks the sizes and picks PPM only for a ".ppm" path; any other
 * name becomes PNG. When writing fails it removes the partly written file and returns false.
 */
#include "screenshot.h"

#include <png.h>

#include <cstdio>
#include <memory>

#include "pixel_probe.h"
#include "platform/window.h"

namespace testsupport {

namespace {

struct FileCloser {
    // Closes the file when File leaves scope, including on early returns.
    void operator()(std::FILE* f) const { std::fclose(f); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

bool endsWith(const std::string& text, const std::string& tail) {
    return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

// Row y counted from the top, as RGB bytes.
std::vector<std::uint8_t> rgbRow(const std::vector<std::uint8_t>& rgba, int width, int height, int y) {
    std::vector<std::uint8_t> row(static_cast<std::size_t>(width) * 3);
    // For example, with width 2 and height 3, row 0 starts at byte (3 - 1 - 0) × 2 × 4 = 16, the
    // last stored row.
    const std::size_t from = static_cast<std::size_t>(height - 1 - y) * static_cast<std::size_t>(width) * 4;
    for (std::size_t x = 0; x < static_cast<std::size_t>(width); ++x)
        for (std::size_t c = 0; c < 3; ++c) row[x * 3 + c] = rgba[from + x * 4 + c];
    return row;
}

bool writePpm(std::FILE* f, const std::vector<std::uint8_t>& rgba, int width, int height) {
    // The binary PPM header: the magic, the size and the largest channel value 255.
    if (std::fprintf(f, "P6\n%d %d\n255\n", width, height) < 0) return false;
    for (int y = 0; y < height; ++y) {
        const auto row = rgbRow(rgba, width, height, y);
        if (std::fwrite(row.data(), 1, row.size(), f) != row.size()) return false;
    }
    return true;
}

bool writePng(std::FILE* f, const std::vector<std::uint8_t>& rgba, int width, int height) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (png == nullptr) return false;
    png_infop info = png_create_info_struct(png);
    // libpng reports errors by jumping back here, where the structs are freed and false is
    // returned.
    if (info == nullptr || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_init_io(png, f);
    png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8, PNG_COLOR_TYPE_RGB,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = 0; y < height; ++y) {
        auto row = rgbRow(rgba, width, height, y);
        png_write_row(png, row.data());
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

}  // namespace

bool writeRgbaImage(const std::string& path, const std::vector<std::uint8_t>& rgbaBottomUp, int width, int height) {
    // A larger buffer is accepted; only the first width × height × 4 bytes are read.
    if (width <= 0 || height <= 0 ||
        rgbaBottomUp.size() < static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4)
        return false;
    bool written = false;
    {
        File f(std::fopen(path.c_str(), "wb"));
        if (!f) return false;
        written = endsWith(path, ".ppm") ? writePpm(f.get(), rgbaBottomUp, width, height)
                                         : writePng(f.get(), rgbaBottomUp, width, height);
    }
    if (!written) std::remove(path.c_str());
    return written;
}

bool writeScreenshot(const std::string& path) {
    if (!platform::graphicsOpen()) return false;
    return writeRgbaImage(path, backBufferRgba(), platform::graphicsWidth(), platform::graphicsHeight());
}

}  // namespace testsupport
