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

template <typename Stage>
std::shared_ptr<borderbase> make() {
    return std::make_shared<Stage>();
}

// The classes the cells hold: level1a (three objects), then levelNa, levelNb, levelNc for
// N = 2..15, then tutoriallevel.
constexpr StageMaker kLevel1a = &make<level1a>;
constexpr StageMaker kLevel2a = &make<level2a>;
constexpr StageMaker kLevel2b = &make<level2b>;
constexpr StageMaker kLevel2c = &make<level2c>;
constexpr StageMaker kLevel3a = &make<level3a>;
constexpr StageMaker kLevel3b = &make<level3b>;
constexpr StageMaker kLevel3c = &make<level3c>;
constexpr StageMaker kLevel4a = &make<level4a>;
constexpr StageMaker kLevel4b = &make<level4b>;
constexpr StageMaker kLevel4c = &make<level4c>;
constexpr StageMaker kLevel5a = &make<level5a>;
constexpr StageMaker kLevel5b = &make<level5b>;
constexpr StageMaker kLevel5c = &make<level5c>;
constexpr StageMaker kLevel6a = &make<level6a>;
constexpr StageMaker kLevel6b = &make<level6b>;
constexpr StageMaker kLevel6c = &make<level6c>;
constexpr StageMaker kLevel7a = &make<level7a>;
constexpr StageMaker kLevel7b = &make<level7b>;
constexpr StageMaker kLevel7c = &make<level7c>;
constexpr StageMaker kLevel8a = &make<level8a>;
constexpr StageMaker kLevel8b = &make<level8b>;
constexpr StageMaker kLevel8c = &make<level8c>;
constexpr StageMaker kLevel9a = &make<level9a>;
constexpr StageMaker kLevel9b = &make<level9b>;
constexpr StageMaker kLevel9c = &make<level9c>;
constexpr StageMaker kLevel10a = &make<level10a>;
constexpr StageMaker kLevel10b = &make<level10b>;
constexpr StageMaker kLevel10c = &make<level10c>;
constexpr StageMaker kLevel11a = &make<level11a>;
constexpr StageMaker kLevel11b = &make<level11b>;
constexpr StageMaker kLevel11c = &make<level11c>;
constexpr StageMaker kLevel12a = &make<level12a>;
constexpr StageMaker kLevel12b = &make<level12b>;
constexpr StageMaker kLevel12c = &make<level12c>;
constexpr StageMaker kLevel13a = &make<level13a>;
constexpr StageMaker kLevel13b = &make<level13b>;
constexpr StageMaker kLevel13c = &make<level13c>;
constexpr StageMaker kLevel14a = &make<level14a>;
constexpr StageMaker kLevel14b = &make<level14b>;
constexpr StageMaker kLevel14c = &make<level14c>;
constexpr StageMaker kLevel15a = &make<level15a>;
constexpr StageMaker kLevel15b = &make<level15b>;
constexpr StageMaker kLevel15c = &make<level15c>;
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
    {&make<tutoriallevel>, nullptr, nullptr},  // 16: tutoriallevel
}};

StageCellMaker& cellOverride() {
    static StageCellMaker maker;
    return maker;
}

}  // namespace

void overrideStageCells(StageCellMaker maker) { cellOverride() = std::move(maker); }

std::shared_ptr<borderbase> makeStageForCell(int row, int column) {
    if (cellOverride()) {
        if (auto stage = cellOverride()(row, column)) return stage;
    }
    if (row < 0 || row >= kStageRows || column < 0 || column >= 3) return nullptr;
    const StageMaker maker = kCells[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
    return maker != nullptr ? maker() : nullptr;
}
