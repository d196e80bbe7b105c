#pragma once
// What the single-exit stages of level 5 (5a, 5b, 5c) share at the end of their wave: one exit
// into the next level raised at a point of the stage's own choosing, with eight rings round it,
// while the border stays as it is; the exits unlocked straight from the live combo (their
// scripts have no deadline judgement); and the "boss alive" test their end rules wait on.
#include <memory>

#include "session/session_lists.h"

class borderbase;

// The single exit: arena point of the exit (its rings stand at world (x, -y)).
struct SingleExitPlace {
    float x, y;
};

// Update's exit step. On the first call with showWarpPoints 1 and the border not yet hidden,
// exit becomes a warppoint at the place (code (255, 0, 0): the next level's variant a look,
// with particles), is set up, bordershidden becomes 1 and the eight rings i = 0..7 are made at
// the place (exitringtex, blend 3, scale 10 i^2 + 10, alpha 0, grey 150, cull radius 800). From
// then on, that call included: the exit updated, ringangle + 0.1, exitalpha + 0.1 up to 1, ring
// i at alpha exitalpha - i / 10 turned by i ringangle (even i) or -i ringangle (odd i).
// Returns 1 while the exit phase runs (bordershidden 1), else 0.
int singleExitPhase(borderbase& stage, std::shared_ptr<warppoint>& exit, SingleExitPlace place, int showWarpPoints);

// How a live combo is held against an exit's target: reaching it, or only going above it.
enum class ComboTest { Reaches, Exceeds };

// exitsunlocked from the live combo against the stored targets exit2combo and exit3combo:
// 2, 1 or 0. A combo that breaks closes the exits again.
void unlockExitsByCombo(int combo, ComboTest test = ComboTest::Reaches);
// The same against targets of the stage's own, apart from the stored ones (which the HUD and
// the session's exit test then keep).
void unlockExitsByCombo(int combo, int target2, int target3, ComboTest test);

// True while some enemy of the list has isboss 1.
bool bossAlive(EnemyList& enemylist);
