#pragma once
// The broad phase of the separation pushes: a uniform grid over the arena boxes (collrect) of
// an enemy list, so that an enemy's push tests only the enemies whose boxes share a cell with
// its own instead of the whole list. It never changes a result: the candidates are visited in
// list order and each is still tested with rectOverlapsRect on its box as it is at that moment.
//
// The enemy walk keeps one grid for its list while it runs (SeparationGrid::Scope): built
// when the walk starts, told after each enemy's steps that its box may have moved, and
// extended by whatever the walk appends. That is exact because an enemy's box changes only in
// its own Create and steps. Outside a scope, or with the broad phase turned off, the pushes
// scan the whole list.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "app/geometry.h"
#include "session/session_lists.h"

class enemybase;

class SeparationGrid {
public:
    // While a scope lives (and the broad phase is on), pushes against `list` go through grid.
    class Scope {
    public:
        Scope(SeparationGrid& grid, EnemyList& list);
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;
        // The element at this storage slot of the list may have a new box.
        void moved(std::size_t slot);

    private:
        SeparationGrid* grid_ = nullptr;
    };

    // The grid serving list, if a scope has made one.
    static SeparationGrid* activeFor(const EnemyList& list);

    // On by default; tests turn it off to run the plain scan for comparison.
    static void setEnabled(bool enabled);
    static bool enabled();

    // Appends to out the slots of the live elements other than self whose boxes overlap box,
    // in list order (candidates only: the caller still tests each box).
    void candidates(const enemybase& self, const rect& box, std::vector<std::size_t>& out);
    EnemyList& list() { return *list_; }

private:
    // The cells of 32 units a box covers; a box wider than a few cells, or with an end that is
    // not finite, is "wide": kept apart and a candidate of every query.
    struct CellRange {
        int x0 = 0, x1 = -1, y0 = 0, y1 = -1;  // no cells while x1 < x0
        bool wide = false;
        bool operator==(const CellRange&) const = default;
    };

    void rebuild();
    void indexAppended();
    void index(std::size_t slot);
    void unindex(std::size_t slot);
    static CellRange cellsOf(const rect& box);
    std::vector<std::size_t>& bucket(int cx, int cy);
    void collect(const std::vector<std::size_t>& from, const enemybase& self, std::vector<std::size_t>& out);

    EnemyList* list_ = nullptr;
    std::uint64_t layoutVersion_ = 0;
    std::size_t indexedSlots_ = 0;  // slots below this are in the grid (or were dead)
    // The cells hash into a fixed set of buckets, so the grid needs no bounds: an enemy far
    // off the arena costs nothing. Two cells sharing a bucket only add candidates.
    std::vector<std::vector<std::size_t>> buckets_;
    std::vector<std::size_t> wide_;
    std::vector<CellRange> ranges_;      // per slot: the cells it was entered in
    std::vector<std::uint32_t> stamps_;  // per slot: the query that last collected it
    std::uint32_t query_ = 0;
};
