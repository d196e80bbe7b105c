#pragma once
// The stage parameters: shared globals that every call of a stage's wave script stores (the
// set-up call included), so the last stage set up owns them. The session, the HUD and some
// enemies read them.
#include <string>

extern int exitchecktime;    // wave tick of the combo deadline
extern int bonusendtime;     // last tick of the bonus run
extern int midwavetime;      // wave tick of the speed-up sounds
extern std::string leveltitle;
extern int exit2combo;       // combo that earns exit 2
extern int exit3combo;       // combo that earns exit 3
extern float camspeed;       // fraction of the ship's movement the play camera follows
extern float leveltuning;    // stored by most scripts, read by nothing
extern float levelEnemyFactor;
extern float evilrescuablespeed;
extern int exitsunlocked;    // 0 none, 1 exit 2, 2 exits 2 and 3

// Back to the values they hold before any stage is set up (tests and new sessions in tests).
void resetStageParams();
