#pragma once
// level14a, "Wonky!": a box tilted by 45 degrees. Spinners pour in along two spawn lines beside
// the box's short walls and laser turrets (at most about twenty standing) line the same lines
// and shoot at the ship. The challenge keeps the arena without markers: pairs of drifting
// bombs are thrown in from a circle of radius 400 whose start angle turns every tick; its
// record is the highest combo.
#include <array>

#include "stages/borderbase.h"
#include "stages/level11_kit.h"

class level14a : public borderbase {
public:
    static constexpr int kRocks = 50;
    static constexpr int kMaxTurrets = 20;

    int index = 0;                  // ripple frame, 0 .. 11
    std::array<TMesh*, 3> skies{};  // skysphere1..3
    BackdropField rocks;            // rocks, rockz, rockspd and spr
    float driftangle = 0;           // the challenge's start angle of the bomb pairs
    int turretsStanding = 0;        // the laser turrets counted at the start of the last call

    const char* className() const override { return "level14a"; }
    void reportCounters(std::vector<std::pair<std::string, double>>& out) const override;

    int createent() override;
    int Update(const std::shared_ptr<TTexture>& cubeTex, int gametimer, float fade, int showWarpPoints) override;
    int GetData(int canmove, int gametimer, SpawnList& spawnpointlist, EnemyList& enemylist, TextList& textlist,
                int combo, GlBulletList& glbulletlist) override;
    int Free() override;
    int getbonus() override;
    int backgrounds(float overlayfade, float bgfade, int bglevelover) override;
    int rotatecam(TCamera* cam, TCamera* bgcam) override;
    int resetproperties() override;  // the base, then driftangle 0
    int camera(int gametimer, TCamera* cam, TCamera* bgcam, int playerdying, player& p1, float& camx, float& camy,
               float& bgcamx, float& bgcamy) override;
    int checkbordercollisions(float x, float y) override;
    int getchallenge(int liveslost, std::int64_t scoregained, int combo, int secs, int tick) override;
    int practicereset(EnemyList& enemylist) override;  // driftangle 0

    // The point at distance r along spawn line 0 (A, from (480, 500)) or 1 (B, from (900, 920)),
    // each coordinate truncated.
    static std::array<float, 2> spawnLinePoint(int line, float r);

private:
    int normalWave(int t, SpawnList& spawnpointlist, TextList& textlist, int combo);
    int challengeWave(int t, EnemyList& enemylist);
};
