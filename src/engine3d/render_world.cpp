// The frame: every camera in turn, its lights, then the meshes it sees in draw order.
#include <cmath>

#include "engine3d/camera.h"
#include "engine3d/gl_frame.h"
#include "engine3d/gl_render_backend.h"
#include "engine3d/global.h"
#include "engine3d/light.h"
#include "engine3d/mesh.h"
#include "engine3d/render_list.h"
#include "engine3d/sprite.h"

namespace glframe = engine3d::glframe;

namespace {

// Reused from camera to camera, so a frame allocates nothing once the lists have grown.
engine3d::RenderListBuilder<TMesh>& renderListBuilder() {
    static engine3d::RenderListBuilder<TMesh> builder;
    return builder;
}

float squaredDistance(const TEntity& a, const TEntity& b) {
    const float dx = a.mat.grid[3][0] - b.mat.grid[3][0];
    const float dy = a.mat.grid[3][1] - b.mat.grid[3][1];
    const float dz = a.mat.grid[3][2] - b.mat.grid[3][2];
    return dx * dx + dy * dy + dz * dz;
}

// The centre (OpenGL world space) and radius of a sphere holding every vertex the mesh
// draws through this camera.
struct Sphere {
    float x, y, z, radius;
};

Sphere drawnSphere(const TCamera& cam, const TMesh& mesh) {
    const auto& g = mesh.mat.grid;
    if (mesh.kind == TEntity::Kind::Sprite) {
        return {g[3][0], g[3][1], g[3][2], static_cast<const TSprite&>(mesh).FacingRadius(cam.mat)};
    }
    // The box centre in stored coordinates (z negated), through the global matrix.
    const float cx = (mesh.min_x + mesh.max_x) / 2.0f;
    const float cy = (mesh.min_y + mesh.max_y) / 2.0f;
    const float cz = -(mesh.min_z + mesh.max_z) / 2.0f;
    float norm = 0.0f;
    for (int c = 0; c < 3; ++c) {
        for (int r = 0; r < 3; ++r) norm += g[c][r] * g[c][r];
    }
    const float dx = mesh.max_x - mesh.min_x, dy = mesh.max_y - mesh.min_y, dz = mesh.max_z - mesh.min_z;
    return {g[0][0] * cx + g[1][0] * cy + g[2][0] * cz + g[3][0], g[0][1] * cx + g[1][1] * cy + g[2][1] * cz + g[3][1],
            g[0][2] * cx + g[1][2] * cy + g[2][2] * cz + g[3][2],
            std::sqrt(norm) * std::sqrt(dx * dx + dy * dy + dz * dz) / 2.0f};
}

// Where the draw's per-surface view test stands for a mesh in this camera. That test looks at
// each small surface and leaves out those wholly outside one plane of the view; for a mesh
// whose surfaces are all small, the sphere holding every vertex it draws decides it for all of
// them at once when the sphere lies outside a plane (Outside: the mesh needs no facing, no
// matrices and no draw) or inside every plane (Inside: the draw need not test). A clear margin
// keeps rounding from ever deciding. Otherwise (large or animated surfaces, a sphere crossing a
// plane) the draw tests surface by surface.
enum class ViewTest { PerSurface, Outside, Inside };

ViewTest sphereViewTest(const TCamera& cam, const TMesh& mesh) {
    if (mesh.anim_render != 0) return ViewTest::PerSurface;
    for (const auto& surf : *mesh.surf_list) {
        if (surf->no_verts > TMesh::kViewTestVertices) return ViewTest::PerSurface;
    }
    const Sphere s = drawnSphere(cam, mesh);
    if (!std::isfinite(s.radius) || !std::isfinite(s.x) || !std::isfinite(s.y) || !std::isfinite(s.z)) {
        return ViewTest::PerSurface;
    }
    const float margin = 1e-3f * (std::fabs(s.x) + std::fabs(s.y) + std::fabs(s.z) + s.radius) + 1e-3f;
    bool inside = true;
    for (const auto& plane : cam.frustum) {
        const float distance = plane[0] * s.x + plane[1] * s.y + plane[2] * s.z + plane[3];
        if (distance < -(s.radius + margin)) return ViewTest::Outside;
        inside = inside && distance > s.radius + margin;
    }
    return inside ? ViewTest::Inside : ViewTest::PerSurface;
}

bool glBackendInstalled() { return &engine3d::renderBackend() == &engine3d::glRenderBackend(); }

void renderShownCameras() {
    for (TCamera* cam : TCamera::camera_list) {
        if (cam->Hidden() == 0) {
            TGlobal::RenderCamera(cam);
        }
    }
}

}  // namespace

int TGlobal::RenderWorld() {
    if (antialias != 0) {
        return RenderWorldAA();
    }
    renderShownCameras();
    return 0;
}

int TGlobal::RenderWorldAA() {
    // Without an accumulation buffer the passes could not be summed: render once, plainly.
    if (!glframe::hasAccumulationBuffer()) {
        aa_pass = 0;
        const int saved = antialias;
        antialias = 0;
        renderShownCameras();
        antialias = saved;
        return 0;
    }
    glframe::clearAccumulation();
    for (aa_pass = 0; aa_pass < aa_passes; ++aa_pass) {
        renderShownCameras();
        glframe::accumulate(1.0f / static_cast<float>(aa_passes));
    }
    aa_pass = 0;
    glframe::returnAccumulation();
    return 0;
}

int TGlobal::RenderCamera(TCamera* cam) {
    cam->Update();
    glframe::applyCamera(*cam);
    for (TLight* light : TLight::light_list) {
        light->Update();
    }
    for (int i = 0; i < TLight::max_lights; ++i) {
        glframe::applyLightSlot(i, TLight::slots[i]);
    }

    auto& builder = renderListBuilder();
    builder.clear();
    // The orders met, for the depth test the list leaves in force (see below).
    bool any_negative = false, any_zero = false, any_listed = false;
    for (TEntity* ent : TEntity::entity_list) {
        if (ent->kind == TEntity::Kind::Other) {
            continue;
        }
        auto* mesh = static_cast<TMesh*>(ent);
        if (mesh->brush.alpha == 0.0f || mesh->Hidden() != 0) {
            continue;
        }
        mesh->GetBounds();
        // Any FX flag exempts a mesh from culling. Less than one unit past the near plane
        // counts as out of view.
        const bool in_view = mesh->brush.fx != 0 || static_cast<int>(cam->EntityInFrustum(mesh)) != 0;
        if (!in_view) {
            continue;
        }
        const ViewTest view = sphereViewTest(*cam, *mesh);
        mesh->inside_view = view == ViewTest::Inside;
        if (mesh->auto_fade == 1) {
            AutoFade(cam, mesh);
        }
        const int blended = mesh->Alpha();
        any_listed = true;
        any_negative = any_negative || mesh->order < 0;
        any_zero = any_zero || mesh->order == 0;
        // An FX mesh (it skipped the frustum test) lying wholly outside the view would draw
        // no surface: it stays off the list, and a sprite only turns its mat to the camera.
        if (mesh->brush.fx != 0 && view == ViewTest::Outside) {
            if (mesh->kind == TEntity::Kind::Sprite) static_cast<TSprite*>(mesh)->FaceCamera(cam->mat, false);
            continue;
        }
        mesh->alpha_order = blended != 0 ? squaredDistance(*cam, *mesh) : 0.0f;
        builder.add(mesh);
    }
    const RenderList& list = builder.finish();
    UpdateSprites(cam, list);

    const bool gl_draw = glBackendInstalled() && glframe::active();
    if (gl_draw) engine3d::glRenderBackend().beginCamera(*cam);
    for (TMesh* mesh : list) {
        mesh->Update();
        mesh->inside_view = false;
    }
    if (gl_draw) {
        // Each mesh's draw sets the depth test by its order, so the last in the full list,
        // meshes left off included, decides what stays in force: a negative order when there
        // is one, else order 0 when there is one, else the lowest positive order.
        if (any_listed) engine3d::glRenderBackend().leaveDepthTest(!any_negative && any_zero);
        engine3d::glRenderBackend().endCamera();
    }
    return 0;
}

int TGlobal::AutoFade(TCamera* cam, TMesh* mesh) {
    const float d = cam->EntityDistance(mesh);
    if (d <= mesh->fade_near) {
        mesh->fade_alpha = 0.0f;
    } else if (d >= mesh->fade_far) {
        mesh->fade_alpha = 1.0f;
    } else {
        mesh->fade_alpha = (d - mesh->fade_near) / (mesh->fade_far - mesh->fade_near);
    }
    return 0;
}

int TGlobal::RenderListAdd(TMesh* mesh, RenderList& list) {
    engine3d::renderListAdd(list, mesh);
    return 0;
}

int TGlobal::UpdateSprites(TCamera* cam, const RenderList& list) {
    for (TMesh* mesh : list) {
        if (mesh->kind == TEntity::Kind::Sprite) {
            static_cast<TSprite*>(mesh)->FaceCamera(cam->mat);
        }
    }
    return 0;
}
