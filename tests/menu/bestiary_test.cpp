// The enemy gallery: which entries the stage progress reveals, the texts beside the grid, the
// navigation and the release of its scene.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "app/enemy_descriptions.h"
#include "engine3d/entity.h"
#include "menu/bestiary.h"
#include "menu_fixture.h"
#include "platform/draw2d_trace.h"
#include "platform/keyboard.h"
#include "test_keys.h"

namespace {

class Gallery : public MenuTest {
protected:
    // The gallery reads enemyDescriptions, so the descriptions are created after the menu
    // fixture's own setup.
    void SetUp() override {
        MenuTest::SetUp();
        createEnemyDescriptions();
    }
    // Entry k sits in column k % 5 and row k / 5. For example, entry 72 is column 2, row 14. A
    // value of 1 means the entry is revealed.
    static bool revealed(const bestiary& g, int k) {
        return g.shownames[static_cast<std::size_t>(k % 5)][static_cast<std::size_t>(k / 5)] == 1;
    }
    // level counts from 1 and variant from 0. Setting exits to 3 is what a starred term such as
    // 9b* accepts, and visited = 1 satisfies the plain form, as TheTestGrammar shows.
    static void open(int level, int variant) { levelProfiles[level - 1][static_cast<std::size_t>(variant)].exits = 3; }
    static void visit(int level, int variant) {
        levelProfiles[level - 1][static_cast<std::size_t>(variant)].visited = 1;
    }
};

TEST_F(Gallery, FoundTestsFollowTheTableNotTheStageLines) {
    struct Case {
        const char* name;
        std::function<void()> progress;
        int entry;
        bool shown;
    };
    // Cases joined with a comma run both helpers through the comma operator. Cases 89 and 18 check
    // that the reveal rules differ from the stage lines the gallery prints for that entry.
    const Case cases[] = {
        {"23 visited only", [] { visit(5, 0); }, 23, false},
        {"23 challenge only", [] { open(5, 0); }, 23, false},
        {"23 both", [] { visit(5, 0), open(5, 0); }, 23, true},
        {"26 both", [] { visit(14, 0), open(14, 0); }, 26, true},
        {"26 visited only", [] { visit(14, 0); }, 26, false},
        {"34 both", [] { visit(14, 1), open(14, 1); }, 34, true},
        {"34 challenge only", [] { open(14, 1); }, 34, false},
        {"56 challenge of 6b only", [] { open(6, 1); }, 56, true},
        {"56 visits do not count", [] { visit(5, 1), visit(6, 1); }, 56, false},
        {"89 by 15b", [] { visit(15, 1); }, 89, true},
        {"89 not by 10c, its stage line", [] { visit(10, 2); }, 89, false},
        {"18 by 13b", [] { visit(13, 1); }, 18, true},
        {"18 not by 12b", [] { visit(12, 1); }, 18, false},
        {"3: the last alternative", [] { visit(15, 0); }, 3, true},
        {"64 by 2b", [] { visit(2, 1); }, 64, true},
    };
    for (const Case& c : cases) {
        // Profiles are reset for every case, so progress set for one case cannot reveal another
        // case's entry.
        resetLevelProfiles();
        c.progress();
        bestiary g;
        g.createent();
        EXPECT_EQ(revealed(g, c.entry), c.shown) << c.name;
        // Each gallery frees its scene before the next one is built, so the case loop does not
        // pile up entities.
        g.Free();
    }
}

TEST_F(Gallery, TheTestGrammar) {
    // From here on, 3a has been visited without a challenge, and 9b has its challenge without a
    // visit.
    visit(3, 0);
    open(9, 1);
    EXPECT_TRUE(stagesReached("3a"));
    EXPECT_FALSE(stagesReached("3a*"));
    EXPECT_TRUE(stagesReached("9b*"));
    EXPECT_FALSE(stagesReached("9b"));
    EXPECT_TRUE(stagesReached("1a|3a"));
    EXPECT_FALSE(stagesReached("3a&9b"));
    EXPECT_TRUE(stagesReached("3a&9b*"));
    // Stage 16, stage 0, variant d and the trailing empty alternative all evaluate to false. None
    // of them makes the expression true.
    EXPECT_FALSE(stagesReached("16a|0a|3d|"));
}

TEST_F(Gallery, NothingVisitedShowsAHundredQuestionMarks) {
    // Comparing the entity count before and after Free shows that Free releases every entity that
    // createent made.
    const std::size_t before = TEntity::entity_list.size();
    bestiary g;
    g.createent();
    EXPECT_EQ(g.enemiesfound, 0);
    int marks = 0;
    for (int k = 0; k < 100; ++k) marks += revealed(g, k) ? 0 : 1;
    EXPECT_EQ(marks, 100);
    // The selection never goes past row 19, so mesh slots 20 to 29 stay empty.
    for (const auto& column : g.meshes)
        for (std::size_t row = 20; row < 30; ++row) EXPECT_EQ(column[row], nullptr);
    g.Free();
    EXPECT_EQ(TEntity::entity_list.size(), before) << "Free releases everything";
}

TEST_F(Gallery, TextsShowTheCountTheSelectedNameOrQuestionMarks) {
    visit(7, 1);  // reveals 72, 73 and 81
    bestiary g;
    g.createent();
    EXPECT_EQ(g.enemiesfound, 3);
    {
        platform::DrawRecorder recorder;
        g.draw2d();
        std::vector<std::string> texts;
        for (const auto& r : recorder.records())
            if (r.kind == platform::DrawKind::Text) texts.push_back(r.text);
        EXPECT_NE(std::find(texts.begin(), texts.end(), "found 3/100"), texts.end());
        // The selection starts at entry 0, which is not revealed, so both its name and its stage
        // text appear as question marks.
        EXPECT_EQ(std::count(texts.begin(), texts.end(), "???"), 2) << "name and stages of a question mark";
        EXPECT_NE(std::find(texts.begin(), texts.end(), "Bestiary"), texts.end());
    }
    // This selects entry 72, which is column 2, row 14, and therefore the record at
    // enemyDescriptions[2][14].
    g.xindex = 72 % 5;
    g.yindex = 72 / 5;
    {
        platform::DrawRecorder recorder;
        g.draw2d();
        std::vector<std::string> texts;
        for (const auto& r : recorder.records())
            if (r.kind == platform::DrawKind::Text) texts.push_back(r.text);
        const auto& record = enemyDescriptions[2][14];
        EXPECT_NE(std::find(texts.begin(), texts.end(), record->Name), texts.end());
        EXPECT_NE(std::find(texts.begin(), texts.end(), record->level1), texts.end());
        // Empty stage lines still produce a Text draw call with an empty string.
        EXPECT_GE(std::count(texts.begin(), texts.end(), ""), 1) << "empty lines are drawn too";
        EXPECT_EQ(std::count(texts.begin(), texts.end(), "???"), 0);
    }
    g.Free();
}

TEST_F(Gallery, NavigationStopsAtTheEdgesAndEscapeLeaves) {
    bestiary g;
    g.createent();
    for (int i = 0; i < 20; ++i) g.Update();
    // The key codes are the common virtual-key values: 38 up, 37 left, 40 down and 27 escape.
    testkeys::tap(38);
    testkeys::tap(37);
    // Update returns 0 while the gallery stays open and 1 after escape.
    EXPECT_EQ(g.Update(), 0);
    EXPECT_EQ(g.joytimer, 0) << "a step at the edge still resets the stick clock";
    EXPECT_EQ(g.yindex, 0);
    EXPECT_EQ(g.xindex, 0);
    testkeys::tap(40);
    g.Update();
    testkeys::tap(40);
    g.Update();
    EXPECT_EQ(g.yindex, 2);
    // At row 2 the camera target is y = -1.
    EXPECT_FLOAT_EQ(g.camtargety, -1);
    testkeys::tap(38);
    testkeys::tap(40);
    g.Update();
    EXPECT_EQ(g.yindex, 2) << "up and down in one frame cancel";
    // Thirty steps down from row 2 would pass row 30, so the row is clamped at 19.
    for (int i = 0; i < 30; ++i) {
        testkeys::tap(40);
        g.Update();
    }
    EXPECT_EQ(g.yindex, 19) << "row 19 is the last";
    testkeys::tap(27);
    EXPECT_EQ(g.Update(), 1);
    g.Free();
}

}  // namespace

namespace {

TEST_F(Gallery, StageLinesAreTheTablesOwn) {
    // 89 % 5 is 4 and 89 / 5 is 17.
    const auto& wotsit = enemyDescriptions[89 % 5][89 / 5];
    EXPECT_EQ(wotsit->level1, "level 10c") << "shown for 89 although 15b reveals it";
    const auto& spinner = enemyDescriptions[64 % 5][64 / 5];
    // The sum equals the empty string only if all three lines are empty.
    EXPECT_EQ(spinner->level1 + spinner->level2 + spinner->level7, "") << "64 has no lines";
    // Column 1, row 0 is entry 1.
    const auto& grunt = enemyDescriptions[1][0];
    EXPECT_EQ(grunt->level3, "") << "a middle dot is an empty line";
    EXPECT_EQ(grunt->level7, "challenge 9b");
}

}  // namespace
