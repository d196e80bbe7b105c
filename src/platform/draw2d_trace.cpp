#include "platform/draw2d_trace.h"

namespace platform {
namespace {
DrawRecorder*& current() {
    static DrawRecorder* recorder = nullptr;
    return recorder;
}
}  // namespace

DrawRecorder::DrawRecorder() : previous_(current()) { current() = this; }

DrawRecorder::~DrawRecorder() {
    // Recorders are scoped, so the newest one ends first.
    if (current() == this) current() = previous_;
}

bool drawRecording() { return current() != nullptr; }

void recordDraw(DrawRecord record) {
    if (DrawRecorder* r = current()) r->records_.push_back(std::move(record));
}

}  // namespace platform
