#pragma once
// Moves shared by the enemy classes, in arena units (x right, y down, degrees). Each is one
// step of the rule it is named after, so a class states its behaviour by naming them.
#include <array>
#include <initializer_list>
#include <memory>

#include "app/geometry.h"
#include "session/session_lists.h"

class enemybase;
class glshrap;
class player;
class TMesh;
class TTexture;

// Heading from (x, y) towards (tx, ty): 0 along +x, 90 down the screen. It is the heading
// angleBetween gives (clockwise from straight up) turned back by 90 degrees.
float headingTo(float x, float y, float tx, float ty);

// Closes a heading on a bearing by `step` degrees without wrapping either to a range: up by
// `step` when below, then, with the new value, down by `step` when above. A heading less than
// one step below the bearing stays put; one far off (700 against 10) closes slowly the long
// way. The maze mouse, the streaking insect, the ladybug and the chasing firefly turn this way.
float stepTowardsBearing(float angle, float bearing, float step = 5);

// Moves e by d units along its heading `Angle` (negative d moves it backwards).
void stepAlong(enemybase& e, float d);

// A size x size box centred on (x, y).
rect centredBox(float x, float y, float size);

// The aiming chase of the gunners (and of the enemies built like them): attacktimer and time
// each count the tick, Angle turns to the ship's arena point (x, -y of the ship), radius takes
// speed, and the enemy steps radius along the heading once time is above 60. skippause sets
// time to 60 before the first Update, so the step is taken from the first tick on; speed 0
// makes a turret that only turns.
void aimAndCreep(enemybase& e, const player& p1);

// The gentle nod of those enemies' models: orbit += 6, then the model (when it has one) is
// turned to pitch atan2(amplitude sin(orbit), nodK) - 10, yaw 0 and the given roll, and placed
// at (x, -y, 0). With the amplitude of 1.5 the pitch swings by 14.04 degrees each way round
// -10 for nodK 6 (8.53 for nodK 10), one cycle every 60 ticks.
void nodModel(enemybase& e, float nodK, float roll, float amplitude = 1.5f);

// The rocking pitch of the pulsing chasers for a phase orbit: -atan2(-10, -1.5 sin(orbit)) - 100
// degrees, that is atan(0.15 sin(orbit)) - 10: -10 when sin(orbit) is 0, about -1.47 at its
// top and -18.53 at its bottom.
float rockingPitch(int orbit);

// The rocking move: the model is turned to the rocking pitch of orbit, yaw 0 and roll -Angle
// (its own x axis along the heading, tilted a little out of the arena plane) and moved radius
// along its own x axis. Nothing without a model.
void rockingMove(enemybase& e);

// The pulse of the tanker family's pace: speed / 2 + sin(orbit) speed / 2 (0 when sin(orbit) is
// -1, speed at its top).
float pulsingRadius(const enemybase& e);

// The pulsing step of the tanker family, the drift bomb and the sun: radius = speed / 2 +
// sin(orbit) speed / 2 (0 when sin(orbit) is -1, speed at its top), then orbit += orbitStep, then
// the rocking move at the new phase. The arena step is radius shortened on its vertical part by
// the cosine of the pitch (at least 0.948).
void pulsingStep(enemybase& e, int orbitStep);

// The same pulse kept flat in the arena plane (the drift bomb): radius as above, orbit +=
// orbitStep, then the model turned to roll -Angle alone and moved radius along its own x axis;
// x and y are read back from the model. Nothing moves without a model.
void flatPulsingStep(enemybase& e, int orbitStep);

// The enemies whose position lives in their model: a model pushed out of the arena plane goes
// back to z 0 at the same world x and y, then x = world x, y = -world y and collrect is the box
// of the given size centred there. Nothing without a model.
void followModel(enemybase& e, float box);

// True on the ticks a gunner's volley leaves: time above 90 (from the 31st tick after
// skippause), a firerate above 0 (0 or less never fires), and attacktimer an exact multiple
// of firerate (the floating-point remainder is 0).
bool volleyDue(const enemybase& e);

// The glow many turrets leave: an orange glshrap at the enemy's world point (x, -y) with a
// random whole angle 0..359, the given scale and atlas cell (0, 0.8), that stays where it was
// made and swells (moving 0, grow 1, growmod 0.25).
std::shared_ptr<glshrap> swellingGlow(const enemybase& e, float scale);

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

// The one-tick red hit flash of enemies whose damage sets a flash flag: with flash 1 the flag
// is cleared and the model coloured red for this tick, otherwise it is coloured white.
void showHitFlash(enemybase& e, int& flash);

// How an enemy's model looks: a copy of a template mesh, textured, tinted and scaled.
struct ModelLook {
    TMesh* const* mesh;  // the template's address: templates load after the rows exist
    std::array<float, 3> scale;
    const std::shared_ptr<TTexture>* texture = nullptr;  // none: untextured
    std::array<int, 3> colour = {255, 255, 255};         // white leaves the copy's colour alone
    int fx = 0, blend = 0;                               // 0 leaves the copy's setting alone
    float shine = 1;                                     // 0 leaves the copy's shininess alone
};

// A copy of look's template at world (x, -y, 0) with its shininess, then its texture (frame 0,
// layer 0), FX, blend and colour, and last its scale. None while the template is missing.
TMesh* buildModel(const ModelLook& look, float x, float y);

// A fan of `count` enemy bullets of the given look appended to enemylist at (x, y), each with
// the given speed and starting radius: bullet i heads along heading + (firstOffset + i step),
// so an offset of 0 is exactly the heading (a ring: offset 0, step 45, 8 bullets).
void fireBulletFan(EnemyList& enemylist, float x, float y, const char* look, float speed, float radius,
                   float heading, float firstOffset, float step, int count);

// Enemy bullets of the given look appended to enemylist at (x, y), one per heading, in the
// order given, each with the given speed and starting radius.
void fireHeadings(EnemyList& enemylist, float x, float y, const char* look, float speed, float radius,
                  std::initializer_list<float> headings);

// A ring volley: count enemy bullets of the given look from (x, y), bullet i heading along
// startHeading + i * 360 / count (or, with descending, startHeading + (count - i) % count *
// 360 / count: start, then the highest heading first), each starting startDistance out. A life
// above 0 replaces the bullets' own.
void fireRing(EnemyList& enemylist, float x, float y, const char* look, float speed, float startHeading, int count,
              float startDistance, bool descending = false, int life = 0);
