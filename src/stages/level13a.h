#pragma once
// level13a, "Zap Zap Zap!": a bow-tie arena, straight walls top and bottom and chevrons pointing
// in from the left and right. Two lanes of spiked spinners sweep along the top and bottom on a
// sine path, tankers follow in the second half, and a met target brings more spinners until
// 3000. Enemy bullets die on the six walls.
// The challenge swaps the arena for a spiral with a pillar of radius 40 in the middle, sends a
// dense stream of orbiters from the left, and keeps the fastest time in which every orbiter is
// shot; a wave still running at 2400 ends there, and its time counts all the same.
#include <array>

#include "stages/borderbase.h"

class level13a : public borderbase {
public:
    static constexpr int kCubes = 30;

    int index = 0;  // frame of the ripple backdrop, 0..11
    TMesh* skysphere1 = nullptr;
    TMesh* skysphere2 = nullptr;
    TMesh* skysphere3 = nullptr;
    std::array<TMesh*, kCubes> cubes{};      // spiky backdrop cubes
    std::array<float, kCubes> cubespeed{};   // fall speed and spin of each
    std::array<float, kCubes> cubez{};       // height (world y) of each
    std::array<float, kCubes> cubealpha{};   // alpha of each and of its glow
    std::array<TSprite*, kCubes> spr{};      // the glow that follows each cube

    const char* className() const override { return "level13a"; }

    int createent() override;
    int Update(const std::shared_ptr<TTexture>& cubeTex, int gametimer, float fade, int showWarpPoints) override;
    int GetData(int canmove, int gametimer, SpawnList& spawnpointlist, EnemyList& enemylist, TextList& textlist,
                int combo, GlBulletList& glbulletlist) override;
    int Free() override;
    int getbonus() override;
    int backgrounds(float overlayfade, float bgfade, int bglevelover) override;
    int rotatecam(TCamera* cam, TCamera* bgcam) override;
    int camera(int gametimer, TCamera* cam, TCamera* bgcam, int playerdying, player& p1, float& camx, float& camy,
               float& bgcamx, float& bgcamy) override;
    int newaddtext(TextList& textlist, int gametimer, int combo, int fps, std::int64_t score, int nextmulti,
                   int level, int sublevel, int lives, int multiplier, int enemiesshot,
                   int multipliercounter) override;  // the base HUD and, in the challenge, the clock
    int checkbordercollisions(float x, float y) override;  // 0 within 3 of a wall
    int getchallenge(int liveslost, std::int64_t scoregained, int combo, int secs, int tick) override;

    // The lanes' x at angle phi: 800 + 340 sin(phi), truncated.
    static float laneX(float phi);

private:
    void buildCubes();
    void stepCubes();
    void scatterCubes();
    void normalWave(int t, SpawnList& spawnpointlist);
    int challengeWave(int t, SpawnList& spawnpointlist, EnemyList& enemylist);
};
