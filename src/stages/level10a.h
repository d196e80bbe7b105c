#pragma once
// level10a, "Shoot The Core!": a large core fills the centre of a round arena, wrapped in two
// counter-rotating rings of six crawlers that fire balls outwards, with six turning blades on a
// circle round them that stop enemy bullets. The ship has 2400 ticks to shoot the core's 300
// energy away (every hit adds one to the combo) while orbiter waves sweep round once the combo
// is above 100. The core then blows apart in growing flame rings, the arena is cleared and a
// big heart arrives; killing it ends the wave. A core left standing at 2400 fails the wave.
// The exits follow the live combo (above 500 and above 700).
// Its challenge runs everything six times faster and is won by ending with exactly 28000 points.
#include <array>

#include "stages/borderbase.h"
#include "stages/level10_kit.h"
#include "stages/stage_targets.h"

class level10a : public borderbase {
public:
    static constexpr int kCrawlers = 6;

    int index = 0;          // frame of the rippling floor, 0..11
    int lastrad = 0;        // radius of the core's blast (the stage's own)
    int destroyPhase1 = 0;  // 1 once the core's energy is gone
    int orbiterDir = 0;     // alternates the turn of successive orbiter waves
    int timer = 0;          // +1 every Update
    int coreenergy = 300;
    int flashmiddle = 0;    // 1 for the tick after a hit: the core shows red
    int killcrawlers = 0;   // 1 once the arena was cleared and the heart spawned
    int alldone = 0;        // 1 once the wave is over; the rings stop turning
    SkyTrio skies{};        // skysphere1..3
    std::array<TMesh*, kCrawlers> crawlerring1{};  // inner ring, radius 135
    std::array<TMesh*, kCrawlers> crawlerRing2{};  // outer ring, radius 145
    std::array<float, kCrawlers> crawlangle1{};
    std::array<float, kCrawlers> crawlangle2{};
    float practicespeedmod = 1;  // 6 in the challenge
    float zmtm = 0;              // phase of the backdrop zoom pulse in the exit phase

    level10a();

    const char* className() const override { return "level10a"; }
    void reportCounters(std::vector<std::pair<std::string, double>>& out) const override;

    int createent() override;
    int Update(const std::shared_ptr<TTexture>& cubeTex, int gametimer, float fade, int showWarpPoints) override;
    int GetData(int canmove, int gametimer, SpawnList& spawnpointlist, EnemyList& enemylist, TextList& textlist,
                int combo, GlBulletList& glbulletlist) override;
    int Free() override;
    int addcombo() override;  // 1: every hit on the core adds one to the combo
    int resettime(int gametimer, int deadtime) override;  // the tick of the death
    int getbonus() override;                              // laser shots, chain shots or the chaser
    int backgrounds(float overlayfade, float bgfade, int bglevelover) override;
    int getcamcoords() override;
    int rotatecam(TCamera* cam, TCamera* bgcam) override;
    int resetproperties() override;
    int checkshootables(bulletbase& shot) override;
    int checkCRAtrapcollisions(player& p1, int powerradiustime) override;
    int addeffects(GlShrapList& glshriplist, FlameRingList& flameringlist, ExplosionList& explosionlist) override;
    int camera(int gametimer, TCamera* cam, TCamera* bgcam, int playerdying, player& p1, float& camx, float& camy,
               float& bgcamx, float& bgcamy) override;
    int checkbordercollisions(float x, float y) override;
    int getchallenge(int liveslost, std::int64_t scoregained, int combo, int secs, int tick) override;

private:
    StageTargetCell coreCell();
    void resetCrawlerAngles();
    void placeCrawlers();
    void hideCore();  // the core, its rings and the crawlers
    void crawlerBullets(EnemyList& enemylist, float speed);
};
