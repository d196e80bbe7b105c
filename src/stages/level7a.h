#pragma once
// level7a, "smiley!": the rectangle from arena (400, 300) to (1200, 900). Jets warp in along the
// left and right edges all wave long (red and faster from 1201), square droppers fly fixed runs
// whose squares together draw the stage's picture, and a pulser sits in the middle from 1200
// until the deadline withdraws it; a met target brings fast jets every second tick until 3000.
// The backdrop is two rows of ten pulsing cubes hanging from pivots in the distance.
// Its challenge: formations of square droppers and wave-sending pulsers, a kill count whose goal
// is 1000 ("enemies killed: " n "/1000"); the record is the number killed.
#include <array>

#include "stages/borderbase.h"
#include "stages/wave_rules.h"

class TPivot;

class level7a : public borderbase {
public:
    static constexpr int kCubeRows = 2;  // one row per pivot 0 and 1 (pivots 2 and 3 hold none)
    static constexpr int kCubesPerRow = 10;

    int index = 0;  // frame of the rippling floor texture, 0 .. 11
    TMesh* skysphere1 = nullptr;
    TMesh* skysphere2 = nullptr;
    TMesh* skysphere3 = nullptr;  // made hidden; shown once the border has gone
    std::array<TPivot*, 4> pivots{};
    std::array<std::array<TMesh*, kCubesPerRow>, kCubeRows> cubes{};
    int enemieskilled = 0;  // challenge: the session's kill count as last drawn on the HUD

    const char* className() const override { return "level7a"; }
    void reportCounters(std::vector<std::pair<std::string, double>>& out) const override;

    int createent() override;
    int Update(const std::shared_ptr<TTexture>& cubeTex, int gametimer, float fade, int showWarpPoints) override;
    int GetData(int canmove, int gametimer, SpawnList& spawnpointlist, EnemyList& enemylist, TextList& textlist,
                int combo, GlBulletList& glbulletlist) override;
    int Free() override;      // frees only what was made: the backdrop exists with the setting on only
    int getbonus() override;  // 2: every pod is the chain-shots pick-up
    int backgrounds(float overlayfade, float bgfade, int bglevelover) override;
    int rotatecam(TCamera* cam, TCamera* bgcam) override;
    int camera(int gametimer, TCamera* cam, TCamera* bgcam, int playerdying, player& p1, float& camx, float& camy,
               float& bgcamx, float& bgcamy) override;
    // Challenge: the kill counter lines (and enemieskilled), then the base HUD.
    int newaddtext(TextList& textlist, int gametimer, int combo, int fps, std::int64_t score, int nextmulti,
                   int level, int sublevel, int lives, int multiplier, int enemiesshot,
                   int multipliercounter) override;
    // 0 when the circle of radius 3 round the world point touches one of the rectangle's four
    // sides, else 1: a bullet wholly outside, farther than 3 from every side, is kept.
    int checkbordercollisions(float x, float y) override;
    int getchallenge(int liveslost, std::int64_t scoregained, int combo, int secs, int tick) override;

    // The wave's spawns, one member per schedule row (wave_rules.h).
    void plainJet(WaveLists& w);
    void redJet(WaveLists& w);
    void fastJet(WaveLists& w);

private:
    void buildArena();
    void buildChallengeArena();
    void buildBackdrop();
    void jet(WaveLists& w, const char* look, float speed);
    int challengeScript(WaveLists& w, int gametimer);
};
