#include "engine3d/null_render_backend.h"

namespace engine3d {

namespace {

RenderBackend* current_backend = nullptr;

}  // namespace

NullRenderBackend& nullRenderBackend() {
    // Never destroyed: surfaces and textures may release their names during exit.
    static auto* backend = new NullRenderBackend();
    return *backend;
}

RenderBackend& renderBackend() { return current_backend != nullptr ? *current_backend : nullRenderBackend(); }

void setRenderBackend(RenderBackend* backend) { current_backend = backend; }

}  // namespace engine3d
