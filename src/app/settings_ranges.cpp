#include "app/settings_ranges.h"

#include <cmath>
#include <string_view>

#include "app/settings.h"
#include "app/settings_columns.h"

namespace {

struct Range {
    std::string_view column;
    int min;
    int max;
};

// Key codes index the 256-entry key tables; the joystick port indexes the port table of at most
// 256 joysticks; gamepad buttons index the 32 buttons a pad reports.
constexpr Range kRanges[] = {
    {"upkey", 1, 254},         {"downkey", 1, 254},          {"leftkey", 1, 254},
    {"rightkey", 1, 254},      {"shootup", 1, 254},          {"shootdown", 1, 254},
    {"shootleft", 1, 254},     {"shootright", 1, 254},       {"closerangekey", 1, 254},
    {"joystickport", 0, 255},  {"jsuicideButton", 0, 31},    {"jFireDownButton", 0, 31},
    {"jFireUpButton", 0, 31},  {"jfireLeftButton", 0, 31},   {"jFireRightButton", 0, 31},
};

constexpr int kMinScreenWidth = 320;
constexpr int kMinScreenHeight = 200;
constexpr int kMaxScreenSide = 16384;

const SettingColumn* findColumn(std::string_view name) {
    for (const auto& column : settingColumns())
        if (name == column.name) return &column;
    return nullptr;
}

int intDefault(std::string_view name) {
    const auto* column = findColumn(name);
    return column ? std::get<int>(column->defaultValue) : 0;
}

// A volume reaches the mixer: it must be a finite number from 0 to 1.
void checkVolume(std::string_view name) {
    const auto* column = findColumn(name);
    if (!column) return;
    float& volume = *std::get<float*>(column->loaded);
    if (!std::isfinite(volume) || volume < 0.0f || volume > 1.0f)
        volume = std::get<float>(column->defaultValue);
}

}  // namespace

void checkSettingsRanges() {
    checkVolume("music");
    checkVolume("sound");
    for (const auto& range : kRanges) {
        const auto* column = findColumn(range.column);
        if (!column) continue;
        int* value = std::get<int*>(column->loaded);
        if (*value < range.min || *value > range.max) *value = intDefault(range.column);
    }
    // A size no window can have falls back to the default size. The display mode is kept
    // whatever it is: every value opens (0 and 1 full screen, any other a window), and the
    // display toggle tells 7 from the other window modes.
    if (screenwidth < kMinScreenWidth || screenwidth > kMaxScreenSide ||
        screenheight < kMinScreenHeight || screenheight > kMaxScreenSide) {
        screenwidth = intDefault("screenwidth");
        screenheight = intDefault("screenheight");
    }
}
