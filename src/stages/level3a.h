#pragma once
// level3a, "Sandwich!": a tall arena (the standard border stretched to 70 x 90) where the ship
// is caught between two rows of grunts that come in at three points near the top (y 300) and
// three near the bottom (y 900); in the second half both rows at once, with tougher grunts at
// four points between them. A met target starts a run of fast pairs until the bonus end.
// Behind the arena 100 glowing blue cubes stream past the background camera.
// Its challenge: the same wave, but every grunt carries a vegetable it drops when killed; the
// ship collects them by flying over them, and the goal is 300.
#include "stages/borderbase.h"
#include "stages/stage_kit.h"
#include "stages/wave_rules.h"

class grunt;

class level3a : public borderbase {
public:
    static constexpr int kCubes = 100;

    int index = 0;  // frame of the rippling floor texture, 0 .. 11
    TMesh* skysphere1 = nullptr;  // sky spheres: only with the setting backgrounds on
    TMesh* skysphere2 = nullptr;
    TMesh* skysphere3 = nullptr;  // shown once the border has gone
    DriftField cubes;  // the backdrop cube field (cubes, cubez, cubespeed, cubealpha)
    float camcounter = 0;  // phase of the background camera's zoom pulse, +0.5 per tick

    const char* className() const override { return "level3a"; }
    void reportCounters(std::vector<std::pair<std::string, double>>& out) const override;  // vegcount

    int createent() override;
    int Update(const std::shared_ptr<TTexture>& cubeTex, int gametimer, float fade, int showWarpPoints) override;
    int GetData(int canmove, int gametimer, SpawnList& spawnpointlist, EnemyList& enemylist,
                TextList& textlist, int combo, GlBulletList& glbulletlist) override;
    int Free() override;
    int getbonus() override;  // chain shots or laser shots, even odds
    int backgrounds(float overlayfade, float bgfade, int bglevelover) override;
    int rotatecam(TCamera* cam, TCamera* bgcam) override;
    int camera(int gametimer, TCamera* cam, TCamera* bgcam, int playerdying, player& p1, float& camx, float& camy,
               float& bgcamx, float& bgcamy) override;
    int checkbordercollisions(float x, float y) override;  // inside the circle of radius 400
    int getchallenge(int liveslost, std::int64_t scoregained, int combo, int secs, int tick) override;

    // The wave's spawns, one member per schedule row (wave_rules.h).
    void topGrunt(WaveLists& w);
    void bottomGrunt(WaveLists& w);
    void pairOfRows(WaveLists& w);
    void toughGrunt(WaveLists& w);
    void bonusPair(WaveLists& w);

private:
    void buildFloor();
    void buildBackdrop();
    void driftCubes();
    void scatterCubes();
    std::shared_ptr<grunt> spawnGrunt(WaveLists& w, float x, float y, const char* look, float speed,
                                      int markerLength, int markerSize = 1);
};
