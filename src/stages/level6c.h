#pragma once
// level6c, "central preservation!": a round arena centred on (800, 600) with a column of metal
// parts on the line x = 800 and two fuses on it. Each fuse is a glowing vertical beam (a trap
// for the ship and for enemies that may hit traps) with a shootable head of 50 energy; shooting
// the head down, or hitting it with the close-range attack, blows it up and switches its beam
// off for the rest of the wave. The wave brings weaving insects from four points beside the
// column, falcons circling the centre on tall ellipses (so crossing the beams) and curtains of
// 16 curving bullets; a met target starts a bonus run until 3000.
// Its challenge has no column and no fuses: a red and white circle of radius 500 round the
// centre is the border, and leaving it kills. Only the curtains come, and pigs appear one after
// another to be rescued by touching them; 150 rescued meet the goal, and the record is the
// number rescued.
#include <array>

#include "stages/borderbase.h"
#include "stages/wave_rules.h"

class TSurface;

class level6c : public borderbase {
public:
    int index = 0;  // frame of the ripple texture, 0 .. 11
    TMesh* cyl1 = nullptr;
    TMesh* cyl2 = nullptr;
    int ftime = 0;  // tick counter of the fuse sparks
    TMesh* ball1 = nullptr;  // the column's end spheres: ball1 and ball4
    TMesh* ball2 = nullptr;  // the head of fuse 1
    TMesh* ball3 = nullptr;  // the head of fuse 2
    TMesh* ball4 = nullptr;
    int f1energy = 50, f2energy = 50;      // a fuse is live while its energy is above 0
    int flashfuse1 = 0, flashfuse2 = 0;    // 1 for the tick after the head was hit (red)
    int exfuse1 = 0, exfuse2 = 0;          // 1 from the head's destruction until its explosion
    TMesh* skysphere1 = nullptr;
    TMesh* skysphere2 = nullptr;
    TMesh* skysphere3 = nullptr;
    TMesh* mesh1 = nullptr;  // the two waving ribbons of the backdrop
    TMesh* mesh2 = nullptr;
    TSurface* surf1 = nullptr;
    TSurface* surf2 = nullptr;
    int pigcount = 0;      // pigs rescued, copied from the session every tick of the challenge
    float meshalpha = 0;   // the ribbons' alpha, rising to 1

    const char* className() const override { return "level6c"; }
    void reportCounters(std::vector<std::pair<std::string, double>>& out) const override;

    int createent() override;
    int Update(const std::shared_ptr<TTexture>& cubeTex, int gametimer, float fade, int showWarpPoints) override;
    int GetData(int canmove, int gametimer, SpawnList& spawnpointlist, EnemyList& enemylist,
                TextList& textlist, int combo, GlBulletList& glbulletlist) override;
    int Free() override;      // frees only what was made
    int getbonus() override;  // 0: every pod is the laser-shots pick-up
    int backgrounds(float overlayfade, float bgfade, int bglevelover) override;
    int rotatecam(TCamera* cam, TCamera* bgcam) override;
    int drawlines() override;  // the live fuses' beams, or the challenge circle
    int resetproperties() override;  // the base reset, both fuses back to 50
    // A shot on a live fuse head: the head loses the shot's damage (whole part kept); 1 on a hit.
    int checkshootables(bulletbase& shot) override;
    int checktrapcollisions(player& p1) override;
    // The close-range attack (radius 120 round the ship) on a live fuse head: 5 damage a tick.
    int checkCRAtrapcollisions(player& p1, int powerradiustime) override;
    int checkenemytrapcollisions(enemybase& enemy) override;
    int addeffects(GlShrapList& glshriplist, FlameRingList& flameringlist, ExplosionList& explosionlist) override;
    int camera(int gametimer, TCamera* cam, TCamera* bgcam, int playerdying, player& p1, float& camx, float& camy,
               float& bgcamx, float& bgcamy) override;
    // 1 (keep an enemy bullet) inside world x 0..2000, y -2200..500.
    int checkbordercollisions(float x, float y) override;
    int getchallenge(int liveslost, std::int64_t scoregained, int combo, int secs, int tick) override;
    int addpigs(PigList& piglist, int pigscollected, int gametimer) override;

    // Fuse i (0: fuse 1, above the centre; 1: fuse 2, below it).
    int& fuseEnergy(int i) { return i == 0 ? f1energy : f2energy; }
    bool fuseLive(int i) const { return (i == 0 ? f1energy : f2energy) > 0; }

    // The wave's spawns, one member per schedule row (wave_rules.h).
    void insect(WaveLists& w);
    void bonusInsect(WaveLists& w);
    void falcon(WaveLists& w);
    void bonusFalcon(WaveLists& w);
    void curtainA(WaveLists& w);
    void curtainB(WaveLists& w);
    void curtainC(WaveLists& w);
    void curtainD(WaveLists& w);
    void curtainsEF(WaveLists& w);

private:
    void buildColumn();
    void buildRibbons();
    void waveRibbons();
    void hitFuse(int i, float damage);
    void hideColumn();
    TMesh* fuseHead(int i) const { return i == 0 ? ball2 : ball3; }
    int& fuseFlash(int i) { return i == 0 ? flashfuse1 : flashfuse2; }
    int& fuseExploding(int i) { return i == 0 ? exfuse1 : exfuse2; }
};
