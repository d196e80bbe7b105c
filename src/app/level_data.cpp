#include "app/level_data.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <variant>

#include "app/database_connection.h"
#include "app/kept_writes.h"
#include "app/level_profiles.h"
#include "platform/log.h"

namespace {

using Field = std::variant<int levelprofiledata::*, std::int64_t levelprofiledata::*,
                           std::string levelprofiledata::*>;

// How a field that this run changed goes into a row whose value may have changed since it was
// read (a start that could not read the whole file, or writes kept until the next start):
// nothing read stale is written back, and a record only ever moves the way this run moved it.
enum class LevelRule {
    Key,         // the stage: never written
    Value,       // written as it is now
    Better,      // a best result: the higher of the two when this run raised it, else the lower
    BestTime,    // a best time: written when the row has none (0) or a longer one
    Record,      // the challenge record with its ticks (misc2): written when better the way this
                 // run moved it, the ticks deciding equal records
    RecordTicks  // written with the record
};

struct LevelColumn {
    const char* name;
    Field field;
    LevelRule rule;
};

// Columns 1 to 18 of leveldata in table order (column 0 is id).
constexpr LevelColumn kLevelDataColumns[] = {
    {"level", &levelprofiledata::level, LevelRule::Key},
    {"sublevel", &levelprofiledata::sublevel, LevelRule::Key},
    {"name", &levelprofiledata::Name, LevelRule::Value},
    {"score", &levelprofiledata::score, LevelRule::Better},
    {"combo", &levelprofiledata::combo, LevelRule::Better},
    {"perfect", &levelprofiledata::perfect, LevelRule::Better},
    {"exits", &levelprofiledata::exits, LevelRule::Better},
    {"challenge", &levelprofiledata::challenge, LevelRule::Better},
    {"rank", &levelprofiledata::rank, LevelRule::Better},
    {"mins", &levelprofiledata::mins, LevelRule::Value},
    {"secs", &levelprofiledata::secs, LevelRule::BestTime},
    {"visited", &levelprofiledata::visited, LevelRule::Better},
    {"misc", &levelprofiledata::misc, LevelRule::Record},
    {"medal", &levelprofiledata::medal, LevelRule::Better},
    {"expertscore", &levelprofiledata::expertscore, LevelRule::Better},
    {"expertcombo", &levelprofiledata::expertcombo, LevelRule::Better},
    {"expertmedal", &levelprofiledata::expertmedal, LevelRule::Better},
    {"misc2", &levelprofiledata::misc2, LevelRule::RecordTicks},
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

// The whole row's write, as the check at start makes it: the values are the columns in table
// order, then the id; the row must still hold the same stage (level and sublevel are the first
// two columns).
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

// The write of one field this run changed: the values are the level, the sublevel and the row's
// id, then the field (the record with its ticks), then for the rules that have one the way this
// run moved it (1 up, -1 down).
constexpr const char* kLevelFieldRow = " WHERE id = ?3 AND level = ?1 AND sublevel = ?2";

std::string levelFieldSql(const LevelColumn& column) {
    const std::string f = column.name;
    switch (column.rule) {
        case LevelRule::Better:
            return "UPDATE leveldata SET " + f + " = CASE WHEN ?5 > 0 THEN max(ifnull(" + f + ", ?4), ?4) ELSE min(ifnull(" +
                   f + ", ?4), ?4) END" + kLevelFieldRow;
        case LevelRule::BestTime:
            return "UPDATE leveldata SET " + f + " = ?4" + kLevelFieldRow + " AND (ifnull(" + f + ", 0) = 0 OR ?4 < " + f + ")";
        case LevelRule::Record:
            return "UPDATE leveldata SET misc = ?4, misc2 = ?5" + std::string(kLevelFieldRow) +
                   " AND (misc IS NULL OR CASE WHEN ?6 > 0 THEN ?4 > misc OR (?4 = misc AND (misc2 IS NULL OR ?5 > misc2))"
                   " ELSE ?4 < misc OR (?4 = misc AND (misc2 IS NULL OR ?5 < misc2)) END)";
        default: return "UPDATE leveldata SET " + f + " = ?4" + kLevelFieldRow;
    }
}

std::int64_t levelDataInteger(const KeptStatement::Value& value) {
    const auto* number = std::get_if<std::int64_t>(&value);
    return number ? *number : -1;
}

// A stage of the table in the first two values and a row id at `idAt`.
bool stageWithRowId(const std::vector<KeptStatement::Value>& values, std::size_t idAt) {
    const std::int64_t level = levelDataInteger(values.at(0)), sublevel = levelDataInteger(values.at(1));
    return level >= 0 && level < kProfileLevels && sublevel >= 0 && sublevel < kProfileVariants &&
           levelDataInteger(values.at(idAt)) > 0;
}

// A field's write read back: a stage of the table and a row id.
bool stageRow(const std::vector<KeptStatement::Value>& values) { return stageWithRowId(values, 2); }

// A whole row's write read back: the same, the row id after the columns.
bool stageWholeRow(const std::vector<KeptStatement::Value>& values) { return stageWithRowId(values, kColumnCount); }

// The same with the way the field moved last.
bool stageRowMoved(const std::vector<KeptStatement::Value>& values) {
    const std::int64_t way = levelDataInteger(values.back());
    return stageRow(values) && (way == 1 || way == -1);
}

// The records as this run last knew the file to hold them: read by loadLevelData or written by
// a save. A record without one counts from a new record's values.
std::array<std::array<std::optional<levelprofiledata>, kProfileVariants>, kProfileLevels> levelDataStored;

// 1 when `now` is above `before`, -1 below, 0 equal (texts compare too, for completeness).
int moved(const KeptStatement::Value& now, const KeptStatement::Value& before) {
    return now == before ? 0 : (before < now ? 1 : -1);
}

// The writes of the fields of one record that changed since `stored`.
void recordChanges(const levelprofiledata& rec, const levelprofiledata& stored, std::vector<KeptStatement>& out) {
    for (const auto& column : kLevelDataColumns) {
        if (column.rule == LevelRule::Key || column.rule == LevelRule::RecordTicks) continue;
        const KeptStatement::Value now = fieldValue(rec, column.field);
        int way = moved(now, fieldValue(stored, column.field));
        if (column.rule == LevelRule::Record && way == 0)
            way = moved(std::int64_t{rec.misc2}, std::int64_t{stored.misc2});  // the ticks decide
        if (way == 0) continue;
        KeptStatement write{levelFieldSql(column),
                            {std::int64_t{rec.level}, std::int64_t{rec.sublevel}, std::int64_t{rec.id}, now}};
        if (column.rule == LevelRule::Record) write.values.emplace_back(std::int64_t{rec.misc2});
        if (column.rule == LevelRule::Better || column.rule == LevelRule::Record) write.values.emplace_back(std::int64_t{way});
        out.push_back(std::move(write));
    }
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
    forgetStoredLevelRows();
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
        levelDataStored[level][sublevel] = rec;
    }
}

bool writeLevelRows() {
    auto* db = openSettingsDb();
    if (!db) return false;
    const std::string sql = levelDataUpdateSql();
    for (const auto& row : levelProfiles) {
        for (const auto& rec : row) {
            if (rec.id <= 0) continue;  // no row was read for this record
            KeptStatement write{sql, {}};
            for (const auto& column : kLevelDataColumns) write.values.push_back(fieldValue(rec, column.field));
            write.values.emplace_back(std::int64_t{rec.id});
            if (!runKeptStatement(*db, write)) return false;
        }
    }
    return true;
}

std::vector<KeptStatement> levelRowChanges() {
    std::vector<KeptStatement> writes;
    for (int level = 0; level < kProfileLevels; ++level) {
        for (int sublevel = 0; sublevel < kProfileVariants; ++sublevel) {
            const auto& rec = levelProfiles[level][sublevel];
            if (rec.id <= 0) continue;  // no row was read for this record
            const auto& stored = levelDataStored[level][sublevel];
            recordChanges(rec, stored ? *stored : levelprofiledata{}, writes);
        }
    }
    return writes;
}

void levelRowsSaved() {
    for (int level = 0; level < kProfileLevels; ++level)
        for (int sublevel = 0; sublevel < kProfileVariants; ++sublevel)
            if (levelProfiles[level][sublevel].id > 0) levelDataStored[level][sublevel] = levelProfiles[level][sublevel];
}

void forgetStoredLevelRows() {
    for (auto& row : levelDataStored) row.fill(std::nullopt);
}

std::vector<KeptShape> levelRowShapes() {
    std::vector<KeptShape> shapes;
    for (const auto& column : kLevelDataColumns) {
        if (column.rule == LevelRule::Key || column.rule == LevelRule::RecordTicks) continue;
        const bool way = column.rule == LevelRule::Better || column.rule == LevelRule::Record;
        KeptShape shape{std::string("level-") + column.name, levelFieldSql(column), "iii", way ? stageRowMoved : stageRow};
        shape.values += fieldLetter(column.field);
        if (column.rule == LevelRule::Record) shape.values += 'i';
        if (way) shape.values += 'i';
        shapes.push_back(std::move(shape));
    }
    return shapes;
}

KeptShape levelWholeRowShape() {
    KeptShape shape{"level-row", levelDataUpdateSql(), "", stageWholeRow};
    for (const auto& column : kLevelDataColumns) shape.values += fieldLetter(column.field);
    shape.values += 'i';
    return shape;
}

void saveLevelData() {
    oweLevelRows();
    writeKeptWrites("level progress");
}
