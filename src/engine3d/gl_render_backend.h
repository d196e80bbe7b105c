#pragma once
// The OpenGL render backend: buffer objects and textures of the shared GL context, and the
// fixed-function draw of a mesh (material, blend and FX flags, texture layers, vertex arrays
// from buffer objects or client memory). Graphics3D installs it when drawing reaches OpenGL.
//
// State goes through a cache (gl_state_cache.h) so that only real changes reach OpenGL.
// Surfaces drawn from client memory are staged in eye space and gathered into batches of
// surfaces that share their state (gl_vertex_staging.h); a batch is drawn when the state is
// about to change, when it is full, and at the end of the camera. Buffer-object surfaces are
// drawn one by one under their own modelview.
#include <array>
#include <cstdint>
#include <vector>

#include "engine3d/gl_state_cache.h"
#include "engine3d/gl_vertex_staging.h"
#include "engine3d/render_backend.h"

class TCamera;
class TTexture;
class TMesh;
class TSurface;
struct TBrush;

namespace engine3d {

class GlRenderBackend : public RenderBackend {
public:
    GlRenderBackend();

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

    // Starts drawing through a camera whose Update has loaded its view: forgets the cached
    // state (other code may have changed it) and keeps the view for cube-map reflections.
    void beginCamera(const TCamera& cam);
    // The depth test as the camera's last mesh would have set it (on for order 0).
    void leaveDepthTest(bool on);
    // Ends the camera's meshes: texture layers off, buffer bindings cleared, the camera's fog.
    void endCamera();

    // Whether surfaces drawn from buffer objects with one mipmapped texture draw their
    // magnified runs of triangles without the mip chain (magnified_runs.h); on unless turned
    // off (tests compare the pictures).
    void useMagnifiedRuns(bool on) { magnified_runs_ = on; }
    // Draw calls made so far of such split surfaces: of magnified triangles, and of the rest.
    std::size_t magnifiedDraws() const { return magnified_draws_; }
    std::size_t minifiedPartDraws() const { return minified_part_draws_; }

private:
    struct Layer {
        const TTexture* tex = nullptr;
        int frame = 0;
    };
    // model_view: the view times the mesh's draw matrix; matrix: the draw matrix alone.
    void drawSurface(const TMesh& mesh, const SurfaceDraw& draw, const GLfloat* matrix, const GLfloat* model_view);
    // The triangles of a buffer-object surface whose element buffer is bound, with the layer
    // state set: whole, or in groups or runs drawn with the magnification filter where it gives
    // the same pixels (magnified_runs.h). additive: its light adds, so the order is free.
    void drawBufferTriangles(const TMesh& mesh, const TSurface& positions, const TSurface& surf,
                             const GLfloat* matrix, bool additive);
    // Whether the mesh's bounding sphere spans kSmallestTestedPixels or more (clip: projection ×
    // view × the mesh's matrix).
    bool largeOnScreen(const TMesh& mesh, const GLfloat* clip) const;
    // Draws the batch of staged surfaces, if any.
    void flushBatch();
    // Binds the surface's texture layers; returns the units used, one bit each, and notes
    // whether a layer replaces the fragment's alpha with its own (layer_sets_alpha_).
    unsigned bindLayers(const TBrush& entity_brush, const TBrush& surface_brush, const SurfaceDraw& draw);
    void bindLayer(int unit, const Layer& layer, const SurfaceDraw& draw);
    // Switches off the units the last surface used and this one does not (keep).
    void releaseLayers(unsigned keep);

    gl::StateCache cache_;
    // The batch of small surfaces waiting to be drawn: their staged vertices, the indices
    // (offset to the staged vertices) and, per unit, the texture coordinate set it reads.
    gl::VertexStaging staging_;
    std::vector<GLuint> batch_indices_;
    std::array<int, gl::StateCache::kUnits> batch_unit_sets_{};
    unsigned unit_sets_used_ = 0;  // coordinate sets the current surface's layers read
    // The last surface's material, which the draw leaves in force after the camera.
    GLfloat last_colour_[4] = {1, 1, 1, 1};
    bool last_vertex_colours_ = false;
    bool flushing_ = false;
    bool layer_sets_alpha_ = false;  // a layer of the current surface replaces the alpha
    // The current surface's texture when it has exactly one layer, on unit 0, else none.
    const TTexture* single_layer_ = nullptr;
    bool magnified_runs_ = true;
    std::size_t magnified_draws_ = 0, minified_part_draws_ = 0;
    std::vector<std::uint16_t> magnified_indices_, other_indices_;  // an additive surface's two groups
    std::vector<float> unstored_tex_coords_;  // texture set 1 of a surface that stores none
    int viewport_width_ = 0, viewport_height_ = 0;  // the camera's
    double view_[16] = {};      // the camera's view, as it saved it
    GLfloat view_f_[16] = {};   // the same in floats
    GLfloat view_proj_[16] = {};  // projection × view
    int units_ = 1;           // texture units the layers may use
    bool fog_ = false;        // the camera's fog
    unsigned units_in_use_ = 0;  // units the last surface textured, still switched on
    // Per unit: the texture and flags whose parameters were last set there.
    struct UnitParams {
        unsigned name = 0;
        int flags = -1;
    };
    UnitParams params_[gl::StateCache::kUnits];
};

// The backend's one instance.
GlRenderBackend& glRenderBackend();

}  // namespace engine3d
