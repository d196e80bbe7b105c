#pragma once
// level11b, "Don't Cross The Line!": a flat oval arena. Two orbs ride an ellipse of 330 x 175
// at opposite ends of a diameter and the laser line between them sweeps round the centre; it
// fades in over the first 100 moving ticks of a life and then kills, until 2400 or until an
// exit is earned. Grunts stream in on the line's side, tankers follow there, and from 1200
// grunts come from the other side too.
// The challenge is a round arena with four fuses on its rim: shots and the close-range attack
// wear them down, a hit fuse answers with an aimed burst, four gun orbs fire crosses every 6
// ticks and two turning bars kill the ship and stop its shots. Destroying all four before
// 2400 wins; the record is the combo at that moment.
#include <array>

#include "stages/borderbase.h"
#include "stages/level11_kit.h"
#include "stages/segment_walls.h"
#include "stages/stage_kit.h"
#include "stages/stage_targets.h"

class level11b : public borderbase {
public:
    static constexpr int kRocks = 30;
    static constexpr int kFuses = 4;

    TMesh* skysphere1 = nullptr;
    TMesh* skysphere2 = nullptr;
    TMesh* skysphere3 = nullptr;
    TMesh* orb1 = nullptr;  // the line's ends (normal version)
    TMesh* orb2 = nullptr;
    float orbangle = 0;     // the line's angle; also turns the challenge's orbs and bars
    BackdropField rocks;  // rocks, rockz, rockspd, rockalpha and their glows (spr)
    int Draw = 0;           // 1: the line (challenge: the bars) kills
    int drawtime = 0;       // ticks the ship could move since its last (re)spawn or line hit
    float linealpha = 0;    // drawtime / 100
    std::array<int, kFuses> fusespawn{};    // 1: fuse i fires a burst at the next volley
    std::array<TMesh*, kFuses> fuses{};
    std::array<int, kFuses> flashfuse{};    // 1: red for one tick
    std::array<float, kFuses> fuseenergy{50, 50, 50, 50};
    std::array<int, kFuses> exfuse{};       // 1: destroyed, its blast is due
    std::array<TMesh*, kFuses> orbs1{};     // the gun orbs (challenge)
    std::array<TMesh*, 2> orbs2{};          // the bars' centres (placed only in the challenge)

    const char* className() const override { return "level11b"; }
    void reportCounters(std::vector<std::pair<std::string, double>>& out) const override;

    int createent() override;
    int Update(const std::shared_ptr<TTexture>& cubeTex, int gametimer, float fade, int showWarpPoints) override;
    int GetData(int canmove, int gametimer, SpawnList& spawnpointlist, EnemyList& enemylist, TextList& textlist,
                int combo, GlBulletList& glbulletlist) override;
    int Free() override;
    int getbonus() override;
    int backgrounds(float overlayfade, float bgfade, int bglevelover) override;
    int rotatecam(TCamera* cam, TCamera* bgcam) override;
    int drawlines() override;
    int checkshootables(bulletbase& shot) override;
    int checktrapcollisions(player& p1) override;
    int checkCRAtrapcollisions(player& p1, int powerradiustime) override;
    int addeffects(GlShrapList& glshriplist, FlameRingList& flameringlist, ExplosionList& explosionlist) override;
    int camera(int gametimer, TCamera* cam, TCamera* bgcam, int playerdying, player& p1, float& camx, float& camy,
               float& bgcamx, float& bgcamy) override;
    int newaddtext(TextList& textlist, int gametimer, int combo, int fps, std::int64_t score, int nextmulti,
                   int level, int sublevel, int lives, int multiplier, int enemiesshot,
                   int multipliercounter) override;
    int checkbordercollisions(float x, float y) override;
    int getchallenge(int liveslost, std::int64_t scoregained, int combo, int secs, int tick) override;
    int practicereset(EnemyList& enemylist) override;

    // The line from orb1 to orb2, or the challenge's two bars (world coordinates).
    WallSegment line() const;
    std::array<WallSegment, 2> bars() const;
    // True while some fuse has energy above 0 (a fuse at exactly 0 counts as destroyed).
    bool anyFuseLeft() const;

private:
    void stepRocks();
    void placeOrbs();
    StageTargetCell fuseCell(std::size_t i);
    template <typename Hit>
    void hitFuses(Hit hit);
    void normalWave(int t, SpawnList& spawnpointlist);
    void challengeVolleys(int t, EnemyList& enemylist);
};
