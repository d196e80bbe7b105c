#include "stages/stage_params.h"

int exitchecktime = 2400;
int bonusendtime = 3000;
int midwavetime = 1200;
std::string leveltitle;
int exit2combo = 0;
int exit3combo = 0;
float camspeed = 0.25f;
float leveltuning = 2;
float levelEnemyFactor = 2;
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
    levelEnemyFactor = 2;
    evilrescuablespeed = 2.5f;
    exitsunlocked = 0;
}
