// The frame: every camera in turn, its lights, then the meshes it sees in draw order.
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
    for (TEntity* ent : TEntity::entity_list) {
        auto* mesh = dynamic_cast<TMesh*>(ent);
        if (mesh == nullptr || mesh->brush.alpha == 0.0f || mesh->Hidden() != 0) {
            continue;
        }
        mesh->GetBounds();
        // Any FX flag exempts a mesh from culling. Less than one unit past the near plane
        // counts as out of view.
        const bool in_view = mesh->brush.fx != 0 || static_cast<int>(cam->EntityInFrustum(mesh)) != 0;
        if (!in_view) {
            continue;
        }
        if (mesh->auto_fade == 1) {
            AutoFade(cam, mesh);
        }
        mesh->alpha_order = mesh->Alpha() != 0 ? squaredDistance(*cam, *mesh) : 0.0f;
        builder.add(mesh);
    }
    const RenderList& list = builder.finish();
    UpdateSprites(cam, list);

    const bool gl_draw = glBackendInstalled() && glframe::active();
    if (gl_draw) engine3d::glRenderBackend().beginCamera(*cam);
    for (TMesh* mesh : list) {
        mesh->Update();
    }
    if (gl_draw) engine3d::glRenderBackend().endCamera();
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
        if (auto* sprite = dynamic_cast<TSprite*>(mesh)) {
            sprite->FaceCamera(cam->mat);
        }
    }
    return 0;
}
