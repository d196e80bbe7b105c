#include "app/settings_store.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string_view>
#include <string>
#include <type_traits>

#include "app/database_connection.h"
#include "app/kept_writes.h"
#include "app/run_results_owed.h"
#include "app/settings.h"
#include "app/settings_columns.h"
#include "app/settings_ranges.h"
#include "platform/log.h"

namespace {

void readColumn(const platform::DatabaseStatement& row, int index, const SettingColumn::Global& g) {
    std::visit(
        [&](auto* target) {
            using T = std::remove_pointer_t<decltype(target)>;
            if constexpr (std::is_same_v<T, int>)
                *target = row.columnInt(index);
            else if constexpr (std::is_same_v<T, float>)
                *target = row.columnFloat(index);
            else
                *target = row.columnText(index);
        },
        g);
}

KeptStatement::Value columnValue(const SettingColumn::Global& g) {
    return std::visit(
        [](auto* source) -> KeptStatement::Value {
            using T = std::remove_pointer_t<decltype(source)>;
            if constexpr (std::is_same_v<T, float>)
                return static_cast<double>(*source);
            else if constexpr (std::is_same_v<T, int>)
                return std::int64_t{*source};
            else
                return *source;
        },
        g);
}

char columnLetter(const SettingColumn::Global& g) {
    return std::visit(
        [](auto* source) {
            using T = std::remove_pointer_t<decltype(source)>;
            if constexpr (std::is_same_v<T, float>)
                return 'r';
            else if constexpr (std::is_same_v<T, int>)
                return 'i';
            else
                return 't';
        },
        g);
}

// Set when the last save was skipped; the next load then keeps the globals.
bool lastSaveSkipped = false;

// Longer player texts are cut to this many bytes when printed.
constexpr std::size_t kPrintedTextMax = 60;

std::string printable(const std::string& text) {
    if (text.size() <= kPrintedTextMax) return text;
    std::size_t cut = kPrintedTextMax;
    // Never cut inside a UTF-8 sequence.
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
    return text.substr(0, cut) + "... (" + std::to_string(text.size()) + " bytes)";
}

// The used columns by name, each followed by `each`, separated by commas.
std::string columnList(const char* each) {
    std::string list;
    for (const auto& column : settingColumns()) {
        if (!list.empty()) list += ", ";
        list += column.name;
        list += each;
    }
    return list;
}

std::string settingsStoreSelectSql() { return "SELECT " + columnList("") + " FROM setupData WHERE id = 1"; }

// The values the skipped save would have put into the row and the next load would have read.
void keepUnsavedMode() {
    screenwidth = currentModeWidth;
    screenheight = currentModeHeight;
    screendepth = currentModeDepth;
}

std::string settingsStoreUpdateSql() { return "UPDATE setupData SET " + columnList(" = ?") + " WHERE id = 1"; }

// The row as this run last knew the file to hold it, one value per column: read by loadSettings
// or written by a save. Empty before the row was read: every column then counts as changed.
std::optional<std::vector<KeptStatement::Value>> settingsStored;

int columnIndex(std::string_view name) {
    const auto& columns = settingColumns();
    for (int i = 0; i < kSettingColumnCount; ++i)
        if (name == columns[i].name) return i;
    return -1;
}

const int kHoursColumn = columnIndex("hours");
const int kMinutesColumn = columnIndex("minutes");
const int kSecondsColumn = columnIndex("seconds");
const int kAchievementsColumn = columnIndex("achievements");

std::int64_t integerOf(const KeptStatement::Value& value) {
    const auto* n = std::get_if<std::int64_t>(&value);
    return n ? *n : 0;
}

// The play clock of a row's values in seconds.
std::int64_t playSeconds(const std::vector<KeptStatement::Value>& row) {
    return integerOf(row[kHoursColumn]) * 3600 + integerOf(row[kMinutesColumn]) * 60 + integerOf(row[kSecondsColumn]);
}

// What a column of the row read holds, as its global's kind; a value of another kind (a text
// where a number belongs, a null) stands as one that no global equals, so it is written over.
KeptStatement::Value storedValue(const platform::DatabaseStatement& row, int index, const SettingColumn::Global& g) {
    const char letter = columnLetter(g);
    const platform::ColumnType type = row.columnType(index);
    const bool fitting = letter == 'i'   ? type == platform::ColumnType::Integer
                         : letter == 'r' ? type == platform::ColumnType::Real || type == platform::ColumnType::Integer
                                         : type == platform::ColumnType::Text;
    if (!fitting) return letter == 't' ? KeptStatement::Value{std::int64_t{0}} : KeptStatement::Value{std::string()};
    return columnValue(g);
}

// Whether the row held numbers in the three columns of the play clock.
bool clockKnown(const std::vector<KeptStatement::Value>& row) {
    return std::holds_alternative<std::int64_t>(row[kHoursColumn]) &&
           std::holds_alternative<std::int64_t>(row[kMinutesColumn]) &&
           std::holds_alternative<std::int64_t>(row[kSecondsColumn]);
}

std::vector<KeptStatement::Value> savedValues() {
    std::vector<KeptStatement::Value> row;
    for (const auto& column : settingColumns()) row.push_back(columnValue(column.saved));
    return row;
}

// Adds ?1 seconds to the play clock the row holds, minutes and seconds carried as addPlayTime
// carries them.
constexpr const char* kPlayTimeSql =
    "UPDATE setupData SET hours = (hours * 3600 + minutes * 60 + seconds + ?1) / 3600, "
    "minutes = ((hours * 3600 + minutes * 60 + seconds + ?1) / 60) % 60, "
    "seconds = (hours * 3600 + minutes * 60 + seconds + ?1) % 60 WHERE id = 1";

constexpr std::size_t kAchievementDigits = 20;
constexpr char kSameDigit = '.';

// The one write of what changed in the row: for each column in table order its value and a flag
// (1: written as that value; 0: the row keeps what it holds, and the value is a neutral one),
// then the seconds played since (added to the row's clock when the clock's flags are 0), then
// the achievement digits that changed, one character per flag ('.' where the row keeps its
// digit; a row's text shorter than the flags reads as 0 where it ends).
int playedParameter() { return 2 * kSettingColumnCount + 1; }
int digitsParameter() { return 2 * kSettingColumnCount + 2; }

std::string settingsChangeSql() {
    const std::string played = "?" + std::to_string(playedParameter());
    const std::string digits = "?" + std::to_string(digitsParameter());
    const std::string clock = "(hours * 3600 + minutes * 60 + seconds + " + played + ")";
    const std::string held =
        "substr(ifnull(achievements, '') || '00000000000000000000', 1, max(length(ifnull(achievements, '')), 20))";
    std::string merged;
    for (std::size_t k = 1; k <= kAchievementDigits; ++k) {
        const std::string at = std::to_string(k);
        merged += "CASE WHEN substr(" + digits + ", " + at + ", 1) = '.' THEN substr(" + held + ", " + at +
                  ", 1) ELSE substr(" + digits + ", " + at + ", 1) END || ";
    }
    merged += "substr(" + held + ", 21)";
    std::string sql = "UPDATE setupData SET ";
    const auto& columns = settingColumns();
    for (int i = 0; i < kSettingColumnCount; ++i) {
        const std::string name = columns[i].name;
        std::string kept = name;
        if (i == kHoursColumn) kept = "CASE WHEN " + played + " > 0 THEN " + clock + " / 3600 ELSE hours END";
        if (i == kMinutesColumn) kept = "CASE WHEN " + played + " > 0 THEN " + clock + " / 60 % 60 ELSE minutes END";
        if (i == kSecondsColumn) kept = "CASE WHEN " + played + " > 0 THEN " + clock + " % 60 ELSE seconds END";
        if (i == kAchievementsColumn)
            kept = "CASE WHEN " + digits + " GLOB '*[0-9]*' THEN " + merged + " ELSE achievements END";
        if (i) sql += ", ";
        sql += name + " = CASE WHEN ?" + std::to_string(2 * i + 2) + " THEN ?" + std::to_string(2 * i + 1) + " ELSE " +
               kept + " END";
    }
    return sql + " WHERE id = 1";
}

bool playTimeAdded(const std::vector<KeptStatement::Value>& values) { return integerOf(values.at(0)) > 0; }

// A change of the row read back: flags of 0 or 1, no time taken off, one digit or '.' a flag.
bool settingsChange(const std::vector<KeptStatement::Value>& values) {
    for (int i = 0; i < kSettingColumnCount; ++i) {
        const std::int64_t flag = integerOf(values.at(2 * i + 1));
        if (flag != 0 && flag != 1) return false;
    }
    const auto* digits = std::get_if<std::string>(&values.at(digitsParameter() - 1));
    return integerOf(values.at(playedParameter() - 1)) >= 0 && digits && digits->size() == kAchievementDigits &&
           std::all_of(digits->begin(), digits->end(), [](char c) { return c == kSameDigit || (c >= '0' && c <= '9'); });
}

bool allDigits(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// A value of the column's kind that says nothing (a column the row keeps).
KeptStatement::Value neutral(const KeptStatement::Value& like) {
    if (std::holds_alternative<double>(like)) return 0.0;
    if (std::holds_alternative<std::string>(like)) return std::string();
    return std::int64_t{0};
}

}  // namespace

void loadSettings() {
    if (lastSaveSkipped) {
        keepUnsavedMode();
    } else if (auto* db = openSettingsDb()) {
        auto st = db->prepare(settingsStoreSelectSql());
        if (st.valid() && st.step() == platform::DatabaseStatement::Step::Row) {
            const auto& columns = settingColumns();
            for (int i = 0; i < kSettingColumnCount; ++i) readColumn(st, i, columns[i].loaded);
            settingsStored.emplace();
            for (int i = 0; i < kSettingColumnCount; ++i)
                settingsStored->push_back(storedValue(st, i, columns[i].loaded));
            platform::printLine("name: " + printable(playername));
            platform::printLine("UID: " + std::to_string(wexoProfileId));
            platform::printLine("XBOX: " + std::to_string(xbox));
        } else if (!settingsStored) {
            // Nothing read (no row, or the file could not be read now): only what the player
            // changes from here on is written.
            settingsStored.emplace();
            for (const auto& column : settingColumns()) settingsStored->push_back(columnValue(column.loaded));
        }
    }
    checkSettingsRanges();
}

bool writeSettingsRow() {
    auto* db = openSettingsDb();
    // One statement is one transaction: the row is written whole or not at all.
    return db && runKeptStatement(*db, settingsRowStatement());
}

KeptStatement settingsRowStatement() { return {settingsStoreUpdateSql(), savedValues()}; }

KeptStatement settingsRowChange() {
    const auto now = savedValues();
    const auto* stored = settingsStored ? &*settingsStored : nullptr;
    // The clock as seconds played since, when the row held numbers there and the clock went
    // forward; otherwise its columns as values.
    const bool known = stored && clockKnown(*stored);
    const std::int64_t played = known ? playSeconds(now) - playSeconds(*stored) : 0;
    const bool clockAsValues = !known || played < 0;
    std::string digits(kAchievementDigits, kSameDigit);
    KeptStatement write{settingsChangeSql(), {}};
    for (int i = 0; i < kSettingColumnCount; ++i) {
        bool flag = !stored || now[i] != (*stored)[i];
        if (i == kHoursColumn || i == kMinutesColumn || i == kSecondsColumn) flag = clockAsValues;
        if (i == kAchievementsColumn && flag && stored) {
            const auto& text = std::get<std::string>(now[i]);
            const auto* was = std::get_if<std::string>(&(*stored)[i]);
            if (text.size() == kAchievementDigits && allDigits(text)) {
                // Each character that differs, a position the stored text lacks included: the
                // row ends up with one digit per flag, as a whole save would leave it.
                for (std::size_t k = 0; k < text.size(); ++k)
                    if (!was || k >= was->size() || text[k] != (*was)[k]) digits[k] = text[k];
                flag = false;
            }
        }
        write.values.push_back(flag ? now[i] : neutral(now[i]));
        write.values.emplace_back(std::int64_t{flag ? 1 : 0});
    }
    write.values.emplace_back(clockAsValues ? std::int64_t{0} : played);
    write.values.emplace_back(digits);
    return write;
}

void settingsRowSaved() { settingsStored = savedValues(); }

std::optional<KeptStatement> addRunPlayTime(int sessionMinutes, int sessionSeconds) {
    const std::int64_t before = std::int64_t{hours} * 3600 + minutes * 60 + seconds;
    addPlayTime(sessionMinutes, sessionSeconds);
    const std::int64_t played = std::int64_t{hours} * 3600 + minutes * 60 + seconds - before;
    if (played <= 0) return std::nullopt;
    if (settingsStored && clockKnown(*settingsStored)) {
        // What the row holds once this write is in: the clock of the stored row moved as far.
        auto& row = *settingsStored;
        const std::int64_t total = playSeconds(row) + played;
        row[kHoursColumn] = total / 3600;
        row[kMinutesColumn] = total / 60 % 60;
        row[kSecondsColumn] = total % 60;
    }
    return KeptStatement{kPlayTimeSql, {played}};
}

std::vector<KeptShape> settingsRowShapes() {
    KeptShape change{"settings", settingsChangeSql(), "", settingsChange};
    for (const auto& column : settingColumns()) {
        change.values += columnLetter(column.saved);
        change.values += 'i';
    }
    change.values += "lt";
    return {change, {"play-time", kPlayTimeSql, "l", playTimeAdded}};
}

KeptShape settingsWholeRowShape() {
    KeptShape shape{"settings-row", settingsStoreUpdateSql(), ""};
    for (const auto& column : settingColumns()) shape.values += columnLetter(column.saved);
    return shape;
}

void saveSettings() {
    buildAchievementString();
    oweSettingsRow();
    lastSaveSkipped = !writeKeptWrites("settings");
}

void resetSettingsStore() {
    lastSaveSkipped = false;
    settingsStored.reset();
}

void buildAchievementString() {
    std::string text;
    for (int flag : achievementFlags) text += std::to_string(flag);
    achievements = text;
}

void decodeAchievementFlags() {
    for (std::size_t i = 0; i < achievementFlags.size(); ++i) {
        const char c = i < achievements.size() ? achievements[i] : '\0';
        achievementFlags[i] = (c >= '0' && c <= '9') ? c - '0' : 0;
    }
}
