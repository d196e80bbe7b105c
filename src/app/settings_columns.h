#pragma once
// The columns of the settings row (table setupData) and the globals that mirror them.
#include <array>
#include <string>
#include <variant>

struct SettingColumn {
    using Global = std::variant<int*, float*, std::string*>;
    using Value = std::variant<int, float, const char*>;

    const char* name;
    Global loaded;       // the global loadSettings fills
    Global saved;        // the global saveSettings writes (the open mode for the screen columns)
    Value defaultValue;  // the value in the default row of a new file
};

// The used columns 1 to 47, in table order (column 0 is id).
inline constexpr int kSettingColumnCount = 47;
const std::array<SettingColumn, kSettingColumnCount>& settingColumns();

// Spare columns after the used ones, created with defaults (0 and the empty text) and never
// read or written afterwards: extraint2 .. extraint20, then extravarchar1 .. extravarchar20.
inline constexpr int kFirstSpareInt = 2;
inline constexpr int kLastSpareInt = 20;
inline constexpr int kSpareTextCount = 20;
inline constexpr int kSetupDataColumnCount =
    1 + kSettingColumnCount + (kLastSpareInt - kFirstSpareInt + 1) + kSpareTextCount;  // 87
