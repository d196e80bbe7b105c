#pragma once
// level15c, "finalé!": the last stage of a run, played along a corridor to the right in three
// phases.
//  1. The ride: a red and white circle of radius 200 travels along y 600 from x 800 to 4900 with
//     the wave tick; the ship must stay inside it (leaving it is a trap hit) while a cannon
//     drops falling shots and grunts, shot fans and bombs come. Touching the target (5000, 600)
//     starts a burst of flame rings that clears the field; 12 ticks later phase 2 begins.
//  2. The dragons: the ring arena round (5000, 600) shows, two dragons come; once the enemy
//     list is empty (and 250 ticks have passed) phase 3 begins.
//  3. The winged core comes to (5000, 400); the wave is over once no `isbigheart` enemy is left.
// The challenge starts in phase 3 in a smaller arena whose upper rim is a deadly wall, against
// the cave boss, and keeps the best time. One exit, at (5000, 350), completes the run.
// Arena coordinates (x right, y down) unless a name says world.
#include <array>

#include "stages/borderbase.h"

class TSurface;

class level15c : public borderbase {
public:
    static constexpr int kTargetRings = 5;
    static constexpr int kFloorTiles = 100;

    float zmtm = 0;     // not used by this stage
    int index = 0;      // frame of the hidden backdrop disc
    TMesh* skysphere1 = nullptr;  // never made here; freed if present
    TMesh* skysphere2 = nullptr;
    TMesh* skysphere3 = nullptr;
    int practicesetup = 0;  // 1 once the challenge arena is set up
    int phase2timer = 0;    // ticks of phase 2 while the ship can move; 0 while it cannot
    int phase3timer = 0;    // the same for phase 3
    int killbuletsetc = 0;  // request: every enemy gets killnow on the next wave-script call
    std::array<TSprite*, kTargetRings> ringarr{};  // the target's rings at (5000, 600)
    int destroyphase1 = 0;  // 1 from the tick the ship touched the target
    int lastrad = 0;        // radius of the burst: +12 a tick while destroyphase1 is 1, up to 600
    TMesh* cannon = nullptr;
    TMesh* shinecannon = nullptr;
    float ringrot = 0;  // not used by this stage
    int movering = 0;   // not used by this stage
    std::array<TMesh*, 8> spinballs{};  // not used by this stage
    int phase = 1;
    float ringx = 800;  // x of the travelling circle's centre (its y is 600)
    int speed = 0;      // not used by this stage
    std::array<TMesh*, kFloorTiles> flr{};  // backdrop floor tiles (with the setting backgrounds)
    std::array<TSurface*, kFloorTiles> flrsurf{};

    const char* className() const override { return "level15c"; }
    void reportCounters(std::vector<std::pair<std::string, double>>& out) const override;

    int createent() override;
    int Update(const std::shared_ptr<TTexture>& cubeTex, int gametimer, float fade, int showWarpPoints) override;
    int GetData(int canmove, int gametimer, SpawnList& spawnpointlist, EnemyList& enemylist, TextList& textlist,
                int combo, GlBulletList& glbulletlist) override;
    int Free() override;
    int drawExitText(float x, float y, int level, int sublevel, int practicemode, int candrawexittext,
                     int thisrank) override;
    int resettime(int gametimer, int deadtime) override;  // the tick of the death
    int getbonus() override;                              // laser shots only
    int rotatecam(TCamera* cam, TCamera* bgcam) override;
    int drawlines() override;
    int resetproperties() override;
    int checktrapcollisions(player& p1) override;
    int addeffects(GlShrapList& glshriplist, FlameRingList& flameringlist, ExplosionList& explosionlist) override;
    int camera(int gametimer, TCamera* cam, TCamera* bgcam, int playerdying, player& p1, float& camx, float& camy,
               float& bgcamx, float& bgcamy) override;
    int newaddtext(TextList& textlist, int gametimer, int combo, int fps, std::int64_t score, int nextmulti,
                   int level, int sublevel, int lives, int multiplier, int enemiesshot,
                   int multipliercounter) override;
    int checkbordercollisions(float x, float y) override;
    int backgrounds(float overlayfade, float bgfade, int bglevelover) override;
    int getchallenge(int liveslost, std::int64_t scoregained, int combo, int secs, int tick) override;
    int practicereset(EnemyList& enemylist) override;

private:
    void buildFloorTiles();
    void moveFloorTiles();
    void tintFloorTiles(float alpha);
    void phaseOneScript(int t, SpawnList& spawnpointlist, EnemyList& enemylist);
    void raiseExits();
    void runExits();
};
