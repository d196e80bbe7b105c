#pragma once
// level8c, "Big wheel!": a box arena whose border kills on contact. The wave is one big spiked
// wheel at a time (spikesmonster11b): whenever the arena holds no enemy, no enemy bullet and no
// spawn marker, a new wheel comes in at (800, 270) behind a 120-tick marker; at tick 2399 every
// wheel bursts into 144 bullets and is gone. A met target brings grunts round the ship, inside
// the play box, until 3000. The challenge is the same wave with hatted wheels and a pick-up
// every 75 kills; every finished challenge is won, and the record is the best combo.
#include <array>
#include <memory>

#include "stages/borderbase.h"
#include "stages/stage_kit.h"

class spikesmonster11b;

class level8c : public borderbase {
public:
    static constexpr int kRings = 25;          // backdrop rings made
    static constexpr int kAnimatedRings = 15;  // of which these move and show

    int index = 0;  // frame of the ripple backdrop, 0 .. 11
    TMesh* skysphere1 = nullptr;
    TMesh* skysphere2 = nullptr;
    TMesh* skysphere3 = nullptr;  // made hidden, shown once the border has gone
    DriftField rocks;             // rings 0 .. 14 (rocks, rockz, rockspd / 20, rockalpha)
    std::array<TMesh*, kRings - kAnimatedRings> stillRocks{};  // rings 15 .. 24: made, never shown
    std::array<TSprite*, kRings> spr{};  // the glow that follows each ring
    std::weak_ptr<spikesmonster11b> wheel;  // the last wheel ordered, for the report

    const char* className() const override { return "level8c"; }
    void reportCounters(std::vector<std::pair<std::string, double>>& out) const override;

    int createent() override;
    int Update(const std::shared_ptr<TTexture>& cubeTex, int gametimer, float fade, int showWarpPoints) override;
    int GetData(int canmove, int gametimer, SpawnList& spawnpointlist, EnemyList& enemylist,
                TextList& textlist, int combo, GlBulletList& glbulletlist) override;
    int Free() override;      // frees only what was made
    int getbonus() override;  // Rand(1, 2); in the challenge Rand(0, 1)
    int backgrounds(float overlayfade, float bgfade, int bglevelover) override;
    int rotatecam(TCamera* cam, TCamera* bgcam) override;
    int checktrapcollisions(player& p1) override;  // 1 when the ship touched the border
    int camera(int gametimer, TCamera* cam, TCamera* bgcam, int playerdying, player& p1, float& camx, float& camy,
               float& bgcamx, float& bgcamy) override;
    int checkbordercollisions(float x, float y) override;  // bullets live in arena 350..1250 x 150..1050
    int getchallenge(int liveslost, std::int64_t scoregained, int combo, int secs, int tick) override;

    // The last tick on which a wheel is ordered: its marker releases it before the burst.
    static constexpr int kLastWheelOrder = 2398 - 120;

private:
    void buildBackdrop();
    void orderWheel(SpawnList& spawnpointlist);
    static void burstWheels(EnemyList& enemylist);
    void gruntsAroundShip(SpawnList& spawnpointlist, int t) const;
};
