#pragma once
// The render backend without a graphics library: it hands out names and remembers what was
// uploaded to each live buffer and texture, which headless runs ignore and tests read.
// Memory stays bounded by the live objects: deleting a name forgets it.
#include <map>
#include <vector>

#include "engine3d/render_backend.h"

namespace engine3d {

class NullRenderBackend : public RenderBackend {
public:
    struct Buffer {
        BufferTarget target = BufferTarget::Array;
        std::size_t bytes = 0;  // size of the last upload
        int uploads = 0;
    };
    struct TextureLevel {
        TextureTarget target = TextureTarget::Texture2D;
        int level = 0;
        int width = 0;
        int height = 0;
        int row_length = 0;  // pixels from one row to the next in the uploaded map
    };
    struct Texture {
        bool cube = false;
        std::vector<TextureLevel> levels;  // every upload, in order
        int back_buffer_copies = 0;
    };

    void createBuffers(std::span<unsigned> names) override;
    void deleteBuffers(std::span<const unsigned> names) override;
    void uploadBuffer(unsigned name, BufferTarget target, const void* data, std::size_t bytes) override;
    unsigned createTexture(bool cube) override;
    void deleteTexture(unsigned name) override;
    void uploadPixmapTexture(unsigned name, TextureTarget target, int level, int level_count,
                             const platform::Pixmap& rgba) override;
    void copyBackBufferToTexture(unsigned name, TextureTarget target, int level, int x, int y, int width,
                                 int height) override;
    void drawMesh(const TMesh& mesh, std::span<const SurfaceDraw> surfaces) override;

    // The live buffer or texture of that name, or none.
    const Buffer* buffer(unsigned name) const;
    const Texture* texture(unsigned name) const;
    int liveBuffers() const { return static_cast<int>(buffers_.size()); }
    int liveTextures() const { return static_cast<int>(textures_.size()); }
    // Totals since the last reset().
    int bufferUploads() const { return buffer_uploads_; }
    int meshDraws() const { return mesh_draws_; }
    int surfaceDrawsFromBuffers() const { return buffer_surface_draws_; }
    int surfaceDrawsFromMemory() const { return memory_surface_draws_; }
    // Forgets every object and zeroes the totals (names keep counting up).
    void reset();

private:
    unsigned next_name_ = 1;
    std::map<unsigned, Buffer> buffers_;
    std::map<unsigned, Texture> textures_;
    int buffer_uploads_ = 0;
    int mesh_draws_ = 0;
    int buffer_surface_draws_ = 0;
    int memory_surface_draws_ = 0;
};

// The null backend that renderBackend() falls back to.
NullRenderBackend& nullRenderBackend();

}  // namespace engine3d
