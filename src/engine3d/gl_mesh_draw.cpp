// The OpenGL render backend: the fixed-function draw of one mesh, surface by surface.
#include <GL/glew.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <span>
#include <vector>

#include "engine3d/gl_frame.h"
#include "engine3d/gl_render_backend.h"
#include "engine3d/magnified_runs.h"
#include "engine3d/global.h"
#include "engine3d/hardware_info.h"
#include "engine3d/mesh.h"
#include "engine3d/texture.h"

namespace engine3d {

namespace {

constexpr int kFullBright = 1;
constexpr int kVertexColours = 2;
constexpr int kFlatShaded = 4;
constexpr int kNoFog = 8;
constexpr int kBothSides = 16;

// The most vertices one batch of small surfaces gathers before it is drawn.
constexpr int kBatchVertices = 16384;

constexpr int kClampU = 16;
constexpr int kClampV = 32;
constexpr int kSphereMap = 64;

const GLvoid* offset0() { return nullptr; }

GLint envMode(int blend) {
    switch (blend) {
    case 0:
    case 1:
        return GL_REPLACE;
    case 3:
        return GL_ADD;
    case 4:
    case 5:
        return GL_COMBINE;
    default:
        return GL_MODULATE;
    }
}

// Whether a surface drawn with these settings leaves every pixel as it was: blended (so it
// writes no depth), under a blend that weighs the source by its alpha (alpha or additive), with
// a material alpha of 0 or below (lighting and the vertex colour clamp it to 0), taken from the
// material rather than vertex colours, and no texture layer replacing that alpha with its own
// (every other layer multiplies it). Software GL would still shade every pixel under such a
// surface, as it does for the exit rings and sky layers while they are faded out.
bool addsNothing(bool blended, int blend, bool vertex_colours, float alpha, bool layer_sets_alpha) {
    const bool weighed_by_alpha = blend == 0 || blend == 1 || blend == 3;
    return blended && weighed_by_alpha && !vertex_colours && alpha <= 0.0f && !layer_sets_alpha;
}

// The texture matrix bindLayer loads for a plain 2D layer, as a 2D affine map (see
// MagnifiedRunsInput): translated, turned, then scaled.
void textureMatrix2d(const TTexture& tex, float m[6]) {
    const double turn = tex.angle * 3.14159265358979323846 / 180.0;
    const double c = std::cos(turn), s = std::sin(turn);
    const bool scaled = tex.u_scale != 0.0f || tex.v_scale != 0.0f;
    const double su = scaled ? tex.u_scale : 1.0, sv = scaled ? tex.v_scale : 1.0;
    m[0] = static_cast<float>(c * su);
    m[1] = static_cast<float>(s * su);
    m[2] = static_cast<float>(-s * sv);
    m[3] = static_cast<float>(c * sv);
    m[4] = tex.u_pos;
    m[5] = tex.v_pos;
}

}  // namespace

void GlRenderBackend::drawMesh(const TMesh& mesh, std::span<const SurfaceDraw> surfaces) {
    if (!glframe::active()) return;
    // Meshes with a nonzero order draw without depth test. (Depth writes follow each surface's
    // blending, and the alpha test its textures, whatever the mesh set first.)
    cache_.enable(GL_DEPTH_TEST, mesh.order == 0);
    const GLfloat* matrix = mesh.kind == TEntity::Kind::Sprite ? &mesh.mat_sp.grid[0][0] : &mesh.mat.grid[0][0];
    GLfloat clip[16];
    if (!mesh.inside_view) gl::multiply(view_proj_, matrix, clip);
    GLfloat model_view[16];
    bool have_model_view = false;  // made for the first surface that is drawn
    for (const SurfaceDraw& draw : surfaces) {
        if (draw.surf == nullptr || draw.surf->no_tris <= 0) continue;
        // A small surface wholly outside the view would draw no pixel: leave it out. Meshes
        // with FX flags skip the frustum test, so sprites reach every camera.
        const TSurface& positions = mesh.anim_render != 0 && draw.anim != nullptr ? *draw.anim : *draw.surf;
        if (!mesh.inside_view && positions.no_verts <= TMesh::kViewTestVertices &&
            gl::outsideClipVolume(clip, positions.vert_coords.data(), positions.no_verts)) {
            continue;
        }
        if (!have_model_view) {
            gl::multiply(view_f_, matrix, model_view);
            have_model_view = true;
        }
        drawSurface(mesh, draw, matrix, model_view);
    }
}

void GlRenderBackend::drawSurface(const TMesh& mesh, const SurfaceDraw& draw, const GLfloat* matrix,
                                  const GLfloat* model_view) {
    const TSurface& surf = *draw.surf;
    const TSurface& positions = mesh.anim_render != 0 && draw.anim != nullptr ? *draw.anim : surf;
    const TBrush& eb = mesh.brush;
    const TBrush& sb = surf.brush;

    const bool blended = surf.alpha_enable == 1;
    cache_.enable(GL_BLEND, blended);
    cache_.depthMask(!blended);

    const int blend = eb.blend != 0 ? eb.blend : sb.blend;
    if (blend == 0 || blend == 1) {
        cache_.blendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    } else if (blend == 2) {
        cache_.blendFunc(GL_DST_COLOR, GL_ZERO);
    } else if (blend == 3) {
        cache_.blendFunc(GL_SRC_ALPHA, GL_ONE);
    }

    const int fx = eb.fx | sb.fx;
    const GLfloat full[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    const GLfloat world[4] = {TGlobal::ambient_red, TGlobal::ambient_green, TGlobal::ambient_blue, 1.0f};
    const bool vertex_colours = (fx & kVertexColours) != 0;
    cache_.shadeModel((fx & kFlatShaded) != 0 ? GL_FLAT : GL_SMOOTH);
    cache_.enable(GL_FOG, fog_ && (fx & kNoFog) == 0);
    cache_.enable(GL_CULL_FACE, (fx & kBothSides) == 0);
    cache_.lightModelAmbient((fx & kFullBright) != 0 ? full : world);

    // Material: ambient and diffuse from the brushes' colour and alpha, less the fade.
    GLfloat colour[4] = {eb.red * sb.red, eb.green * sb.green, eb.blue * sb.blue, eb.alpha * sb.alpha - mesh.fade_alpha};
    float shine = eb.shine != 0.0f ? eb.shine : sb.shine;
    if (shine != 0.0f && sb.shine != 0.0f) shine *= sb.shine;
    std::copy(colour, colour + 4, last_colour_);
    last_vertex_colours_ = vertex_colours;

    if (draw.buffers) {
        // Large surfaces draw from their buffer objects, under the mesh's own modelview and
        // with the material set as it is.
        flushBatch();
        cache_.enable(GL_COLOR_MATERIAL, vertex_colours);
        cache_.material(colour, shine, 100.0f);
        if (vertex_colours) cache_.forgetMaterial();
        unit_sets_used_ = 0;
        releaseLayers(bindLayers(eb, sb, draw));
        cache_.vertexPointer(positions.vbo_id[0], offset0());
        cache_.normalPointer(surf.vbo_id[3], offset0());
        cache_.colorPointer(surf.vbo_id[4], offset0());
        cache_.bindElementBuffer(surf.vbo_id[5]);
        cache_.changing();
        glMatrixMode(GL_MODELVIEW);
        glLoadMatrixf(model_view);
        cache_.modelviewChanged();
        // The state is left as the draw would leave it; only the triangles are spared.
        if (addsNothing(blended, blend, vertex_colours, colour[3], layer_sets_alpha_)) return;
        drawBufferTriangles(mesh, positions, surf, matrix, blended && blend == 3);
        return;
    }

    // Small surfaces are staged in eye space. The material colour goes with every vertex
    // (colour material), unless the surface's own vertex colours are asked for, so that
    // surfaces differing only in colour share a batch.
    cache_.enable(GL_COLOR_MATERIAL, true);
    cache_.forgetMaterial();
    cache_.specular(shine, 100.0f);
    unit_sets_used_ = 0;
    releaseLayers(bindLayers(eb, sb, draw));
    if (addsNothing(blended, blend, vertex_colours, colour[3], layer_sets_alpha_)) return;

    const int count = surf.no_verts;
    if (staging_.vertexCount() + count > kBatchVertices) flushBatch();
    const int first = staging_.append(count);
    staging_.stagePositions(first, model_view, positions.vert_coords.data(), std::min(count, positions.no_verts));
    staging_.stageNormals(first, model_view, surf.vert_norm.data(), count);
    // Colours and texture set 1 that the surface leaves unstored are white and (0, 0).
    static constexpr GLfloat kWhite[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    static constexpr GLfloat kOrigin[2] = {0.0f, 0.0f};
    if (!vertex_colours) {
        staging_.stageColour(first, colour, count);
    } else if (surf.vert_col.empty()) {
        staging_.stageColour(first, kWhite, count);
    } else {
        staging_.stageColours(first, surf.vert_col.data(), count);
    }
    for (int set = 0; set < 2; ++set) {
        if ((unit_sets_used_ & (1u << set)) == 0) continue;
        const std::vector<float>& coords = set == 1 ? surf.vert_tex_coords1 : surf.vert_tex_coords0;
        if (coords.empty()) {
            staging_.stageTexCoord(first, set, kOrigin, count);
        } else {
            staging_.stageTexCoords(first, set, coords.data(), count);
        }
    }
    const std::size_t n = static_cast<std::size_t>(surf.no_tris) * 3;
    const auto base = static_cast<GLuint>(first);
    const std::size_t at = batch_indices_.size();
    batch_indices_.resize(at + n);
    GLuint* out = batch_indices_.data() + at;
    const auto* tris = surf.tris.data();
    for (std::size_t i = 0; i < n; ++i) out[i] = base + tris[i];
}

bool GlRenderBackend::largeOnScreen(const TMesh& mesh, const GLfloat* clip) const {
    const float cx = (mesh.min_x + mesh.max_x) / 2.0f;
    const float cy = (mesh.min_y + mesh.max_y) / 2.0f;
    const float cz = -(mesh.min_z + mesh.max_z) / 2.0f;  // as stored with the vertices
    const double w = clip[3] * cx + clip[7] * cy + clip[11] * cz + clip[15];
    const double scale = std::max({std::fabs(mesh.EntityScaleX(1)), std::fabs(mesh.EntityScaleY(1)),
                                   std::fabs(mesh.EntityScaleZ(1))});
    const double radius = std::fabs(mesh.cull_radius) * scale;
    if (w <= radius) return true;  // the eye is in or next to it
    const double across = std::hypot(view_proj_[0], view_proj_[4], view_proj_[8]);
    return 2 * radius * across / w * 0.5 * viewport_width_ >= kSmallestTestedPixels;
}

void GlRenderBackend::drawBufferTriangles(const TMesh& mesh, const TSurface& positions, const TSurface& surf,
                                          const GLfloat* matrix, bool additive) {
    const auto drawWhole = [&] { glDrawElements(GL_TRIANGLES, surf.no_tris * 3, GL_UNSIGNED_SHORT, offset0()); };
    const TTexture* tex = single_layer_;
    const int flags = tex != nullptr ? tex->flags : 0;
    if (!magnified_runs_ || tex == nullptr || (flags & TTexture::kMipmapped) == 0 ||
        (flags & (TTexture::kCubeMap | kSphereMap)) != 0 || tex->no_mipmaps <= 0) {
        drawWhole();
        return;
    }
    GLfloat clip[16];
    gl::multiply(view_proj_, matrix, clip);
    if (!largeOnScreen(mesh, clip)) {
        drawWhole();
        return;
    }
    MagnifiedRunsInput in;
    in.clip = clip;
    in.viewportWidth = viewport_width_;
    in.viewportHeight = viewport_height_;
    in.positions = std::span<const float>(positions.vert_coords.data(),
                                          std::min<std::size_t>(positions.vert_coords.size(),
                                                                static_cast<std::size_t>(surf.no_verts) * 3));
    in.texCoords = tex->coords != 0 ? surf.vert_tex_coords1 : surf.vert_tex_coords0;
    if (in.texCoords.empty()) {
        // Texture set 1 left unstored: (0, 0) at every vertex.
        unstored_tex_coords_.assign(static_cast<std::size_t>(surf.no_verts) * 2, 0.0f);
        in.texCoords = unstored_tex_coords_;
    }
    in.tris = std::span<const std::uint16_t>(surf.tris.data(), static_cast<std::size_t>(surf.no_tris) * 3);
    in.textureWidth = tex->width;
    in.textureHeight = tex->height;
    textureMatrix2d(*tex, in.texMatrix);
    const std::vector<TriangleView> views = classifyTriangles(in);

    // The layer's texture is bound on unit 0 (releasing other units may have left another one
    // active); its filter is put back after.
    cache_.activeUnit(0);
    const auto filter = [](bool magnified) {
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, magnified ? GL_LINEAR : GL_LINEAR_MIPMAP_LINEAR);
    };
    const auto count = [this](bool magnified) { ++(magnified ? magnified_draws_ : minified_part_draws_); };
    if (additive) {
        // Added light does not depend on the order: the magnified triangles go first, the rest after.
        magnified_indices_.clear();
        other_indices_.clear();
        for (std::size_t t = 0; t < views.size(); ++t) {
            std::vector<std::uint16_t>& to = views[t] == TriangleView::Magnified ? magnified_indices_ : other_indices_;
            to.insert(to.end(), in.tris.begin() + static_cast<std::ptrdiff_t>(3 * t),
                      in.tris.begin() + static_cast<std::ptrdiff_t>(3 * t + 3));
        }
        if (magnified_indices_.size() < 3 * static_cast<std::size_t>(kShortestMagnifiedRun)) {
            drawWhole();
            return;
        }
        cache_.changing();
        cache_.bindElementBuffer(0);
        filter(true);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(magnified_indices_.size()), GL_UNSIGNED_SHORT,
                       magnified_indices_.data());
        count(true);
        filter(false);
        if (!other_indices_.empty()) {
            count(false);
            glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(other_indices_.size()), GL_UNSIGNED_SHORT,
                           other_indices_.data());
        }
        return;
    }
    const std::vector<TriangleRun> runs = runsInOrder(views, surf.no_tris);
    if (runs.size() == 1 && !runs.front().magnified) {
        drawWhole();
        return;
    }
    cache_.changing();
    for (const TriangleRun& run : runs) {
        filter(run.magnified);
        count(run.magnified);
        glDrawElements(GL_TRIANGLES, run.count * 3, GL_UNSIGNED_SHORT,
                       static_cast<const char*>(offset0()) + static_cast<std::size_t>(run.first) * 3 * sizeof(std::uint16_t));
    }
    filter(false);
}

void GlRenderBackend::flushBatch() {
    if (batch_indices_.empty() || flushing_) return;
    flushing_ = true;
    const int unit = cache_.unit();
    // Texture coordinates of the units the batch textures with.
    for (int u = 0; u < gl::StateCache::kUnits; ++u) {
        if ((units_in_use_ & (1u << u)) == 0) continue;
        cache_.activeUnit(u);
        cache_.texCoordPointer(0, staging_.texCoords(batch_unit_sets_[u]), staging_.stride());
    }
    cache_.vertexPointer(0, staging_.positions(), staging_.stride());
    cache_.normalPointer(0, staging_.normals(), staging_.stride());
    cache_.colorPointer(0, staging_.colours(), staging_.stride());
    cache_.bindElementBuffer(0);
    cache_.identityModelview();
    // The batch's indices reach exactly its staged vertices: saying so spares OpenGL a pass
    // over the indices to find their range.
    glDrawRangeElements(GL_TRIANGLES, 0, static_cast<GLuint>(staging_.vertexCount() - 1),
                        static_cast<GLsizei>(batch_indices_.size()), GL_UNSIGNED_INT, batch_indices_.data());
    batch_indices_.clear();
    staging_.clear();
    if (unit >= 0) cache_.activeUnit(unit);
    flushing_ = false;
}

unsigned GlRenderBackend::bindLayers(const TBrush& eb, const TBrush& sb, const SurfaceDraw& draw) {
    const int count = std::min(std::max(eb.no_texs, sb.no_texs), 8);
    unsigned used = 0;
    layer_sets_alpha_ = false;
    bool masked = false;  // the alpha test follows the last layer's masked flag
    int layers = 0;
    single_layer_ = nullptr;
    for (int j = 0; j < count; ++j) {
        const auto slot = static_cast<std::size_t>(j);
        Layer layer;
        if (eb.tex[slot]) {
            layer = {eb.tex[slot].get(), eb.tex_frame};
        } else if (sb.tex[slot]) {
            layer = {sb.tex[slot].get(), sb.tex_frame};
        } else {
            continue;
        }
        // A freed texture (no name for the frame) leaves its layer out.
        if (layer.tex->FrameName(layer.frame) == 0) continue;
        const int unit = std::min(j, units_ - 1);
        bindLayer(unit, layer, draw);
        layer_sets_alpha_ = layer_sets_alpha_ || envMode(layer.tex->blend) == GL_REPLACE;
        masked = (layer.tex->flags & TTexture::kMasked) != 0;
        used |= 1u << unit;
        single_layer_ = layers == 0 ? layer.tex : nullptr;
        ++layers;
    }
    if (used != 1u) single_layer_ = nullptr;
    cache_.enable(GL_ALPHA_TEST, masked);
    return used;
}

void GlRenderBackend::bindLayer(int unit, const Layer& layer, const SurfaceDraw& draw) {
    const TTexture& tex = *layer.tex;
    const int flags = tex.flags;
    const GLuint name = tex.FrameName(layer.frame);
    const bool cube = (flags & TTexture::kCubeMap) != 0;
    const bool sphere = (flags & kSphereMap) != 0;
    cache_.activeUnit(unit);

    if (cube) {
        cache_.enableUnit(GL_TEXTURE_2D, false);
        cache_.enableUnit(GL_TEXTURE_CUBE_MAP, true);
        cache_.bindTexture(GL_TEXTURE_CUBE_MAP, name);
    } else {
        cache_.enableUnit(GL_TEXTURE_CUBE_MAP, false);
        cache_.enableUnit(GL_TEXTURE_2D, true);
        cache_.bindTexture(GL_TEXTURE_2D, name);
    }

    UnitParams& params = params_[unit];
    if (params.name != name || params.flags != flags) {
        cache_.changing();
        params.name = name;
        params.flags = flags;
        if (cube) {
            glTexParameteri(GL_TEXTURE_CUBE_MAP, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
            glTexParameteri(GL_TEXTURE_CUBE_MAP, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
            glTexParameteri(GL_TEXTURE_CUBE_MAP, GL_TEXTURE_WRAP_R, GL_CLAMP_TO_EDGE);
            glTexParameteri(GL_TEXTURE_CUBE_MAP, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
            glTexParameteri(GL_TEXTURE_CUBE_MAP, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        } else {
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                            (flags & TTexture::kMipmapped) != 0 ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, (flags & kClampU) != 0 ? GL_CLAMP_TO_EDGE : GL_REPEAT);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, (flags & kClampV) != 0 ? GL_CLAMP_TO_EDGE : GL_REPEAT);
        }
    }

    if (cube) {
        const GLint gen = tex.cube_mode == 2 ? GL_NORMAL_MAP : GL_REFLECTION_MAP;
        cache_.changing();
        glTexGeni(GL_S, GL_TEXTURE_GEN_MODE, gen);
        glTexGeni(GL_T, GL_TEXTURE_GEN_MODE, gen);
        glTexGeni(GL_R, GL_TEXTURE_GEN_MODE, gen);
        cache_.enableUnit(GL_TEXTURE_GEN_S, true);
        cache_.enableUnit(GL_TEXTURE_GEN_T, true);
        cache_.enableUnit(GL_TEXTURE_GEN_R, true);
    } else {
        if (sphere) {
            cache_.changing();
            glTexGeni(GL_S, GL_TEXTURE_GEN_MODE, GL_SPHERE_MAP);
            glTexGeni(GL_T, GL_TEXTURE_GEN_MODE, GL_SPHERE_MAP);
        }
        cache_.enableUnit(GL_TEXTURE_GEN_S, sphere);
        cache_.enableUnit(GL_TEXTURE_GEN_T, sphere);
        cache_.enableUnit(GL_TEXTURE_GEN_R, false);
    }

    const GLint env = envMode(tex.blend);
    cache_.texEnvMode(env);
    if (env == GL_COMBINE) {
        cache_.changing();
        glTexEnvi(GL_TEXTURE_ENV, GL_COMBINE_RGB, tex.blend == 4 ? GL_DOT3_RGB : GL_MODULATE);
        glTexEnvf(GL_TEXTURE_ENV, GL_RGB_SCALE, tex.blend == 5 ? 2.0f : 1.0f);
    }

    cache_.texCoordArray(true);
    const TSurface& surf = *draw.surf;
    const int set = tex.coords != 0 ? 1 : 0;
    if (draw.buffers) {
        cache_.texCoordPointer(set == 1 ? surf.vbo_id[2] : surf.vbo_id[1], offset0());
    } else {
        // Staged with the vertices; the batch points the unit at the set when it draws.
        if (batch_unit_sets_[unit] != set) {
            flushBatch();
            batch_unit_sets_[unit] = set;
        }
        unit_sets_used_ |= 1u << set;
    }

    const bool moved = tex.u_pos != 0.0f || tex.v_pos != 0.0f;
    const bool turned = tex.angle != 0.0f;
    const bool scaled = tex.u_scale != 1.0f || tex.v_scale != 1.0f;
    if (!moved && !turned && !scaled && !sphere && !cube) {
        cache_.identityTextureMatrix();
        return;
    }
    cache_.changing();
    glMatrixMode(GL_TEXTURE);
    glLoadIdentity();
    if (moved) glTranslatef(tex.u_pos, tex.v_pos, 0.0f);
    if (turned) glRotatef(tex.angle, 0.0f, 0.0f, 1.0f);
    if (tex.u_scale != 0.0f || tex.v_scale != 0.0f) glScalef(tex.u_scale, tex.v_scale, 1.0f);
    if (sphere || cube) glScalef(1.0f, -1.0f, -1.0f);
    if (cube) {
        // The inverse of the view's rotation: reflections are looked up in world space.
        GLdouble inverse[16] = {};
        for (int c = 0; c < 3; ++c) {
            for (int r = 0; r < 3; ++r) inverse[4 * c + r] = view_[4 * r + c];
        }
        inverse[15] = 1.0;
        glMultMatrixd(inverse);
    }
    glMatrixMode(GL_MODELVIEW);
    cache_.textureMatrixChanged();
}

void GlRenderBackend::releaseLayers(unsigned keep) {
    const unsigned release = units_in_use_ & ~keep;
    for (int unit = 0; unit < gl::StateCache::kUnits; ++unit) {
        if ((release & (1u << unit)) == 0) continue;
        cache_.activeUnit(unit);
        cache_.identityTextureMatrix();
        cache_.enableUnit(GL_TEXTURE_2D, false);
        cache_.enableUnit(GL_TEXTURE_CUBE_MAP, false);
        cache_.enableUnit(GL_TEXTURE_GEN_S, false);
        cache_.enableUnit(GL_TEXTURE_GEN_T, false);
        cache_.enableUnit(GL_TEXTURE_GEN_R, false);
        cache_.texCoordArray(false);
    }
    units_in_use_ = keep;
}

}  // namespace engine3d
