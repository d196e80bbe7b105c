/*
 * Creates what an enemy leaves behind and adds it to the session's lists. A pod takes its type
 * from the current stage's getbonus, along with the expert flag and the stage's tutorial flag.
 */
#include "session/drops.h"

#include "session/newgame.h"
#include "session/pickups/love_heart.h"
#include "session/pickups/rescuable.h"
#include "session/props/vegetable.h"
#include "stages/borderbase.h"

void dropPod(newgame& g, float x, float y) {
    borderbase& stage = *g.currentStage();
    const int podtype = stage.getbonus();
    g.rescuablelist.addFirst(rescuable::Create2(x, y, podtype, g.expertmode, stage.istutorialstage));
}

void dropHeart(newgame& g, float x, float y) { g.heartlist.addLast(loveHeart::Create(x, y)); }

void dropVegetable(newgame& g, float x, float y) { g.vegetablelist.addLast(vegetable::Create(x, y)); }
