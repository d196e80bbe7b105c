#pragma once
// level11a, "Rockin'!": a ring of 36 corners turns round the arena centre, each corner
// breathing between radius 210 and 290; touching the ring kills. The wave is rocks only:
// streams of asteroids from a spawn line 500 from the centre that travels round it, and in the
// last third spiralling vortex rocks. Targets 1200 and 1400.
// Its challenge is endless: phases of 3000 ticks, each a little faster, with extra spirals from
// the third on; reaching the fifth phase completes it ("Challenge Complete!" once) and play goes
// on. The session keeps the score as the record at each respawn and at a quit from the pause.
#include <array>

#include "stages/borderbase.h"
#include "stages/level11_kit.h"
#include "stages/segment_walls.h"
#include "stages/wave_rules.h"

class level11a : public borderbase {
public:
    static constexpr int kCorners = 36;
    static constexpr int kRocks = 50;

    int index = 0;               // ripple frame, stepped on even camtimer ticks; read by nothing
    int practicelevel = 0;       // challenge phases completed since the last reset
    int practicephase = 0;       // wave tick where the current phase began (a multiple of 3000)
    int practicephasetimer = 0;  // challenge calls since the phase began
    std::array<TMesh*, 3> skies{};  // skysphere1..3
    int drawmessage = 0;         // 1: "Challenge Complete!" is due
    int donemessage = 0;         // 1: it was shown since the last reset
    BackdropField rocks;         // rocks, rockz, rockspd, rockalpha (unused) and spr
    float lineang = 0;           // turn of the whole ring, degrees
    std::array<float, kCorners> linerad{};  // radius of each corner
    std::array<float, kCorners> radang{};   // phase of each corner's breathing, degrees

    level11a();

    const char* className() const override { return "level11a"; }
    void reportCounters(std::vector<std::pair<std::string, double>>& out) const override;

    int createent() override;
    int Update(const std::shared_ptr<TTexture>& cubeTex, int gametimer, float fade, int showWarpPoints) override;
    int GetData(int canmove, int gametimer, SpawnList& spawnpointlist, EnemyList& enemylist, TextList& textlist,
                int combo, GlBulletList& glbulletlist) override;
    int Free() override;
    int getbonus() override;  // chain shots or the chaser
    int backgrounds(float overlayfade, float bgfade, int bglevelover) override;
    int rotatecam(TCamera* cam, TCamera* bgcam) override;
    int drawlines() override;
    int checktrapcollisions(player& p1) override;
    int newaddtext(TextList& textlist, int gametimer, int combo, int fps, std::int64_t score, int nextmulti,
                   int level, int sublevel, int lives, int multiplier, int enemiesshot,
                   int multipliercounter) override;
    int checkbordercollisions(float x, float y) override;  // inside the circle of radius 750
    int practicereset(EnemyList& enemylist) override;

    // The ring's 36 edges in world coordinates (corner k to k + 1, the last back to 0).
    std::array<WallSegment, kCorners> ringEdges() const;

    // The spawns (the wave's rows).
    void rockA(WaveLists& w, float speed);
    void rockB(WaveLists& w, float speed);
    void vortex(WaveLists& w);
    void rockASpeed4(WaveLists& w) { rockA(w, 4); }
    void rockBSpeed6(WaveLists& w) { rockB(w, 6); }
    void rockBSpeed4(WaveLists& w) { rockB(w, 4); }

private:
    void runChallenge(WaveLists& w, int gametimer);
};
