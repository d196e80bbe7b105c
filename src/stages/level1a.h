#pragma once
// level1a, "Easy Peasy!": the stage of level 1, one object in each of the row's three cells.
// A diamond arena (a square border turned by 45 degrees) with a flame jet at each corner, a
// backdrop of drifting rocks and a tunnel of star tiles, and a wave of grunts only: singles
// and wedges of three from a random side, lines of seven surging grunts along the edges, and
// after a met target a stream along two edges. Its challenge: every grunt bursts into eight
// bullets when it dies; the goal is a combo of 2500.
#include <array>

#include "stages/borderbase.h"
#include "stages/stage_kit.h"
#include "stages/wave_rules.h"

class TSurface;
class grunt;

class level1a : public borderbase {
public:
    static constexpr int kTunnelTiles = 30;

    int index = 0;                  // frame of the background plane's ripple (0 .. 11)
    float zmtm = 0;                 // phase of the background zoom pulse of the exit phase
    std::array<TMesh*, 8> jets{};   // 0 .. 3 the outer flames, 4 .. 7 the inner ones
    int extendside = 0;             // edge of the bonus stream's next grunt; kept across waves
    DriftField rocks;               // the rock field (rocks, rockz, rockspd, rockalpha)
    std::array<TMesh*, kTunnelTiles> flr{};       // the tunnel's star tiles
    std::array<TSurface*, kTunnelTiles> flrsurf{};
    int side = 0;                   // spawn side drawn on every GetData call: 0 top, 1 bottom, 2 left, 3 right

    const char* className() const override { return "level1a"; }
    void reportCounters(std::vector<std::pair<std::string, double>>& out) const override;

    int createent() override;
    int Update(const std::shared_ptr<TTexture>& cubeTex, int gametimer, float fade, int showWarpPoints) override;
    int GetData(int canmove, int gametimer, SpawnList& spawnpointlist, EnemyList& enemylist,
                TextList& textlist, int combo, GlBulletList& glbulletlist) override;
    int Free() override;
    int getbonus() override;  // always 0, laser shots
    int backgrounds(float overlayfade, float bgfade, int bglevelover) override;
    int rotatecam(TCamera* cam, TCamera* bgcam) override;
    int addeffects(GlShrapList& glshriplist, FlameRingList& flameringlist, ExplosionList& explosionlist) override;
    int camera(int gametimer, TCamera* cam, TCamera* bgcam, int playerdying, player& p1, float& camx, float& camy,
               float& bgcamx, float& bgcamy) override;
    int checkbordercollisions(float x, float y) override;  // inside the circle of radius 400
    int getchallenge(int liveslost, std::int64_t scoregained, int combo, int secs, int tick) override;

    // The wave's spawns, one member per schedule row (wave_rules.h).
    void leadGrunt(WaveLists& w);
    void wedgeOfThree(WaveLists& w);
    void surgingLineL1(WaveLists& w);
    void surgingLineL2(WaveLists& w);
    void surgingLineL3(WaveLists& w);
    void surgingLinesL3AndL2(WaveLists& w);
    void bonusStreamGrunt(WaveLists& w);

private:
    void buildJets();
    void buildRockField();
    void buildTunnel();
    void animateTunnel();
    std::shared_ptr<grunt> spawnGrunt(WaveLists& w, float x, float y, const char* look, float speed,
                                            int markerLength);
    void spawnSurgingLine(WaveLists& w, int line, int dolines);
};
