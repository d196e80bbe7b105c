// TEntity animation state: sequences and the values Animate sets. The per-step advance runs in
// the world update and the pose itself is applied by the animation code.
#include "engine3d/entity.h"

// Keeps animation sequences as two parallel tables of first and last frames indexed by sequence
// number, with sequence 0 being the whole animation; ExtractAnimSeq grows both so no_seqs stays
// the last index. Example: with sequence 1 starting at frame 10, ExtractAnimSeq(5, 9, 1) stores
// 15..19. Animate ignores unknown sequences and starts at the sequence's first frame, or at 0 when
// a transition blends in. AnimTime reports frames into the sequence, and 0 during a transition or
// when stopped.
int TEntity::ExtractAnimSeq(int first, int last, int base) {
    int offset = 0;
    if (base > 0 && base < static_cast<int>(anim_seqs_first.size())) {
        offset = anim_seqs_first[static_cast<size_t>(base)];
    }
    ++no_seqs;
    anim_seqs_first.resize(static_cast<size_t>(no_seqs) + 1, 0);
    anim_seqs_last.resize(static_cast<size_t>(no_seqs) + 1, 0);
    anim_seqs_first[static_cast<size_t>(no_seqs)] = first + offset;
    anim_seqs_last[static_cast<size_t>(no_seqs)] = last + offset;
    return no_seqs;
}

int TEntity::Animate(int mode, float speed, int seq, int trans) {
    if (seq < 0 || seq >= static_cast<int>(anim_seqs_first.size())) {
        return 0;
    }
    anim_mode = mode;
    anim_speed = speed;
    anim_seq = seq;
    anim_trans = trans;
    anim_time = trans > 0 ? 0.0f : static_cast<float>(anim_seqs_first[static_cast<size_t>(seq)]);
    anim_update = 1;
    return 0;
}

int TEntity::AnimSeq() const { return anim_seq; }

int TEntity::AnimLength() const {
    const auto s = static_cast<size_t>(anim_seq);
    return anim_seqs_last[s] - anim_seqs_first[s];
}

float TEntity::AnimTime() const {
    if (anim_trans > 0) {
        return 0.0f;
    }
    if (anim_mode > 0 || anim_mode == -1) {
        return anim_time - static_cast<float>(anim_seqs_first[static_cast<size_t>(anim_seq)]);
    }
    return 0.0f;
}

int TEntity::Animating() const { return (anim_trans > 0 || anim_mode > 0) ? 1 : 0; }
