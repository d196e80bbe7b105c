/*
 * Runs start-up, resource loading, the first-run screens and the outer loop, in that order.
 */
#include "app/game_main.h"

#include "app/first_run.h"
#include "app/outer_loop.h"
#include "app/resource_loading.h"
#include "app/startup.h"

void runGame() {
    startProgram();
    loadResources();
    runFirstRunAndTitle();
    runOuterLoop();
}
