#pragma once
// A camera's render list: the meshes it draws, in draw order. Each mesh goes in by its
// `order` and `alpha_order` (the squared camera distance of a blended mesh, 0 when opaque):
//   positive orders first, highest first, a newcomer before earlier entries of equal order;
//   then opaque meshes, the most recently added first;
//   then blended meshes from far to near, a newcomer after earlier ones at equal distance;
//   then negative orders, −1 before −2, a newcomer after earlier entries of equal order.
// renderListAdd is the insertion rule entry by entry. RenderListBuilder gives the same list
// for a whole camera at once: while every mesh has order 0 it keeps the opaque and the blended
// meshes apart and sorts the blended ones once at the end, and it falls back to entry-by-entry
// insertion from the first nonzero order on.
#include <algorithm>
#include <vector>

namespace engine3d {

template <class T>
void renderListAdd(std::vector<T*>& list, T* item) {
    const int o = item->order;
    if (o > 0) {
        auto it = list.begin();
        while (it != list.end() && (*it)->order > o) ++it;
        list.insert(it, item);
        return;
    }
    if (o < 0) {
        auto it = list.end();
        while (it != list.begin() && (*std::prev(it))->order < o) --it;
        list.insert(it, item);
        return;
    }
    const float a = item->alpha_order;
    if (a > 0.0f) {
        // From the back past negative orders and nearer blended meshes; stop after the first
        // entry that is opaque or at least as far.
        auto it = list.end();
        while (it != list.begin()) {
            const T* e = *std::prev(it);
            if (e->order >= 0 && (e->alpha_order >= a || e->alpha_order == 0.0f)) break;
            --it;
        }
        list.insert(it, item);
        return;
    }
    auto it = list.begin();
    while (it != list.end() && (*it)->order > 0) ++it;
    list.insert(it, item);
}

template <class T>
class RenderListBuilder {
public:
    void clear() {
        opaque_.clear();
        blended_.clear();
        list_.clear();
        literal_ = false;
    }

    void add(T* item) {
        if (!literal_ && item->order != 0) {
            takeGroups();
            literal_ = true;
        }
        if (literal_) {
            renderListAdd(list_, item);
        } else if (item->alpha_order > 0.0f) {
            blended_.push_back(item);
        } else {
            opaque_.push_back(item);
        }
    }

    // The list in draw order; valid until the next clear or add.
    const std::vector<T*>& finish() {
        if (!literal_) takeGroups();
        return list_;
    }

private:
    // The list that entry-by-entry insertion would have built from the order-0 meshes so far.
    void takeGroups() {
        list_.assign(opaque_.rbegin(), opaque_.rend());
        std::stable_sort(blended_.begin(), blended_.end(),
                         [](const T* x, const T* y) { return x->alpha_order > y->alpha_order; });
        list_.insert(list_.end(), blended_.begin(), blended_.end());
        opaque_.clear();
        blended_.clear();
    }

    std::vector<T*> opaque_;
    std::vector<T*> blended_;
    std::vector<T*> list_;
    bool literal_ = false;
};

}  // namespace engine3d
