/*
 * Records, instead of drawing, what the engine asks of a render backend. Buffers and textures live
 * in maps keyed by names drawn from one counter, uploads and back-buffer copies update the entry
 * of a live name, and draws only add to totals. Calls on a name that is not live are ignored, so
 * tests see exactly the effects that reached existing objects.
 */
#include "engine3d/null_render_backend.h"

namespace engine3d {

void NullRenderBackend::createBuffers(std::span<unsigned> names) {
    // Each slot is overwritten with a fresh name. On a new backend three slots get 1, 2 and 3, and
    // a texture made next gets 4, since buffers and textures share next_name_.
    for (unsigned& name : names) {
        name = next_name_++;
        buffers_[name] = Buffer{};
    }
}

void NullRenderBackend::deleteBuffers(std::span<const unsigned> names) {
    for (unsigned name : names) {
        buffers_.erase(name);
    }
}

void NullRenderBackend::uploadBuffer(unsigned name, BufferTarget target, const void* /*data*/, std::size_t bytes) {
    auto it = buffers_.find(name);
    // Unknown or deleted names change nothing and are not counted in buffer_uploads_.
    if (it == buffers_.end()) {
        return;
    }
    it->second.target = target;
    it->second.bytes = bytes;
    ++it->second.uploads;
    ++buffer_uploads_;
}

unsigned NullRenderBackend::createTexture(bool cube) {
    const unsigned name = next_name_++;
    textures_[name] = Texture{cube, {}, 0};
    return name;
}

void NullRenderBackend::deleteTexture(unsigned name) { textures_.erase(name); }

void NullRenderBackend::uploadPixmapTexture(unsigned name, TextureTarget target, int level, int /*level_count*/,
                                            const platform::Pixmap& rgba) {
    auto it = textures_.find(name);
    if (it == textures_.end() || rgba.empty()) {
        return;
    }
    // The row length is in pixels: a 4-byte-per-pixel map with a 1024-byte pitch gives 256.
    it->second.levels.push_back(
        TextureLevel{target, level, rgba.width(), rgba.height(), rgba.pitch() / rgba.bytesPerPixel()});
}

void NullRenderBackend::copyBackBufferToTexture(unsigned name, TextureTarget /*target*/, int /*level*/, int /*x*/,
                                                int /*y*/, int /*width*/, int /*height*/) {
    auto it = textures_.find(name);
    if (it != textures_.end()) {
        ++it->second.back_buffer_copies;
    }
}

void NullRenderBackend::drawMesh(const TMesh& /*mesh*/, std::span<const SurfaceDraw> surfaces) {
    ++mesh_draws_;
    for (const SurfaceDraw& draw : surfaces) {
        // Each surface adds to exactly one of the two totals, chosen by whether it draws from
        // buffer objects.
        ++(draw.buffers ? buffer_surface_draws_ : memory_surface_draws_);
    }
}

const NullRenderBackend::Buffer* NullRenderBackend::buffer(unsigned name) const {
    auto it = buffers_.find(name);
    return it == buffers_.end() ? nullptr : &it->second;
}

const NullRenderBackend::Texture* NullRenderBackend::texture(unsigned name) const {
    auto it = textures_.find(name);
    return it == textures_.end() ? nullptr : &it->second;
}

void NullRenderBackend::reset() {
    buffers_.clear();
    textures_.clear();
    buffer_uploads_ = 0;
    mesh_draws_ = 0;
    buffer_surface_draws_ = 0;
    memory_surface_draws_ = 0;
}

}  // namespace engine3d
