#pragma once
// STAND-IN: the stage of every table cell whose stage class is not built yet; each stage that
// lands replaces it in its cells (stage_table.cpp), and the file goes once none is left.
// An arena of the first border (level 1's diamond) inside a bullet circle of radius 400, the kit's
// background plane and one sky sphere, the kit's camera sway, and a wave script that stores
// the usual parameters, spawns nothing and ends the wave from wave tick 600 on.
#include "stages/borderbase.h"

class StandInStage : public borderbase {
public:
    int index = 0;  // frame of the background plane's ripple
    TMesh* skysphere1 = nullptr;

    const char* className() const override { return "standin"; }

    int createent() override;
    int Update(const std::shared_ptr<TTexture>& cubeTex, int gametimer, float fade, int showWarpPoints) override;
    int GetData(int canmove, int gametimer, SpawnList& spawnpointlist, EnemyList& enemylist,
                TextList& textlist, int combo, GlBulletList& glbulletlist) override;
    int Free() override;
    int backgrounds(float overlayfade, float bgfade, int bglevelover) override;
    int rotatecam(TCamera* cam, TCamera* bgcam) override;
    int checkbordercollisions(float x, float y) override;  // inside the circle of radius 400
};
