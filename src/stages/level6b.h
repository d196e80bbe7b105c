#pragma once
// level6b, "Ring Of Fire!": a disc arena (radius 400 round the centre) inside a ring border.
// Chasing fireflies come in from four gate points, comets circle the centre at 300, and from
// tick 1200 a flamer stands in the centre whenever none lives and the ship is off the centre
// spot, while fireflies circle the centre; the combo targets 550 and 900 are judged at 2400.
// Its challenge ("Blorptideic Shaving!") is a giant face with eyes, lips and 615 hairs and no
// enemies: the session's chasing puck hunts the ship, cuts the hairs it touches and makes the
// lips and eyes bleed; rows of fruit fall at set ticks. Shaving the last hair meets the goal.
#include <array>
#include <vector>

#include "stages/borderbase.h"
#include "stages/wave_rules.h"

class level6b : public borderbase {
public:
    static constexpr int kHearts = 50;

    int index = 0;         // ripple frame 0..11 stepped with the floor clock; read by nothing
    int flamecounter = 0;  // live flamers, recounted by the flamer rule
    TMesh* skysphere1 = nullptr;  // sky spheres: only with the setting backgrounds on
    TMesh* skysphere2 = nullptr;
    TMesh* skysphere3 = nullptr;
    // The challenge's face.
    TMesh* face = nullptr;
    TMesh* lefteye = nullptr;
    TMesh* righteye = nullptr;
    TMesh* toplip = nullptr;
    TMesh* bottomlip = nullptr;
    int addlipblood = 0;  // 1 on the ticks the puck overlaps the top lip
    int addlefteyeblood = 0;
    int addrighteyeblood = 0;
    // The challenge's floating hearts in the background region (cubes, cubespeed, cubez, cubealpha).
    std::array<TMesh*, kHearts> cubes{};
    std::array<float, kHearts> cubespeed{}, cubez{}, cubealpha{};
    int fruitspawnpos = 0;  // x cursor (arena) of the fruit schedule
    float puckx = 0, pucky = 0;  // world position of the puck, taken each tick of the challenge

    const char* className() const override { return "level6b"; }
    void reportCounters(std::vector<std::pair<std::string, double>>& out) const override;

    int createent() override;
    int Update(const std::shared_ptr<TTexture>& cubeTex, int gametimer, float fade, int showWarpPoints) override;
    int GetData(int canmove, int gametimer, SpawnList& spawnpointlist, EnemyList& enemylist, TextList& textlist,
                int combo, GlBulletList& glbulletlist) override;
    int Free() override;  // frees what this mode built
    int getbonus() override;  // laser shots two times in three, else a death wave
    int backgrounds(float overlayfade, float bgfade, int bglevelover) override;
    int rotatecam(TCamera* cam, TCamera* bgcam) override;
    int getp1(player& p1) override;  // challenge: the eyes follow the ship
    int addeffects(GlShrapList& glshriplist, FlameRingList& flameringlist, ExplosionList& explosionlist) override;
    int camera(int gametimer, TCamera* cam, TCamera* bgcam, int playerdying, player& p1, float& camx, float& camy,
               float& bgcamx, float& bgcamy) override;
    int checkbordercollisions(float x, float y) override;  // inside the circle of radius 400
    int addhair(HairList& hairlist) override;               // challenge: the 615 hairs
    int getchallenge(int liveslost, std::int64_t scoregained, int combo, int secs, int tick) override;
    int getpuck(puck& thepuck) override;  // challenge: the puck against the lips and eyes
    int addmsdbonuses(MsdBonusList& msdbonuslist, int gametimer) override;

    // The wave's spawns, one member per schedule row (wave_rules.h).
    void gateFirefly(WaveLists& w);
    void ringComet(WaveLists& w);
    void centreFlamer(WaveLists& w);
    void circlingFirefly(WaveLists& w);

private:
    void buildRing();
    void buildFace();
    void buildHearts();
    void buildBackdrop();
    void throwHearts();
    void driftHearts();
    void bonusRun(WaveLists& w, int gametimer);
};
