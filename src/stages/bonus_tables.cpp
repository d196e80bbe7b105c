#include "stages/bonus_tables.h"

#include "platform/random.h"

int drawBonus(const BonusTable& table, int practicemode) {
    const BonusDraw& draw = practicemode == 1 ? table.challenge : table.normal;
    if (draw.lo == draw.hi) return draw.lo;
    const int kind = platform::Rand(draw.lo, draw.hi);
    return kind == 1 ? draw.oneBecomes : kind;
}
