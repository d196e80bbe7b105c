#pragma once
// level5c, "Crush-o-matic!": a long corridor (arena x from the drum to 1700, y 320..870). From
// the left a spinning crusher drum advances (0.25 a wave tick while the ship can move, up to
// just short of 725) and a red laser edge 400 ahead of it kills the ship on contact, so the
// ship plays in the 400-wide strip between them; both kill. Paddles, laser cannons and
// spinners come in just beyond the edge. The edge goes out when the stage's own `time` (ticks
// on which the ship could move) reaches 3000, and at 3100 the boss machine at the right end
// wakes: the stage owns its eight meshes (turned until `bossdead`, the head coloured from the
// enemies' hit flags) and boss6c gives its hit box and weapons; while it lives the corner
// cannons launch homing spinners every 25 ticks. The wave ends once the boss is gone after
// 3330 and the only exit, where the boss stood, leads to level 6, variant c.
// Its challenge ("Speed up!") runs the same wave at double speed; the edge goes out at `time`
// 1500 (its sparks run on to 3000), the drum eases back home while the ship is dead, and
// finishing the wave meets the goal.
#include <array>

#include "stages/borderbase.h"
#include "stages/stage_kit.h"
#include "stages/wave_rules.h"

class level5c : public borderbase {
public:
    static constexpr int kFieldObjects = 10;

    int index = 0;  // frame of the rippling floor texture, 0 .. 11
    TMesh* skysphere1 = nullptr;  // sky spheres: only with the setting backgrounds on
    TMesh* skysphere2 = nullptr;
    TMesh* skysphere3 = nullptr;  // made hidden
    // The boss machine and its shiny copies.
    TMesh* bossbase = nullptr;
    TMesh* bossbase2 = nullptr;
    TMesh* bossshaft = nullptr;
    TMesh* bosshead = nullptr;
    TMesh* shinebossbase = nullptr;
    TMesh* shinebossbase2 = nullptr;
    TMesh* shinebossshaft = nullptr;
    TMesh* shinebosshead = nullptr;
    // The backdrop's ring of grunt models and their glows (backdrop setting only).
    std::array<TSprite*, kFieldObjects> spr{};
    std::array<TMesh*, kFieldObjects> rocks{};
    std::array<float, kFieldObjects> rockz{};
    std::array<float, kFieldObjects> rockspd{};
    TMesh* cannon1 = nullptr;  // the corner cannons
    TMesh* cannon2 = nullptr;
    float crusherDX = 0;   // challenge: step of the drum's easing home
    int resetcrusher = 0;  // kept at 0 by the challenge script
    int bossdead = 0;      // 1 once the boss machine is hidden
    int time = 0;          // ticks on which the ship could move; the edge lives below 3000 (1500)

    const char* className() const override { return "level5c"; }
    void reportCounters(std::vector<std::pair<std::string, double>>& out) const override;  // crusherx, time

    int createent() override;
    // Turns the machine, moves the drum, steps the floor, counts `time`, runs the exit phase.
    int Update(const std::shared_ptr<TTexture>& cubeTex, int gametimer, float fade, int showWarpPoints) override;
    int GetData(int canmove, int gametimer, SpawnList& spawnpointlist, EnemyList& enemylist, TextList& textlist,
                int combo, GlBulletList& glbulletlist) override;
    int Free() override;  // frees only what this mode made
    int drawExitText(float x, float y, int level, int sublevel, int practicemode, int candrawexittext,
                     int thisrank) override;
    // From tick 3100 the machine and the drum shown again (bossdead cleared) and 3000.
    int resettime(int gametimer, int deadtime) override;
    int getbonus() override;  // laser shots two times in three, else chain shots
    // The backdrop, and in the challenge the drum easing home while the ship is dead.
    int backgrounds(float overlayfade, float bgfade, int bglevelover) override;
    int rotatecam(TCamera* cam, TCamera* bgcam) override;
    int drawlines() override;  // the laser edge while it lives
    int resetproperties() override;  // the base reset, then time 0
    int checkwarpcollisions(const rect& r) override;  // 2 on the only exit, else -2
    int checktrapcollisions(player& p1) override;     // 1 on the drum or the live edge
    int addeffects(GlShrapList& glshriplist, FlameRingList& flameringlist, ExplosionList& explosionlist) override;
    int camera(int gametimer, TCamera* cam, TCamera* bgcam, int playerdying, player& p1, float& camx, float& camy,
               float& bgcamx, float& bgcamy) override;
    // 1 inside arena y 320..870 and x from crusherx + 50 to 1700 (world coordinates).
    int checkbordercollisions(float x, float y) override;
    int getchallenge(int liveslost, std::int64_t scoregained, int combo, int secs, int tick) override;
    int practicereset(EnemyList& enemylist) override;

    // The time at which the edge goes out in this mode: 3000, challenge 1500.
    int edgeLifetime() const;
    bool edgeLive() const { return time < edgeLifetime(); }

    // The wave's spawns, one member per schedule row (wave_rules.h); the challenge runs the
    // same members at its own pace (shorter warnings, faster enemies).
    void openingSpinner(WaveLists& w);
    void topPaddle(WaveLists& w);
    void bottomPaddle(WaveLists& w);
    void paddlePair(WaveLists& w);
    void laserCannonPair(WaveLists& w);
    void middleLaserCannon(WaveLists& w);
    void middleSpinner(WaveLists& w);
    void spinnerPair(WaveLists& w);
    void edgeSpinner(WaveLists& w);
    void timedSpinners(WaveLists& w);
    void bossArrives(WaveLists& w);

private:
    std::array<TMesh**, 8> bossMeshes();
    void buildMachine();
    void buildBackdrop();
    void placeDrum(float yaw);
    void showMachine();
    void hideMachine();
    void colourHead(int flash);
    void cornerCannons(WaveLists& w);
};
