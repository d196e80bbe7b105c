#pragma once
// level7c, "straight!": a tall rectangle (arena x 475..1100, y 275..925) with the ship starting
// low in it. Spikers drop from a row of five columns along the top, bouncers ricochet in from
// the lower corners and later from four gates, and four-way shooters sit in the corners; a met
// target starts a bonus run of spikers and four-ways until 3000. The backdrop is a slowly
// approaching field of spiker models with flickering orange glows.
// Its challenge, "blistering bullets!": sweeping fans and rings of bullets fired straight into
// the arena with a few spikers in between, a score attack met above 5,000,000 points.
#include <array>

#include "stages/borderbase.h"
#include "stages/stage_kit.h"
#include "stages/wave_rules.h"

class level7c : public borderbase {
public:
    static constexpr int kFieldObjects = 30;

    int index = 0;  // frame of the rippling floor texture, 0 .. 11
    TMesh* skysphere1 = nullptr;
    TMesh* skysphere2 = nullptr;  // made hidden; nothing shows it
    TMesh* skysphere3 = nullptr;  // made hidden; shown once the border has gone
    DriftField rocks;             // the backdrop spikers (rocks, rockz, rockspd / 20, rockalpha)
    std::array<TSprite*, kFieldObjects> spr{};  // the orange glow of each backdrop spiker

    const char* className() const override { return "level7c"; }

    int createent() override;
    int Update(const std::shared_ptr<TTexture>& cubeTex, int gametimer, float fade, int showWarpPoints) override;
    int GetData(int canmove, int gametimer, SpawnList& spawnpointlist, EnemyList& enemylist,
                TextList& textlist, int combo, GlBulletList& glbulletlist) override;
    int Free() override;  // frees only what was made: the backdrop exists with the setting on only
    int getbonus() override;  // Rand(1, 2): death wave or chain shots
    int backgrounds(float overlayfade, float bgfade, int bglevelover) override;
    int rotatecam(TCamera* cam, TCamera* bgcam) override;
    int camera(int gametimer, TCamera* cam, TCamera* bgcam, int playerdying, player& p1, float& camx, float& camy,
               float& bgcamx, float& bgcamy) override;
    // 1 inside the rectangle, its edges included (world coordinates).
    int checkbordercollisions(float x, float y) override;
    int getchallenge(int liveslost, std::int64_t scoregained, int combo, int secs, int tick) override;

    // The wave's spawns, one member per schedule row (wave_rules.h).
    void topSpiker(WaveLists& w);
    void cornerFourway(WaveLists& w);
    void gateBouncer(WaveLists& w);
    void sideSpiker(WaveLists& w);
    void bonusCornerFourway(WaveLists& w);

private:
    void buildField();
    void lowerCornerBouncer(WaveLists& w, int gametimer);
    int challengeScript(WaveLists& w, int gametimer);
};
