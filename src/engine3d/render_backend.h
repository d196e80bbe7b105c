#pragma once
// The seam between the scene engine and the graphics library. Everything the engine decides
// (which surface parts changed, which surfaces draw from buffer objects, how textures are cut,
// resized and mipmapped) happens on the CPU; the backend only creates, fills and deletes the
// graphics objects and draws meshes. The null backend (null_render_backend.h) is current
// until another is installed, so the engine runs and is tested without a display; the OpenGL
// backend installs itself when the graphics open.
#include <cstddef>
#include <span>

#include "platform/pixmap.h"

class TMesh;
class TSurface;

namespace engine3d {

enum class BufferTarget { Array, ElementArray };

// Where a texture level goes: a 2D texture or one face of a cube map.
enum class TextureTarget {
    Texture2D,
    CubeNegativeX,
    CubePositiveX,
    CubeNegativeY,
    CubePositiveY,
    CubeNegativeZ,
    CubePositiveZ,
};

// One surface of a mesh draw: the surface, its animated vertex buffer (or none), and whether
// it draws from its buffer objects (already uploaded) rather than from client memory.
struct SurfaceDraw {
    TSurface* surf = nullptr;
    TSurface* anim = nullptr;
    bool buffers = false;
};

class RenderBackend {
public:
    virtual ~RenderBackend() = default;

    // Buffer objects. Names are nonzero; deleting name 0 is never asked for.
    virtual void createBuffers(std::span<unsigned> names) = 0;
    virtual void deleteBuffers(std::span<const unsigned> names) = 0;
    // Replaces the whole buffer's contents (static-draw usage).
    virtual void uploadBuffer(unsigned name, BufferTarget target, const void* data, std::size_t bytes) = 0;

    // Textures. A new texture name (2D, or a cube map when cube is true); 0 when none could be
    // made.
    virtual unsigned createTexture(bool cube) = 0;
    virtual void deleteTexture(unsigned name) = 0;
    // Uploads an RGBA8888 pixel map as one level of the texture (internal format RGBA8). The
    // map may be a window: its rows are pitch bytes apart (unpack row length pitch / 4).
    // level_count is how many levels the texture gets, uploaded in order from level 0 (1 for a
    // texture without mipmaps), so that the storage of them all can be made with level 0.
    virtual void uploadPixmapTexture(unsigned name, TextureTarget target, int level, int level_count,
                                     const platform::Pixmap& rgba) = 0;
    // Copies the back buffer's rectangle (OpenGL window coordinates, from the bottom-left) into
    // a texture level as RGBA8.
    virtual void copyBackBufferToTexture(unsigned name, TextureTarget target, int level, int x, int y, int width,
                                         int height) = 0;

    // Draws one mesh whose buffers the engine has just brought up to date; surfaces in list
    // order.
    virtual void drawMesh(const TMesh& mesh, std::span<const SurfaceDraw> surfaces) = 0;
};

// The current backend: the null backend unless another is installed.
RenderBackend& renderBackend();
// Installs backend (not owned; it must outlive its use), or the null backend again for none.
void setRenderBackend(RenderBackend* backend);

}  // namespace engine3d
