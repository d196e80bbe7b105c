#pragma once
// Shootable stage targets: the batteries, cores and fuses a stage sets in its arena that the
// ship's shots and its close-range attack wear down. Each target is a table row (where it
// stands, its hit shape, its energy and how it dies) plus a cell naming the stage's own fields
// that hold its state (energy, one-tick flash, dead and explosion flags, mesh), so every stage
// keeps its fields under their own names and the rules live here once.
//
// The shot test walks the targets in table order; a live target hit by the shot loses the
// shot's damage, flashes for one tick and dies by its row's rule. A target that spends the
// shot ends the walk (the first live target in order takes it); one that lets the shot through
// is passed and the walk goes on. The close-range attack drains a fixed amount a tick from the
// live targets within its reach, the first one only or all of them.
#include <cstdint>
#include <span>

#include "app/geometry.h"

class TMesh;

// When a target counts as destroyed.
enum class TargetDeath : std::uint8_t {
    AtOrBelowZero,  // energy 0 or less
    BelowZero,      // energy below 0: a target left at exactly 0 still stands
    Never,          // never: it keeps taking shots (the stage decides when it is gone)
};

// How the energy falls.
enum class TargetEnergy : std::uint8_t {
    Whole,  // integer part of (energy - damage), truncated toward zero: a half-damage shot takes 1
    Exact,  // energy - damage, kept as a float
};

struct StageTargetRow {
    float x = 0, y = 0;       // arena centre of the hit area
    float radius = 0;         // hit circle radius; 0 means the box below
    float boxW = 0, boxH = 0;  // hit box centred on (x, y), used when radius is 0
    float energy = 60;        // energy at the start and after a restore
    float drain = 5;          // energy a tick of the close-range attack takes
    TargetEnergy kind = TargetEnergy::Whole;
    TargetDeath death = TargetDeath::AtOrBelowZero;
    bool spendsShot = true;  // a hit absorbs the shot and ends the walk
    bool hideOnDeath = true;  // the target's mesh is hidden when it dies

    rect box() const { return rect::Create(x - boxW / 2, y - boxH / 2, boxW, boxH); }
};

// The stage fields that hold one target's state. Exactly one of wholeEnergy and exactEnergy is
// set (by the row's energy kind); dead, ex and mesh may be null when the stage has none.
struct StageTargetCell {
    int* wholeEnergy = nullptr;
    float* exactEnergy = nullptr;
    int* flash = nullptr;
    int* dead = nullptr;
    int* ex = nullptr;
    TMesh** mesh = nullptr;
};

// How the close-range attack works on the set.
struct CloseRangeRule {
    float reach = 120;        // radius of the ship's circle
    bool firstOnly = true;    // only the first live target in reach is drained
};

// What one shot did: a bit per target it hit (table order), and whether it was spent.
struct TargetShotResult {
    unsigned hits = 0;
    int spent = 0;
};

float targetEnergy(const StageTargetCell& cell);
// 1 while the target is not destroyed by its row's rule (and its dead flag, if any, is clear).
int targetLive(const StageTargetRow& row, const StageTargetCell& cell);

// Takes amount off the target by its row's energy kind, sets its flash and, when that destroys
// it, sets its dead and explosion flags and hides its mesh. Returns 1 when it died by this hit.
int damageTarget(const StageTargetRow& row, const StageTargetCell& cell, float amount);

// The shot test: rows and cells in the same order.
TargetShotResult shootTargets(std::span<const StageTargetRow> rows, std::span<const StageTargetCell> cells,
                              const rect& shotbox, float damage);

// The close-range test with the ship's circle at arena (shipx, shipy). Returns 1 when a target
// was drained.
int drainTargets(std::span<const StageTargetRow> rows, std::span<const StageTargetCell> cells, float shipx,
                 float shipy, CloseRangeRule rule = {});

// The one-tick red flash: 1 when the flag was set (it is cleared), else 0. With a mesh the
// target is coloured red for a set flag and white otherwise.
int takeTargetFlash(const StageTargetCell& cell);

// 1 once for a pending explosion (the flag is cleared), else 0.
int takeTargetExplosion(const StageTargetCell& cell);

// Back to the row's energy with every flag cleared and the mesh shown again.
void restoreTarget(const StageTargetRow& row, const StageTargetCell& cell);

// Number of targets destroyed by their rows' rules.
int targetsGone(std::span<const StageTargetRow> rows, std::span<const StageTargetCell> cells);
