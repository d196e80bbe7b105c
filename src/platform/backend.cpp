/*
 * Keeps one video backend, built on first use from the selected kind (SDL unless changed).
 * selectBackend closes graphics before replacing it and passes a hidden pointer on to the new
 * backend.
 */
#include "platform/backend.h"

#include <memory>

#include "platform/null_backend.h"
#include "platform/sdl_backend.h"
#include "platform/window.h"

namespace platform {
namespace {

struct ActiveBackend {
    Backend kind = Backend::Sdl;
    std::unique_ptr<VideoBackend> backend;
};

ActiveBackend& active() {
    static ActiveBackend a;
    return a;
}

std::unique_ptr<VideoBackend> make(Backend kind) {
    return kind == Backend::Null ? makeNullBackend() : makeSdlBackend();
}

}  // namespace

VideoBackend& videoBackend() {
    ActiveBackend& a = active();
    if (!a.backend) a.backend = make(a.kind);
    return *a.backend;
}

void selectBackend(Backend kind) {
    ActiveBackend& a = active();
    // Reselecting the active kind keeps the backend already built.
    if (a.kind == kind && a.backend) return;
    closeGraphics();
    a.kind = kind;
    a.backend = make(kind);
    if (!pointerVisible()) a.backend->setPointerVisible(false);
}

Backend activeBackend() { return active().kind; }

}  // namespace platform
