#include "app/run_results_owed.h"

#include <algorithm>
#include <utility>

#include "app/database_connection.h"
#include "app/kept_writes.h"
#include "app/logged_scores.h"
#include "app/score_tables.h"
#include "app/settings.h"
#include "app/settings_store.h"

namespace {

// One thing owed; the fields its kind uses.
struct RunResultsOwedEntry {
    OwedResult kind = OwedResult::QueuedScore;
    int board = 0;
    std::int64_t value = 0;  // the queued score, or the score row's score
    std::vector<int> ids;    // achievement ids or medal numbers
    int level = 0, perfect = 0;
    bool expert = false;
    int minutes = 0, seconds = 0;
};

std::vector<RunResultsOwedEntry>& runResultsOwed() {
    static std::vector<RunResultsOwedEntry> owed;
    return owed;
}

std::vector<RunResultsOwedEntry>::iterator runResultsOwedFind(OwedResult kind) {
    auto& owed = runResultsOwed();
    return std::find_if(owed.begin(), owed.end(), [kind](const RunResultsOwedEntry& e) { return e.kind == kind; });
}

void runResultsOwe(RunResultsOwedEntry entry) {
    const auto at = runResultsOwedFind(entry.kind);
    if (at != runResultsOwed().end()) *at = std::move(entry);
    else runResultsOwed().push_back(std::move(entry));
}

// The queue holds at most one score per board: a newer one replaces what waits for its board.
void runResultsQueueScore(int board, std::int64_t value) {
    std::vector<loggedScore> queued;
    for (const loggedScore& row : loadLoggedScores(queued))
        if (row.scoreType == 0 && row.board == board) deleteLoggedScore(row.dbid);
    insertLoggedScore(unloggedScore::Create(0, board, value));
}

// The run's score row, and its play time when that is owed too, in one transaction: a kill
// after it never keeps the one without the other.
void runResultsWriteScoreRow(const RunResultsOwedEntry& e) {
    if (!openSettingsDb()) return;
    std::vector<KeptStatement> writes{scoreRowStatement(e.expert, e.value, e.level, e.perfect)};
    const auto owedTime = runResultsOwedFind(OwedResult::PlayTime);
    if (owedTime != runResultsOwed().end()) {
        const RunResultsOwedEntry played = std::move(*owedTime);
        runResultsOwed().erase(owedTime);
        if (auto time = addRunPlayTime(played.minutes, played.seconds)) writes.push_back(std::move(*time));
    }
    writeOrKeepAll(std::move(writes));
}

void runResultsWrite(const RunResultsOwedEntry& e) {
    switch (e.kind) {
        case OwedResult::QueuedScore: runResultsQueueScore(e.board, e.value); break;
        case OwedResult::QueuedAchievements:
            for (const int id : e.ids) insertLoggedScore(unloggedScore::Create(1, 0, id));
            break;
        case OwedResult::QueuedMedals:
            for (const int number : e.ids) insertLoggedScore(unloggedScore::Create(2, 0, number));
            break;
        case OwedResult::ScoreRow: runResultsWriteScoreRow(e); break;
        case OwedResult::PlayTime:
            if (!openSettingsDb()) addPlayTime(e.minutes, e.seconds);
            else if (auto time = addRunPlayTime(e.minutes, e.seconds)) writeOrKeep(std::move(*time));
            break;
    }
}

}  // namespace

void oweQueuedScore(int board, std::int64_t value) {
    RunResultsOwedEntry e;
    e.kind = OwedResult::QueuedScore;
    e.board = board;
    e.value = value;
    runResultsOwe(std::move(e));
}

void oweQueuedAchievements(const std::vector<int>& ids) {
    RunResultsOwedEntry e;
    e.kind = OwedResult::QueuedAchievements;
    e.ids = ids;
    runResultsOwe(std::move(e));
}

void oweQueuedMedals(const std::vector<int>& numbers) {
    RunResultsOwedEntry e;
    e.kind = OwedResult::QueuedMedals;
    e.ids = numbers;
    runResultsOwe(std::move(e));
}

void oweScoreRow(std::int64_t score, int level, int perfect, bool expert) {
    RunResultsOwedEntry e;
    e.kind = OwedResult::ScoreRow;
    e.value = score;
    e.level = level;
    e.perfect = perfect;
    e.expert = expert;
    runResultsOwe(std::move(e));
}

void owePlayTime(int sessionMinutes, int sessionSeconds) {
    RunResultsOwedEntry e;
    e.kind = OwedResult::PlayTime;
    e.minutes = sessionMinutes;
    e.seconds = sessionSeconds;
    runResultsOwe(std::move(e));
}

void forgiveOwed(OwedResult kind) {
    const auto at = runResultsOwedFind(kind);
    if (at != runResultsOwed().end()) runResultsOwed().erase(at);
}

bool runOwes(OwedResult kind) { return runResultsOwedFind(kind) != runResultsOwed().end(); }

void settleRunResults() {
    // Each thing leaves the list before it is written: a write that ends the program (a test's
    // exit hook, say) never leaves it owed twice.
    while (!runResultsOwed().empty()) {
        const RunResultsOwedEntry e = std::move(runResultsOwed().front());
        runResultsOwed().erase(runResultsOwed().begin());
        runResultsWrite(e);
    }
}

void forgetRunResults() { runResultsOwed().clear(); }

void addPlayTime(int sessionMinutes, int sessionSeconds) {
    seconds += sessionSeconds;
    minutes += seconds / 60;
    seconds %= 60;
    minutes += sessionMinutes;
    hours += minutes / 60;
    minutes %= 60;
}
