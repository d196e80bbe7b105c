#pragma once
// The stage table of a session, levelarray[row][column]: row = level - 1, column = variant
// (0 a, 1 b, 2 c). Rows 0..14 hold the fifteen levels (level 1's three cells three separate
// level1a objects), row 15 the tutorial in column 0; the rest of the table stays empty:
// 46 objects in all.
#include <functional>
#include <memory>

class borderbase;

inline constexpr int kStageRows = 16;  // rows that hold stages

// A new stage object for the cell, or none for an empty cell or one outside the table.
std::shared_ptr<borderbase> makeStageForCell(int row, int column);

// Tests put their own stages into the table: while a maker is set, makeStageForCell asks it
// first and uses its stage when it gives one. An empty function restores the table.
using StageCellMaker = std::function<std::shared_ptr<borderbase>(int row, int column)>;
void overrideStageCells(StageCellMaker maker);
