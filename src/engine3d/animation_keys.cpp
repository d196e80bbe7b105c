/*
 * Builds, copies and splices one bone's keyframe arrays. Each operation treats flags and all ten
 * value arrays alike, so arrays that start at equal lengths stay equal.
 */
#include "engine3d/animation_keys.h"

namespace {

template <class T>
void dropLast(std::vector<T>& v) {
    if (!v.empty()) {
        v.pop_back();
    }
}

template <class T>
void append(std::vector<T>& v, const std::vector<T>& more) {
    v.insert(v.end(), more.begin(), more.end());
}

}  // namespace

std::unique_ptr<TAnimationKeys> TAnimationKeys::Make(int frame_count) {
    auto keys = std::make_unique<TAnimationKeys>();
    keys->frames = frame_count;
    // A negative count still gives one slot; frame_count 3 gives four slots, frames 0 .. 3.
    const auto n = static_cast<size_t>(frame_count < 0 ? 0 : frame_count) + 1;
    keys->flags.assign(n, 0);
    for (auto* a : {&keys->px, &keys->py, &keys->pz, &keys->sx, &keys->sy, &keys->sz, &keys->qw, &keys->qx,
                    &keys->qy, &keys->qz}) {
        a->assign(n, 0.0f);
    }
    return keys;
}

std::unique_ptr<TAnimationKeys> TAnimationKeys::Copy() const { return std::make_unique<TAnimationKeys>(*this); }

// On an empty array this does nothing, so calling it again never fails.
void TAnimationKeys::DropLast() {
    dropLast(flags);
    for (auto* a : {&px, &py, &pz, &sx, &sy, &sz, &qw, &qx, &qy, &qz}) {
        dropLast(*a);
    }
}

// LoadAnimSeq drops the last frame before this: old frames 0 .. 20 become 0 .. 19, and other's
// frames 0 .. 10 land at 20 .. 30.
void TAnimationKeys::Append(const TAnimationKeys& other) {
    append(flags, other.flags);
    append(px, other.px);
    append(py, other.py);
    append(pz, other.pz);
    append(sx, other.sx);
    append(sy, other.sy);
    append(sz, other.sz);
    append(qw, other.qw);
    append(qx, other.qx);
    append(qy, other.qy);
    append(qz, other.qz);
}
