/*
 * Wrap-around steps for the dead zone and the port, plus the dead zone's display text.
 */
#include "panels/gamepad_steps.h"

#include <cstdio>

float stepDeadZone(float value, int direction) {
    if (direction < 0) {
        value -= 0.05f;
        if (value < 0) value = 0.75f;
    } else {
        value += 0.05f;
        if (value > 0.8f) value = 0;
    }
    return value;
}

int stepPort(int port, int direction) {
    if (direction < 0) return port - 1 < 0 ? 5 : port - 1;
    return port + 1 > 6 ? 0 : port + 1;
}

std::string deadZoneText(float value) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.9g", static_cast<double>(value));
    // For example, 0.3f prints as 0.300000012 and is shown as 0.30.
    return std::string(buffer).substr(0, 4);
}
