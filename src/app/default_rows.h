#pragma once
// The rows a new database file starts with.
#include <string_view>
#include <vector>

#include "platform/database.h"

// One leveldata row of a new file: every column not listed here is 0.
struct DefaultStageRow {
    int level;     // level - 1
    int sublevel;  // variant
    std::string_view name;
    int misc;
};

// The 43 regular stages in the order a new file numbers them (ids 1 to 43).
const std::vector<DefaultStageRow>& defaultStageRows();

// Inserts the settings row with id 1 and every column at its default; not checked.
void insertDefaultSettingsRow(platform::Database& db);
