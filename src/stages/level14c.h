#pragma once
// level14c, "Just Mean!": the ship is kept inside a safe circle of radius 200 whose centre
// circles the arena centre at radius 150, turning 0.5 degrees a tick while the ship can move;
// leaving the circle kills it. The wave: wing zappers, curving bullet walls, rings of bullets
// whose headings follow the ship, bursts of grunts from a turning ring. The challenge plays
// the same wave and is won with a combo above 1500.
#include <vector>

#include "stages/borderbase.h"
#include "stages/segment_walls.h"

class level14c : public borderbase {
public:
    static constexpr float kSafeRadius = 200;

    int index = 0;             // ripple frame counter (0 .. 11), not drawn
    float circleangle = 0;     // angle of the safe circle's centre round the arena centre
    TMesh* skysphere1 = nullptr;
    TMesh* skysphere2 = nullptr;

    const char* className() const override { return "level14c"; }
    void reportCounters(std::vector<std::pair<std::string, double>>& out) const override;

    int createent() override;
    int Update(const std::shared_ptr<TTexture>& cubeTex, int gametimer, float fade, int showWarpPoints) override;
    int GetData(int canmove, int gametimer, SpawnList& spawnpointlist, EnemyList& enemylist, TextList& textlist,
                int combo, GlBulletList& glbulletlist) override;
    int Free() override;
    int getbonus() override;  // always laser shots
    int backgrounds(float overlayfade, float bgfade, int bglevelover) override;
    int rotatecam(TCamera* cam, TCamera* bgcam) override;
    int drawlines() override;                      // the safe circle, while the border shows
    int resetproperties() override;                // the base, then the circle back to its start
    int checktrapcollisions(player& p1) override;  // 1 when the ship is outside the safe circle
    int checkbordercollisions(float x, float y) override;
    int getchallenge(int liveslost, std::int64_t scoregained, int combo, int secs, int tick) override;

    // The safe circle's centre, world coordinates.
    std::array<float, 2> circleCentre() const;
};
