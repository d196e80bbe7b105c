#pragma once
// The stage table: which stage class stands in which cell of the session's levelarray.
#include <memory>

class borderbase;

// A new stage object for levelarray[row][column] (row = level - 1); none for rows 16..19.
std::shared_ptr<borderbase> makeStage(int row, int column);
