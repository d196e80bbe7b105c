#pragma once
// level13c, "Cubism!": a rectangular arena with four spinning cubes at the corners of an
// 800 x 600 frame in its middle, joined by laser lines that kill the ship on contact. Boxes
// drift in from random points on the arena's edges, firing in the second half of the wave,
// when every 120 ticks one corner cube in turn also releases a bullet emitter aimed into the
// frame. A met target drops grunts on a turning ring of four points round the ship. The
// challenge is the same wave, won with a combo above 3000; the record is the highest combo.
#include <array>

#include "stages/borderbase.h"

class level13c : public borderbase {
public:
    TMesh* skysphere1 = nullptr;
    TMesh* skysphere2 = nullptr;
    std::array<TMesh*, 4> boxes{};  // the corner cubes
    // The corner cube that releases the next emitter, 0..3; it goes on across attempts.
    int shootcube = 0;

    const char* className() const override { return "level13c"; }
    void reportCounters(std::vector<std::pair<std::string, double>>& out) const override;

    int createent() override;
    int Update(const std::shared_ptr<TTexture>& cubeTex, int gametimer, float fade, int showWarpPoints) override;
    int GetData(int canmove, int gametimer, SpawnList& spawnpointlist, EnemyList& enemylist, TextList& textlist,
                int combo, GlBulletList& glbulletlist) override;
    int Free() override;
    int getbonus() override;
    int backgrounds(float overlayfade, float bgfade, int bglevelover) override;
    int rotatecam(TCamera* cam, TCamera* bgcam) override;
    int drawlines() override;                      // the laser frame
    int checktrapcollisions(player& p1) override;  // 1 when the ship touches the laser frame
    int camera(int gametimer, TCamera* cam, TCamera* bgcam, int playerdying, player& p1, float& camx, float& camy,
               float& bgcamx, float& bgcamy) override;
    int checkbordercollisions(float x, float y) override;
    int getchallenge(int liveslost, std::int64_t scoregained, int combo, int secs, int tick) override;

    // True when a 1 x 1 box at arena (x, y) touches the rectangle the bonus grunts may come in.
    static bool inSpawnRectangle(float x, float y);

private:
    void releaseEmitter(EnemyList& enemylist);
};
