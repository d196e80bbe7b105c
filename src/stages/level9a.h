#pragma once
// level9a, "Yikes! Spikes!": a round spiked arena with a spiked hub in the middle and three
// arms reaching from it to spiked cogs on a circle of 420. The arms turn clockwise, slowly at
// first and then at half a degree a tick, and stop while the ship cannot move; the border, the
// cogs, the arm pieces and the arm lines kill. Three batteries of 60 energy outside the cogs'
// circle take shots and the close-range attack; with all three gone the cogs and arms blow up
// and the hub sends out norita8c, lasergit8c and, 100 ticks later, a turning four-way stream.
// Before that ship8c and then norita8c come from a sector of the circle of 450 that turns with
// the arms. A met target also blows up the cogs for the bonus phase.
// The challenge has no batteries and no enemies: the arms swing to and fro and green balls fly
// off the first arm from tick 702 and the third from 1402; surviving to 2400 wins, and the
// record is the best combo.
#include <array>

#include "stages/borderbase.h"
#include "stages/stage_kit.h"
#include "stages/stage_targets.h"

class level9a : public borderbase {
public:
    static constexpr int kArms = 3;
    static constexpr int kRocks = 15;

    int index = 0;       // frame of the ripple floor, 0 .. 11
    float cogrot = 0;    // the arms stand at cogrot / 2 plus their own offsets
    std::array<TMesh*, kArms> cogs{}, shinecogs{}, armdecarr{}, shinearmdecarr{};
    TMesh* battery1 = nullptr;  // upper left
    TMesh* battery2 = nullptr;  // bottom
    TMesh* battery3 = nullptr;  // upper right
    int b1energy = 60, b2energy = 60, b3energy = 60;  // upper left, upper right, bottom
    int flashb1 = 0, flashb2 = 0, flashb3 = 0;        // of battery1, battery2, battery3
    int b1dead = 0, b2dead = 0, b3dead = 0;           // of b1energy, b2energy, b3energy
    int b1ex = 0, b2ex = 0, b3ex = 0;
    int cogsgone = 0;  // 1 once the cogs and arms are destroyed
    float cogvel = 0;  // step of cogrot per tick: 0 .. 1 by 0.002
    int btime = 0;     // ticks since cogsgone
    int doex = 0, speed = 0;  // set, never read
    TMesh* skysphere1 = nullptr;
    TMesh* skysphere2 = nullptr;
    TMesh* skysphere3 = nullptr;
    int cogex = 0;  // 0 none yet, 1 pending, 2 made
    DriftField rocks;
    std::array<TSprite*, kRocks> spr{};

    const char* className() const override { return "level9a"; }
    void reportCounters(std::vector<std::pair<std::string, double>>& out) const override;

    int createent() override;
    int Update(const std::shared_ptr<TTexture>& cubeTex, int gametimer, float fade, int showWarpPoints) override;
    int GetData(int canmove, int gametimer, SpawnList& spawnpointlist, EnemyList& enemylist, TextList& textlist,
                int combo, GlBulletList& glbulletlist) override;
    int Free() override;
    int getbonus() override;  // Rand(0, 1)
    int backgrounds(float overlayfade, float bgfade, int bglevelover) override;
    int rotatecam(TCamera* cam, TCamera* bgcam) override;
    int drawlines() override;  // the three glowing arm lines
    int resetproperties() override;
    int checkshootables(bulletbase& shot) override;
    int checktrapcollisions(player& p1) override;
    int checkCRAtrapcollisions(player& p1, int powerradiustime) override;
    int addeffects(GlShrapList& glshriplist, FlameRingList& flameringlist, ExplosionList& explosionlist) override;
    int camera(int gametimer, TCamera* cam, TCamera* bgcam, int playerdying, player& p1, float& camx, float& camy,
               float& bgcamx, float& bgcamy) override;
    int checkbordercollisions(float x, float y) override;
    int getchallenge(int liveslost, std::int64_t scoregained, int combo, int secs, int tick) override;
    int practicereset(EnemyList& enemylist) override;

    // Angle of arm k (degrees, clockwise from straight up on screen) and its cog's world point.
    float armAngle(int k) const;
    std::array<float, 2> cogWorld(int k) const;

    // The batteries as stage targets, in hit-test order: upper left, upper right, bottom.
    std::array<StageTargetCell, kArms> batteryCells();

private:
    void buildBackdrop();
    void blowCogs();  // cogsgone, the pending cog explosion, the hub and arms hidden
    void placeArms();
    void normalScript(int t, SpawnList& spawnpointlist, EnemyList& enemylist);
    void challengeScript(int t, EnemyList& enemylist);
    void armBall(int k, EnemyList& enemylist);
};
