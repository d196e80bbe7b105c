#pragma once
// What the level-10 stages share:
//  - the centre's blast: once the core (10a) or the lasers (10b) are gone, the stage's own
//    `lastrad` grows by 12 a tick up to 600 with a flame ring every 5th tick of its `timer`;
//    at lastrad 144 the arena is cleared and the big heart arrives;
//  - the backdrop zoom: zoomed out during the blast, then a slow pulse while the exits are up;
//  - the orbiter wave: five orbiters (on each radius given) 7 degrees apart, starting where the
//    ship stands seen from the centre, each behind a 1-tick marker, the direction alternating
//    from wave to wave;
//  - the three sky spheres and the rippling floor.
// Arena coordinates unless a name says world; the centre is (800, 600).
#include <array>
#include <initializer_list>
#include <memory>

#include "session/session_lists.h"

class TMesh;
class TTexture;
class bigheart;
class enemybase;
class borderbase;

// The blast: the stage's own lastrad, not the session's exit-phase one.
inline constexpr int kBlastStep = 12;
inline constexpr int kBlastEnd = 600;
inline constexpr int kBlastRingEvery = 5;
inline constexpr int kHeartArrivesAt = 144;  // the twelfth tick of the blast
inline constexpr int kBlastCoversCentreFrom = 60;

// One tick of a running blast: while lastrad is below 600, a flame ring of radius lastrad round
// the centre (world (centreX, centreY), the arena centre (800, -600) unless given) with the
// chorus sound on ticks where timer is a multiple of 5, then lastrad += 12.
void growBlast(int& lastrad, int timer, FlameRingList& flameringlist, float centreX = 800, float centreY = -600);

// Frees and removes every enemy of the list (the arena cleared for the heart, or for a restart).
void freeAllEnemies(EnemyList& enemylist);
// Clears the arena, then appends the heart.
void heartArrives(EnemyList& enemylist, const std::shared_ptr<bigheart>& heart);
// True while some enemy of the list has the flag (isCrawl: a turret left; isbigheart: the heart).
bool anyEnemyWith(EnemyList& enemylist, int enemybase::*flag);

// The backdrop camera's zoom. While the border shows and the level is not over: blastZoom once
// lastrad is above 60 (returns true then). While the exits are up: zmtm += 0.05 and
// camzoom = 1 - 0.5 sin(zmtm), at least 0.4.
bool stepBackdropZoom(borderbase& stage, float& zmtm, int lastrad, int levelover, float blastZoom);

// The orbiter wave. Direction 0.7 when orbiterDir is 0 (it becomes 1), else -0.7 (it becomes
// 0), times speedFactor; first angle: the ship's bearing from the centre + 270 (playerx and
// playery are the ship's world position). For k = 0..4, one orbiter10a per radius.
void orbiterWave(SpawnList& spawnpointlist, int& orbiterDir, float playerx, float playery,
                 std::initializer_list<float> radii, float speedFactor = 1);

// The three sky spheres (only with the setting backgrounds on): sky1tex, alphas 0.5, 0.3, 0.3,
// scales 100, 120, 160.
using SkyTrio = std::array<TMesh*, 3>;
void buildSkyTrio(SkyTrio& skies);
// One tick: alphas 0.5, 0.5 and 0.5 - fade, each turning by yaw 0.1.
void animateSkyTrio(const SkyTrio& skies, float fade);
void freeSkyTrio(SkyTrio& skies);

// The backdrop floor: a flipped blue sphere of 32 segments rolled 135 degrees at
// (800, -600, z) with alpha 0.99, FX 1.
TMesh* buildRippleFloor(float rx, float ry, float rz, float z);
// One tick: the frame steps on even camtimer ticks; texture of that frame, alpha 0.5 - fade / 2.
void rippleFloor(TMesh* floor, int& index, float camtimer, float fade);
