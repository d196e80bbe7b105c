#pragma once
// An ordered list of game objects with the semantics the game loops rely on:
//  - elements stay in the order they were added (addLast) or inserted (addFirst);
//  - while a walk is running, removing the current element or any other is safe, and a removed
//    element is not visited afterwards;
//  - elements appended during a walk are visited by that same walk.
//
// Storage is a vector with tombstones: removal marks an entry dead, and dead entries are
// compacted away once no walk is running. Walks are by index, so appends never invalidate them.
//
//   for (auto& e : list) { ... list.remove(e) ... list.addLast(x) ... }
//
// Indexes kept beside a list (a spatial grid, say) address its storage slots: slot i holds the
// i-th element added, dead or alive, in list order, until layoutVersion() changes (an addFirst,
// a compaction or a clear outside a walk). addLast only adds a slot at the end.
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace platform {

template <typename T>
class List {
    struct Entry {
        T value;
        bool alive;
    };

public:
    class iterator {
    public:
        iterator(List* list, std::size_t index) : list_(list), index_(index) {
            if (list_) {
                ++list_->walks_;
                seenFront_ = list_->frontInserts_;
                skipDead();
            }
        }
        iterator(const iterator&) = delete;
        iterator& operator=(const iterator&) = delete;
        ~iterator() {
            if (list_ && --list_->walks_ == 0) list_->compactIfWorthIt();
        }
        T& operator*() {
            sync();
            return list_->entries_[index_].value;
        }
        T* operator->() { return &**this; }
        iterator& operator++() {
            sync();
            ++index_;
            skipDead();
            // Walks touch each element's object, which for shared pointers may lie anywhere on
            // the heap: asking for an object a few steps ahead hides most of the wait for
            // memory. (Written here, not in a helper: a function doing nothing but prefetch
            // counts as free of effects, and its calls are dropped.)
            if constexpr (requires(const T& v) { v.get(); }) {
                if (index_ + kPrefetchAhead < list_->entries_.size()) {
                    const auto* p = reinterpret_cast<const char*>(list_->entries_[index_ + kPrefetchAhead].value.get());
                    __builtin_prefetch(p);
                    __builtin_prefetch(p + 64);
                }
            }
            return *this;
        }
        // True once the element this walk stands on has been removed: O(1), unlike contains.
        bool removed() {
            sync();
            return !list_->entries_[index_].alive;
        }
        // The storage slot of the element this walk stands on.
        std::size_t slot() {
            sync();
            return index_;
        }
        // Only compared against end(): true while elements remain (including ones appended so far).
        bool operator!=(const iterator&) {
            sync();
            return index_ < list_->entries_.size();
        }

    private:
        // Elements inserted at the front since the last step moved ours further back.
        void sync() {
            index_ += list_->frontInserts_ - seenFront_;
            seenFront_ = list_->frontInserts_;
        }
        void skipDead() {
            while (index_ < list_->entries_.size() && !list_->entries_[index_].alive) ++index_;
        }
        List* list_;
        std::size_t index_;
        std::size_t seenFront_ = 0;
    };

    iterator begin() { return iterator(this, 0); }
    iterator end() { return iterator(nullptr, 0); }

    void addLast(T value) {
        entries_.push_back({std::move(value), true});
        ++count_;
    }

    // An element put in front during a walk lies behind the walk and is not visited by it.
    void addFirst(T value) {
        entries_.insert(entries_.begin(), Entry{std::move(value), true});
        firstLive_ = 0;
        ++count_;
        ++frontInserts_;
        ++layoutVersion_;
    }

    // Removes the first live element equal to value. False when there is none.
    bool remove(const T& value) {
        for (std::size_t i = firstLive_; i < entries_.size(); ++i) {
            Entry& e = entries_[i];
            if (e.alive && e.value == value) {
                e.alive = false;
                --count_;
                if (i == firstLive_) skipLeadingDead();
                if (walks_ == 0) compactIfWorthIt();
                return true;
            }
        }
        return false;
    }

    bool contains(const T& value) const {
        for (std::size_t i = firstLive_; i < entries_.size(); ++i)
            if (entries_[i].alive && entries_[i].value == value) return true;
        return false;
    }

    void clear() {
        if (walks_ == 0) {
            entries_.clear();
            ++layoutVersion_;
        } else {
            for (auto& e : entries_) e.alive = false;
        }
        firstLive_ = entries_.size();
        count_ = 0;
    }

    std::size_t count() const { return count_; }
    bool empty() const { return count_ == 0; }

    // First and last live elements; the list must not be empty.
    T& first() {
        if (firstLive_ < entries_.size()) return entries_[firstLive_].value;
        return entries_.front().value;
    }
    T& last() {
        for (auto it = entries_.rbegin(); it != entries_.rend(); ++it)
            if (it->alive) return it->value;
        return entries_.back().value;
    }

    // The n-th live element (0-based); the index must be below count().
    T& at(std::size_t n) {
        for (std::size_t i = firstLive_; i < entries_.size(); ++i)
            if (entries_[i].alive && n-- == 0) return entries_[i].value;
        return entries_.back().value;
    }

    // Storage slots (see the top of this file).
    std::size_t slotCount() const { return entries_.size(); }
    bool slotAlive(std::size_t i) const { return entries_[i].alive; }
    T& slot(std::size_t i) { return entries_[i].value; }
    std::uint64_t layoutVersion() const { return layoutVersion_; }

private:
    static constexpr std::size_t kPrefetchAhead = 6;

    void compact() {
        std::size_t out = 0;
        for (std::size_t i = 0; i < entries_.size(); ++i)
            if (entries_[i].alive) {
                if (out != i) entries_[out] = std::move(entries_[i]);
                ++out;
            }
        entries_.resize(out);
        firstLive_ = 0;
        ++layoutVersion_;
    }
    void skipLeadingDead() {
        while (firstLive_ < entries_.size() && !entries_[firstLive_].alive) ++firstLive_;
    }
    void compactIfWorthIt() {
        if (entries_.size() > count_) compact();
    }

    std::vector<Entry> entries_;
    std::size_t count_ = 0;
    // The first live slot (slotCount() when none is live): removals from the front, and the
    // dead slots a walk leaves there until it ends, are not scanned again.
    std::size_t firstLive_ = 0;
    int walks_ = 0;
    std::size_t frontInserts_ = 0;
    std::uint64_t layoutVersion_ = 0;
};

}  // namespace platform
