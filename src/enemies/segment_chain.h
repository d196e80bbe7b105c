#pragma once
// The body of the segmented crawlers (snake, woodlouse): up to 50 TailPoint links made behind
// the head, link 0 following the head and link i following link i - 1. Only the head collides;
// a hit that does not kill cuts as many links off the end as it does damage, and on the kill
// the links still attached burst while the rest are freed.
//
// `segs` is kept within 0 .. totalsegs (and totalsegs within 0 .. 50): a half-point hit
// shortens the chain by a whole link before the energy has fallen as far (8 - 0.5 leaves 7
// links and 7.5 energy), so a chain can run out of links while its head lives on, and a later
// hit must not reach below the first slot.
#include <array>
#include <memory>

#include "session/effects/tailpoint.h"
#include "session/session_lists.h"

class SegmentChain {
public:
    static constexpr int kSlots = 50;

    std::array<std::shared_ptr<TailPoint>, kSlots> tail{};
    int segs = 8;       // links still attached
    int totalsegs = 0;  // links made

    using ModelMaker = int (TailPoint::*)();

    // segs = totalsegs = the whole part of count, within 0 .. 50.
    void setCount(float count);
    // Makes the links, white, at the head's world point (worldX, worldY): link 0 there and each
    // later one at the point of the link before it. Their models come with the first follow.
    void make(float worldX, float worldY);
    // One tick of the attached links, first to last: a link without a model gets one (`last`
    // for the last attached link, `body` for the others), then link 0 follows the head's world
    // point and link i link i - 1, tapering by taperTotal / segs a place. Cut links stay put.
    void follow(float worldX, float worldY, float taperTotal, ModelMaker body, ModelMaker last);
    // A surviving hit: segs = whole part of (segs - amount) within 0 .. totalsegs; the model
    // of every link from segs on is freed (a freed one is skipped).
    void cut(float amount);
    // The kill: every attached link's model freed and a fire burst (size 7) at its arena point.
    void explode(ExplosionList& explosionlist);
    // Frees every model still shown.
    void freeModels();
    // Number of links with a model (tests, reports).
    int shownModels() const;

private:
    void freeModel(int i);
};
