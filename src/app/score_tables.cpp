#include "app/score_tables.h"

#include <string_view>

#include "app/database_connection.h"

namespace {

void insertInto(std::string_view sql, std::int64_t score, int level, int perfect) {
    auto* db = openSettingsDb();
    if (!db) return;
    auto st = db->prepare(sql);
    st.bind(1, score);
    st.bind(2, level);
    st.bind(3, perfect);
    st.run();
}

}  // namespace

void insertScore(std::int64_t score, int level, int perfect) {
    insertInto("INSERT INTO scores values(null, ?, ?, DATETIME('now'), ?)", score, level, perfect);
}

void insertExpertScore(std::int64_t score, int level, int perfect) {
    insertInto("INSERT INTO expertscores values(null, ?, ?, DATETIME('now'), ?)", score, level,
               perfect);
}

void clearScoreTables() {
    auto* db = openSettingsDb();
    if (!db) return;
    db->execute("DELETE FROM loggedScores");
    db->execute("DELETE FROM scores ");
    db->execute("DELETE FROM expertscores ");
}

void clearLocalScoreTables() {
    auto* db = openSettingsDb();
    if (!db) return;
    db->execute("DELETE FROM scores ");
    db->execute("DELETE FROM expertscores ");
}
