#include "platform/list.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using platform::List;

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
            l.remove(0);  // behind the walk
        }
    }
    EXPECT_EQ(seen, (std::vector<int>{0, 1, 2, 4}));
    EXPECT_EQ(l.count(), 3u);
}

TEST(List, ElementsAppendedDuringAWalkAreVisitedByIt) {
    List<int> l;
    l.addLast(1);
    std::vector<int> seen;
    for (int v : l) {
        seen.push_back(v);
        if (v < 4) l.addLast(v + 1);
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
    EXPECT_TRUE(l.remove(weak.lock()));
    EXPECT_TRUE(weak.expired());  // no walk running: compacted at once
    EXPECT_FALSE(l.remove(nullptr));
}

}  // namespace
