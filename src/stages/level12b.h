#pragma once
// level12b, "Faster, Pussycat!": an oblong arena cut flat at top and bottom. Blob cages come
// from six fixed points, three each side of the centre, all wave long; from tick 600 to 2200 a
// pair of slow timed spinners stands left and right of the centre, and a new pair comes the
// tick after the last one is gone; past 2200 none survives. A met target brings fast grunts
// from the same six points until 3000.
// The challenge ("Conservative approach!") is a round arena whose glowing ring of radius 350
// kills the ship that leaves it; three-way gunners and then bombs come from the rim, four
// orbiting spinners join at 1400, and surviving to 2400 wins; the record is the combo.
#include <array>

#include "stages/borderbase.h"
#include "stages/level11_kit.h"
#include "stages/stage_kit.h"

class level12b : public borderbase {
public:
    static constexpr int kRocks = 25;

    int index = 0;  // frame of the ripple floor, 0..11
    TMesh* skysphere1 = nullptr;
    TMesh* skysphere2 = nullptr;
    TMesh* skysphere3 = nullptr;
    BackdropField rocks;  // rocks, rockz, rockspd, rockalpha and the glow that follows each (spr)

    const char* className() const override { return "level12b"; }
    void reportCounters(std::vector<std::pair<std::string, double>>& out) const override;

    int createent() override;
    int Update(const std::shared_ptr<TTexture>& cubeTex, int gametimer, float fade, int showWarpPoints) override;
    int GetData(int canmove, int gametimer, SpawnList& spawnpointlist, EnemyList& enemylist, TextList& textlist,
                int combo, GlBulletList& glbulletlist) override;
    int Free() override;
    int getbonus() override;
    int backgrounds(float overlayfade, float bgfade, int bglevelover) override;
    int rotatecam(TCamera* cam, TCamera* bgcam) override;
    int drawlines() override;                      // the deadly ring of the challenge
    int checktrapcollisions(player& p1) override;  // 1 once the ship is off the ring's inside
    int camera(int gametimer, TCamera* cam, TCamera* bgcam, int playerdying, player& p1, float& camx, float& camy,
               float& bgcamx, float& bgcamy) override;
    int checkbordercollisions(float x, float y) override;
    int getchallenge(int liveslost, std::int64_t scoregained, int combo, int secs, int tick) override;

    // The ring's radius round the arena centre.
    static constexpr float kRingRadius = 350;
    // A timed spinner in the arena or still behind its marker.
    static bool timedSpinnerAround(SpawnList& spawnpointlist, EnemyList& enemylist);

private:
    void stepRocks();
    void normalWave(int t, SpawnList& spawnpointlist, EnemyList& enemylist);
    void challengeWave(int t, SpawnList& spawnpointlist, EnemyList& enemylist);
    static void cullTimedSpinners(SpawnList& spawnpointlist, EnemyList& enemylist);
};
