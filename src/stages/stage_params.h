#pragma once
// The stage parameters: shared globals that every call of a stage's wave script stores (the
// set-up call included), so the last stage set up owns them. The session, the HUD and some
// enemies read them.
#include <optional>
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

// The parameters a wave script stores on every call, as one row per stage. The optional ones
// are stored only by the stages that give them (a stage that leaves levelEnemyFactor alone
// keeps the value of the stage set up before it).
struct StageParams {
    const char* leveltitle = "";
    int exitchecktime = 2400;
    int midwavetime = 1200;
    int bonusendtime = 3000;
    int medaltarget = 0;  // the stage's field of that name
    int exit2combo = 0;
    int exit3combo = 0;
    float camspeed = 0.25f;
    float leveltuning = 2;
    std::optional<float> camzoom = {};  // the stage's background camera zoom
    std::optional<float> camdiv = {};   // the stage's background follow divisor
    std::optional<float> levelEnemyFactor = {};
    std::optional<float> evilrescuablespeed = {};
};

class borderbase;
// Stores the row: the globals above and the stage's own fields medaltarget, camzoom, camdiv.
void storeStageParams(borderbase& stage, const StageParams& params);
