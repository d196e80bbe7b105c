#include "app/settings_store.h"

#include <string>
#include <type_traits>

#include "app/database_connection.h"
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

void bindColumn(platform::DatabaseStatement& st, int index, const SettingColumn::Global& g) {
    std::visit(
        [&](auto* source) {
            using T = std::remove_pointer_t<decltype(source)>;
            if constexpr (std::is_same_v<T, float>)
                st.bind(index, static_cast<double>(*source));
            else
                st.bind(index, *source);
        },
        g);
}

std::string updateSql() {
    std::string sql = "UPDATE setupData SET ";
    bool first = true;
    for (const auto& column : settingColumns()) {
        if (!first) sql += ", ";
        first = false;
        sql += column.name;
        sql += " = ?";
    }
    sql += " WHERE id = 1";
    return sql;
}

}  // namespace

void loadSettings() {
    if (auto* db = openSettingsDb()) {
        auto st = db->prepare("SELECT * from setupData");
        while (st.valid() && st.step() == platform::DatabaseStatement::Step::Row) {
            const auto& columns = settingColumns();
            for (int i = 0; i < kSettingColumnCount; ++i) readColumn(st, i + 1, columns[i].loaded);
            platform::printLine("name: " + playername);
            platform::printLine("UID: " + std::to_string(wexoProfileId));
            platform::printLine("XBOX: " + std::to_string(xbox));
        }
    }
    checkSettingsRanges();
}

void saveSettings() {
    buildAchievementString();
    bool stored = false;
    if (settingsDb) {
        auto st = settingsDb->prepare(updateSql());
        if (st.valid()) {
            const auto& columns = settingColumns();
            for (int i = 0; i < kSettingColumnCount; ++i) bindColumn(st, i + 1, columns[i].saved);
            // One statement is one transaction: the row is written whole or not at all.
            stored = st.run();
        }
    }
    if (!stored) dbWriteFailed("Failed to  update setupData table", FailureChannel::DebugLog);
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
