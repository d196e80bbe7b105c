#include "app/score_tables.h"

#include <ctime>
#include <string>

#include "app/database_connection.h"
#include "app/kept_writes.h"

namespace {

// The row is stamped with the time of the run, also when it is written later.
void insertInto(const char* table, std::int64_t score, int level, int perfect) {
    if (!openSettingsDb()) return;
    const std::int64_t now = static_cast<std::int64_t>(std::time(nullptr));
    writeOrKeep({std::string("INSERT INTO ") + table + " values(null, ?, ?, DATETIME(?, 'unixepoch'), ?)",
                 {score, std::int64_t{level}, now, std::int64_t{perfect}}});
}

void clear(const char* table) {
    if (!openSettingsDb()) return;
    writeOrKeep({std::string("DELETE FROM ") + table, {}});
}

}  // namespace

void insertScore(std::int64_t score, int level, int perfect) { insertInto("scores", score, level, perfect); }

void insertExpertScore(std::int64_t score, int level, int perfect) {
    insertInto("expertscores", score, level, perfect);
}

void clearScoreTables() {
    clear("loggedScores");
    clearLocalScoreTables();
}

void clearLocalScoreTables() {
    clear("scores");
    clear("expertscores");
}
