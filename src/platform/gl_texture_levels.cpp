/*
 * Caps GL_TEXTURE_MAX_LEVEL at the last level before a mipmap upload, then restores GL's initial
 * value.
 */
#include "platform/gl_texture_levels.h"

#include <GL/glew.h>

namespace platform {

namespace {

// GL's initial GL_TEXTURE_MAX_LEVEL.
constexpr GLint kGlTextureLevelsDefaultMax = 1000;

}  // namespace

void beginTextureLevels(unsigned target, int levelCount) {
    // One level or fewer leaves the texture untouched; five levels cap it at 4.
    if (levelCount > 1) glTexParameteri(target, GL_TEXTURE_MAX_LEVEL, levelCount - 1);
}

void endTextureLevels(unsigned target, int levelCount) {
    if (levelCount > 1) glTexParameteri(target, GL_TEXTURE_MAX_LEVEL, kGlTextureLevelsDefaultMax);
}

}  // namespace platform
