#pragma once
// level15b, "Vortex!": the run's last level, variant b. Phase 1: a spinning vortex in the centre
// of a round arena (radius 550) drags the ship along an inward spiral, its core kills the ship
// and destroys enemies, and asteroids come in from the rim. From wave tick 2000, once only
// bullets are left, the bullets burst, the boss at the top turns over, the vortex is blown
// apart by a flame-ring burst and phase 2 begins: the boss sways with four deadly beams and two
// gun orbs and cycles through three attack patterns; 500 health, 5000 ticks ("Timeout:").
// Its exit ends the run. The challenge keeps the vortex for good, in waves of 3000 ticks that
// speed up 1800 ticks in; surviving to wave 3 completes it; the record is the best score.
#include <array>
#include <memory>

#include "platform/list.h"
#include "session/effects/tstreak.h"
#include "session/session_lists.h"
#include "stages/borderbase.h"
#include "stages/level10_kit.h"
#include "stages/segment_walls.h"

// One backdrop streak spiralling into the vortex: 5 degrees and 5 units a tick; done once it
// has spent 120 ticks within 30 of the centre.
class vortexpoint {
public:
    float x = 0, y = 0;  // world position
    float angle = 0;
    float radius = 0;
    std::shared_ptr<tstreak> strak;
    int endtime = 0;

    // A point at a random angle and radius 100..800 round world (800, -600), with its trail.
    static std::shared_ptr<vortexpoint> Create();
    int Update();  // 1 when done
    void drawlines();
};

class level15b : public borderbase {
public:
    float zmtm = 0;
    int index = 0;  // ripple frame of the backdrop disc
    SkyTrio skies{};
    TMesh* shinevort = nullptr;  // the vortex itself is borderbase::vort
    TMesh* orb = nullptr;
    TMesh* orb2 = nullptr;
    int dospeedup = 0;
    int flashboss = 0;
    int timeout = 0;
    int donemessage = 0;
    int practicelevel = 1;
    int drawmessage = 0;
    int orbturn = 1;
    ObjectList<vortexpoint> streaks;
    int lastrad = 0;
    int destroyphase = 0;
    float bossrot = 0;
    int practimer = 0;
    int attackphase = 1;
    int attackphasetimer = -100;
    int phase = 1;
    int leveldone = 0;
    float bossyrot = 0;
    TMesh* boss1 = nullptr;
    TMesh* shineboss = nullptr;
    float bosshealth = 500;
    int dobossex = 0;
    int doex = 0;
    int speed = 0;
    int speedup = 0;
    ExplosionList exlist;  // bullet bursts handed to the session on the next tick

    level15b();
    const char* className() const override { return "level15b"; }
    void reportCounters(std::vector<std::pair<std::string, double>>& out) const override;

    int createent() override;
    int Update(const std::shared_ptr<TTexture>& cubeTex, int gametimer, float fade, int showWarpPoints) override;
    int GetData(int canmove, int gametimer, SpawnList& spawnpointlist, EnemyList& enemylist, TextList& textlist,
                int combo, GlBulletList& glbulletlist) override;
    int Free() override;
    int drawExitText(float x, float y, int level, int sublevel, int practicemode, int candrawexittext,
                     int thisrank) override;
    int addcombo() override;  // 1 in phase 2
    int getbonus() override;
    int backgrounds(float overlayfade, float bgfade, int bglevelover) override;
    int getcamcoords() override;
    int rotatecam(TCamera* cam, TCamera* bgcam) override;
    int drawlines() override;
    int resetproperties() override;
    int checkshootables(bulletbase& shot) override;      // shots on the boss
    int checktrapcollisions(player& p1) override;        // the core and the pull, then the beams
    int checkCRAtrapcollisions(player& p1, int powerradiustime) override;
    int checkenemytrapcollisions(enemybase& enemy) override;
    int addeffects(GlShrapList& glshriplist, FlameRingList& flameringlist, ExplosionList& explosionlist) override;
    int addglsprites(GlSpriteList& glspritelist) override;
    int camera(int gametimer, TCamera* cam, TCamera* bgcam, int playerdying, player& p1, float& camx, float& camy,
               float& bgcamx, float& bgcamy) override;
    int newaddtext(TextList& textlist, int gametimer, int combo, int fps, std::int64_t score, int nextmulti,
                   int level, int sublevel, int lives, int multiplier, int enemiesshot,
                   int multipliercounter) override;
    int checkbordercollisions(float x, float y) override;
    int practicereset(EnemyList& enemylist) override;

    // The four beams hanging from the boss (world coordinates).
    std::array<WallSegment, 4> beams() const;

private:
    void hitBoss(float amount);
    void turnOver(EnemyList& enemylist);
    void fightBoss(int t, SpawnList& spawnpointlist, EnemyList& enemylist, int combo);
    void firePattern(int t, SpawnList& spawnpointlist, EnemyList& enemylist);
    int challengeWave(int t, EnemyList& enemylist);
    void addAsteroids(EnemyList& enemylist, int clock, float speed);
};
