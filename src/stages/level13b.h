#pragma once
// level13b, "pew pew pew!": a cross-shaped arena, a tall block with short arms left and right.
// Caged blobs and winged zappers come from eight fixed points, four in the arms and four in
// the block's corners, each picked at random per spawn, the pace rising through four phases;
// a met target brings a caged blob every other tick until 3000. Enemy bullets die on the
// twelve walls of the cross.
// The challenge is one fight against the black heart in a round arena; it ends once nothing is
// left, its bullets included, and the record is the highest combo.
#include <memory>

#include "stages/borderbase.h"

class enemybase;

class level13b : public borderbase {
public:
    float zmtm = 0;  // phase of the backdrop zoom swing once the border is hidden
    int index = 0;   // frame of the ripple backdrop, 0..11
    TMesh* skysphere1 = nullptr;
    TMesh* skysphere2 = nullptr;
    TMesh* skysphere3 = nullptr;

    const char* className() const override { return "level13b"; }

    int createent() override;
    int Update(const std::shared_ptr<TTexture>& cubeTex, int gametimer, float fade, int showWarpPoints) override;
    int GetData(int canmove, int gametimer, SpawnList& spawnpointlist, EnemyList& enemylist, TextList& textlist,
                int combo, GlBulletList& glbulletlist) override;
    int Free() override;
    int getbonus() override;
    int backgrounds(float overlayfade, float bgfade, int bglevelover) override;
    int rotatecam(TCamera* cam, TCamera* bgcam) override;
    int camera(int gametimer, TCamera* cam, TCamera* bgcam, int playerdying, player& p1, float& camx, float& camy,
               float& bgcamx, float& bgcamy) override;
    int checkbordercollisions(float x, float y) override;  // 0 within 3 of a wall of the cross
    int getchallenge(int liveslost, std::int64_t scoregained, int combo, int secs, int tick) override;

    // The challenge's boss, made where the wave script puts it.
    static std::shared_ptr<enemybase> makeBlackHeart(float x, float y);

private:
    void normalWave(int t, SpawnList& spawnpointlist);
};
