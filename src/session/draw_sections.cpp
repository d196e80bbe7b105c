/*
 * Stores one optional hook and calls it as each frame section finishes.
 */
#include "session/draw_sections.h"

namespace drawsections {
namespace {
Hook gHook = nullptr;
}  // namespace

void setHook(Hook hook) { gHook = hook; }

void done(Section section) {
    if (gHook != nullptr) gHook(section);
}

}  // namespace drawsections
