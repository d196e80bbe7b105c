#pragma once
// The queue of results that could not be sent to the score service (table loggedScores).
#include <cstdint>
#include <vector>

#include "app/kept_writes.h"

// A result about to be queued.
struct unloggedScore {
    int scoreType = 0;  // 0 score, 1 achievement, 2 medal
    int board = 0;      // a score's board; 0 for the other kinds
    std::int64_t score = 0;

    static unloggedScore Create(int scoreType, int board, std::int64_t score);
};

// A queued result as read back, with the id of its row; a result still kept in memory until the
// file can be written (kept_writes.h) has a negative id.
struct loggedScore {
    int scoreType = 0;
    int board = 0;
    std::int64_t score = 0;
    int dbid = 0;

    static loggedScore Create(int scoreType, int board, std::int64_t score, int dbid);
};

// Appends one loggedScore per queue row, in table order, then one per result kept in memory, to
// the end of `list` (rows whose deletion is kept are left out); returns `list`.
std::vector<loggedScore>& loadLoggedScores(std::vector<loggedScore>& list);

// Queues a result as a new row; returns 1. While the file cannot be written the row is kept in
// memory and written later (kept_writes.h).
int insertLoggedScore(const unloggedScore& result);

// Removes the queue row with this id (a negative id: the kept result); an unknown id changes
// nothing. While the file cannot be written the removal is kept like an insert.
void deleteLoggedScore(int dbid);

// The statements above as they may be kept.
std::vector<KeptShape> loggedScoreShapes();
