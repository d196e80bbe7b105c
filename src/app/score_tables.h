#pragma once
// The local score tables of normal mode (scores) and expert mode (expertscores).
#include <cstdint>
#include <vector>

#include "app/kept_writes.h"

// Appends a run to scores / expertscores, stamped with the current UTC date and time. While the
// file cannot be written the row is kept in memory and written later (kept_writes.h), with the
// time it was made.
void insertScore(std::int64_t score, int level, int perfect);
void insertExpertScore(std::int64_t score, int level, int perfect);

// Those inserts as statements, stamped now (the expert table's when `expert`).
KeptStatement scoreRowStatement(bool expert, std::int64_t score, int level, int perfect);

// Empties loggedScores, scores and expertscores, each by itself; kept like the inserts while the
// file cannot be written.
void clearScoreTables();

// Empties scores and expertscores, leaving the queue of unsent results; kept the same way.
void clearLocalScoreTables();

// The statements above as they may be kept.
std::vector<KeptShape> scoreTableShapes();
