/*
 * Turns a menu direction into a hit test. directionInputKeysOf gives each direction its arrow
 * code, its configured key and its stick axis with a sign, and directionHit tries the arrow key,
 * then the configured key, then the stick.
 */
#include "panels/direction_input.h"

#include "app/settings.h"
#include "app/stick_axes.h"
#include "platform/keyboard.h"

namespace {

struct DirectionInputDirectionKeys {
    int arrow;
    const int* configured;
    float (*stick)();
    float sign;  // -1: the stick below -jThreshhold counts, 1: above jThreshhold
};

DirectionInputDirectionKeys directionInputKeysOf(Direction direction) {
    switch (direction) {
        case Direction::Up: return {38, &upkey, moveAxisY, -1};
        case Direction::Down: return {40, &downkey, moveAxisY, 1};
        case Direction::Left: return {37, &leftkey, moveAxisX, -1};
        case Direction::Right: break;
    }
    return {39, &rightkey, moveAxisX, 1};
}

}  // namespace

bool directionHit(Direction direction, int joytimer, int stickGate, bool configuredKeys) {
    const DirectionInputDirectionKeys keys = directionInputKeysOf(direction);
    if (platform::keyHit(keys.arrow) > 0) return true;
    if (configuredKeys && platform::keyHit(*keys.configured) > 0) return true;
    // The sign folds both stick halves into one test: Up reads a moveAxisY of −0.6 as 0.6, which
    // counts once it is above jThreshhold, usejoy is 1 and joytimer is past the caller's gate.
    return usejoy == 1 && keys.stick() * keys.sign > jThreshhold && joytimer > stickGate;
}
