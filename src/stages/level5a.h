#pragma once
// level5a, "Asteroid Belt!": a side-scrolling corridor (arena x -297..1897) between two walls
// that close in towards the right; the play camera follows the ship along it. Four beam
// emitters (invincibleenemy) form a wall that advances from the left and the respawn point
// advances with it; grunts, fans of bullets (spreader), drifting rocks (asteroid1) and laser
// cannons come on the way, and at the right end the boss (boss6a) with two guard cannons ends
// the wave. The only exit leads to level 6, variant a.
// Its challenge ("Rocks away!") is played in the same corridor between two pairs of steel balls
// sliding along the walls, each pair joined by a deadly laser beam, with asteroids and mines
// streaming in; the goal is a combo of 5000 at the end of the wave.
#include <array>
#include <vector>

#include "stages/borderbase.h"
#include "stages/stage_kit.h"
#include "stages/wave_rules.h"

class TPivot;

class level5a : public borderbase {
public:
    int index = 0;                // frame counter 0..11 stepped by Update; read by nothing
    TMesh* skysphere1 = nullptr;  // sky spheres: only with the setting backgrounds on
    TMesh* skysphere2 = nullptr;
    TMesh* skysphere3 = nullptr;
    std::vector<TPivot*> pivs;    // one pivot per backdrop rock
    std::vector<float> pivrot;    // a random angle per pivot; read by nothing
    DriftField rocks;             // the backdrop rocks (rocks, rockz, rockspd, rockalpha), children of pivs
    std::array<TMesh*, 6> planets{};  // planet, planetfield, planet2 ...: built hidden, never shown
    TMesh* ball1 = nullptr;       // challenge only: the sliding balls, pairs 1-2 and 3-4
    TMesh* ball2 = nullptr;
    TMesh* ball3 = nullptr;
    TMesh* ball4 = nullptr;
    float ballrad1 = 0, ballrad2 = 0;  // read by nothing
    float ballangle = 0;          // challenge: phase of the balls' slide, degrees 0..360

    const char* className() const override { return "level5a"; }
    void reportCounters(std::vector<std::pair<std::string, double>>& out) const override;

    int createent() override;
    int Update(const std::shared_ptr<TTexture>& cubeTex, int gametimer, float fade, int showWarpPoints) override;
    int GetData(int canmove, int gametimer, SpawnList& spawnpointlist, EnemyList& enemylist, TextList& textlist,
                int combo, GlBulletList& glbulletlist) override;
    int Free() override;  // frees what this mode built
    int drawExitText(float x, float y, int level, int sublevel, int practicemode, int candrawexittext,
                     int thisrank) override;
    int resettime(int gametimer, int deadtime) override;  // the death tick; 2790 from tick 2800 on
    int getbonus() override;                              // laser shots or the enemy chaser
    int backgrounds(float overlayfade, float bgfade, int bglevelover) override;
    int rotatecam(TCamera* cam, TCamera* bgcam) override;
    int drawlines() override;                       // the challenge's two beams
    int checktrapcollisions(player& p1) override;   // challenge: 1 on a beam
    int addeffects(GlShrapList& glshriplist, FlameRingList& flameringlist, ExplosionList& explosionlist) override;
    int addinitialenemies(EnemyList& enemylist) override;  // the four emitters (normal stage)
    int camera(int gametimer, TCamera* cam, TCamera* bgcam, int playerdying, player& p1, float& camx, float& camy,
               float& bgcamx, float& bgcamy) override;
    int checkbordercollisions(float x, float y) override;  // 0 within 6 of a wall
    int getchallenge(int liveslost, std::int64_t scoregained, int combo, int secs, int tick) override;
    int practicereset(EnemyList& enemylist) override;
    int resetproperties() override;

    // The normal wave's spawns, one member per schedule row (wave_rules.h); wavetick is the
    // tick the script runs.
    void gruntColumn(WaveLists& w);
    void gruntSwarm(WaveLists& w);
    void spreaderFan(WaveLists& w);
    void asteroidDrift(WaveLists& w);
    void laserCannon(WaveLists& w);

private:
    int wavetick = 0;
    void buildBalls();
    void buildBossMount();
    void buildFloor();
    void buildBackdrop();
    void placeBalls();
    void bossArrives(WaveLists& w);
    void runChallenge(WaveLists& w, int gametimer);
};
