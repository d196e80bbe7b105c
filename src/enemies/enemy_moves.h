#pragma once
// Moves shared by the enemy classes, in arena units (x right, y down, degrees). Each is one
// step of the rule it is named after, so a class states its behaviour by naming them.
#include "session/session_lists.h"

class enemybase;

// Heading from (x, y) towards (tx, ty): 0 along +x, 90 down the screen. It is the heading
// angleBetween gives (clockwise from straight up) turned back by 90 degrees.
float headingTo(float x, float y, float tx, float ty);

// Moves e by d units along its heading `Angle` (negative d moves it backwards).
void stepAlong(enemybase& e, float d);

// The separation push of self against every other enemy of the list: only when self has
// canNudge = 1, and only against others with canNudge = 1 whose collrect overlaps self's.
// Per other enemy, in list order: on x, the one with the larger x (self on a tie) moves +0.1
// and the other -0.1; then the same on y. The boxes are not moved: the enemies' Update keeps
// them round the enemy. Since every enemy runs it, an overlapping pair parts by 0.2 per axis
// per tick.
void separationPush(enemybase& self, EnemyList& enemylist);
