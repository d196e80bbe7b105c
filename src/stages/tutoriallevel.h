#pragma once
// tutoriallevel, "how to!": the stage that teaches the game, run as level 16 from the map's
// training area. A ring arena of radius 400 round the arena centre on a rippling floor, with a
// backdrop of spinning spiked rocks. In place of one timed wave it runs five teaching steps,
// each opened by a how-to page the player must dismiss (Return, the left mouse button or the
// gamepad's confirm button, by control mode):
//   1 the basics: two sweeps of grunts round the ring;
//   2 combo: a long stream of surging grunts;
//   3 the close range attack: the page alone;
//   4 the close range attack against bullets: six rings of bullets closing in;
//   5 put it all together: grunts and gunners, the combo judged at step tick 3000 (a frenzy
//     for an earned exit), then the exits open;
//   6 you made it: the closing page while the player picks an exit.
// A death restarts the current step (steps 1 to 4 show their page again).
#include <array>
#include <memory>

#include "panels/tutorial_pages.h"
#include "stages/borderbase.h"
#include "stages/wave_rules.h"

class tutoriallevel : public borderbase {
public:
    static constexpr int kRocks = 50;

    int index = 0;  // frame of the rippling floor (0 .. 11)
    TMesh* skysphere1 = nullptr;
    TMesh* skysphere2 = nullptr;
    TMesh* skysphere3 = nullptr;  // shown once the exits open
    std::array<TSprite*, kRocks> spr{};  // a glow per rock
    std::array<TMesh*, kRocks> rocks{};
    std::array<float, kRocks> rockz{};    // fixed depth of each rock
    std::array<float, kRocks> rockspd{};  // size and spin factor in [0.1, 0.5)
    int phase = 1;       // teaching step 1 .. 6
    int phasetimer = 0;  // ticks in the current step
    int shotdir = 0;     // spin of the next bullet ring of step 4; never reset
    std::shared_ptr<tutorialbox> panel1;
    std::shared_ptr<tutorialbox2> panel2;
    std::shared_ptr<tutorialbox3> panel3;
    std::shared_ptr<tutorialbox4> panel4;
    std::shared_ptr<tutorialbox5> panel5;
    std::shared_ptr<tutorialbox6> panel6;
    int donecontinueclick = 0;  // 1 once the current step's page was dismissed

    const char* className() const override { return "tutoriallevel"; }
    void reportCounters(std::vector<std::pair<std::string, double>>& out) const override;

    int createent() override;
    int Update(const std::shared_ptr<TTexture>& cubeTex, int gametimer, float fade, int showWarpPoints) override;
    int GetData(int canmove, int gametimer, SpawnList& spawnpointlist, EnemyList& enemylist,
                TextList& textlist, int combo, GlBulletList& glbulletlist) override;
    int Free() override;
    int drawExitText(float x, float y, int level, int sublevel, int practicemode, int candrawexittext,
                     int thisrank) override;
    int resettime(int gametimer, int deadtime) override;
    int backgrounds(float overlayfade, float bgfade, int bglevelover) override;
    int rotatecam(TCamera* cam, TCamera* bgcam) override;
    int resetproperties() override;
    int camera(int gametimer, TCamera* cam, TCamera* bgcam, int playerdying, player& p1, float& camx, float& camy,
               float& bgcamx, float& bgcamy) override;
    int checkbordercollisions(float x, float y) override;  // inside the circle of radius 400
    int addtutorialpanels(PanelList& panellist, int gametimer, BurstList& burstlist) override;
    int boostpowerradius() override;  // 0: no extra close range energy

    // The page of step k (1 .. 6).
    tutorialpage* page(int k) const;

    // The steps' spawns (wave_rules.h rows over phasetimer).
    void sweepGrunt(WaveLists& w);
    void sweepGruntBack(WaveLists& w);
    void surgingGrunt(WaveLists& w);
    void bulletRing(WaveLists& w);
    void randomGrunt(WaveLists& w);
    void randomSurgingGrunt(WaveLists& w);
    void fastRandomGrunt(WaveLists& w);
    void randomGunner(WaveLists& w);
    void frenzyGrunt(WaveLists& w);

private:
    void buildRocks();
    void handlePage();
    void advance();
    int judgeStepFive(int combo, TextList& textlist, WaveLists& w);
    void exitSequence(int showWarpPoints);
};
