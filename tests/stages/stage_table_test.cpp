// The stage table: each cell of rows 0..14 and the tutorial's cell holds a new object of its
// stage class, the rest of the table is empty, and the 46 objects share no state.
#include "stages/stage_table.h"

#include <gtest/gtest.h>

#include <array>
#include <set>
#include <string>
#include <vector>

#include "stages/borderbase.h"

namespace {

// The class of each filled cell: row = level - 1, column = variant; row 15 the tutorial.
std::string expectedClassOf(int row, int column) {
    if (row == 15) return column == 0 ? "tutoriallevel" : "";
    if (row == 0) return "level1a";
    if (row < 0 || row > 15) return "";
    return "level" + std::to_string(row + 1) + std::array{"a", "b", "c"}[static_cast<std::size_t>(column)];
}

TEST(StageTable, FillsRowsZeroToFourteenAndTheTutorialCellAndLeavesTheRestEmpty) {
    for (int row = 0; row < 20; ++row) {
        for (int column = 0; column < 3; ++column) {
            const auto stage = makeStageForCell(row, column);
            const std::string expected = expectedClassOf(row, column);
            ASSERT_EQ(stage != nullptr, !expected.empty()) << row << "," << column;
            if (stage) {
                EXPECT_EQ(stage->className(), expected) << row << "," << column;
            }
        }
    }
    EXPECT_EQ(makeStageForCell(-1, 0), nullptr);
    EXPECT_EQ(makeStageForCell(0, 3), nullptr);
    EXPECT_EQ(makeStageForCell(20, 0), nullptr);
}

TEST(StageTable, MakesFortySixObjectsAndLevelOnesThreeDoNotShareState) {
    std::vector<std::shared_ptr<borderbase>> all;
    for (int row = 0; row < 20; ++row)
        for (int column = 0; column < 3; ++column)
            if (auto stage = makeStageForCell(row, column)) all.push_back(stage);
    EXPECT_EQ(all.size(), 46u);
    std::set<borderbase*> distinct;
    for (auto& s : all) distinct.insert(s.get());
    EXPECT_EQ(distinct.size(), 46u);

    all[0]->ready = 1;
    all[0]->camstartrad = 5;
    EXPECT_EQ(all[1]->ready, 0);
    EXPECT_EQ(all[2]->camstartrad, 1000);
}

}  // namespace
