#pragma once
// What the steps of one tick (newgame::Update, newgame_tick.cpp) share, and the steps that live
// in their own files. Each step is one rule of play run at a fixed place in the tick; the file
// that holds a step is named after the rules it holds.
#include <memory>

class newgame;
class borderbase;
class player;
class enemybase;

struct SessionTick {
    newgame& g;
    borderbase& stage;
    player& ship;
    // The ship's point on the virtual 800 x 600 screen, for the texts of the tick.
    float shipScreenX = 0;
    float shipScreenY = 0;
};

// shooting.cpp: firing, the missile walk, shots and combo areas against enemies, traps.
void announceShotModes(SessionTick& t);
void fireShots(SessionTick& t);
void walkMissiles(SessionTick& t);
void updateComboAreas(SessionTick& t);
void updateShots(SessionTick& t);
// Enemy-walk steps: each may remove the enemy from enemylist (the walk then skips the rest).
void killByTrap(SessionTick& t, const std::shared_ptr<enemybase>& enemy);
void hitByShots(SessionTick& t, const std::shared_ptr<enemybase>& enemy);

// scoring.cpp: the danger bonus, extra lives, the multiplier, the combo timer, achievements.
void checkRunAchievements(SessionTick& t);
void checkSecondStageLife(SessionTick& t);
void runScoring(SessionTick& t);

// pickups.cpp: timed shot modes, the puck, pods, bombs, hearts, vegetables, pigs, hair, tokens.
void countDownShotModes(SessionTick& t);
void runPuck(SessionTick& t);
void updateBombs(SessionTick& t);
void updateVegetables(SessionTick& t);
void updatePigsAndHearts(SessionTick& t);
void updateHairAndPods(SessionTick& t);
void dropBigHeartHearts(SessionTick& t, const std::shared_ptr<enemybase>& enemy);
void hitByPodBombs(SessionTick& t, const std::shared_ptr<enemybase>& enemy);

// close_range_attack.cpp
void runCloseRangeAttack(SessionTick& t);
void hitByCloseRangeAttack(SessionTick& t, const std::shared_ptr<enemybase>& enemy);
// Tick step 45, before the explosions' own update: the blast blows nearby explosions away.
void blowExplosionsAway(SessionTick& t);

// wave_flow.cpp: leaving the arena, the bonus phase, the death sequence, the exit phase.
void checkLeavingArena(SessionTick& t);
void runBonusPhase(SessionTick& t);
void runDeathSequence(SessionTick& t);
// 1 once the session has ended.
int runExitPhase(SessionTick& t);
