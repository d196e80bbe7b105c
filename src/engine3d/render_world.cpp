// The frame: every camera in turn, its lights, then the meshes it sees in draw order.
#include "engine3d/camera.h"
#include "engine3d/gl_frame.h"
#include "engine3d/global.h"
#include "engine3d/light.h"

namespace glframe = engine3d::glframe;

namespace {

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
    return 0;
}
