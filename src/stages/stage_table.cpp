/*
 * Maps a (row, column) cell to a fresh stage object through a constexpr table of factory function
 * pointers, one per stage class. A test hook is consulted before the table. Each call builds a new
 * object, so callers own what they get and repeated calls never share a stage. The hook lives in a
 * function-local static that overrideStageCells sets and makeStageForCell reads.
 */
#include "stages/stage_table.h"

#include <array>

#include "stages/level10a.h"
#include "stages/level10b.h"
#include "stages/level10c.h"
#include "stages/level11a.h"
#include "stages/level11b.h"
#include "stages/level11c.h"
#include "stages/level12a.h"
#include "stages/level12b.h"
#include "stages/level12c.h"
#include "stages/level13a.h"
#include "stages/level13b.h"
#include "stages/level13c.h"
#include "stages/level14a.h"
#include "stages/level14b.h"
#include "stages/level14c.h"
#include "stages/level15a.h"
#include "stages/level15b.h"
#include "stages/level15c.h"
#include "stages/level1a.h"
#include "stages/level2a.h"
#include "stages/level2b.h"
#include "stages/level2c.h"
#include "stages/level3a.h"
#include "stages/level3b.h"
#include "stages/level3c.h"
#include "stages/level4a.h"
#include "stages/level4b.h"
#include "stages/level4c.h"
#include "stages/level5a.h"
#include "stages/level5b.h"
#include "stages/level5c.h"
#include "stages/level6a.h"
#include "stages/level6b.h"
#include "stages/level6c.h"
#include "stages/level7a.h"
#include "stages/level7b.h"
#include "stages/level7c.h"
#include "stages/level8a.h"
#include "stages/level8b.h"
#include "stages/level8c.h"
#include "stages/level9a.h"
#include "stages/level9b.h"
#include "stages/level9c.h"
#include "stages/tutoriallevel.h"

namespace {

using StageMaker = std::shared_ptr<borderbase> (*)();

// Each instantiation for a stage class yields a plain function pointer. This lets kCells be a
// constexpr array instead of holding std::function objects.
template <typename Stage>
std::shared_ptr<borderbase> stageTableMake() {
    return std::make_shared<Stage>();
}

// The classes the cells hold: level1a (three objects), then levelNa, levelNb, levelNc for
// N = 2..15, then tutoriallevel.
constexpr StageMaker kLevel1a = &stageTableMake<level1a>;
constexpr StageMaker kLevel2a = &stageTableMake<level2a>;
constexpr StageMaker kLevel2b = &stageTableMake<level2b>;
constexpr StageMaker kLevel2c = &stageTableMake<level2c>;
constexpr StageMaker kLevel3a = &stageTableMake<level3a>;
constexpr StageMaker kLevel3b = &stageTableMake<level3b>;
constexpr StageMaker kLevel3c = &stageTableMake<level3c>;
constexpr StageMaker kLevel4a = &stageTableMake<level4a>;
constexpr StageMaker kLevel4b = &stageTableMake<level4b>;
constexpr StageMaker kLevel4c = &stageTableMake<level4c>;
constexpr StageMaker kLevel5a = &stageTableMake<level5a>;
constexpr StageMaker kLevel5b = &stageTableMake<level5b>;
constexpr StageMaker kLevel5c = &stageTableMake<level5c>;
constexpr StageMaker kLevel6a = &stageTableMake<level6a>;
constexpr StageMaker kLevel6b = &stageTableMake<level6b>;
constexpr StageMaker kLevel6c = &stageTableMake<level6c>;
constexpr StageMaker kLevel7a = &stageTableMake<level7a>;
constexpr StageMaker kLevel7b = &stageTableMake<level7b>;
constexpr StageMaker kLevel7c = &stageTableMake<level7c>;
constexpr StageMaker kLevel8a = &stageTableMake<level8a>;
constexpr StageMaker kLevel8b = &stageTableMake<level8b>;
constexpr StageMaker kLevel8c = &stageTableMake<level8c>;
constexpr StageMaker kLevel9a = &stageTableMake<level9a>;
constexpr StageMaker kLevel9b = &stageTableMake<level9b>;
constexpr StageMaker kLevel9c = &stageTableMake<level9c>;
constexpr StageMaker kLevel10a = &stageTableMake<level10a>;
constexpr StageMaker kLevel10b = &stageTableMake<level10b>;
constexpr StageMaker kLevel10c = &stageTableMake<level10c>;
constexpr StageMaker kLevel11a = &stageTableMake<level11a>;
constexpr StageMaker kLevel11b = &stageTableMake<level11b>;
constexpr StageMaker kLevel11c = &stageTableMake<level11c>;
constexpr StageMaker kLevel12a = &stageTableMake<level12a>;
constexpr StageMaker kLevel12b = &stageTableMake<level12b>;
constexpr StageMaker kLevel12c = &stageTableMake<level12c>;
constexpr StageMaker kLevel13a = &stageTableMake<level13a>;
constexpr StageMaker kLevel13b = &stageTableMake<level13b>;
constexpr StageMaker kLevel13c = &stageTableMake<level13c>;
constexpr StageMaker kLevel14a = &stageTableMake<level14a>;
constexpr StageMaker kLevel14b = &stageTableMake<level14b>;
constexpr StageMaker kLevel14c = &stageTableMake<level14c>;
constexpr StageMaker kLevel15a = &stageTableMake<level15a>;
constexpr StageMaker kLevel15b = &stageTableMake<level15b>;
constexpr StageMaker kLevel15c = &stageTableMake<level15c>;
// The array has exactly kStageRows rows, and empty cells are null pointers. Row 0 repeats the same
// maker, yet each call creates its own level1a, so the three cells never share an object.
constexpr std::array<std::array<StageMaker, 3>, kStageRows> kCells = {{
    {kLevel1a, kLevel1a, kLevel1a},  // 1: three separate objects
    {kLevel2a, kLevel2b, kLevel2c},  // 2
    {kLevel3a, kLevel3b, kLevel3c},  // 3
    {kLevel4a, kLevel4b, kLevel4c},  // 4
    {kLevel5a, kLevel5b, kLevel5c},  // 5
    {kLevel6a, kLevel6b, kLevel6c},  // 6
    {kLevel7a, kLevel7b, kLevel7c},  // 7
    {kLevel8a, kLevel8b, kLevel8c},  // 8
    {kLevel9a, kLevel9b, kLevel9c},  // 9
    {kLevel10a, kLevel10b, kLevel10c},  // 10
    {kLevel11a, kLevel11b, kLevel11c},  // 11
    {kLevel12a, kLevel12b, kLevel12c},  // 12
    {kLevel13a, kLevel13b, kLevel13c},  // 13
    {kLevel14a, kLevel14b, kLevel14c},  // 14
    {kLevel15a, kLevel15b, kLevel15c},  // 15
    {&stageTableMake<tutoriallevel>, nullptr, nullptr},  // 16: tutoriallevel
}};

// A function-local static is constructed on first use, so the hook does not depend on the order of
// static initialisation across files. It starts empty, so the table is used unchanged until a
// maker is set.
StageCellMaker& cellOverride() {
    static StageCellMaker maker;
    return maker;
}

}  // namespace

// Moving an empty std::function in clears the hook, since an empty function tests false in
// makeStageForCell.
void overrideStageCells(StageCellMaker maker) { cellOverride() = std::move(maker); }

std::shared_ptr<borderbase> makeStageForCell(int row, int column) {
    // A null result from the hook falls through to the table, so the hook can add or replace
    // stages but cannot empty a cell.
    if (cellOverride()) {
        if (auto stage = cellOverride()(row, column)) return stage;
    }
    // The range check comes after the hook, so a hook also sees coordinates outside the table.
    // Examples: (1, 2) gives a new level2c, while (15, 1) and (16, 0) give null.
    if (row < 0 || row >= kStageRows || column < 0 || column >= 3) return nullptr;
    const StageMaker maker = kCells[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
    return maker != nullptr ? maker() : nullptr;
}
