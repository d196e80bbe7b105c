/*
 * Builds the insert and delete statements for the score tables and passes each one to writeOrKeep,
 * which runs it or keeps it. An insert binds score, level, time and perfect, and the time is taken
 * when the statement is built, so a row written later still carries the run's time.
 * scoreTableShapes lists the same SQL text under names, with the letters giving each statement's
 * parameters.
 */
#include "app/score_tables.h"

#include <ctime>
#include <string>

#include "app/database_connection.h"
#include "app/kept_writes.h"

namespace {

std::string insertSql(const char* table) {
    // The null makes the database pick the id, and DATETIME(?, 'unixepoch') turns the bound
    // seconds into an SQLite UTC date and time text.
    return std::string("INSERT INTO ") + table + " values(null, ?, ?, DATETIME(?, 'unixepoch'), ?)";
}

std::string clearSql(const char* table) { return std::string("DELETE FROM ") + table; }

// The row is stamped with the time of the run, also when it is written later.
KeptStatement insertInto(const char* table, std::int64_t score, int level, int perfect) {
    // std::time gives seconds since 1970, which is the unit 'unixepoch' expects.
    const std::int64_t now = static_cast<std::int64_t>(std::time(nullptr));
    return {insertSql(table), {score, std::int64_t{level}, now, std::int64_t{perfect}}};
}

void clear(const char* table) {
    // Without an open database the clear is neither run nor kept.
    if (!openSettingsDb()) return;
    writeOrKeep({clearSql(table), {}});
}

}  // namespace

KeptStatement scoreRowStatement(bool expert, std::int64_t score, int level, int perfect) {
    return insertInto(expert ? "expertscores" : "scores", score, level, perfect);
}

void insertScore(std::int64_t score, int level, int perfect) {
    if (openSettingsDb()) writeOrKeep(scoreRowStatement(false, score, level, perfect));
}

void insertExpertScore(std::int64_t score, int level, int perfect) {
    if (openSettingsDb()) writeOrKeep(scoreRowStatement(true, score, level, perfect));
}

void clearScoreTables() {
    // The queue is cleared first, then the two local tables, each as a separate statement, so one
    // clear can succeed while another is kept.
    clear("loggedScores");
    clearLocalScoreTables();
}

void clearLocalScoreTables() {
    clear("scores");
    clear("expertscores");
}

std::vector<KeptShape> scoreTableShapes() {
    // score, level, time of the run (seconds since 1970), perfect
    return {{"score", insertSql("scores"), "lili"},
            {"expertscore", insertSql("expertscores"), "lili"},
            {"clear-queue", clearSql("loggedScores"), ""},
            {"clear-scores", clearSql("scores"), ""},
            {"clear-expertscores", clearSql("expertscores"), ""}};
}
