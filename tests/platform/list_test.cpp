/*
 * Tests platform::List, an ordered list whose range-for walks survive changes made during the
 * walk. Removing the current element or one ahead is allowed, and so are appending (the walk
 * visits the new element), prepending (it does not), nested walks and clear. The shared_ptr test
 * shows that removal releases the held object at once when no walk is running. ListAgainstModel
 * applies random operations to both the list and a std::vector and compares them after every step.
 */
#include "platform/list.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <random>
#include <vector>

namespace {

using platform::List;

// Takes a reference because walking uses the list's non-const iteration.
std::vector<int> walk(List<int>& l) {
    std::vector<int> out;
    for (int v : l) out.push_back(v);
    return out;
}

TEST(List, KeepsOrderOfAddLastAndAddFirst) {
    List<int> l;
    l.addLast(2);
    l.addLast(3);
    l.addFirst(1);
    EXPECT_EQ(walk(l), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(l.count(), 3u);
    EXPECT_EQ(l.first(), 1);
    EXPECT_EQ(l.last(), 3);
    EXPECT_EQ(l.at(1), 2);
}

TEST(List, RemovingTheCurrentElementDuringAWalkIsSafe) {
    List<int> l;
    for (int i = 0; i < 6; ++i) l.addLast(i);
    std::vector<int> seen;
    for (int v : l) {
        seen.push_back(v);
        // Removing the current element does not skip the next one: all six are seen, and 0, 2 and
        // 4 are gone afterwards.
        if (v % 2 == 0) l.remove(v);
    }
    EXPECT_EQ(seen, (std::vector<int>{0, 1, 2, 3, 4, 5}));
    EXPECT_EQ(walk(l), (std::vector<int>{1, 3, 5}));
}

TEST(List, AnElementRemovedAheadIsNotVisited) {
    List<int> l;
    for (int i = 0; i < 5; ++i) l.addLast(i);
    std::vector<int> seen;
    for (int v : l) {
        seen.push_back(v);
        if (v == 1) {
            l.remove(3);
            // Removing 3 ahead of the walk means it is never visited. Removing 0 behind it does
            // not disturb the walk.
            l.remove(0);  // behind the walk
        }
    }
    EXPECT_EQ(seen, (std::vector<int>{0, 1, 2, 4}));
    // 5 elements minus 3 and 0 leaves 3.
    EXPECT_EQ(l.count(), 3u);
}

TEST(List, ElementsAppendedDuringAWalkAreVisitedByIt) {
    List<int> l;
    l.addLast(1);
    std::vector<int> seen;
    for (int v : l) {
        seen.push_back(v);
        if (v < 4) l.addLast(v + 1);
        // Trace: at 1, 2 is appended. At 2, 3 is appended, then 2 removes itself. At 3, 4 is
        // appended, and at 4 nothing happens. So the walk sees 1, 2, 3, 4 and leaves 1, 3, 4.
        if (v == 2) l.remove(2);  // the last element removes itself, then more are appended
    }
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(walk(l), (std::vector<int>{1, 3, 4}));
}

TEST(List, AddFirstDuringAWalkIsNotVisitedAndDoesNotRepeat) {
    List<int> l;
    l.addLast(10);
    l.addLast(20);
    std::vector<int> seen;
    for (int v : l) {
        seen.push_back(v);
        // 5 lands before the current element, so the walk never reaches it and does not visit 10
        // again.
        if (v == 10) l.addFirst(5);
    }
    EXPECT_EQ(seen, (std::vector<int>{10, 20}));
    EXPECT_EQ(walk(l), (std::vector<int>{5, 10, 20}));
}

TEST(List, NestedWalksAndClearDuringAWalk) {
    List<int> l;
    for (int i = 0; i < 3; ++i) l.addLast(i);
    int pairs = 0;
    for (int a : l)
        for (int b : l) pairs += (a != b);
    EXPECT_EQ(pairs, 6);
    int visited = 0;
    for (int v : l) {
        (void)v;
        ++visited;
        // Clearing during a walk ends it after the current element, and the list can be used again
        // afterwards.
        l.clear();
    }
    EXPECT_EQ(visited, 1);
    EXPECT_TRUE(l.empty());
    l.addLast(7);
    EXPECT_EQ(walk(l), (std::vector<int>{7}));
}

TEST(List, SharedObjectsComeOutWhenRemoved) {
    List<std::shared_ptr<int>> l;
    auto a = std::make_shared<int>(1);
    std::weak_ptr<int> weak = a;
    l.addLast(a);
    a.reset();
    EXPECT_FALSE(weak.expired());
    // Matches by equality with the stored value and returns true when it finds one.
    EXPECT_TRUE(l.remove(weak.lock()));
    EXPECT_TRUE(weak.expired());  // no walk running: compacted at once
    // A value not in the list gives false.
    EXPECT_FALSE(l.remove(nullptr));
}

// The list against a plain vector under random removals (many from the front, values
// repeated so the first equal one must go), appends, front inserts and clears, inside walks
// (nested too) and outside them: first, at, contains and the order agree after every step.
class ListAgainstModel {
public:
    // pick(0, 19) splits the operations. 0–7 remove a value (0–4 take the front element when there
    // is one), 8–15 append, 16–17 prepend, and 18 clears with a 1-in-4 chance. 19 does nothing.
    void step() {
        const int op = pick(0, 19);
        if (op < 8) {
            // Mostly the front element, as fading effects leave, else any value.
            const int v = (op < 5 && !model_.empty()) ? model_.front() : pick(0, 9);
            // std::find takes the first equal value, the same one that List::remove must take when
            // values repeat.
            const auto it = std::find(model_.begin(), model_.end(), v);
            const bool there = it != model_.end();
            if (there) model_.erase(it);
            EXPECT_EQ(list_.remove(v), there);
        } else if (op < 16) {
            const int v = pick(0, 9);
            list_.addLast(v);
            model_.push_back(v);
        } else if (op < 18) {
            const int v = pick(0, 9);
            list_.addFirst(v);
            model_.insert(model_.begin(), v);
        } else if (op == 18 && pick(0, 3) == 0) {
            list_.clear();
            model_.clear();
        }
        check();
    }
    void walkWithSteps(int depth) {
        for (int v : list_) {
            (void)v;
            step();
            // Nests at most two levels deep, with a 1-in-16 chance at each visited element.
            if (depth < 2 && pick(0, 15) == 0) walkWithSteps(depth + 1);
        }
    }
    void check() {
        // A failed ASSERT returns only from check, so the rest of the checks are skipped once the
        // sizes differ.
        ASSERT_EQ(list_.count(), model_.size());
        if (model_.empty()) return;
        EXPECT_EQ(list_.first(), model_.front());
        EXPECT_EQ(list_.last(), model_.back());
        // A random index within the model, which is valid because the empty case returned above.
        const std::size_t n = static_cast<std::size_t>(pick(0, static_cast<int>(model_.size()) - 1));
        EXPECT_EQ(list_.at(n), model_[n]);
        const int v = pick(0, 9);
        EXPECT_EQ(list_.contains(v), std::find(model_.begin(), model_.end(), v) != model_.end());
    }
    std::vector<int> order() { return walk(list_); }
    const std::vector<int>& model() const { return model_; }

private:
    int pick(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }
    List<int> list_;
    std::vector<int> model_;
    // The fixed seed makes every run, and any failure, repeat the same sequence.
    std::mt19937 rng_{20261216};
};

TEST(List, AgreesWithAPlainVectorUnderRemovalsFromTheFrontDuringWalks) {
    ListAgainstModel m;
    for (int round = 0; round < 300; ++round) {
        for (int i = 0; i < 6; ++i) m.step();
        // Each round takes six plain steps, then one walk with steps inside it, then a full check
        // and a comparison of the whole order.
        m.walkWithSteps(0);
        m.check();
        ASSERT_EQ(m.order(), m.model()) << "round " << round;
    }
}

}  // namespace
