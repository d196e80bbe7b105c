#pragma once
// level3c, "Spinners!": a circular arena of radius 390. Small grunts pour out of eight points on
// a ring round the centre, evil launchers throw evil pods, and one big timed spinner arrives in
// the middle at wave tick 1200.
// Its challenge is a vegetable shredder: four vegetables (crveg, one of each kind) stand on the
// left and the ship pushes them with its close-range attack across a glowing wall arc into the
// spinning shredder on the right, which wants one kind at a time (shown inside it). The wanted
// kind counts one and a new kind is drawn; a wrong kind resets the count. The arc kills the
// ship on contact. 16 in a row before the 40-second timeout win; short of that the vegetables
// vanish and the ship is killed 120 ticks later.
#include "stages/borderbase.h"
#include "stages/challenge_timeout.h"
#include "stages/wave_rules.h"

class level3c : public borderbase {
public:
    int index = 0;                // frame of the ripple floor, 0 .. 11
    TMesh* skysphere1 = nullptr;  // sky spheres: only with the setting backgrounds on
    TMesh* skysphere2 = nullptr;
    TMesh* skysphere3 = nullptr;  // made hidden, shown once the border has faded
    TMesh* vort = nullptr;        // the shredder (challenge only) and its reflective twin
    TMesh* shinevort = nullptr;
    TMesh* crrt = nullptr;        // the wanted kind shown in the shredder: kinds 0 .. 3, one shown
    TMesh* cbbg = nullptr;
    TMesh* onin = nullptr;
    TMesh* may = nullptr;
    int vegofchoice = 0;          // the kind the shredder wants
    float vegang = 0;             // spin of the shown kind, +1 a tick
    TMesh* cole = nullptr;        // the dish shown when the challenge is won
    int vegcollected = 0;         // wanted vegetables shredded in a row
    ChallengeTimeout timeout;     // timeoutcounter, startdeathcounter

    // Wave ticks 1 .. 2399 of the challenge feed vegetables; at 2400 it is judged.
    static constexpr int kGoal = 16;
    static constexpr int kCheerFrom = 18;  // this many and more shredded: cheers after the timeout

    const char* className() const override { return "level3c"; }
    void reportCounters(std::vector<std::pair<std::string, double>>& out) const override;

    int createent() override;
    int Update(const std::shared_ptr<TTexture>& cubeTex, int gametimer, float fade, int showWarpPoints) override;
    int GetData(int canmove, int gametimer, SpawnList& spawnpointlist, EnemyList& enemylist,
                TextList& textlist, int combo, GlBulletList& glbulletlist) override;
    int Free() override;
    int getbonus() override;  // laser shots two times in three, else chain shots
    int backgrounds(float overlayfade, float bgfade, int bglevelover) override;
    int rotatecam(TCamera* cam, TCamera* bgcam) override;
    int drawlines() override;  // the challenge's wall arc
    int resetproperties() override;
    int checktrapcollisions(player& p1) override;       // challenge: 1 on the wall arc
    int checkenemytrapcollisions(enemybase& enemy) override;  // challenge: the shredder
    int camera(int gametimer, TCamera* cam, TCamera* bgcam, int playerdying, player& p1, float& camx, float& camy,
               float& bgcamx, float& bgcamy) override;
    int newaddtext(TextList& textlist, int gametimer, int combo, int fps, std::int64_t score, int nextmulti,
                   int level, int sublevel, int lives, int multiplier, int enemiesshot,
                   int multipliercounter) override;
    int checkbordercollisions(float x, float y) override;  // 1 inside the circle of radius 390
    int getchallenge(int liveslost, std::int64_t scoregained, int combo, int secs, int tick) override;
    int practicereset(EnemyList& enemylist) override;

    // The normal wave's spawns, one member per schedule row (wave_rules.h); all but the
    // spinner come out of the point drawn for the call.
    void gruntSlowWarning(WaveLists& w);
    void gruntQuickWarning(WaveLists& w);
    void earlyLauncher(WaveLists& w);
    void lateLauncher(WaveLists& w);
    void bigSpinner(WaveLists& w);
    void bonusGrunt(WaveLists& w);

private:
    int spawnpoint = 0;  // the point of this call, 0 .. 7

    void buildFloor();
    void buildShredder();
    void showWantedKind();
    int runChallenge(WaveLists& w, int gametimer);  // the feeder and the judgement at 2400
    void cheer(TextList& textlist, int gametimer);
    void spawnGrunt(WaveLists& w, const char* look, float speed, int warning);
    void spawnLauncher(WaveLists& w, float firerate);
};
