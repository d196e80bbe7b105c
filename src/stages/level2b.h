#pragma once
// level2b, "Tanks!": a capsule arena lying on the diagonal from lower left to upper right.
// Turrets (tank) appear at fixed points, homing spinners (spinner2) pour in from five points in
// the lower left and grunts fly in from two points in the upper right; enemy bullets vanish on
// a fixed 16-corner outline of the capsule. Its challenge is a shooting gallery: inside a ring
// of radius 80 round the centre the ship shoots patterns of grunts that leave by themselves
// after 120 ticks; every grunt that leaves counts as missed, and the goal is to miss none.
#include <array>

#include "app/geometry.h"
#include "stages/borderbase.h"
#include "stages/segment_walls.h"
#include "stages/stage_kit.h"
#include "stages/wave_rules.h"

class level2b : public borderbase {
public:
    static constexpr int kOutlineCorners = 16;

    level2b();

    int index = 0;                    // frame of the floor's ripple (0 .. 11)
    TMesh* skysphere1 = nullptr;      // sky spheres: only with the setting backgrounds on
    TMesh* skysphere2 = nullptr;
    TMesh* skysphere3 = nullptr;
    DriftField rocks;                 // the rock field (rocks, rockz, rockspd, rockalpha)
    int speed = 0;                    // no behaviour
    float therad = 0;                 // offset of the challenge's moving spawn lines (arena units)
    std::array<poly_vert, kOutlineCorners> p{};  // corners of the enemy-bullet outline (arena)
    // The stage's own angle: it hides the base field the exit rings turn by, so they stand still.
    float ringangle = 0;

    const char* className() const override { return "level2b"; }
    void reportCounters(std::vector<std::pair<std::string, double>>& out) const override;

    int createent() override;
    int Update(const std::shared_ptr<TTexture>& cubeTex, int gametimer, float fade, int showWarpPoints) override;
    int GetData(int canmove, int gametimer, SpawnList& spawnpointlist, EnemyList& enemylist,
                TextList& textlist, int combo, GlBulletList& glbulletlist) override;
    int Free() override;
    int getbonus() override;  // challenge: laser shots; else laser or chain shots
    int backgrounds(float overlayfade, float bgfade, int bglevelover) override;
    int rotatecam(TCamera* cam, TCamera* bgcam) override;
    int drawlines() override;  // the challenge ring
    int checktrapcollisions(player& p1) override;  // challenge: 1 outside the ring
    int camera(int gametimer, TCamera* cam, TCamera* bgcam, int playerdying, player& p1, float& camx, float& camy,
               float& bgcamx, float& bgcamy) override;
    int newaddtext(TextList& textlist, int gametimer, int combo, int fps, std::int64_t score, int nextmulti,
                   int level, int sublevel, int lives, int multiplier, int enemiesshot,
                   int multipliercounter) override;
    int checkbordercollisions(float x, float y) override;  // 0 within 3 of the outline
    int getchallenge(int liveslost, std::int64_t scoregained, int combo, int secs, int tick) override;
    int practicereset(EnemyList& enemylist) override;  // therad = 0

    // The normal wave's spawns, one member per schedule row (wave_rules.h).
    void spinnerFromLowerLeft(WaveLists& w);
    void gruntFromUpperRight(WaveLists& w);
    void tankUpperRight(WaveLists& w);
    void tankLowerLeft(WaveLists& w);
    void twoTanksLowerLeft(WaveLists& w);

private:
    void buildFloor();
    void buildBackdrop();
    void driftRocks();
    void runChallenge(WaveLists& w, int gametimer);
    void spawnTank(WaveLists& w, float x, float y);
};
