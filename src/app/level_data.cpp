#include "app/level_data.h"

#include <cstdint>
#include <string>
#include <variant>

#include "app/database_connection.h"
#include "app/kept_writes.h"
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
constexpr LevelColumn kLevelDataColumns[] = {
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
constexpr int kColumnCount = static_cast<int>(std::size(kLevelDataColumns));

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

KeptStatement::Value fieldValue(const levelprofiledata& rec, const Field& field) {
    return std::visit(
        [&](auto member) -> KeptStatement::Value {
            using T = std::decay_t<decltype(rec.*member)>;
            if constexpr (std::is_same_v<T, int>)
                return std::int64_t{rec.*member};
            else
                return rec.*member;
        },
        field);
}

char fieldLetter(const Field& field) {
    return std::visit(
        [](auto member) {
            using T = std::decay_t<decltype(levelprofiledata{}.*member)>;
            if constexpr (std::is_same_v<T, int>)
                return 'i';
            else if constexpr (std::is_same_v<T, std::int64_t>)
                return 'l';
            else
                return 't';
        },
        field);
}

std::string levelDataSelectSql() {
    std::string sql = "SELECT id";
    for (const auto& column : kLevelDataColumns) {
        sql += ", ";
        sql += column.name;
    }
    sql += " FROM leveldata ORDER BY id";
    return sql;
}

// The values are the columns in table order, then the id; the row must still hold the same
// stage (level and sublevel are the first two columns).
static_assert(kLevelDataColumns[0].name[0] == 'l' && kLevelDataColumns[1].name[0] == 's');
std::string levelDataUpdateSql() {
    std::string sql = "UPDATE leveldata SET ";
    for (int i = 0; i < kColumnCount; ++i) {
        if (i) sql += ", ";
        sql += kLevelDataColumns[i].name;
        sql += " = ?";
    }
    sql += " WHERE id = ?" + std::to_string(kColumnCount + 1) + " AND level = ?1 AND sublevel = ?2";
    return sql;
}

std::int64_t levelDataInteger(const KeptStatement::Value& value) {
    const auto* number = std::get_if<std::int64_t>(&value);
    return number ? *number : -1;
}

// A level row read back: a stage of the table and a row id.
bool stageRow(const std::vector<KeptStatement::Value>& values) {
    const std::int64_t level = levelDataInteger(values.at(0)), sublevel = levelDataInteger(values.at(1));
    return level >= 0 && level < kProfileLevels && sublevel >= 0 && sublevel < kProfileVariants &&
           levelDataInteger(values.at(kColumnCount)) > 0;
}

// A stage coordinate read from a row: an integer from 0 to below `count`, or -1.
int coordinate(const platform::DatabaseStatement& row, int index, int count) {
    if (row.columnType(index) != platform::ColumnType::Integer) return -1;
    const std::int64_t value = row.columnInt64(index);
    return value >= 0 && value < count ? static_cast<int>(value) : -1;
}

void skipRow(const platform::DatabaseStatement& row, const std::string& why) {
    platform::debugLog("leveldata row " + std::to_string(row.columnInt64(0)) + " skipped: " + why);
}

}  // namespace

void loadLevelData() {
    auto* db = openSettingsDb();
    if (!db) return;
    auto st = db->prepare(levelDataSelectSql());
    bool filled[kProfileLevels][kProfileVariants] = {};
    while (st.valid() && st.step() == platform::DatabaseStatement::Step::Row) {
        const int level = coordinate(st, 1, kProfileLevels);
        const int sublevel = coordinate(st, 2, kProfileVariants);
        if (level < 0 || sublevel < 0) {
            skipRow(st, "no stage at level " + st.columnText(1) + ", sublevel " + st.columnText(2));
            continue;
        }
        if (filled[level][sublevel]) {
            skipRow(st, "a second row for level " + std::to_string(level) + ", sublevel " +
                            std::to_string(sublevel));
            continue;
        }
        filled[level][sublevel] = true;
        auto& rec = levelProfiles[level][sublevel];
        rec.id = st.columnInt(0);
        for (int i = 0; i < kColumnCount; ++i) readField(st, i + 1, rec, kLevelDataColumns[i].field);
    }
}

bool writeLevelRows() {
    auto* db = openSettingsDb();
    if (!db) return false;
    for (const KeptStatement& row : levelRowStatements())
        if (!runKeptStatement(*db, row)) return false;
    return true;
}

std::vector<KeptStatement> levelRowStatements() {
    std::vector<KeptStatement> rows;
    const std::string sql = levelDataUpdateSql();
    for (int level = 0; level < kProfileLevels; ++level) {
        for (int sublevel = 0; sublevel < kProfileVariants; ++sublevel) {
            const auto& rec = levelProfiles[level][sublevel];
            if (rec.id <= 0) continue;  // no row was read for this record
            KeptStatement row{sql, {}};
            for (const auto& column : kLevelDataColumns) row.values.push_back(fieldValue(rec, column.field));
            row.values.emplace_back(std::int64_t{rec.id});
            rows.push_back(std::move(row));
        }
    }
    return rows;
}

KeptShape levelRowShape() {
    KeptShape shape{"level", levelDataUpdateSql(), "", stageRow};
    for (const auto& column : kLevelDataColumns) shape.values += fieldLetter(column.field);
    shape.values += 'i';
    return shape;
}

void saveLevelData() {
    oweLevelRows();
    writeKeptWrites("level progress");
}
