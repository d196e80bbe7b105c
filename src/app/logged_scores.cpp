#include "app/logged_scores.h"

#include "app/database_connection.h"

unloggedScore unloggedScore::Create(int scoreType, int board, std::int64_t score) {
    return unloggedScore{scoreType, board, score};
}

loggedScore loggedScore::Create(int scoreType, int board, std::int64_t score, int dbid) {
    return loggedScore{scoreType, board, score, dbid};
}

std::vector<loggedScore>& loadLoggedScores(std::vector<loggedScore>& list) {
    auto* db = openSettingsDb();
    if (!db) return list;
    auto st = db->prepare("SELECT * from loggedScores");
    while (st.valid() && st.step() == platform::DatabaseStatement::Step::Row)
        list.push_back(loggedScore::Create(st.columnInt(1), st.columnInt(2), st.columnInt64(3),
                                           st.columnInt(0)));
    return list;
}

int insertLoggedScore(const unloggedScore& result) {
    bool stored = false;
    if (settingsDb) {
        auto st = settingsDb->prepare("INSERT INTO loggedScores values(null, ?, ?, ?)");
        stored = st.valid() && st.bind(1, result.scoreType) && st.bind(2, result.board) &&
                 st.bind(3, result.score) && st.run();
    }
    if (!stored) dbWriteFailed("Failed to  update loggedScores table", FailureChannel::StandardOutput);
    return 1;
}

void deleteLoggedScore(int dbid) {
    auto* db = openSettingsDb();
    if (!db) return;
    auto st = db->prepare("DELETE FROM loggedScores WHERE id = ?");
    st.bind(1, dbid);
    st.run();
}
