// TEntity animation: holding a pose by hand and appending another file's animation.
#include <cmath>

#include "engine3d/animation.h"
#include "engine3d/bone.h"
#include "engine3d/mesh.h"
#include "engine3d/model.h"

// time counts from the sequence's first frame. A seq that neither array can index poses nothing
// and changes nothing.
int TEntity::SetAnimTime(float time, int seq) {
    if (seq < 0 || static_cast<size_t>(seq) >= anim_seqs_first.size() ||
        static_cast<size_t>(seq) >= anim_seqs_last.size()) {
        return 0;
    }
    const int first = anim_seqs_first[static_cast<size_t>(seq)];
    const int last = anim_seqs_last[static_cast<size_t>(seq)];
    const double length = static_cast<double>(last) - first;
    // With first 10, last 30 and time 45: t is 55, length 20, ceil(25 / 20) is 2, and t becomes
    // 15.
    double t = static_cast<double>(time) + first;
    if (!std::isfinite(t)) {
        t = first;
    }
    // Whole lengths at once: stepping one length at a time never ends for huge times.
    if (t > last && length > 0) {
        t -= std::ceil((t - last) / length) * length;
    }
    // A sequence of length 0 is not wrapped; AnimateMesh clamps t into first .. last.
    if (t < first && length > 0) {
        t += std::ceil((first - t) / length) * length;
    }
    const auto wrapped = static_cast<float>(t);
    TAnimation::AnimateMesh(this, wrapped, first, last);
    anim_time = wrapped;
    // With anim_update 0, UpdateAnimations skips this entity, so the pose holds.
    anim_mode = -1;
    anim_speed = 0;
    anim_seq = seq;
    anim_trans = 0;
    anim_update = 0;
    return 0;
}

int TEntity::LoadAnimSeq(const std::string& file) {
    TMesh* loaded = TModel::LoadAnimB3D(file);
    if (loaded == nullptr) {
        return 0;
    }
    auto* self = dynamic_cast<TMesh*>(this);
    if (self == nullptr || anim == 0 || loaded->anim == 0 || anim_seqs_last.empty() ||
        loaded->anim_seqs_last.empty()) {
        loaded->FreeEntity();
        return 0;
    }
    // The new sequence spans old_last .. old_last + added, and sequence 0 grows to span both.
    const int old_last = anim_seqs_last[0];
    const int added = loaded->anim_seqs_last[0];
    ++no_seqs;
    anim_seqs_first.resize(static_cast<size_t>(no_seqs) + 1, 0);
    anim_seqs_last.resize(static_cast<size_t>(no_seqs) + 1, 0);
    anim_seqs_first[static_cast<size_t>(no_seqs)] = old_last;
    anim_seqs_last[static_cast<size_t>(no_seqs)] = old_last + added;
    anim_seqs_last[0] = old_last + added;

    for (TBone* bone : self->bones) {
        if (bone == nullptr || bone->keys == nullptr) {
            continue;
        }
        auto* match = dynamic_cast<TBone*>(loaded->FindChild(bone->name));
        if (match == nullptr || match->keys == nullptr) {
            continue;
        }
        // A bone with no match in the loaded file keeps its shorter arrays, and frames past their
        // end read as having no key.
        bone->keys->DropLast();
        bone->keys->frames = anim_seqs_last[0];
        bone->keys->Append(*match->keys);
    }
    // The loaded model is freed on every path once it has loaded.
    loaded->FreeEntity();
    return no_seqs;
}
