/*
 * Applies the shared target rules to a stage's own fields through the pointers in StageTargetCell.
 * Energy is read from whichever energy pointer is set. Damage writes the new energy back and then
 * tests the row's death rule. Flash and explosion flags are set by damage and consumed once by the
 * take functions. The shot and drain walks pair rows with cells by index and stop at the shorter
 * span. restoreTarget undoes a death by refilling energy, clearing the flags and showing the mesh
 * again.
 */
#include "stages/stage_targets.h"

#include <cstddef>

#include "engine3d/commands.h"

namespace {

void setEnergy(const StageTargetCell& cell, float value) {
    // When both pointers are set, both are written. The int cast truncates toward zero: 59.5
    // stores 59, and -0.5 stores 0.
    if (cell.wholeEnergy != nullptr) *cell.wholeEnergy = static_cast<int>(value);
    if (cell.exactEnergy != nullptr) *cell.exactEnergy = value;
}

bool destroyedBy(TargetDeath death, float energy) {
    switch (death) {
        case TargetDeath::AtOrBelowZero: return energy <= 0;
        case TargetDeath::BelowZero: return energy < 0;
        case TargetDeath::Never: return false;
    }
    // A death value outside the three cases reaches here and counts as not destroyed.
    return false;
}

int touches(const StageTargetRow& row, const rect& box) {
    // A positive radius selects the circle test; a radius of zero or less falls back to the box
    // centred on (x, y).
    return row.radius > 0 ? rectOverlapsCircle(box, row.x, row.y, row.radius) : rectOverlapsRect(box, row.box());
}

int inReach(const StageTargetRow& row, float shipx, float shipy, float reach) {
    return row.radius > 0 ? circlesOverlap(shipx, shipy, reach, row.x, row.y, row.radius)
                          : rectOverlapsCircle(row.box(), shipx, shipy, reach);
}

}  // namespace

float targetEnergy(const StageTargetCell& cell) {
    // The whole-energy pointer wins when both are set. With neither set the energy reads 0, which
    // AtOrBelowZero already counts as destroyed.
    if (cell.wholeEnergy != nullptr) return static_cast<float>(*cell.wholeEnergy);
    return cell.exactEnergy != nullptr ? *cell.exactEnergy : 0.0f;
}

int targetLive(const StageTargetRow& row, const StageTargetCell& cell) {
    // The dead flag overrides energy, so a Never target that the stage marks dead stops taking
    // hits.
    if (cell.dead != nullptr && *cell.dead != 0) return 0;
    return destroyedBy(row.death, targetEnergy(cell)) ? 0 : 1;
}

int damageTarget(const StageTargetRow& row, const StageTargetCell& cell, float amount) {
    // Whole energies hold the integer part of the difference, truncated toward zero.
    setEnergy(cell, targetEnergy(cell) - amount);
    if (cell.flash != nullptr) *cell.flash = 1;
    // The death test rereads the stored value. A whole target at 1 hit for 1.5 stores 0 (truncated
    // from -0.5), so it dies under AtOrBelowZero but still stands under BelowZero.
    if (!destroyedBy(row.death, targetEnergy(cell))) return 0;
    if (cell.dead != nullptr) *cell.dead = 1;
    if (cell.ex != nullptr) *cell.ex = 1;
    if (row.hideOnDeath && cell.mesh != nullptr && *cell.mesh != nullptr) HideEntity(*cell.mesh);
    return 1;
}

TargetShotResult shootTargets(std::span<const StageTargetRow> rows, std::span<const StageTargetCell> cells,
                              const rect& shotbox, float damage) {
    TargetShotResult result;
    for (std::size_t i = 0; i < rows.size() && i < cells.size(); ++i) {
        // Dead targets and misses are passed over without spending the shot.
        if (targetLive(rows[i], cells[i]) == 0 || touches(rows[i], shotbox) != 1) continue;
        damageTarget(rows[i], cells[i], damage);
        // Each hit sets bit i; hitting targets 0 and 2 gives 0b101, which is 5.
        result.hits |= 1u << i;
        // A row with spendsShot false lets the walk go on, so one shot can damage several targets.
        if (rows[i].spendsShot) {
            result.spent = 1;
            break;
        }
    }
    return result;
}

int drainTargets(std::span<const StageTargetRow> rows, std::span<const StageTargetCell> cells, float shipx,
                 float shipy, CloseRangeRule rule) {
    int drained = 0;
    for (std::size_t i = 0; i < rows.size() && i < cells.size(); ++i) {
        if (targetLive(rows[i], cells[i]) == 0 || inReach(rows[i], shipx, shipy, rule.reach) != 1) continue;
        damageTarget(rows[i], cells[i], rows[i].drain);
        drained = 1;
        // Without firstOnly, every live target in reach loses its row's drain on this tick.
        if (rule.firstOnly) break;
    }
    return drained;
}

int takeTargetFlash(const StageTargetCell& cell) {
    // The flag is read before it is cleared, so a set flag is reported exactly once.
    const int flashed = cell.flash != nullptr && *cell.flash != 0 ? 1 : 0;
    if (cell.flash != nullptr) *cell.flash = 0;
    if (cell.mesh != nullptr && *cell.mesh != nullptr) {
        // Green and blue at 0 give red for the flashing tick. The next call finds the flag clear
        // and sets white again.
        const float gb = flashed == 1 ? 0.0f : 255.0f;
        EntityColor(*cell.mesh, 255, gb, gb);
    }
    return flashed;
}

int takeTargetExplosion(const StageTargetCell& cell) {
    if (cell.ex == nullptr || *cell.ex == 0) return 0;
    *cell.ex = 0;
    return 1;
}

void restoreTarget(const StageTargetRow& row, const StageTargetCell& cell) {
    // Energy is refilled before the flags clear, so targetLive returns 1 afterwards unless the
    // row's own starting energy already meets its death rule.
    setEnergy(cell, row.energy);
    for (int* flag : {cell.flash, cell.dead, cell.ex})
        if (flag != nullptr) *flag = 0;
    if (cell.mesh != nullptr && *cell.mesh != nullptr) ShowEntity(*cell.mesh);
}

int targetsGone(std::span<const StageTargetRow> rows, std::span<const StageTargetCell> cells) {
    int gone = 0;
    // 1 - targetLive counts each destroyed or dead-flagged target once. Rows or cells past the
    // shorter span are not counted.
    for (std::size_t i = 0; i < rows.size() && i < cells.size(); ++i) gone += 1 - targetLive(rows[i], cells[i]);
    return gone;
}
