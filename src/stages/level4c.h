#pragma once
// level4c, "Electro-Tunnel!": a long horizontal tunnel round the arena centre, 1260 wide and
// 220 high, over a black rippling floor. Grunts stream in from both ends and electrodes arrive
// at the left and the right end in turn, spraying sparks all round them; behind the arena
// yellow lightning bolts flash at random. The play camera follows every movement of the ship.
// Its challenge is a spark storm in a round arena with a metal sphere at the centre: sparks
// pour out of the centre every tick while groups of orbiting electrodes circle it, and the goal
// is a combo of 1200 when the challenge is judged.
#include <array>

#include "stages/borderbase.h"
#include "stages/wave_rules.h"

class level4c : public borderbase {
public:
    static constexpr int kBolts = 25;

    int index = 0;                     // frame of the floor's ripple (0 .. 11)
    TMesh* skysphere1 = nullptr;       // sky spheres: only with the setting backgrounds on
    TMesh* skysphere2 = nullptr;
    TMesh* skysphere3 = nullptr;
    int spawnside = 0;                 // end of the next electrode: 0 left (x 270), 1 right (x 1310)
    std::array<TMesh*, kBolts> bolts{};      // the backdrop's lightning bolts
    std::array<float, kBolts> boltsalpha{};
    std::array<int, kBolts> bolttime{};      // each bolt's flash clock (0 .. 200)
    int pouredsparks = 0;              // challenge: sparks poured out of the centre this wave

    const char* className() const override { return "level4c"; }
    void reportCounters(std::vector<std::pair<std::string, double>>& out) const override;

    int createent() override;
    int Update(const std::shared_ptr<TTexture>& cubeTex, int gametimer, float fade, int showWarpPoints) override;
    int GetData(int canmove, int gametimer, SpawnList& spawnpointlist, EnemyList& enemylist,
                TextList& textlist, int combo, GlBulletList& glbulletlist) override;
    int Free() override;
    int getbonus() override;  // always 0, laser shots
    int backgrounds(float overlayfade, float bgfade, int bglevelover) override;
    int rotatecam(TCamera* cam, TCamera* bgcam) override;
    // Follows the ship one for one (with camspeed 1) in place of the base camera.
    int camera(int gametimer, TCamera* cam, TCamera* bgcam, int playerdying, player& p1, float& camx, float& camy,
               float& bgcamx, float& bgcamy) override;
    int checkbordercollisions(float x, float y) override;  // inside the ellipse 600 x 400
    int getchallenge(int liveslost, std::int64_t scoregained, int combo, int secs, int tick) override;

    // The wave's spawns, one member per schedule row (wave_rules.h).
    void gruntAtAnEnd(WaveLists& w);
    void electrodeOnTheAxis(WaveLists& w);
    void electrodeNearTheAxis(WaveLists& w);

private:
    void buildTunnel();
    void buildChallengeArena();
    void buildBackdrop();
    void flashBolts();
    float nextElectrodeX();
    void runChallenge(WaveLists& w, int gametimer);
};
