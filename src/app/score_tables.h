#pragma once
// The local score tables of normal mode (scores) and expert mode (expertscores).
#include <cstdint>

// Appends a run to scores / expertscores, stamped with the current UTC date and time.
// Not checked: a failed insert leaves the table as it was.
void insertScore(std::int64_t score, int level, int perfect);
void insertExpertScore(std::int64_t score, int level, int perfect);

// Empties loggedScores, scores and expertscores, each by itself; not checked.
void clearScoreTables();

// Empties scores and expertscores, leaving the queue of unsent results; not checked.
void clearLocalScoreTables();
