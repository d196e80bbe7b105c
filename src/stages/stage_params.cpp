/*
 * Holds the shared stage globals, initialised to the same values that resetStageParams restores.
 * storeStageParams copies a StageParams row into them and into the stage's own fields. A change to
 * one default must be made in both places.
 */
#include "stages/stage_params.h"

#include "stages/borderbase.h"

int exitchecktime = 2400;
int bonusendtime = 3000;
int midwavetime = 1200;
std::string leveltitle;
int exit2combo = 0;
int exit3combo = 0;
float camspeed = 0.25f;
float leveltuning = 2;
float levelEnemyFactor = 0;  // until a stage stores one
float evilrescuablespeed = 2.5f;
int exitsunlocked = 0;

void resetStageParams() {
    exitchecktime = 2400;
    bonusendtime = 3000;
    midwavetime = 1200;
    leveltitle.clear();
    exit2combo = 0;
    exit3combo = 0;
    camspeed = 0.25f;
    leveltuning = 2;
    levelEnemyFactor = 0;
    evilrescuablespeed = 2.5f;
    exitsunlocked = 0;
}

// Optional fields are written only when present, so an absent one keeps the previous stage's
// value. exitsunlocked is never touched here.
void storeStageParams(borderbase& stage, const StageParams& params) {
    if (params.camzoom) stage.camzoom = *params.camzoom;
    if (params.camdiv) stage.camdiv = *params.camdiv;
    exitchecktime = params.exitchecktime;
    leveltitle = params.leveltitle;
    midwavetime = params.midwavetime;
    bonusendtime = params.bonusendtime;
    stage.medaltarget = params.medaltarget;
    exit2combo = params.exit2combo;
    exit3combo = params.exit3combo;
    camspeed = params.camspeed;
    leveltuning = params.leveltuning;
    if (params.levelEnemyFactor) levelEnemyFactor = *params.levelEnemyFactor;
    if (params.evilrescuablespeed) evilrescuablespeed = *params.evilrescuablespeed;
}
