#pragma once
// What every wave script (a stage's GetData) shares: the spawn idiom and the standard exit
// judgement at the deadline. A script is then its parameter row, its schedule and one call.
#include <memory>

#include "session/effects/enemyspawnpoint.h"
#include "session/session_lists.h"

// Appends a new marker to spawnpointlist and returns it. The marker's construction draws two
// random numbers (its swell and fade rates), so a rule that draws for the marker's position or
// makes its enemy does so after this call.
enemyspawnpoint& addSpawnMarker(SpawnList& spawnpointlist);

// The spawn idiom: a marker at arena (x, y) that warns for `length` ticks and then moves the
// enemy into enemylist. The enemy is made by makeEnemy() after the marker, so that the random
// numbers an enemy draws as it is made come after the marker's. Returns the enemy, so the rule
// can set its fields.
template <typename MakeEnemy>
auto spawnWithMarker(SpawnList& spawnpointlist, MakeEnemy&& makeEnemy, float x, float y, int length = 120,
                     int size = 1) {
    enemyspawnpoint& marker = addSpawnMarker(spawnpointlist);
    auto enemy = makeEnemy();
    marker.Create(x, y, length, enemy, size);
    return enemy;
}

// When a wave whose target was met ends: most stages end it after the bonus end, some on the
// bonus end tick itself, and some on either only once extra exits were earned.
enum class WaveEnd { AfterBonusEnd, AtBonusEnd, AtBonusEndWithExits, AfterBonusEndWithExits };

// The standard exit judgement with the deadline exitchecktime and the bonus end bonusendtime
// (the parameter globals): earns exitsunlocked at the deadline, or shows "- TARGET MISSED :( -"
// one tick after it. 1 ends the wave.
int judgeExits(int gametimer, int combo, TextList& textlist, WaveEnd end = WaveEnd::AfterBonusEnd);

// The two outcomes of the judgement, for scripts that judge on their own clock: `count` extra
// exits earned (exitsunlocked, the warp stars restarted, the frenzy and complete sounds), or
// the missed target announced ("- TARGET MISSED :( -" rising in the middle, two sounds).
void unlockExits(int count);
void announceMissedTarget(TextList& textlist);
