#pragma once
// level4a, "Ring Ring!": a circular arena of radius 400 under a pale blue disc. Grunts come in
// from a circle of radius 370 round the centre, first as a turning pair of opposite points,
// then at random points of the left and right halves in turn, with ring turrets among them.
// Nine slowly turning tubes glow orange in the backdrop.
// Its challenge is an invisible maze: the ship starts in the lower left of a 1100 × 900 field
// of 47 walls that show only where a shot hits them, and must reach the exit rings in the
// upper right within 40 seconds; touching a wall kills it. The time taken is the record.
#include <array>

#include "stages/borderbase.h"
#include "stages/challenge_timeout.h"
#include "stages/segment_walls.h"
#include "stages/wave_rules.h"

class level4a : public borderbase {
public:
    static constexpr int kTubes = 9;
    static constexpr int kMazeWalls = 47;
    static constexpr int kExitRings = 5;

    TMesh* skysphere1 = nullptr;  // sky spheres: only with the setting backgrounds on
    TMesh* skysphere2 = nullptr;
    TMesh* skysphere3 = nullptr;
    int index = 0;   // frame of the disc's ripple (0 .. 11)
    int rotang = 0;  // angle of the turning spawn pair, degrees
    std::array<TMesh*, 15> tubes{};  // the backdrop tubes; entries 0 .. 8 are used
    std::array<float, 15> tubealpha{};  // raised while the tube is near, never shown
    std::array<TSprite*, 15> sprites{};  // each tube's glow
    int foundexit = 0;  // 1 once the ship reached the maze exit
    ChallengeTimeout timeout;  // the challenge's run-out clock (timeoutcounter, startdeathcounter)
    std::array<float, 50> linealpha{};  // glow of each maze wall; entries 0 .. 46 are used
    int side = 0;  // which point of the turning pair comes next
    std::array<TSprite*, kExitRings> ringarr{};  // the maze exit's rings

    const char* className() const override { return "level4a"; }
    void reportCounters(std::vector<std::pair<std::string, double>>& out) const override;

    int createent() override;
    int Update(const std::shared_ptr<TTexture>& cubeTex, int gametimer, float fade, int showWarpPoints) override;
    int GetData(int canmove, int gametimer, SpawnList& spawnpointlist, EnemyList& enemylist,
                TextList& textlist, int combo, GlBulletList& glbulletlist) override;
    int Free() override;
    int getbonus() override;  // laser shots, Death Wave or chain shots
    int backgrounds(float overlayfade, float bgfade, int bglevelover) override;
    int rotatecam(TCamera* cam, TCamera* bgcam) override;
    int drawlines() override;  // the lit maze walls
    int resetproperties() override;
    int checkshootables(bulletbase& shot) override;  // lights the first maze wall the shot touches
    int checktrapcollisions(player& p1) override;    // the maze exit and its walls
    int camera(int gametimer, TCamera* cam, TCamera* bgcam, int playerdying, player& p1, float& camx, float& camy,
               float& bgcamx, float& bgcamy) override;
    int newaddtext(TextList& textlist, int gametimer, int combo, int fps, std::int64_t score, int nextmulti,
                   int level, int sublevel, int lives, int multiplier, int enemiesshot,
                   int multipliercounter) override;
    int checkbordercollisions(float x, float y) override;  // inside the circle of radius 400
    int getchallenge(int liveslost, std::int64_t scoregained, int combo, int secs, int tick) override;
    int practicereset(EnemyList& enemylist) override;

    // The maze walls in world coordinates (y negated), wall k lit by linealpha[k].
    static const std::array<WallSegment, kMazeWalls>& mazeWalls();
    // Point a (degrees) of the spawn circle: (800 + 370 sin a, 600 + 370 cos a), truncated.
    static std::array<float, 2> circlePoint(float a);

    // The normal wave's spawns, one member per schedule row (wave_rules.h).
    void pairGrunt(WaveLists& w);
    void leftGrunt(WaveLists& w);
    void rightGrunt(WaveLists& w);
    void leftTurret(WaveLists& w);
    void rightTurret(WaveLists& w);
    void leftFastTurret(WaveLists& w);
    void rightSlowTurret(WaveLists& w);
    void bonusGrunt(WaveLists& w);
    void bonusTurret(WaveLists& w);

private:
    bool mazeActive() const { return practicemode == 1 && bordershidden == 0; }
    void buildBackdrop();
    void placeTubesForExit();
};
