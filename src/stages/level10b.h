#pragma once
// level10b, "Brain Melty!": a metal ball in the centre of a round arena with four spikes turning
// round it, and a ring of twenty laser turrets (laser10b) crawling along the border. Once the
// ship has been free to move for 120 ticks the centre fires four slowly turning bullet streams,
// and every 200 ticks five orbiters sweep round. The ship has 2400 ticks to destroy the twenty
// turrets; the centre then blows apart in growing flame rings, the arena is cleared and a
// spinning big heart appears; killing it ends the wave. Turrets left at 2400 are all killed
// off and the wave fails. The exits follow the live combo (above 450 and above 600).
// Its challenge is against the clock: won with 16 seconds or less; the record is the best time.
#include <array>

#include "stages/borderbase.h"
#include "stages/level10_kit.h"
#include "stages/stage_kit.h"

class level10b : public borderbase {
public:
    static constexpr int kSpikes = 4;
    static constexpr int kSuns = 25;

    int index = 0;              // frame of the rippling floor, 0..11
    float spikeangle = 45;      // angle of the first spike; the others follow at 90 degrees
    std::array<TMesh*, kSpikes> spikes{};
    int orbiterdir = 0;         // alternates the turn of successive orbiter waves
    float laserangle = 45;      // heading of the first of the four streams
    int timer = 0;              // phase 1: ticks of free movement (0 while the ship cannot move); phase 2: ticks
    TMesh* ball = nullptr;
    TMesh* shineball = nullptr;
    int phase2 = 0;             // 1 once the turrets are all destroyed
    int lastrad = 0;            // radius of the centre's blast (the stage's own)
    SkyTrio skies{};            // skysphere1..3
    float zmtm = 0;             // phase of the backdrop zoom pulse in the exit phase
    DriftField rocks;           // the backdrop suns (rocks, rockz, rockspd, rockalpha)
    std::array<TSprite*, kSuns> spr{};  // the glow of each sun
    int shuffled = 0;           // 1 once the suns' depths were scattered for the blast (never cleared)

    const char* className() const override { return "level10b"; }
    void reportCounters(std::vector<std::pair<std::string, double>>& out) const override;

    int createent() override;
    int Update(const std::shared_ptr<TTexture>& cubeTex, int gametimer, float fade, int showWarpPoints) override;
    int GetData(int canmove, int gametimer, SpawnList& spawnpointlist, EnemyList& enemylist, TextList& textlist,
                int combo, GlBulletList& glbulletlist) override;
    int Free() override;
    int resettime(int gametimer, int deadtime) override;  // the tick of the death
    int getbonus() override;                              // always laser shots
    int backgrounds(float overlayfade, float bgfade, int bglevelover) override;
    int rotatecam(TCamera* cam, TCamera* bgcam) override;
    int resetproperties() override;
    int addeffects(GlShrapList& glshriplist, FlameRingList& flameringlist, ExplosionList& explosionlist) override;
    int addinitialenemies(EnemyList& enemylist) override;  // the turret ring on the first camera tick
    int camera(int gametimer, TCamera* cam, TCamera* bgcam, int playerdying, player& p1, float& camx, float& camy,
               float& bgcamx, float& bgcamy) override;
    int checkbordercollisions(float x, float y) override;
    int getchallenge(int liveslost, std::int64_t scoregained, int combo, int secs, int tick) override;
    int practicereset(EnemyList& enemylist) override;

private:
    void buildSuns();
    void placeSpikes();
    void showCentre(bool shown);
};
