/*
 * Maps the axis names stored in the settings to indexes in a single table. That table's order is
 * both the panels' cycle order and, for the real axes, the platform JoyAxis value. The readers
 * look a name up and read that axis at joystickport, and stickAimAngle turns the two aiming axes
 * into degrees.
 */
#include "app/stick_axes.h"

#include <array>
#include <cmath>
#include <numbers>
#include <string_view>

#include "app/settings.h"
#include "platform/joystick.h"

namespace {

constexpr std::array<std::string_view, 7> kAxisNames = {"joyx", "joyy", "joyz", "joyr",
                                                        "joyu", "joyv", "None"};

int axisNameIndex(const std::string& name) {
    for (std::size_t i = 0; i < kAxisNames.size(); ++i) {
        if (kAxisNames[i] == name) return static_cast<int>(i);
    }
    return -1;
}

float namedAxisPosition(const std::string& name) {
    int index = axisNameIndex(name);
    if (index < 0 || index >= platform::kJoystickAxisCount) return 0.0f;  // "None" or unknown
    return platform::joyAxis(static_cast<platform::JoyAxis>(index), joystickport);
}

}  // namespace

std::string nextAxisName(const std::string& name) {
    int index = axisNameIndex(name);
    if (index < 0) return {};
    // Example: "None" is index 6, and (6 + 1) % 7 = 0 gives "joyx".
    return std::string(kAxisNames[(static_cast<std::size_t>(index) + 1) % kAxisNames.size()]);
}

std::string previousAxisName(const std::string& name) {
    int index = axisNameIndex(name);
    if (index < 0) return {};
    std::size_t n = kAxisNames.size();
    // Adding n before subtracting keeps the unsigned sum from wrapping at index 0: (0 + 7 - 1) % 7
    // = 6 gives "None".
    return std::string(kAxisNames[(static_cast<std::size_t>(index) + n - 1) % n]);
}

float moveAxisX() { return namedAxisPosition(jMoveXAxis); }
float moveAxisY() { return namedAxisPosition(jMoveYAxis); }
float fireAxisX() { return namedAxisPosition(jFireXAxis); }
float fireAxisY() { return namedAxisPosition(jFireYAxis); }

float stickAimAngle() {
    float ax = fireAxisX();
    float ay = fireAxisY();
    bool insideX = -jThreshhold < ax && ax < jThreshhold;
    bool insideY = -jThreshhold < ay && ay < jThreshhold;
    // Both axes must be inside the dead zone; a stick pushed past the threshold on only one axis
    // still gives an angle.
    if (insideX && insideY) return 0.0f;
    // The negations keep the sign of a zero x, which decides between 0 and 360 straight down.
    constexpr float kDegPerRad = 180.0f / std::numbers::pi_v<float>;
    // Example: ax = 1 and ay = 0 give atan2(-1, -0) = -90 degrees, and adding 180 gives 90, which
    // is right.
    return std::atan2(-ax, -ay) * kDegPerRad + 180.0f;
}
