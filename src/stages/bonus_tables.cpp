/*
 * Draws a pick-up kind from the row that practicemode picks, mapping a drawn 1 or 2 through that
 * row.
 */
#include "stages/bonus_tables.h"

#include "platform/random.h"

int drawBonus(const BonusTable& table, int practicemode) {
    const BonusDraw& draw = practicemode == 1 ? table.challenge : table.normal;
    if (draw.lo == draw.hi) return draw.lo;
    const int kind = platform::Rand(draw.lo, draw.hi);
    if (kind == 1) return draw.oneBecomes;
    return kind == 2 ? draw.twoBecomes : kind;
}
