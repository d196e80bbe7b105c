#pragma once
// level12a, "Another Soup?!": a round arena with a dark floor and no trap. For 1200 ticks a
// stream of bullets pours inwards from a point circling the rim while splitters arrive from the
// rim; then lasers appear at one of four points round the centre; the bonus phase fills the
// arena with grunts. Its challenge ("Power zone!") adds a blue zone circling the centre: the
// ship may shoot and use its close-range attack only inside it until 2400; the pro target wins.
#include <array>

#include "stages/borderbase.h"
#include "stages/level11_kit.h"

class level12a : public borderbase {
public:
    static constexpr int kRocks = 50;

    std::array<TMesh*, 3> skies{};  // skysphere1..3
    BackdropField rocks;            // rocks, rockz, rockspd, rockalpha and spr
    int gt = 0;                     // the wave tick of the last GetData call
    std::array<float, 2> laserAt{};  // the lasers' point of this call (arena)

    const char* className() const override { return "level12a"; }
    void reportCounters(std::vector<std::pair<std::string, double>>& out) const override;

    int createent() override;
    int Update(const std::shared_ptr<TTexture>& cubeTex, int gametimer, float fade, int showWarpPoints) override;
    int GetData(int canmove, int gametimer, SpawnList& spawnpointlist, EnemyList& enemylist, TextList& textlist,
                int combo, GlBulletList& glbulletlist) override;
    int Free() override;
    int getbonus() override;  // laser shots twice as often as chain shots
    int backgrounds(float overlayfade, float bgfade, int bglevelover) override;
    int rotatecam(TCamera* cam, TCamera* bgcam) override;
    int getp1(player& p1) override;
    int camera(int gametimer, TCamera* cam, TCamera* bgcam, int playerdying, player& p1, float& camx, float& camy,
               float& bgcamx, float& bgcamy) override;
    int checkbordercollisions(float x, float y) override;  // inside the circle of radius 430
    int getchallenge(int liveslost, std::int64_t scoregained, int combo, int secs, int tick) override;

    // The power zone's world position at wave tick t.
    static std::array<float, 2> zoneAt(int t);
};
