#include "app/settings_store.h"

#include <cstdint>
#include <string>
#include <type_traits>

#include "app/database_connection.h"
#include "app/kept_writes.h"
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

}  // namespace

void loadSettings() {
    if (lastSaveSkipped) {
        keepUnsavedMode();
    } else if (auto* db = openSettingsDb()) {
        auto st = db->prepare(settingsStoreSelectSql());
        if (st.valid() && st.step() == platform::DatabaseStatement::Step::Row) {
            const auto& columns = settingColumns();
            for (int i = 0; i < kSettingColumnCount; ++i) readColumn(st, i, columns[i].loaded);
            platform::printLine("name: " + printable(playername));
            platform::printLine("UID: " + std::to_string(wexoProfileId));
            platform::printLine("XBOX: " + std::to_string(xbox));
        }
    }
    checkSettingsRanges();
}

bool writeSettingsRow() {
    auto* db = openSettingsDb();
    // One statement is one transaction: the row is written whole or not at all.
    return db && runKeptStatement(*db, settingsRowStatement());
}

KeptStatement settingsRowStatement() {
    KeptStatement statement{settingsStoreUpdateSql(), {}};
    for (const auto& column : settingColumns()) statement.values.push_back(columnValue(column.saved));
    return statement;
}

KeptShape settingsRowShape() {
    KeptShape shape{"settings", settingsStoreUpdateSql(), ""};
    for (const auto& column : settingColumns()) shape.values += columnLetter(column.saved);
    return shape;
}

void saveSettings() {
    buildAchievementString();
    oweSettingsRow();
    lastSaveSkipped = !writeKeptWrites("settings");
}

void resetSettingsStore() { lastSaveSkipped = false; }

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
