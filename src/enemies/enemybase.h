#pragma once
// enemybase: the base of every enemy, boss, hazard and enemy bullet. Its fields are the enemy's
// side of the contract with the game session and the wave scripts; its virtual operations, in
// slot order, are how the session drives each enemy once per tick (see newgame's enemy walk).
// Everything is public: the session, the stages and the subclasses read and write the fields.
//
// Coordinates: arena x right, y down; an enemy at (x, y) puts its model at world (x, -y, 0).
// The heading is `Angle` in degrees; a step of d along it is x += d cos(Angle), y += d sin(Angle).
// Flags are ints tested against 1 (or 0) exactly.
//
// An enemy never removes itself: it reports through Update, damage or checkautokill returning 1,
// and the session explodes (where its rule says so), frees and removes it.
#include <memory>
#include <string>

#include "app/geometry.h"
#include "session/session_lists.h"

class TMesh;
class TTexture;
class player;

class enemybase {
public:
    virtual ~enemybase() = default;

    int clearable = 1;      // removed by the death clearing, pod bombs, the blast (as a bullet)
    int isbigheart = 0;
    int nomissiles = 0;     // homing missiles pass through it
    int ispulser = 0;       // a damage result of 1 never counts as a kill
    int isFlamer = 0;
    float x = 0;
    float y = 0;
    float Angle = 0;
    float radius = 0;       // per-class distance value; nudge uses it
    rect collrect;          // arena box (top-left corner, w, h)
    float energy = 1;
    int value = 10;         // points for a kill (times the multiplier)
    int iswatercarrier = 0;
    float wx2 = 0;
    float wy2 = 0;
    int flashdamage = 0;
    int sendEnemyTexture = 0;
    int countedIfBullet = 0;  // session bookkeeping: counted in bulletsSpawned
    int donecombopoints = 0;  // session bookkeeping for isflower
    int isflower = 0;
    int isredplayer = 0;
    int powerradiustime = 0;
    float reboundxvel = 0;
    float reboundyvel = 0;
    int spinouttime = 0;
    int pausemode = 0;
    int pausetime = 0;
    int doCRA = 0;
    int addveg = 0;
    int iscrveg = 0;
    int autokill = 0;
    int autokilltime = 120;
    float speed = 1;
    int attacktimer = 0;
    float firerate = 0;
    int canNudge = 1;
    int orbit = 0;
    int isbullet = 0;
    int isinv = 0;
    int time = 0;
    int isgen = 0;
    int bulletinv = 0;
    int isCrawl = 0;
    int originalenergy = 0;
    float origX = 0;
    float origY = 0;
    int chinkDamage = 1;
    int isboss = 0;
    int leadinv = 0;
    int spawnedbonus = 0;
    int doboundscheck = 0;
    int Kill = 0;
    int killnow = 0;
    int isRingshot = 0;
    int istimedspinner = 0;
    int canHitTraps = 0;
    TMesh* entity = nullptr;
    TMesh* e = nullptr;

    // The class name as the scripts write it ("grunt", "enemybullet" ...), for reports.
    virtual const char* className() const = 0;

    // Slot order. Create(x, y, look, speed, a, b) is a static function of each class: it sets
    // x, y, speed, collrect, energy, value and the flags, and makes no model.
    // The base bodies below are what a class gets when it does not override a slot; all return
    // 0 unless stated.
    virtual int Free();  // frees e, then entity, each only when set, and clears both
    // One tick of behaviour; 1 when the enemy is finished (the session removes it).
    virtual int Update(player& p1, EnemyList& enemylist, float levelEnemyFactor,
                       RescuableList& rescuablelist) = 0;
    virtual int setoriginalenergy();                   // originalenergy = energy truncated
    virtual int checkplayercollisions(const rect& r);  // 1 when collrect overlaps r
    virtual int checkcollisions(const rect& r);        // 1 when collrect overlaps r
    virtual int checkselfcollisions(EnemyList& enemylist);  // separationPush (enemy_moves.h)
    // energy -= amount; 1 when energy is then 0 or less (a kill), else 0.
    virtual int damage(float amount, ShrapList& shraplist, EnemyList& enemylist, GlShrapList& glshriplist);
    virtual int keepinbounds();  // nothing
    virtual int nudge();         // steps radius - 7 along Angle (knock-back of a survived shot)
    // The death burst: an explosion (white, size 8) and a flame explosion at the enemy.
    virtual int makeExplosions(ExplosionList& explosionlist, ShrapList& shraplist, GlShrapList& glshriplist);
    virtual int addeffects(ShrapList& shraplist, GlShrapList& glshriplist);  // nothing
    // Relocates to a random point outside the arena's centre block (x 266..532, y 200..400);
    // time = 0. Draws Rand(1, 3) for the column, then x, then (column 2) Rand(1, 2), then y.
    virtual int shuffle();
    virtual int createEnt();  // nothing; classes build entity (and e) here
    virtual int tripleval();  // 0; added to the session's triplecount on a kill
    virtual int skippause();  // time = 60
    virtual int drawlines(ShrapList& shraplist);  // nothing
    // Line pass, after drawlines: an enemy carrying its own lightning draws it here, so the
    // bolt's sparks go to the spark list like every other bolt's. Nothing.
    virtual int drawbolts(GlShrapList& glshriplist);
    virtual int getstopped();                     // 0; 1 asks for a bolt to (origX, -origY)
    virtual int getEntity();                      // 1 when entity is set: the first-tick test
    // World position of entity (world y = -arena y); without a model, the enemy's own
    // position in world units (x, -y), so a read after Free stays harmless.
    virtual float getentityx();
    virtual float getentityy();
    virtual int gettex(const std::shared_ptr<TTexture>& tex);  // nothing
    virtual int drawGL();                                      // nothing
    // 1 at once when killnow = 1; with autokill = 1, counts autokilltime down and gives 1 on
    // the call that brings it to exactly 0; else 0.
    virtual int checkautokill();
    virtual int repelCRA(player& p1, int powerradiusactive);                      // nothing
    virtual int dodgebullets(const rect& r, player& p1, int powerradiusactive);   // nothing
    virtual int redplayerattack(GlShrapList& glshriplist, GlSpriteList& glspritelist);  // nothing
    virtual int checkbullets(BulletList& bulletlist, MissileList& missilelist);   // nothing
};

// Type-function shape every enemy class offers as its static Create.
using EnemyRef = std::shared_ptr<enemybase>;
