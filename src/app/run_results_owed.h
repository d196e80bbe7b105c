#pragma once
// What the run that just ended still owes the save file: its row in the local score table, its
// play time, and the results the score service has not taken (the run's score or challenge
// record, achievements and medals, which then wait in the queue). The menu says what a run owes
// as soon as the run ends, the screens after it forgive what the service took, and leaving them
// settles the rest. quitGame settles first too, so a close request or the quit keys on any
// screen after a run (the end screen, the end-of-game statistics, the challenge record's
// result) keep what the run earned.
//
// A run owes at most one thing of each kind: owing a kind again replaces what was owed for it,
// in its place. Settling writes in the order owed and forgets each thing before it is written,
// so a second settle never writes twice.
#include <cstdint>
#include <vector>

enum class OwedResult { QueuedScore, QueuedAchievements, QueuedMedals, ScoreRow, PlayTime };

// A score or challenge record for the queue: it replaces every queued score of its board.
void oweQueuedScore(int board, std::int64_t value);
// Achievement ids and medal numbers for the queue, one row each.
void oweQueuedAchievements(const std::vector<int>& ids);
void oweQueuedMedals(const std::vector<int>& numbers);
// The run's row in the local score table (the expert table in expert mode).
void oweScoreRow(std::int64_t score, int level, int perfect, bool expert);
// The run's time, added to the play clock of the settings row (and of the settings globals).
void owePlayTime(int sessionMinutes, int sessionSeconds);

// The service took it, or the screen that owed it decided it is not owed after all.
void forgiveOwed(OwedResult kind);
bool runOwes(OwedResult kind);

// Writes everything owed, in the order owed (a failed write is kept, kept_writes.h), and forgets
// it. The run's score row and its play time go in together, in one transaction; the play time
// also goes into the settings globals, and the settings saved later do not add it again.
void settleRunResults();

// Drops everything owed without writing it (tests put the state back with it).
void forgetRunResults();

// The play clock grows by a session's minutes and seconds; minutes and seconds carry fully, so
// both stay below 60.
void addPlayTime(int sessionMinutes, int sessionSeconds);
