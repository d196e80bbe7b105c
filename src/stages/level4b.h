#pragma once
// level4b, "Curtains!": a flat ten-sided arena in front of a blue pill-shaped backdrop, with two
// blue curtains waving far behind it. Grunts pour in from a spawn area on each side and ring
// turrets, up to a cap on the number in play, fire ring bullets; enemy bullets vanish where
// they touch the arena's outline.
// Its challenge is a dance floor of 24 tiles (6 columns by 4 rows) in a rectangular arena: the
// ship lights a tile by flying over it, spikers walking in from the four sides put out every
// tile they touch, and the goal is all 24 lit at once within 40 seconds. The time taken is the
// record; when the time runs out the enemies vanish, the floor goes dark and the ship dies.
#include <array>
#include <memory>

#include "app/geometry.h"
#include "stages/borderbase.h"
#include "stages/challenge_timeout.h"
#include "stages/wave_rules.h"

class TSurface;
class discotile;

class level4b : public borderbase {
public:
    static constexpr int kFloorColumns = 6;
    static constexpr int kFloorRows = 4;
    static constexpr int kOutlineCorners = 10;

    int index = 0;  // frame of the backdrop's ripple (0 .. 11)
    TMesh* skysphere1 = nullptr;  // sky spheres and curtains: only with the setting backgrounds on
    TMesh* skysphere2 = nullptr;
    TMesh* skysphere3 = nullptr;
    TMesh* mesh1 = nullptr;  // the two curtains
    TMesh* mesh2 = nullptr;
    TSurface* surf1 = nullptr;  // each curtain's one surface, waved every tick
    TSurface* surf2 = nullptr;
    ChallengeTimeout timeout;  // the challenge's run-out clock (timeoutcounter, startdeathcounter)
    int alllit = 0;  // 1 once all 24 tiles were lit on one tick
    // The dance floor, [column][row] (challenge only).
    std::array<std::array<std::shared_ptr<discotile>, kFloorRows>, kFloorColumns> discocubes{};
    float meshalpha = 0;  // raised while the wave runs; nothing reads it
    std::array<poly_vert, kOutlineCorners> p{};  // the arena outline's corners (arena)

    const char* className() const override { return "level4b"; }
    void reportCounters(std::vector<std::pair<std::string, double>>& out) const override;

    int createent() override;
    int Update(const std::shared_ptr<TTexture>& cubeTex, int gametimer, float fade, int showWarpPoints) override;
    int GetData(int canmove, int gametimer, SpawnList& spawnpointlist, EnemyList& enemylist,
                TextList& textlist, int combo, GlBulletList& glbulletlist) override;
    int Free() override;
    int getbonus() override;  // Death Wave on one draw in three, else laser shots
    int backgrounds(float overlayfade, float bgfade, int bglevelover) override;
    int rotatecam(TCamera* cam, TCamera* bgcam) override;
    int resetproperties() override;
    int checktrapcollisions(player& p1) override;            // lights the tiles under the ship
    int checkenemytrapcollisions(enemybase& enemy) override;  // darkens the tiles under a spiker
    int camera(int gametimer, TCamera* cam, TCamera* bgcam, int playerdying, player& p1, float& camx, float& camy,
               float& bgcamx, float& bgcamy) override;
    int newaddtext(TextList& textlist, int gametimer, int combo, int fps, std::int64_t score, int nextmulti,
                   int level, int sublevel, int lives, int multiplier, int enemiesshot,
                   int multipliercounter) override;
    int checkbordercollisions(float x, float y) override;  // 0 within 3 of the outline
    int getchallenge(int liveslost, std::int64_t scoregained, int combo, int secs, int tick) override;
    int practicereset(EnemyList& enemylist) override;

    // The lit tiles of the floor.
    int litTiles() const;

    // The normal wave's spawns, one member per schedule row.
    void sideGrunt(WaveLists& w);
    void rightTurret(WaveLists& w);
    void leftGrunt(WaveLists& w);
    void leftTurret(WaveLists& w);
    void rightGrunt(WaveLists& w);
    void leftTrailTurret(WaveLists& w);
    void bonusGrunt(WaveLists& w);
    void bonusTurret(WaveLists& w);

private:
    int turretsInPlay = 0;  // the ring turrets in enemylist, counted on every wave call
    void buildChallengeArena();
    void buildBackdrop();
    void waveCurtains();
    void darkenFloor();
    void runChallenge(WaveLists& w, int canmove, int gametimer);
    template <typename Each>
    void forEachTile(Each each) const;
};
