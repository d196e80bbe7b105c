#pragma once
// borderbase: the base of every stage. A stage builds the backdrop and the arena border of one
// level variant, animates them, runs its traps and shootable objects, draws its HUD, runs its
// wave script (GetData), and at the end of the wave fades the border out and raises the exits.
// The session owns one object per table cell (levelarray) and drives the current one through
// the virtual operations below, in slot order.
//
// Coordinates: arena units, x right, y down, centre (800, 600); an entity at arena (x, y)
// stands at world (x, -y). Fields holding world coordinates say so. Times are 60 Hz ticks.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/geometry.h"
#include "session/session_lists.h"

class TMesh;
class TSprite;
class TCamera;
class TTexture;
class player;
class enemybase;

class borderbase {
public:
    borderbase() = default;
    virtual ~borderbase() = default;
    borderbase(const borderbase&) = delete;
    borderbase& operator=(const borderbase&) = delete;

    int tut_disableCRA = 0;
    int joytimer = 0;
    int gotnewchallengescore = 0;
    int targettype = 0;       // HUD target lines: 0 "exit 2:"/"exit 3:", 1 "bonus 1:"/"bonus 2:"
    int parSecs = 59;
    int parScore = 0;
    int parCombo = 0;
    float exittextalpha = 0;
    std::string hudextraline1;
    std::string hudextraline2;
    int istutorialstage = 0;
    int practicedofruitgrid = 0;
    float aspectcorrector = 0.0006f;
    int practiceallowbonus = 1;
    int practiceallowcloserange = 1;
    int allowcountdown = 1;
    int practiceBulletlinecheck = 0;
    int practicekillplayer = 0;  // a stage sets 1 to kill the ship; the session serves it once
    int practicepuckbehaviour = 0;
    int practiceallowshots = 1;
    int practiceusepuck = 0;
    int challengeType = 0;
    std::int64_t challengeScore = 0;
    int challengeSecs = 0;
    int challengeCombo = 0;
    int secs = 0;
    int thistick = 0;
    int medaltarget = 0;
    int thislevel = 0;  // level - 1
    int haircount = 0;
    int playerallowmissiles = 1;
    int playerallowmove = 1;
    int canaddfaries = 1;
    int bonusrate = 100;
    int wavefailed = 0;
    int movecamondeath = 1;
    int sendEnemyTexture = 0;
    int isVortex = 0;
    TMesh* vort = nullptr;  // the vortex stage's vortex, which the pods spiral into
    // 1: a shot that a stage mesh (collision type 2) stopped is still offered to checkshootables
    // before it goes, so a stage whose target is such a mesh (15b's boss) can count the hit.
    int shotsEndOnStageMeshes = 0;
    int addhearts = 0;
    int ready = 0;          // 1 once the opening camera swing has settled
    float camtimer = 0;     // +1 per rotatecam call
    float camstartrad = 1000;
    int camangle = 0;
    float camspinspeed = 2;
    float bgmeshalpha = 0.2f;
    int vegcount = 0;
    float x = 800;
    float y = -600;
    float xscale = 0, yscale = 0, zscale = 0;
    float Angle = 0;
    TMesh* ent1 = nullptr;
    TMesh* ent2 = nullptr;
    TMesh* ent3 = nullptr;
    TMesh* shineent1 = nullptr;
    TMesh* shineent2 = nullptr;
    TMesh* shineent3 = nullptr;
    float p1startx = 800;   // world x
    float p1starty = -600;  // world y
    float playerx = 0;
    float playery = 0;
    int p1canmove = 0;
    int hiddentimer = 0;
    TMesh* exitent = nullptr;
    std::shared_ptr<warppoint> warp;   // exit into variant a; in a challenge "Finish"
    std::shared_ptr<warppoint> warp2;  // retry exit of a challenge
    std::shared_ptr<warppoint> warp3;  // exit 2, variant b
    std::shared_ptr<warppoint> warp4;  // exit 3, variant c
    float borderalpha = 1;
    int bordershidden = 0;
    float exitalpha = 0;
    std::array<TSprite*, 8> rings{};
    float ringangle = 0;
    TMesh* bgmesh = nullptr;
    int explRingX = 800;
    int explRingY = -600;
    float crusherx = 0;
    float camzoom = 1;
    float camzoom2d = 0.0025f;
    int donesetupexitstars = 0;
    float camxoffset = 0;
    float camyoffset = 0;
    float camstartx = 0;
    float camstarty = 0;  // world y
    float camrot = 0;
    float camz = -50;
    float camdiv = 8;
    int movecam = 1;
    float zoompwr = 0;
    int challengeenemiesmissed = 0;
    int practicemode = 0;
    int openexit2 = 0;
    int openexit3 = 0;

    // The class name as the table writes it ("level1a", "tutoriallevel" ...), for reports.
    virtual const char* className() const = 0;
    // The stage's own counters for the driver's report, by field name; none by default.
    virtual void reportCounters(std::vector<std::pair<std::string, double>>& out) const { (void)out; }

    // Slot order.
    virtual int createent() = 0;
    virtual int Update(const std::shared_ptr<TTexture>& cubeTex, int gametimer, float fade, int showWarpPoints) = 0;
    virtual int GetData(int canmove, int gametimer, SpawnList& spawnpointlist, EnemyList& enemylist,
                        TextList& textlist, int combo, GlBulletList& glbulletlist) = 0;
    virtual int Free() = 0;
    virtual int drawExitText(float x, float y, int level, int sublevel, int practicemode,
                             int candrawexittext, int thisrank);
    virtual int addcombo();
    virtual int resettime(int gametimer, int deadtime);
    virtual int getbonus();
    virtual int backgrounds(float overlayfade, float bgfade, int bglevelover);
    virtual int getcamcoords();
    virtual int getpowerradius(float powerradiustime);
    virtual int rotatecam(TCamera* cam, TCamera* bgcam);
    virtual int drawlines();
    virtual int resetproperties();
    virtual int updatewarppoints(GlShrapList& glshriplist);
    virtual int checkwarpcollisions(const rect& r);
    virtual int getp1(player& p1);
    virtual int checkshootables(bulletbase& shot);
    virtual int checktrapcollisions(player& p1);
    virtual int checkCRAtrapcollisions(player& p1, int powerradiustime);
    virtual int checkenemytrapcollisions(enemybase& enemy);
    virtual int addeffects(GlShrapList& glshriplist, FlameRingList& flameringlist, ExplosionList& explosionlist);
    virtual int addinitialenemies(EnemyList& enemylist);
    virtual int addglsprites(GlSpriteList& glspritelist);
    virtual int camera(int gametimer, TCamera* cam, TCamera* bgcam, int playerdying, player& p1,
                       float& camx, float& camy, float& bgcamx, float& bgcamy);
    virtual int newaddtext(TextList& textlist, int gametimer, int combo, int fps, std::int64_t score,
                           int nextmulti, int level, int sublevel, int lives, int multiplier,
                           int enemiesshot, int multipliercounter);
    virtual int addText(TextList& textlist, int gametimer, int combo, int fps, std::int64_t score,
                        int nextmulti, int level, int sublevel, int lives, int multiplier,
                        int enemiesshot, int multipliercounter);
    virtual int checkbordercollisions(float x, float y);
    virtual int getsecs(int secs, int tick);
    virtual int addhair(HairList& hairlist);
    virtual int getchallenge(int liveslost, std::int64_t scoregained, int combo, int secs, int tick);
    virtual int practicereset(EnemyList& enemylist);
    virtual int checkvegcollisions(crveg& veg);
    virtual int getpuck(puck& thepuck);
    virtual int addmsdbonuses(MsdBonusList& msdbonuslist, int gametimer);
    virtual int addpigs(PigList& piglist, int pigscollected, int gametimer);
    virtual int addtutorialpanels(PanelList& panellist, int gametimer, BurstList& burstlist);
    virtual int boostpowerradius();
    virtual int setuprings();
    virtual int updaterings();
};
