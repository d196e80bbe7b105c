#pragma once
// The queue of results that could not be sent to the score service (table loggedScores).
#include <cstdint>
#include <vector>

// A result about to be queued.
struct unloggedScore {
    int scoreType = 0;  // 0 score, 1 achievement, 2 medal
    int board = 0;      // a score's board; 0 for the other kinds
    std::int64_t score = 0;

    static unloggedScore Create(int scoreType, int board, std::int64_t score);
};

// A queued result as read back, with the id of its row.
struct loggedScore {
    int scoreType = 0;
    int board = 0;
    std::int64_t score = 0;
    int dbid = 0;

    static loggedScore Create(int scoreType, int board, std::int64_t score, int dbid);
};

// Appends one loggedScore per queue row, in table order, to the end of `list`; returns `list`.
std::vector<loggedScore>& loadLoggedScores(std::vector<loggedScore>& list);

// Queues a result as a new row; returns 1. A failed insert ends the program.
int insertLoggedScore(const unloggedScore& result);

// Removes the queue row with this id; not checked (an unknown id changes nothing).
void deleteLoggedScore(int dbid);
