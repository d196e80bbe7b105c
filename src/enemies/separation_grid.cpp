/*
 * The cell grid behind the separation pushes. A Scope binds a grid to a list, fills it and
 * publishes it through activeFor. moved re-files one slot whose box may have changed. candidates
 * first catches up: it rebuilds everything if the list's layout version changed, then indexes
 * slots appended since. It then gathers the wide slots plus the slots in the buckets the box
 * covers. Per-slot stamps keep a slot that sits in several buckets from being gathered twice.
 */
#include "enemies/separation_grid.h"

#include <algorithm>
#include <cmath>

#include "app/grid_cells.h"
#include "enemies/enemybase.h"

namespace {

// Boxes are 6 to 30 units wide, so a box meets at most four cells (gridcells: 32 units).
constexpr std::size_t kBuckets = 4096;

SeparationGrid* activeGrid = nullptr;
bool broadPhaseOn = true;

}  // namespace

SeparationGrid::Scope::Scope(SeparationGrid& grid, EnemyList& list) {
    // With the broad phase off, grid_ stays null, so moved and the destructor do nothing and
    // activeFor finds no grid.
    if (!broadPhaseOn) return;
    grid.list_ = &list;
    grid.rebuild();
    grid_ = &grid;
    activeGrid = &grid;
}

SeparationGrid::Scope::~Scope() {
    if (grid_ != nullptr && activeGrid == grid_) activeGrid = nullptr;
}

void SeparationGrid::Scope::moved(std::size_t slot) {
    SeparationGrid* g = grid_;
    // A stale layout is left for candidates to rebuild. A slot not yet indexed is left for
    // indexAppended.
    if (g == nullptr || g->list_->layoutVersion() != g->layoutVersion_ || slot >= g->indexedSlots_) return;
    if (!g->list_->slotAlive(slot)) {
        g->unindex(slot);
        return;
    }
    // The same cells as before means the buckets already hold it.
    if (g->cellsOf(g->list_->slot(slot)->collrect) == g->ranges_[slot]) return;
    g->unindex(slot);
    g->index(slot);
}

SeparationGrid* SeparationGrid::activeFor(const EnemyList& list) {
    return activeGrid != nullptr && activeGrid->list_ == &list ? activeGrid : nullptr;
}

void SeparationGrid::setEnabled(bool enabled) { broadPhaseOn = enabled; }

bool SeparationGrid::enabled() { return broadPhaseOn; }

SeparationGrid::CellRange SeparationGrid::cellsOf(const rect& box) {
    CellRange r;
    if (!gridcells::span(box.x, box.x + box.w, r.x0, r.x1) || !gridcells::span(box.y, box.y + box.h, r.y0, r.y1))
        return CellRange{0, -1, 0, -1, true};
    return r;
}

std::vector<std::size_t>& SeparationGrid::bucket(int cx, int cy) {
    return buckets_[gridcells::bucketOf(cx, cy, kBuckets)];
}

void SeparationGrid::rebuild() {
    buckets_.resize(kBuckets);
    for (std::vector<std::size_t>& b : buckets_) b.clear();
    wide_.clear();
    const std::size_t slots = list_->slotCount();
    // Every slot starts with no cells, so unindex on a slot that was never entered removes
    // nothing.
    ranges_.assign(slots, CellRange{});
    stamps_.assign(slots, 0);
    query_ = 0;
    layoutVersion_ = list_->layoutVersion();
    indexedSlots_ = 0;
    indexAppended();
}

void SeparationGrid::indexAppended() {
    const std::size_t slots = list_->slotCount();
    ranges_.resize(slots);
    stamps_.resize(slots, 0);
    // Dead slots are counted past without being entered, and are never revisited.
    for (; indexedSlots_ < slots; ++indexedSlots_)
        if (list_->slotAlive(indexedSlots_)) index(indexedSlots_);
}

void SeparationGrid::index(std::size_t slot) {
    const CellRange r = cellsOf(list_->slot(slot)->collrect);
    if (r.wide) wide_.push_back(slot);
    for (int cy = r.y0; cy <= r.y1; ++cy)
        for (int cx = r.x0; cx <= r.x1; ++cx) bucket(cx, cy).push_back(slot);
    ranges_[slot] = r;
}

void SeparationGrid::unindex(std::size_t slot) {
    auto drop = [slot](std::vector<std::size_t>& from) {
        const auto at = std::find(from.begin(), from.end(), slot);
        if (at == from.end()) return;
        *at = from.back();
        from.pop_back();
    };
    const CellRange r = ranges_[slot];
    if (r.wide) drop(wide_);
    for (int cy = r.y0; cy <= r.y1; ++cy)
        for (int cx = r.x0; cx <= r.x1; ++cx) drop(bucket(cx, cy));
    ranges_[slot] = CellRange{};
}

void SeparationGrid::collect(const std::vector<std::size_t>& from, const enemybase& self, std::vector<std::size_t>& out) {
    for (std::size_t s : from) {
        // query_ rises once per bucket query, so a slot stamped with the current value was already
        // gathered.
        if (stamps_[s] == query_) continue;
        stamps_[s] = query_;
        if (list_->slotAlive(s) && list_->slot(s).get() != &self) out.push_back(s);
    }
}

void SeparationGrid::candidates(const enemybase& self, const rect& box, std::vector<std::size_t>& out) {
    if (list_->layoutVersion() != layoutVersion_) rebuild();
    indexAppended();
    const std::size_t first = out.size();
    const CellRange r = cellsOf(box);
    if (r.wide) {
        // A wide box may meet anything: every live slot, already in list order.
        for (std::size_t s = 0; s < list_->slotCount(); ++s)
            if (list_->slotAlive(s) && list_->slot(s).get() != &self) out.push_back(s);
        return;
    }
    ++query_;
    collect(wide_, self, out);
    for (int cy = r.y0; cy <= r.y1; ++cy)
        for (int cx = r.x0; cx <= r.x1; ++cx) collect(bucket(cx, cy), self, out);
    // Only the slots appended by this call are sorted ascending; entries the caller put in out
    // before are left as they were.
    std::sort(out.begin() + static_cast<std::ptrdiff_t>(first), out.end());
}
