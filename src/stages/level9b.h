#pragma once
// level9b, "combo-tastic!": the rectangle from (400, 300) to (1200, 900). The wave is shuriken
// generators only: every 120 ticks up to 2399, while fewer than three firing enemies live,
// three generators warp in (one at a random one of five points, two near the bottom). With
// exits earned, one generator at a time comes until tick 3000; three firing enemies alive at
// once, or tick 3000, end the wave. Pods are always laser shots.
//
// The challenge is a 7300-tick score run through the older enemy classes, spawned round the
// arena's edge from a table of windows (level9b_challenge.cpp), ending with two boss1 and a
// boss6b2; it is always met, and the record is the points gained.
#include <vector>

#include "stages/borderbase.h"

class level9b : public borderbase {
public:
    int index = 0;  // frame of the ripple backdrop, 0 .. 11
    TMesh* skysphere1 = nullptr;
    TMesh* skysphere2 = nullptr;
    TMesh* skysphere3 = nullptr;  // made hidden, shown once the border has gone
    int firing = 0;               // live enemies with a firerate above 0, as last counted

    const char* className() const override { return "level9b"; }
    void reportCounters(std::vector<std::pair<std::string, double>>& out) const override;

    int createent() override;
    int Update(const std::shared_ptr<TTexture>& cubeTex, int gametimer, float fade, int showWarpPoints) override;
    int GetData(int canmove, int gametimer, SpawnList& spawnpointlist, EnemyList& enemylist,
                TextList& textlist, int combo, GlBulletList& glbulletlist) override;
    int Free() override;      // frees only what was made
    int getbonus() override;  // 0: laser shots
    int backgrounds(float overlayfade, float bgfade, int bglevelover) override;
    int rotatecam(TCamera* cam, TCamera* bgcam) override;
    int camera(int gametimer, TCamera* cam, TCamera* bgcam, int playerdying, player& p1, float& camx, float& camy,
               float& bgcamx, float& bgcamy) override;
    int checkbordercollisions(float x, float y) override;  // the rectangle's sides, radius 3
    // In the challenge: keeps a better points gained and is always met; otherwise 0.
    int getchallenge(int liveslost, std::int64_t scoregained, int combo, int secs, int tick) override;

private:
    int normalWave(int gametimer, SpawnList& spawnpointlist, EnemyList& enemylist, TextList& textlist, int combo);
};

// The challenge script: one call at wave tick gametimer (canmove 1, gametimer above 0).
// 1 once the run is over (from 7301).
int level9bChallenge(int gametimer, SpawnList& spawnpointlist);
