#pragma once
// level3b, "You Are The Cheese!": the ship is the bait. Mice scurry in from four corners round
// the arena centre and home in on it; from wave tick 1200 four turrets (tank) join them, one
// at a time, left and right of the centre. Enemy bullets vanish on four lines that box in the
// centre. Behind the arena 40 coloured ribbons wind through an orange sky.
// Its challenge, "Cheesy Chase!", is a maze (level3b_maze.h): one mouse at a time chases the
// ship, whose walls kill both; the challenge is met when a mouse reaches the cheese zone, and
// the fastest time is the record.
#include <memory>
#include <vector>

#include "platform/list.h"
#include "stages/borderbase.h"
#include "stages/segment_walls.h"
#include "stages/wave_rules.h"

class trail3d;

class level3b : public borderbase {
public:
    static constexpr int kTrails = 40;

    int index = 0;  // frame of the rippling floor texture, 0 .. 11
    TMesh* skysphere1 = nullptr;  // sky spheres: only with the setting backgrounds on
    TMesh* skysphere2 = nullptr;
    TMesh* skysphere3 = nullptr;  // shown in the exit phase
    platform::List<std::shared_ptr<trail3d>> traillist;  // the backdrop's ribbons
    // Degrees driving the maze's arms, pistons and gates: +1 a tick until the exits show, in
    // both versions, and never reset, so a retry finds them where they were.
    float armrot = 0;
    int gotcheese = 0;    // 1 once a mouse reached the cheese zone (challenge)
    int finishtimer = 0;  // ticks since then (challenge)
    int corner = 0;       // the corner the mice come from, drawn on every moving call

    const char* className() const override { return "level3b"; }
    void reportCounters(std::vector<std::pair<std::string, double>>& out) const override;

    int createent() override;
    int Update(const std::shared_ptr<TTexture>& cubeTex, int gametimer, float fade, int showWarpPoints) override;
    int GetData(int canmove, int gametimer, SpawnList& spawnpointlist, EnemyList& enemylist,
                TextList& textlist, int combo, GlBulletList& glbulletlist) override;
    int Free() override;
    int getbonus() override;  // a death wave or chain shots
    int backgrounds(float overlayfade, float bgfade, int bglevelover) override;
    int rotatecam(TCamera* cam, TCamera* bgcam) override;
    int drawlines() override;  // the challenge's maze
    // A retry clears the cheese and its timer, so the retried challenge spawns its mouse again.
    int resetproperties() override;
    int checktrapcollisions(player& p1) override;           // challenge: out of the ring or on a wall
    int checkenemytrapcollisions(enemybase& enemy) override;  // challenge: the cheese, then the walls
    int camera(int gametimer, TCamera* cam, TCamera* bgcam, int playerdying, player& p1, float& camx, float& camy,
               float& bgcamx, float& bgcamy) override;
    // The cheers after the cheese, the base HUD, and the challenge's running time.
    int newaddtext(TextList& textlist, int gametimer, int combo, int fps, std::int64_t score, int nextmulti,
                   int level, int sublevel, int lives, int multiplier, int enemiesshot,
                   int multipliercounter) override;
    int checkbordercollisions(float x, float y) override;  // 0 within 3 of the four lines
    int getchallenge(int liveslost, std::int64_t scoregained, int combo, int secs, int tick) override;
    int practicereset(EnemyList& enemylist) override;  // the cheese and its timer cleared

    // The maze's walls for the present armrot, world (level3b_maze.h).
    const std::vector<WallSegment>& mazeWalls();

    // The wave's spawns, one member per schedule row (wave_rules.h).
    void cornerMouse(WaveLists& w);
    void fastCornerMouse(WaveLists& w);
    void bonusMouse(WaveLists& w);
    void tankLeft(WaveLists& w);
    void tankRight(WaveLists& w);

private:
    void buildBackdrop();
    void runChallenge(WaveLists& w, int gametimer);
    void spawnCornerMouse(WaveLists& w, const char* look, float speed);
    void spawnTank(WaveLists& w, float x, float y);

    std::vector<WallSegment> maze_;
    float mazeBuiltFor_ = -1;
    bool mazeBuilt_ = false;
};
