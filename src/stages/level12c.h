#pragma once
// level12c, "Mines a ppiint!": a round arena with four metal balls circling the centre on a
// square, joined by a glowing laser loop (two straight sides and two half circles bulging
// outwards) that turns with them and kills the ship on contact. Grunts come from a circle of
// 300 round the centre, later grunts and bombs from a circle of 350. The challenge runs the
// same wave with the main spawns three times as often; its record is the best score.
#include <array>
#include <vector>

#include "stages/borderbase.h"
#include "stages/segment_walls.h"

class level12c : public borderbase {
public:
    static constexpr int kBalls = 4;
    static constexpr int kDrawnChords = 16;  // per half circle, drawn
    static constexpr int kTestedChords = 8;  // per half circle, tested against the ship

    TMesh* skysphere1 = nullptr;
    TMesh* skysphere2 = nullptr;
    TMesh* skysphere3 = nullptr;  // made hidden, shown once the border has gone
    float ballsrot = 0;           // +1 a tick until the exits are shown; the balls turn by a third of it
    std::array<TMesh*, kBalls> balls{};

    const char* className() const override { return "level12c"; }
    void reportCounters(std::vector<std::pair<std::string, double>>& out) const override;

    int createent() override;
    int Update(const std::shared_ptr<TTexture>& cubeTex, int gametimer, float fade, int showWarpPoints) override;
    int GetData(int canmove, int gametimer, SpawnList& spawnpointlist, EnemyList& enemylist, TextList& textlist,
                int combo, GlBulletList& glbulletlist) override;
    int Free() override;
    int getbonus() override;
    int backgrounds(float overlayfade, float bgfade, int bglevelover) override;
    int rotatecam(TCamera* cam, TCamera* bgcam) override;
    int drawlines() override;                      // the loop, while the border shows
    int checktrapcollisions(player& p1) override;  // 1 when the ship touches the loop
    int checkbordercollisions(float x, float y) override;
    int getchallenge(int liveslost, std::int64_t scoregained, int combo, int secs, int tick) override;

    // The loop through the balls' current positions (world coordinates): side B0-B1, side
    // B2-B3, then each half circle as `chords` straight pieces.
    std::vector<WallSegment> loop(int chords) const;

private:
    void placeBalls();
    void spawnOnCircle(SpawnList& spawnpointlist, float radius, bool isBomb, const char* look, float speed) const;
};
