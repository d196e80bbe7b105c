#pragma once
// level5b, "Invaderzzz": a vertical scroller. The arena is a corridor 600 wide (arena x
// 500..1100) that the play camera climbs at 1/3 unit a tick from arena y 1070 until tick 2900,
// keeping the ship in view. Spiked mines and spinners, swoopers, columns of marching invaders
// and crossing saucers enter at the top of the view; at the top the boss (boss6b) ends the
// wave. The only exit, at the top (800, 50), leads to level 6, variant b.
// Its challenge ("Sprout Inbeakers!") is a formation of 28 regenerating invaders (invader5b):
// the ship slides sideways only and cannot shoot; it kills them by launching the session's ball
// puck with the close-range attack, and a saucer crosses every 400 ticks.
#include <vector>

#include "stages/borderbase.h"
#include "stages/wave_rules.h"

class level5b : public borderbase {
public:
    int index = 0;                // frame of the rippling floor, 0..11
    int canspawn = 1;             // challenge: saucers may come; 0 once the wave has ended
    TMesh* skysphere1 = nullptr;  // sky spheres: only with the setting backgrounds on
    TMesh* skysphere2 = nullptr;
    TMesh* skysphere3 = nullptr;
    std::vector<TMesh*> cubes;    // backdrop pillars (setting on)
    std::vector<float> cubespeed;
    std::vector<float> cubez;
    float camcounter = 0;         // phase of the backdrop zoom; never moves
    std::vector<float> cubealpha;
    int enemyturn = 0;            // 0..3 in the spiker / spinner cycle
    int bossex = 0;               // 1 for one tick when the boss arrives
    float cx = 0, cy = 0;         // world position of the play camera: the wall test's centre

    const char* className() const override { return "level5b"; }
    void reportCounters(std::vector<std::pair<std::string, double>>& out) const override;

    int createent() override;
    int Update(const std::shared_ptr<TTexture>& cubeTex, int gametimer, float fade, int showWarpPoints) override;
    int GetData(int canmove, int gametimer, SpawnList& spawnpointlist, EnemyList& enemylist, TextList& textlist,
                int combo, GlBulletList& glbulletlist) override;
    int Free() override;  // frees only what this mode built
    int drawExitText(float x, float y, int level, int sublevel, int practicemode, int candrawexittext,
                     int thisrank) override;
    int resettime(int gametimer, int deadtime) override;  // the death tick; 2999 from tick 2999 on
    int getbonus() override;                              // laser shots (2/3) or chain shots (1/3)
    int backgrounds(float overlayfade, float bgfade, int bglevelover) override;
    int rotatecam(TCamera* cam, TCamera* bgcam) override;
    int resetproperties() override;
    // The normal stage's single exit answers 1 (level 6, variant b) once live, whatever combo
    // the wave made; the challenge's exits are the base ones.
    int checkwarpcollisions(const rect& r) override;
    int getp1(player& p1) override;  // challenge: no vertical movement until the exit phase
    int addeffects(GlShrapList& glshriplist, FlameRingList& flameringlist, ExplosionList& explosionlist) override;
    int camera(int gametimer, TCamera* cam, TCamera* bgcam, int playerdying, player& p1, float& camx, float& camy,
               float& bgcamx, float& bgcamy) override;
    int checkbordercollisions(float x, float y) override;  // 0 outside the view's walls
    int getchallenge(int liveslost, std::int64_t scoregained, int combo, int secs, int tick) override;
    int practicereset(EnemyList& enemylist) override;

    // The normal wave's spawns, one member per schedule row (wave_rules.h); wavetick is the
    // tick the script runs.
    void spikerOrSpinner(WaveLists& w);
    void miniSwooper(WaveLists& w);
    void swooperPair(WaveLists& w);
    void plainColumn(WaveLists& w);
    void saucerEarly(WaveLists& w);
    void saucerLate(WaveLists& w);
    void swayingColumns(WaveLists& w);
    void toughPair(WaveLists& w);

private:
    int wavetick = 0;
    void buildCorridor();
    void buildChallengeFrame();
    void buildBackdrop();
    void scatterPillars();
    void saucer(WaveLists& w, float y, int warning, float firerate);
    void climbingCamera(int gametimer, TCamera* cam, TCamera* bgcam, player& p1, float& camx, float& camy,
                        float& bgcamx, float& bgcamy);
    int runChallenge(WaveLists& w, int gametimer);
};
