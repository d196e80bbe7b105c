#pragma once
// level8a, "Flower Power!": a round garden bed. Ladybirds and woodlice come in from two
// half-ellipse arcs above and below the centre in waves that grow denser, and at tick 1200 a
// flower grows at (800, 400). Targets 500 and 700, judged at 2400; a met target brings a bonus
// run to 3000. Backdrop: petals falling past the background camera.
// Its challenge ("Watering Worries!"): a red-and-white ring of radius 400 that kills the ship
// when it leaves it, a flower head with eight spinning petals in the middle that kills on
// contact and absorbs shots, and water carriers streaming in from a circle of 450; a carrier
// that reaches the head makes it spray for 100 ticks (60 more for each one while it sprays).
// Surviving to the end of the wave (2400) wins.
#include <array>

#include "stages/borderbase.h"
#include "stages/stage_kit.h"
#include "stages/wave_rules.h"

class level8a : public borderbase {
public:
    static constexpr int kPetals = 8;
    static constexpr int kFallingPetals = 50;

    int index = 0;  // frame of the rippling floor, 0..11
    float ang = 0;  // read by nothing
    TMesh* skysphere1 = nullptr;
    TMesh* skysphere2 = nullptr;
    TMesh* skysphere3 = nullptr;  // made hidden, shown once the border has gone
    TMesh* flowerhead = nullptr;  // challenge only
    std::array<TMesh*, kPetals> petalarray{};  // challenge only: the petals round the head
    int flowertime = 0;  // challenge: ticks of spraying left; the flower is calm at 0 or below
    DriftField cubes;    // the falling petals (cubes, cubez, cubespeed, cubealpha); z is their height
    float camcounter = 0;  // not used

    const char* className() const override { return "level8a"; }
    void reportCounters(std::vector<std::pair<std::string, double>>& out) const override;

    int createent() override;
    int Update(const std::shared_ptr<TTexture>& cubeTex, int gametimer, float fade, int showWarpPoints) override;
    int GetData(int canmove, int gametimer, SpawnList& spawnpointlist, EnemyList& enemylist, TextList& textlist,
                int combo, GlBulletList& glbulletlist) override;
    int Free() override;      // frees only what was made in this version
    int getbonus() override;  // always laser shots
    int backgrounds(float overlayfade, float bgfade, int bglevelover) override;
    int rotatecam(TCamera* cam, TCamera* bgcam) override;
    int drawlines() override;                          // the challenge's ring
    int checkshootables(bulletbase& shot) override;    // challenge: the head absorbs shots
    int checktrapcollisions(player& p1) override;      // challenge: outside the ring or on the head
    int checkenemytrapcollisions(enemybase& enemy) override;  // challenge: a carrier on the head
    int camera(int gametimer, TCamera* cam, TCamera* bgcam, int playerdying, player& p1, float& camx, float& camy,
               float& bgcamx, float& bgcamy) override;
    int checkbordercollisions(float x, float y) override;  // inside the circle of radius 450
    int getchallenge(int liveslost, std::int64_t scoregained, int combo, int secs, int tick) override;
    int practicereset(EnemyList& enemylist) override;

    // The flower head's arena position (the head stands at the centre while it is not made).
    float headX() const;
    float headY() const;

    // The wave's spawns, one member per schedule row.
    void upperLadybug(WaveLists& w);
    void lowerLadybug(WaveLists& w);
    void lowerFastLadybug(WaveLists& w);
    void lowerWoodlouse(WaveLists& w);
    void lowerWoodlouseFaster(WaveLists& w);
    void upperWoodlouseFaster(WaveLists& w);
    void lowerWoodlouseBonus(WaveLists& w);
    void upperWoodlouseBonus(WaveLists& w);
    void waterCarrierSlow(WaveLists& w);
    void waterCarrierFast(WaveLists& w);

private:
    bool headPresent() const { return practicemode == 1 && bordershidden == 0 && flowerhead != nullptr; }
    void buildFallingPetals();
    void animateFallingPetals();
    void scatterFallingPetals();
    void placeFlowerHead();
    void spray(EnemyList& enemylist, int t);
    void spawnLadybug(WaveLists& w, bool upper, float speed);
    void spawnWoodlouse(WaveLists& w, bool upper, float speed);
    void spawnWaterCarrier(WaveLists& w, float speed);
};
