/*
 * Builds the per-tick report of a headless run. sessionHash folds the moving state into one value,
 * sessionState ranks the session's phase, and sessionReport gathers both with the enemy counts by
 * class, the shot and pick-up counts, and the current stage's exits and counters.
 */
#include "session/session_report.h"

#include <memory>

#include "enemies/enemybase.h"
#include "session/driver_hash.h"
#include "session/newgame.h"
#include "session/player.h"
#include "session/session_runner.h"
#include "stages/borderbase.h"
#include "stages/stage_params.h"

std::uint64_t sessionHash(newgame& g) {
    driver::StateHash h;
    // Requires g.p1 to be set; the ship is read without a check.
    const player& ship = *g.p1;
    h.addFloat(ship.x).addFloat(ship.y).addFloat(ship.Angle).addFloat(ship.xvel).addFloat(ship.yvel);
    EnemyList& enemies = g.enemylist;
    // Hashing the count before the items keeps enemy lists of different lengths apart even where
    // their items coincide.
    h.addInt(static_cast<std::int32_t>(enemies.count()));
    for (std::shared_ptr<enemybase> enemy : enemies) {
        h.addString(enemy->className());
        h.addFloat(enemy->x).addFloat(enemy->y).addFloat(enemy->Angle).addFloat(enemy->energy);
    }
    h.addInt(static_cast<std::int32_t>(g.bulletlist.count()));
    h.addInt(static_cast<std::int32_t>(g.missilelist.count()));
    h.addInt(static_cast<std::int32_t>(g.rescuablelist.count()));
    h.addInt64(g.score).addInt(g.combo).addInt(g.lives).addInt(g.gametimer);
    return h.value();
}

driver::ReportState sessionState(const SessionRunner& runner) {
    const newgame& g = runner.game();
    // The checks run in priority order: an ended runner reports Ended even while dying, and dying
    // outranks warp, exit and wave.
    if (runner.end() != SessionEnd::Running) return driver::ReportState::Ended;
    if (g.playerdying != 0) return driver::ReportState::Dying;
    if (g.beginwarp != 0) return driver::ReportState::Warp;
    if (g.canexit != 0 || g.showWarpPoints != 0) return driver::ReportState::Exit;
    // With no other flag set, a positive gametimer means the wave runs; zero or less means the
    // ship is still arriving.
    if (g.gametimer > 0) return driver::ReportState::Wave;
    return driver::ReportState::Arrival;
}

driver::Report sessionReport(SessionRunner& runner, long tick) {
    newgame& g = runner.game();
    driver::Report r;
    r.tick = tick;
    r.gametimer = g.gametimer;
    r.state = sessionState(runner);
    r.level = g.level;
    r.sublevel = g.sublevel;
    r.score = g.score;
    r.lives = g.lives;
    r.combo = g.combo;
    r.multiplier = g.multiplier;
    EnemyList& enemies = g.enemylist;
    for (std::shared_ptr<enemybase> enemy : enemies) r.enemies[enemy->className()] += 1;
    r.bullets = static_cast<int>(g.bulletlist.count());
    r.missiles = static_cast<int>(g.missilelist.count());
    r.pickups = static_cast<int>(g.rescuablelist.count());
    if (g.p1) {
        r.shipx = g.p1->x;
        r.shipy = -g.p1->y;
    }
    // A verdict of 1 reads met, any other nonzero value failed; 0 leaves challenge unset.
    if (g.challengeverdict != 0) r.challenge = g.challengeverdict == 1 ? "met" : "failed";
    if (const borderbase* stage = g.currentStage()) {
        r.exits.b = stage->openexit2;
        r.exits.c = stage->openexit3;
        std::vector<std::pair<std::string, double>> counters;
        stage->reportCounters(counters);
        for (const auto& [name, value] : counters) {
            const auto whole = static_cast<std::int64_t>(value);
            // A whole-valued counter such as 3.0 is reported as the integer 3; 2.5 stays a float.
            if (static_cast<double>(whole) == value) r.stage.emplace_back(name, whole);
            else r.stage.emplace_back(name, static_cast<float>(value));
        }
    }
    r.exits.unlocked = exitsunlocked;
    r.hash = sessionHash(g);
    r.end = runner.end();
    return r;
}
