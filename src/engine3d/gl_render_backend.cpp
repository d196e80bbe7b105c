// The OpenGL render backend: buffer objects and textures.
#include "engine3d/gl_render_backend.h"

#include <GL/glew.h>

#include <algorithm>

#include "engine3d/camera.h"
#include "engine3d/gl_frame.h"
#include "engine3d/hardware_info.h"
#include "platform/draw2d_frame.h"
#include "platform/gl_texture_levels.h"

namespace engine3d {

namespace {

GLenum glTarget(TextureTarget target) {
    switch (target) {
    case TextureTarget::Texture2D:
        return GL_TEXTURE_2D;
    case TextureTarget::CubeNegativeX:
        return GL_TEXTURE_CUBE_MAP_NEGATIVE_X;
    case TextureTarget::CubePositiveX:
        return GL_TEXTURE_CUBE_MAP_POSITIVE_X;
    case TextureTarget::CubeNegativeY:
        return GL_TEXTURE_CUBE_MAP_NEGATIVE_Y;
    case TextureTarget::CubePositiveY:
        return GL_TEXTURE_CUBE_MAP_POSITIVE_Y;
    case TextureTarget::CubeNegativeZ:
        return GL_TEXTURE_CUBE_MAP_NEGATIVE_Z;
    case TextureTarget::CubePositiveZ:
        return GL_TEXTURE_CUBE_MAP_POSITIVE_Z;
    }
    return GL_TEXTURE_2D;
}

GLenum bindTarget(TextureTarget target) {
    return target == TextureTarget::Texture2D ? GL_TEXTURE_2D : GL_TEXTURE_CUBE_MAP;
}

// Buffers and textures live in the shared context, which stays current while any window is
// open and while none is; they can be made and freed whenever SDL has a context.
bool contextReady() { return platform::glContextCurrent(); }

}  // namespace

GlRenderBackend::GlRenderBackend() {
    // State about to change: the batch gathered under the old state is drawn first.
    cache_.setChangeHook([](void* self) { static_cast<GlRenderBackend*>(self)->flushBatch(); }, this);
}

GlRenderBackend& glRenderBackend() {
    // Never destroyed: surfaces and textures may release their names during exit.
    static auto* backend = new GlRenderBackend();
    return *backend;
}

void GlRenderBackend::createBuffers(std::span<unsigned> names) {
    for (unsigned& name : names) name = 0;
    if (!contextReady()) return;
    glGenBuffers(static_cast<GLsizei>(names.size()), names.data());
}

void GlRenderBackend::deleteBuffers(std::span<const unsigned> names) {
    if (!contextReady()) return;
    flushBatch();
    glDeleteBuffers(static_cast<GLsizei>(names.size()), names.data());
    // A deleted name may come back for a new buffer: the cached bindings would lie.
    cache_.invalidate();
}

void GlRenderBackend::uploadBuffer(unsigned name, BufferTarget target, const void* data, std::size_t bytes) {
    if (!contextReady() || name == 0) return;
    const GLenum gl_target = target == BufferTarget::ElementArray ? GL_ELEMENT_ARRAY_BUFFER : GL_ARRAY_BUFFER;
    // Bound directly: uploads may come outside a camera's render, when the cache is stale.
    flushBatch();
    glBindBuffer(gl_target, name);
    glBufferData(gl_target, static_cast<GLsizeiptr>(bytes), data, GL_STATIC_DRAW);
    cache_.forgetBuffers();
}

unsigned GlRenderBackend::createTexture(bool /*cube*/) {
    if (!contextReady()) return 0;
    GLuint name = 0;
    glGenTextures(1, &name);
    return name;
}

void GlRenderBackend::deleteTexture(unsigned name) {
    if (!contextReady() || name == 0) return;
    flushBatch();
    glDeleteTextures(1, &name);
    cache_.invalidate();
}

void GlRenderBackend::uploadPixmapTexture(unsigned name, TextureTarget target, int level, int level_count,
                                          const platform::Pixmap& rgba) {
    if (!contextReady() || name == 0 || rgba.empty() || rgba.format() != platform::PixelFormat::RGBA8888) return;
    flushBatch();
    cache_.invalidate();
    glBindTexture(bindTarget(target), name);
    glPushClientAttrib(GL_CLIENT_PIXEL_STORE_BIT);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, rgba.pitch() / rgba.bytesPerPixel());
    glPixelStorei(GL_UNPACK_SKIP_ROWS, 0);
    glPixelStorei(GL_UNPACK_SKIP_PIXELS, 0);
    if (level == 0) platform::beginTextureLevels(bindTarget(target), level_count);
    glTexImage2D(glTarget(target), level, GL_RGBA8, rgba.width(), rgba.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 rgba.pixels());
    if (level == level_count - 1) platform::endTextureLevels(bindTarget(target), level_count);
    glPopClientAttrib();
    if (level == 0) {
        // Until the draw sets its own filters, a texture without mipmaps must not ask for them.
        glTexParameteri(bindTarget(target), GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    }
}

void GlRenderBackend::copyBackBufferToTexture(unsigned name, TextureTarget target, int level, int x, int y,
                                              int width, int height) {
    if (!glframe::active() || name == 0 || width <= 0 || height <= 0) return;
    flushBatch();
    cache_.invalidate();
    glBindTexture(bindTarget(target), name);
    glReadBuffer(GL_BACK);
    glCopyTexImage2D(glTarget(target), level, GL_RGBA8, x, y, width, height, 0);
}

void GlRenderBackend::beginCamera(const TCamera& cam) {
    cache_.invalidate();
    for (int i = 0; i < 16; ++i) {
        view_[i] = cam.mod_mat[i];
        view_f_[i] = static_cast<GLfloat>(cam.mod_mat[i]);
    }
    GLfloat proj[16];
    for (int i = 0; i < 16; ++i) proj[i] = static_cast<GLfloat>(cam.proj_mat[i]);
    gl::multiply(proj, view_f_, view_proj_);
    units_ = THardwareInfo::has_vbo != 0 ? std::clamp(THardwareInfo::texture_units, 1, gl::StateCache::kUnits) : 1;
    fog_ = cam.fog_mode > 0;
    viewport_width_ = cam.viewport[2];
    viewport_height_ = cam.viewport[3];
    // Whatever ran before may have left units on: the first surface switches off all it
    // does not use.
    units_in_use_ = (1u << units_) - 1u;
    batch_unit_sets_.fill(0);
    glColorMaterial(GL_FRONT, GL_AMBIENT_AND_DIFFUSE);
    for (UnitParams& p : params_) p = UnitParams{};
}

void GlRenderBackend::leaveDepthTest(bool on) {
    if (glframe::active()) cache_.enable(GL_DEPTH_TEST, on);
}

void GlRenderBackend::endCamera() {
    if (!glframe::active()) return;
    flushBatch();
    releaseLayers(0);
    cache_.activeUnit(0);
    cache_.bindArrayBuffer(0);
    cache_.bindElementBuffer(0);
    cache_.enable(GL_FOG, fog_);
    // The last surface's material stays in force, as if it had been set directly.
    cache_.enable(GL_COLOR_MATERIAL, last_vertex_colours_);
    if (!last_vertex_colours_) glMaterialfv(GL_FRONT, GL_AMBIENT_AND_DIFFUSE, last_colour_);
    // Later raw-GL drawing works in the camera's view, as the camera left it.
    glMatrixMode(GL_MODELVIEW);
    glLoadMatrixd(view_);
}

}  // namespace engine3d
