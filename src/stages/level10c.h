#pragma once
// level10c, "Big Nasty Grid!": a 3 x 3 grid of tiles marked out by 16 posts turns slowly in the
// middle of a round arena. Its outer square is a deadly frame and its twelve inner lines are
// lasers that switch between patterns every 100 ticks of free movement, flashing 60 ticks
// before each switch. Flying into a tile lights it (the centre one at once, since the ship
// starts there); gunners come every 30 ticks. 101 ticks after the ninth tile the grid switches
// off and a frenzy begins: a swarm of wotsits, then a big heart at 1200 ticks; the wave ends
// after 1500 frenzy ticks once the arena is empty. A grid not lit by 2400 fails the wave.
// The HUD and the session's exit test use 120/160; the exits earned follow the live combo
// (above 800 and above 1000).
// Its challenge keeps the grid lit-free: a fruit walks the tiles 0..8 and back, moving on each
// time it is collected; 12 fruit win, and the record is the most fruit collected.
#include <array>

#include "stages/borderbase.h"
#include "stages/gridsquare.h"
#include "stages/stage_kit.h"

class level10c : public borderbase {
public:
    static constexpr int kTiles = 9;
    static constexpr int kInnerPosts = 4;
    static constexpr int kOuterPosts = 12;
    static constexpr int kLasers = 12;
    static constexpr int kRocks = 25;

    int index = 0;      // frame of the rippling floor, 0..11
    float ballsrot = 0;  // turn of the grid in degrees
    std::array<TMesh*, kInnerPosts> balls{};
    std::array<TMesh*, kOuterPosts> balls2{};
    int timer = 0;       // laser clock: ticks while the ship can move
    int pattern = 3;     // laser pattern, 0..4 (0 keeps the lasers as they are)
    int phasetimer = 0;  // ticks since the ninth tile was lit
    std::array<gridsquare, kTiles> gridList{};
    int doexp = 0;       // 1: a fruit burst is due in the next addeffects
    int atend = 0;       // 1 once the script ended the wave: traps and lines stop
    int flashlines = 0;  // 1: the lasers show their warning colour
    int fruitcollected = 0;
    std::array<int, 10> showfruit{};  // 1 while the fruit stands in tile i
    TMesh* fruit = nullptr;
    int canextend = 1;   // 0 after a timeout: no frenzy spawns
    DriftField rocks;    // backdrop rocks (rocks, rockz, rockspd, rockalpha)
    std::array<TSprite*, kRocks> spr{};
    int shuffled = 0;    // 1 once the rocks were scattered for the frenzy
    std::array<TMesh*, 3> skies{};  // skysphere1..3
    int hearttimer = 0;  // ticks of the frenzy
    std::array<int, kTiles> gridOrder{};
    int gridindex = 0;   // tiles lit, 0..9
    std::array<int, kTiles> lighttiles{};
    int phase2 = 0;      // 0 grid, 1 frenzy
    std::array<int, kLasers> lasersActive{};

    // World positions of the posts as last placed (the entities stand there too).
    std::array<std::array<float, 2>, kInnerPosts> innerAt{};
    std::array<std::array<float, 2>, kOuterPosts> outerAt{};

    level10c();

    const char* className() const override { return "level10c"; }
    void reportCounters(std::vector<std::pair<std::string, double>>& out) const override;

    int createent() override;
    int Update(const std::shared_ptr<TTexture>& cubeTex, int gametimer, float fade, int showWarpPoints) override;
    int GetData(int canmove, int gametimer, SpawnList& spawnpointlist, EnemyList& enemylist, TextList& textlist,
                int combo, GlBulletList& glbulletlist) override;
    int Free() override;
    int resettime(int gametimer, int deadtime) override;  // the tick of the death
    int getbonus() override;                              // laser shots or pick-up 3
    int backgrounds(float overlayfade, float bgfade, int bglevelover) override;
    int rotatecam(TCamera* cam, TCamera* bgcam) override;
    int drawlines() override;
    int resetproperties() override;
    int checktrapcollisions(player& p1) override;
    int addeffects(GlShrapList& glshriplist, FlameRingList& flameringlist, ExplosionList& explosionlist) override;
    int camera(int gametimer, TCamera* cam, TCamera* bgcam, int playerdying, player& p1, float& camx, float& camy,
               float& bgcamx, float& bgcamy) override;
    int checkbordercollisions(float x, float y) override;
    int getchallenge(int liveslost, std::int64_t scoregained, int combo, int secs, int tick) override;
    int practicereset(EnemyList& enemylist) override;

    // Places the posts for ballsrot and updates the tiles from them.
    void placeGrid();
    // World point where tile i's fruit stands and its sparkles start.
    std::array<float, 2> tileMark(int i) const;
    // 1 when the world point is within 3 of the frame or a live laser.
    int onTrap(float x, float y) const;

private:
    void resetGrid();
    void buildRocks();
    void walkTiles();
    void showPosts(bool shown);
};
