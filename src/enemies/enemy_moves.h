#pragma once
// Moves shared by the enemy classes, in arena units (x right, y down, degrees). Each is one
// step of the rule it is named after, so a class states its behaviour by naming them.
#include <array>
#include <memory>

#include "session/session_lists.h"

class enemybase;
class TMesh;
class TTexture;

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

// The same push between models, for the enemies whose position follows their model: self
// (canNudge = 1) against every other enemy with a model and canNudge = 1 whose collrect
// overlaps self's. Per other enemy, in list order: when self's model lies at the larger world
// x (or level), self moves -0.1 and the other +0.1 along their own x axes, otherwise the
// reverse; then on world y, read after those moves, self +0.1 and the other -0.1 along their
// own y axes, otherwise the reverse. Moving in each model's own axes spreads a swarm heading
// one way along and across its heading.
void modelSeparationPush(enemybase& self, EnemyList& enemylist);

// How an enemy's model looks: a copy of a template mesh, textured, tinted and scaled.
struct ModelLook {
    TMesh* const* mesh;  // the template's address: templates load after the rows exist
    std::array<float, 3> scale;
    const std::shared_ptr<TTexture>* texture = nullptr;  // none: untextured
    std::array<int, 3> colour = {255, 255, 255};         // white leaves the copy's colour alone
    int fx = 0, blend = 0;                               // 0 leaves the copy's setting alone
};

// A copy of look's template at world (x, -y, 0) with shininess 1, then its texture (frame 0,
// layer 0), FX, blend and colour, and last its scale. None while the template is missing.
TMesh* buildModel(const ModelLook& look, float x, float y);

// A fan of `count` enemy bullets of the given look appended to enemylist at (x, y), each with
// the given speed and starting radius: bullet i heads along heading + (firstOffset + i step),
// so an offset of 0 is exactly the heading (a ring: offset 0, step 45, 8 bullets).
void fireBulletFan(EnemyList& enemylist, float x, float y, const char* look, float speed, float radius,
                   float heading, float firstOffset, float step, int count);

// A ring volley: count enemy bullets of the given look from (x, y), bullet i heading along
// startHeading + i * 360 / count (or, with descending, startHeading + (count - i) % count *
// 360 / count: start, then the highest heading first), each starting startDistance out. A life
// above 0 replaces the bullets' own.
void fireRing(EnemyList& enemylist, float x, float y, const char* look, float speed, float startHeading, int count,
              float startDistance, bool descending = false, int life = 0);
