#pragma once
// level14b, "Evil Core!": a spinning core in the middle of a round arena with seven long arms
// that turn one at a time. While the core lives (the first phase) the arms spray fans from their
// tips after tick 1200 and spinners appear on the far side of the core from the ship; only
// shots and the close-range attack wear the core down. Once it is gone (or forced out at the
// deadline) the arms fade and the second phase throws rings of bullets from the centre and
// homing ships from the rim. The challenge turns it round: the core (25 energy) is drained by
// every flaming cauliflower that reaches it, the ship dies outside a ring of radius 450, and
// the record is the core energy left.
#include <array>

#include "stages/borderbase.h"
#include "stages/level11_kit.h"
#include "stages/stage_targets.h"

class level14b : public borderbase {
public:
    static constexpr int kArms = 7;
    static constexpr int kDebris = 30;

    int index = 0;                  // ripple frame, 0 .. 11
    std::array<TMesh*, 3> skies{};  // skysphere1..3
    int orbiterDir = 0;             // alternates between spinner spawns for the whole session
    int docoreexplosion = 0;        // challenge: the core has just gone; addeffects makes the blast
    std::array<TMesh*, kArms> arms{};
    std::array<TMesh*, kArms> shinearms{};
    std::array<float, kArms> armroll{};  // each arm's current roll
    int armindex = 0;               // the arm that turns now
    int armtimer = 0;
    float coreenergy = 70;          // 25 in the challenge; below 0 the core is destroyed
    int phase1 = 1;                 // 1 while the core lives
    float fadeout = 1;              // the arms' alpha while they fade
    int phase2time = 0;
    BackdropField rocks;            // rocks, rockz, rockspd, rockalpha and spr
    std::array<float, 2> spawnPoint{};  // P, drawn on every GetData call

    const char* className() const override { return "level14b"; }
    void reportCounters(std::vector<std::pair<std::string, double>>& out) const override;

    int createent() override;
    int Update(const std::shared_ptr<TTexture>& cubeTex, int gametimer, float fade, int showWarpPoints) override;
    int GetData(int canmove, int gametimer, SpawnList& spawnpointlist, EnemyList& enemylist, TextList& textlist,
                int combo, GlBulletList& glbulletlist) override;
    int Free() override;
    int getbonus() override;
    int backgrounds(float overlayfade, float bgfade, int bglevelover) override;
    int rotatecam(TCamera* cam, TCamera* bgcam) override;
    int drawlines() override;  // the challenge's deadly ring
    int resetproperties() override;
    int checkshootables(bulletbase& shot) override;
    int checktrapcollisions(player& p1) override;
    int checkCRAtrapcollisions(player& p1, int powerradiustime) override;
    int checkenemytrapcollisions(enemybase& enemy) override;
    int addeffects(GlShrapList& glshriplist, FlameRingList& flameringlist, ExplosionList& explosionlist) override;
    int camera(int gametimer, TCamera* cam, TCamera* bgcam, int playerdying, player& p1, float& camx, float& camy,
               float& bgcamx, float& bgcamy) override;
    int newaddtext(TextList& textlist, int gametimer, int combo, int fps, std::int64_t score, int nextmulti, int level,
                   int sublevel, int lives, int multiplier, int enemiesshot, int multipliercounter) override;
    int checkbordercollisions(float x, float y) override;
    int getchallenge(int liveslost, std::int64_t scoregained, int combo, int secs, int tick) override;
    int practicereset(EnemyList& enemylist) override;

private:
    StageTargetCell coreCell();
    float startEnergy() const;
    void showCore(bool shown);
    int normalWave(int t, SpawnList& spawnpointlist, EnemyList& enemylist, TextList& textlist, int combo);
    int challengeWave(int t, EnemyList& enemylist, TextList& textlist, int combo);
};
