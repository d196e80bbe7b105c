#include "app/level_data.h"

#include <cstdint>
#include <string>
#include <variant>

#include "app/database_connection.h"
#include "app/level_profiles.h"
#include "platform/log.h"

namespace {

using Field = std::variant<int levelprofiledata::*, std::int64_t levelprofiledata::*,
                           std::string levelprofiledata::*>;

struct LevelColumn {
    const char* name;
    Field field;
};

// Columns 1 to 18 of leveldata in table order (column 0 is id).
constexpr LevelColumn kColumns[] = {
    {"level", &levelprofiledata::level},
    {"sublevel", &levelprofiledata::sublevel},
    {"name", &levelprofiledata::Name},
    {"score", &levelprofiledata::score},
    {"combo", &levelprofiledata::combo},
    {"perfect", &levelprofiledata::perfect},
    {"exits", &levelprofiledata::exits},
    {"challenge", &levelprofiledata::challenge},
    {"rank", &levelprofiledata::rank},
    {"mins", &levelprofiledata::mins},
    {"secs", &levelprofiledata::secs},
    {"visited", &levelprofiledata::visited},
    {"misc", &levelprofiledata::misc},
    {"medal", &levelprofiledata::medal},
    {"expertscore", &levelprofiledata::expertscore},
    {"expertcombo", &levelprofiledata::expertcombo},
    {"expertmedal", &levelprofiledata::expertmedal},
    {"misc2", &levelprofiledata::misc2},
};
constexpr int kColumnCount = static_cast<int>(std::size(kColumns));

void readField(const platform::DatabaseStatement& row, int index, levelprofiledata& rec,
               const Field& field) {
    std::visit(
        [&](auto member) {
            using T = std::decay_t<decltype(rec.*member)>;
            if constexpr (std::is_same_v<T, int>)
                rec.*member = row.columnInt(index);
            else if constexpr (std::is_same_v<T, std::int64_t>)
                rec.*member = row.columnInt64(index);
            else
                rec.*member = row.columnText(index);
        },
        field);
}

void bindField(platform::DatabaseStatement& st, int index, const levelprofiledata& rec,
               const Field& field) {
    std::visit([&](auto member) { st.bind(index, rec.*member); }, field);
}

std::string updateSql() {
    std::string sql = "UPDATE leveldata SET ";
    for (int i = 0; i < kColumnCount; ++i) {
        if (i) sql += ", ";
        sql += kColumns[i].name;
        sql += " = ?";
    }
    sql += " WHERE level = ? AND sublevel = ?";
    return sql;
}

[[noreturn]] void failedUpdate() {
    dbWriteFailed("Failed to  update levelprofile table", FailureChannel::StandardOutput);
}

}  // namespace

void loadLevelData() {
    auto* db = openSettingsDb();
    if (!db) return;
    auto st = db->prepare("SELECT * from leveldata");
    while (st.valid() && st.step() == platform::DatabaseStatement::Step::Row) {
        const int level = st.columnInt(1);
        const int sublevel = st.columnInt(2);
        if (level < 0 || level >= kProfileLevels || sublevel < 0 || sublevel >= kProfileVariants) {
            platform::debugLog("leveldata row " + std::to_string(st.columnInt(0)) +
                               " skipped: no stage at level " + std::to_string(level) +
                               ", sublevel " + std::to_string(sublevel));
            continue;
        }
        auto& rec = levelProfiles[level][sublevel];
        rec.id = st.columnInt(0);
        for (int i = 0; i < kColumnCount; ++i) readField(st, i + 1, rec, kColumns[i].field);
    }
}

void saveLevelData() {
    if (!settingsDb || !settingsDb->beginTransaction()) failedUpdate();
    auto& db = *settingsDb;
    auto st = db.prepare(updateSql());
    if (!st.valid()) failedUpdate();
    for (int level = 0; level < kProfileLevels; ++level) {
        for (int sublevel = 0; sublevel < kProfileVariants; ++sublevel) {
            const auto& rec = levelProfiles[level][sublevel];
            for (int i = 0; i < kColumnCount; ++i) bindField(st, i + 1, rec, kColumns[i].field);
            st.bind(kColumnCount + 1, level);
            st.bind(kColumnCount + 2, sublevel);
            if (!st.run()) failedUpdate();
        }
    }
    if (!db.commit()) failedUpdate();
}
