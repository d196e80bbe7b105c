/*
 * Keeps the list of logged scores in step with the loggedScores table and with writes that are
 * still queued. Inserts and deletes go through writeOrKeep, so they run now or wait among the kept
 * writes. loadLoggedScores merges both sources: it leaves out file rows whose delete is pending,
 * then appends pending inserts with negative ids. deleteLoggedScore uses that sign to cancel a
 * queued insert instead of writing a delete. loggedScoreShapes names both statement forms so kept
 * writes read back from file can be checked.
 */
#include "app/logged_scores.h"

#include <algorithm>
#include <string_view>

#include "app/database_connection.h"
#include "app/kept_writes.h"

namespace {

// The null id lets the table assign the row id; the three parameters are score type, board and
// score.
constexpr std::string_view kInsertSql = "INSERT INTO loggedScores values(null, ?, ?, ?)";
constexpr std::string_view kDeleteSql = "DELETE FROM loggedScores WHERE id = ?";

std::int64_t loggedScoresInteger(const KeptStatement::Value& value) {
    const auto* number = std::get_if<std::int64_t>(&value);
    return number ? *number : 0;
}

bool knownKind(const std::vector<KeptStatement::Value>& values) {
    const std::int64_t kind = loggedScoresInteger(values.at(0));
    // The first value is the score type; only 0, 1 and 2 are accepted.
    return kind >= 0 && kind <= 2;
}

bool rowId(const std::vector<KeptStatement::Value>& values) { return loggedScoresInteger(values.at(0)) > 0; }

// Ids of file rows whose deletion waits among the kept writes.
std::vector<std::int64_t> keptDeletions() {
    std::vector<std::int64_t> ids;
    for (const KeptStatement& s : keptStatements())
        if (s.sql == kDeleteSql && s.values.size() == 1) ids.push_back(loggedScoresInteger(s.values[0]));
    return ids;
}

}  // namespace

unloggedScore unloggedScore::Create(int scoreType, int board, std::int64_t score) {
    return unloggedScore{scoreType, board, score};
}

loggedScore loggedScore::Create(int scoreType, int board, std::int64_t score, int dbid) {
    return loggedScore{scoreType, board, score, dbid};
}

std::vector<loggedScore>& loadLoggedScores(std::vector<loggedScore>& list) {
    auto* db = openSettingsDb();
    if (!db) return list;
    const std::vector<std::int64_t> deleted = keptDeletions();
    auto st = db->prepare("SELECT * from loggedScores");
    while (st.valid() && st.step() == platform::DatabaseStatement::Step::Row) {
        // A row whose delete is still queued is hidden, so the list already shows the table as it
        // will be.
        if (std::find(deleted.begin(), deleted.end(), st.columnInt64(0)) != deleted.end()) continue;
        list.push_back(loggedScore::Create(st.columnInt(1), st.columnInt(2), st.columnInt64(3),
                                           st.columnInt(0)));
    }
    settingsReadWentThrough(*db);
    // Rows still waiting to be written come last, as they will stand in the table.
    for (const KeptStatement& s : keptStatements()) {
        if (s.sql != kInsertSql || s.values.size() != 3) continue;
        list.push_back(loggedScore::Create(static_cast<int>(loggedScoresInteger(s.values[0])),
                                           static_cast<int>(loggedScoresInteger(s.values[1])), loggedScoresInteger(s.values[2]),
                                           -s.serial));
    }
    return list;
}

int insertLoggedScore(const unloggedScore& result) {
    writeOrKeep({std::string(kInsertSql),
                 {std::int64_t{result.scoreType}, std::int64_t{result.board}, result.score}});
    // Returns 1 whether the row was written or only kept.
    return 1;
}

void deleteLoggedScore(int dbid) {
    // A queued insert is removed from the queue, so no delete is ever queued for a row that never
    // reached the file.
    if (dbid < 0) {
        dropKeptStatement(-dbid);
        return;
    }
    // With no database open, the delete is neither written nor kept.
    if (!openSettingsDb()) return;
    writeOrKeep({std::string(kDeleteSql), {std::int64_t{dbid}}});
}

std::vector<KeptShape> loggedScoreShapes() {
    // The letters give each value's type in order: "iil" is int, int, then a 64-bit score; the
    // function after them checks the values read back.
    return {{"queue", std::string(kInsertSql), "iil", knownKind}, {"unqueue", std::string(kDeleteSql), "i", rowId}};
}
