// The draw order of a camera's render list.
#include <gtest/gtest.h>

#include <deque>
#include <random>
#include <string>
#include <vector>

#include "engine3d/render_list.h"

namespace {

// Each item carries the fields the render-list code reads: name only for reporting, order for its
// group, and alpha_order as the camera distance, where 0 marks an opaque item and a larger value a
// blended one drawn earlier.
struct Item {
    std::string name;
    int order = 0;
    float alpha_order = 0;
};

// Turns a list of pointers into names so a failed comparison prints readable draw orders.
std::vector<std::string> names(const std::vector<Item*>& list) {
    std::vector<std::string> out;
    for (const Item* i : list) out.push_back(i->name);
    return out;
}

// The entry-by-entry rule: each item goes through renderListAdd in visit order, so the result
// depends on the position each newcomer takes among those already listed.
std::vector<std::string> inserted(std::deque<Item>& items) {
    std::vector<Item*> list;
    for (Item& i : items) engine3d::renderListAdd(list, &i);
    return names(list);
}

// The same visits through RenderListBuilder's add and finish; every test requires it to match the
// entry-by-entry list exactly.
std::vector<std::string> built(std::deque<Item>& items) {
    engine3d::RenderListBuilder<Item> builder;
    for (Item& i : items) builder.add(&i);
    return names(builder.finish());
}

using Names = std::vector<std::string>;

// Each case lists the visits in order and the draw order expected. In "all groups", pos (order 2)
// leads, then opaque op2 before op, then blended far (50) before near (5), and neg (order −1) ends
// the list.
TEST(RenderList, DrawOrderByGroup) {
    struct Case {
        const char* what;
        std::deque<Item> visits;
        Names order;
    };
    std::vector<Case> cases = {
        {"blended far to near", {{"d10", 0, 10}, {"d30", 0, 30}, {"d20", 0, 20}}, {"d30", "d20", "d10"}},
        {"opaque most recent first", {{"A", 0, 0}, {"B", 0, 0}}, {"B", "A"}},
        {"equal distance keeps visit order", {{"first", 0, 5}, {"second", 0, 5}}, {"first", "second"}},
        {"positive highest first, newcomer before equals",
         {{"p1", 1, 0}, {"p3", 3, 0}, {"p1b", 1, 0}},
         {"p3", "p1b", "p1"}},
        {"negative −1 before −2, newcomer after equals",
         {{"n2", -2, 0}, {"n1", -1, 0}, {"n1b", -1, 0}},
         {"n1", "n1b", "n2"}},
        {"all groups",
         {{"op", 0, 0}, {"neg", -1, 0}, {"far", 0, 50}, {"pos", 2, 0}, {"near", 0, 5}, {"op2", 0, 0}},
         {"pos", "op2", "op", "far", "near", "neg"}},
    };
    for (Case& c : cases) {
        EXPECT_EQ(inserted(c.visits), c.order) << c.what;
        EXPECT_EQ(built(c.visits), c.order) << c.what;
    }
}

// A blended mesh passes over positive-order blended meshes that are nearer, as the entry-by-
// entry rule does; the builder must give the same list.
TEST(RenderList, BlendedNewcomerPassesNearerPositiveOrders) {
    std::deque<Item> visits = {{"pos near", 1, 5}, {"far", 0, 10}};
    // The positive order does not keep "pos near" ahead: "far" is blended and farther, so it goes
    // first.
    EXPECT_EQ(inserted(visits), (Names{"far", "pos near"}));
    EXPECT_EQ(built(visits), (Names{"far", "pos near"}));
}

TEST(RenderList, BuilderMatchesInsertionOnRandomScenes) {
    // A fixed seed keeps the 300 scenes the same on every run; each has 0 to 39 items.
    std::mt19937 rng(1234);
    for (int scene = 0; scene < 300; ++scene) {
        std::deque<Item> visits;
        const int count = static_cast<int>(rng() % 40);
        const bool with_orders = scene % 3 == 0;
        for (int i = 0; i < count; ++i) {
            Item item;
            item.name = std::to_string(i);
            // In every third scene about a quarter of the items get an order from −2 to 2.
            if (with_orders && rng() % 4 == 0) item.order = static_cast<int>(rng() % 5) - 2;
            // Half the items get a distance from 0 to 5, so equal distances and a zero distance
            // both occur.
            if (rng() % 2 == 0) item.alpha_order = static_cast<float>(rng() % 6);  // ties and zeros
            visits.push_back(item);
        }
        ASSERT_EQ(built(visits), inserted(visits)) << "scene " << scene;
    }
}

}  // namespace
