#pragma once
// level2c, "deadly dna!": a plain rectangular arena (arena x 400..1200, y 300..900). Splitters
// come in from the two short sides, then spreaders and fast DNA strands, later splitters and
// spreaders from the long sides; a met target starts a short run of DNA strands from all four
// sides. Behind the arena floats a field of spinning DNA strands with green glows.
// Its challenge, "Out of gas!": the same wave made harder, and the ship cannot move until the
// border has faded; the goal is the exit-3 target, and the score gained is kept as the record.
#include <array>

#include "stages/borderbase.h"
#include "stages/wave_rules.h"

class level2c : public borderbase {
public:
    static constexpr int kStrands = 50;

    int index = 0;  // frame of the rippling floor texture, 0 .. 11
    TMesh* skysphere1 = nullptr;
    TMesh* skysphere2 = nullptr;
    TMesh* skysphere3 = nullptr;  // made hidden; nothing shows it
    std::array<TSprite*, kStrands> spr{};  // green glow of each backdrop strand
    std::array<TMesh*, kStrands> rocks{};  // the backdrop strands
    std::array<float, kStrands> rockz{};   // z of each strand
    std::array<float, kStrands> rockspd{};  // size and spin factor of each strand, 0.1 .. 0.5
    // Chosen on every wave call: the short side (0 left, heading 0; 1 right, heading 180) and
    // the lane (one of five heights) the side spawns come from.
    int side = 0;
    int lane = 0;

    const char* className() const override { return "level2c"; }

    int createent() override;
    int Update(const std::shared_ptr<TTexture>& cubeTex, int gametimer, float fade, int showWarpPoints) override;
    int GetData(int canmove, int gametimer, SpawnList& spawnpointlist, EnemyList& enemylist,
                TextList& textlist, int combo, GlBulletList& glbulletlist) override;
    int Free() override;
    int getbonus() override;  // always 2, chain shots
    int backgrounds(float overlayfade, float bgfade, int bglevelover) override;
    int rotatecam(TCamera* cam, TCamera* bgcam) override;
    int camera(int gametimer, TCamera* cam, TCamera* bgcam, int playerdying, player& p1, float& camx, float& camy,
               float& bgcamx, float& bgcamy) override;
    int checkbordercollisions(float x, float y) override;  // 0 within 3 units of the rectangle's edge
    int getchallenge(int liveslost, std::int64_t scoregained, int combo, int secs, int tick) override;

    // The wave's spawns, one member per schedule row (wave_rules.h).
    void sideSplitter(WaveLists& w);
    void sideSpreader(WaveLists& w);
    void sideStrand(WaveLists& w);
    void longSideSplitter(WaveLists& w);
    void topSpreader(WaveLists& w);

private:
    void buildStrands();
    void bonusStrand(WaveLists& w, int gametimer);
    void spawnSpreader(WaveLists& w, float x, float y, float heading);
};
