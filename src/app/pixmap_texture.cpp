/*
 * Turns pixel maps into RGBA and uploads them as OpenGL textures. uploadLevelSizes plans the level
 * chain from the size rounded up to powers of two. uploadPixmapTexture walks that chain, shrinking
 * one working copy step by step so that each level is made from the level before it. The uploads
 * sit between the platform's begin and end level calls, and the bound texture and unpack row
 * length are saved first and put back afterwards.
 */
#include "app/pixmap_texture.h"

#include <GL/glew.h>

#include <cstring>

#include "platform/draw2d_frame.h"
#include "platform/gl_texture_levels.h"
#include "platform/pixmap_convert.h"
#include "platform/pixmap_resize.h"

int nextPowerOfTwo(int n) {
    int p = 1;
    while (p < n && p < (1 << 30)) p <<= 1;
    return p;
}

void nextPowerOfTwoPair(int& width, int& height) {
    width = nextPowerOfTwo(width);
    height = nextPowerOfTwo(height);
}

platform::Pixmap pixmapToRGBA(const platform::Pixmap& pixmap) {
    if (pixmap.empty()) return {};
    const platform::Pixmap source =
        pixmap.format() == platform::PixelFormat::RGBA8888 ? pixmap : platform::toRgba(pixmap);
    platform::Pixmap result = platform::Pixmap::create(source.width(), source.height());
    if (result.empty()) return {};
    const std::size_t rowBytes = static_cast<std::size_t>(source.width()) * 4;
    // The copy goes row by row, taking width × 4 bytes from each row, so any padding at the end of
    // a source row is not copied.
    for (int y = 0; y < source.height(); ++y) std::memcpy(result.row(y), source.row(y), rowBytes);
    return result;
}

std::vector<std::pair<int, int>> uploadLevelSizes(int width, int height, bool mipmaps) {
    std::vector<std::pair<int, int>> sizes;
    if (width <= 0 || height <= 0) return sizes;
    nextPowerOfTwoPair(width, height);
    sizes.emplace_back(width, height);
    // For example, 300 × 100 rounds up to 512 × 128, then halves to 256×64, 128×32, 64×16, 32×8,
    // 16×4, 8×2, 4×1, 2×1 and 1×1, which makes ten levels. Once one side reaches 1 it stays there
    // while the other keeps halving.
    while (mipmaps && (width > 1 || height > 1)) {
        if (width > 1) width /= 2;
        if (height > 1) height /= 2;
        sizes.emplace_back(width, height);
    }
    return sizes;
}

int uploadPixmapTexture(const platform::Pixmap& pixmap, int mipmaps) {
    if (pixmap.empty() || !platform::drawingToGl()) return 0;
    platform::Pixmap level = pixmap.format() == platform::PixelFormat::RGBA8888 ? pixmap : platform::toRgba(pixmap);
    const auto sizes = uploadLevelSizes(level.width(), level.height(), mipmaps != 0);
    if (level.empty() || sizes.empty()) return 0;

    GLint savedBinding = 0;
    GLint savedRowLength = 0;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &savedBinding);
    glGetIntegerv(GL_UNPACK_ROW_LENGTH, &savedRowLength);
    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    const int levelCount = static_cast<int>(sizes.size());
    platform::beginTextureLevels(GL_TEXTURE_2D, levelCount);
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        const auto [width, height] = sizes[i];
        // Each level is resized from the previous, already smaller level, not from the original
        // map, and the first level is resized only when the map is not already a power of two.
        if (level.width() != width || level.height() != height) level = platform::resizePixmap(level, width, height);
        // A failed resize ends the loop, leaving the levels already uploaded in place;
        // endTextureLevels still gets the planned count.
        if (level.empty()) break;
        // The row length is given in pixels, the pitch divided by bytes per pixel, so padded rows
        // upload as their true width.
        glPixelStorei(GL_UNPACK_ROW_LENGTH, level.pitch() / level.bytesPerPixel());
        glTexImage2D(GL_TEXTURE_2D, static_cast<GLint>(i), GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     level.pixels());
    }
    platform::endTextureLevels(GL_TEXTURE_2D, levelCount);
    glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(savedBinding));
    glPixelStorei(GL_UNPACK_ROW_LENGTH, savedRowLength);
    return static_cast<int>(name);
}
