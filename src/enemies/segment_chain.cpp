/*
 * The fixed array of tail links behind a segmented crawler's head. setCount must run before make,
 * because make creates totalsegs links. follow then gives each attached link a model the first
 * time and moves it. cut and explode free models but leave the links in the array, and freeModel
 * skips links that have none.
 */
#include "enemies/segment_chain.h"

#include <algorithm>

#include "engine3d/commands.h"
#include "session/effects/explosion.h"

namespace {
constexpr int kSegmentChainBurstCount = 16;
constexpr float kBurstSize = 7;

int wholeClamped(float v, int high) {
    // Toward zero: 7.5 becomes 7 and -0.5 becomes 0, before the clamp.
    const int whole = static_cast<int>(v);  // toward zero
    return std::clamp(whole, 0, high);
}
}  // namespace

void SegmentChain::setCount(float count) {
    totalsegs = wholeClamped(count, kSlots);
    segs = totalsegs;
}

void SegmentChain::make(float worldX, float worldY) {
    float px = worldX, py = worldY;
    for (int i = 0; i < totalsegs; ++i) {
        auto link = TailPoint::Create(px, py, 255, 255, 255);
        tail[static_cast<std::size_t>(i)] = link;
        // Each next link starts wherever TailPoint::Create put this one.
        px = link->x;
        py = link->y;
    }
}

void SegmentChain::follow(float worldX, float worldY, float taperTotal, ModelMaker body, ModelMaker last) {
    for (int i = 0; i < segs; ++i) {
        TailPoint* link = tail[static_cast<std::size_t>(i)].get();
        if (link == nullptr) continue;
        // After a cut, the new last link keeps the body model it already has. Only a link with no
        // model is given one.
        if (link->entity == nullptr) (link->*(i == segs - 1 ? last : body))();
        if (i == 0) {
            link->Update(worldX, worldY, 0, 0);
        } else {
            const TailPoint& leader = *tail[static_cast<std::size_t>(i - 1)];
            // Example: taperTotal 4 with 8 attached links tapers by 0.5 a place.
            link->Update(leader.x, leader.y, i, taperTotal / static_cast<float>(segs));
        }
    }
}

void SegmentChain::freeModel(int i) {
    TailPoint* link = tail[static_cast<std::size_t>(i)].get();
    if (link == nullptr || link->entity == nullptr) return;
    FreeEntity(link->entity);
    link->entity = nullptr;
}

void SegmentChain::cut(float amount) {
    // Example: 8 links hit for 0.5 gives 7.5, then 7. A hit larger than segs leaves 0.
    segs = wholeClamped(static_cast<float>(segs) - amount, totalsegs);
    for (int i = segs; i < totalsegs; ++i) freeModel(i);
}

void SegmentChain::explode(ExplosionList& explosionlist) {
    // Links already cut lost their models in cut and make no burst here.
    for (int i = 0; i < segs; ++i) {
        freeModel(i);
        const TailPoint* link = tail[static_cast<std::size_t>(i)].get();
        if (link == nullptr) continue;
        explosionlist.addLast(explosion::Create(link->x, -link->y, 255, 255, 255, kSegmentChainBurstCount, kBurstSize, 0, 0, 0));
    }
}

void SegmentChain::freeModels() {
    for (int i = 0; i < totalsegs; ++i) freeModel(i);
}

int SegmentChain::shownModels() const {
    return static_cast<int>(std::count_if(tail.begin(), tail.end(), [](const std::shared_ptr<TailPoint>& link) {
        return link != nullptr && link->entity != nullptr;
    }));
}
