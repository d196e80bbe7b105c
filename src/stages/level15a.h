#pragma once
// level15a, "Shot to the heart!": the run's last level, variant a. Phase 1, the fuses: in a round
// arena (radius 500) four laser turrets on a ring of 350 turn together in 90-degree steps and,
// while they rest, fire fans of five shots across the arena; a deadly square of glowing lines
// turns between four balls; four fuses (30 energy each) stand on the diagonals at 500. All four
// must go within 2400 ticks, else the wave fails. The last fuse sets off a burst of flame rings
// from the centre that silently clears the arena; at radius 300 phase 2 begins: an elliptic
// arena with a deadly V, and a big heart at its point. The heart beaten after 300 ticks of
// phase 2 wins; 5000 ticks fail. Its exit ends the run.
// The challenge is a race against the rival ship (redplayer); the record is the best time.
#include <array>

#include "stages/borderbase.h"
#include "stages/level11_kit.h"
#include "stages/segment_walls.h"

class level15a : public borderbase {
public:
    static constexpr int kFuses = 4;

    float zmtm = 0;  // backdrop zoom clock once the border is hidden
    BackdropField hearts;  // the backdrop hearts (rocks, rockz, rockspd, rockalpha, spr)
    int index = 0;   // ripple frame of the backdrop disc
    TMesh* skysphere1 = nullptr;
    TMesh* skysphere2 = nullptr;
    TMesh* skysphere3 = nullptr;
    int lasershooting = 0;   // which turret direction the next fans use
    int pauselasers = 120;   // ticks since the turrets last came to rest
    int canpause = 1;        // 1 while turning towards a new target
    std::array<TMesh*, kFuses> fuses{};
    std::array<int, kFuses> flashfuse{};
    std::array<float, kFuses> fuseenergy{};
    std::array<int, kFuses> exfuse{};
    std::array<TMesh*, kFuses> lasers{};
    std::array<TMesh*, kFuses> shinelasers{};
    int phase2timer = 0;
    float laserangle = 0;
    float lasertarget = 90;
    float linealpha = 0.8f;
    std::array<TMesh*, kFuses> balls{};
    int phase = 1;
    int destroyphase = 0;  // 1 once all four fuses are gone
    int lastrad = 0;       // radius of the flame-ring burst
    int spawnbosstime = 10;
    int shuffled = 0;
    int heartout = 0;  // 1 once this life's heart has been seen in the enemy list

    const char* className() const override { return "level15a"; }
    void reportCounters(std::vector<std::pair<std::string, double>>& out) const override;

    int createent() override;
    int Update(const std::shared_ptr<TTexture>& cubeTex, int gametimer, float fade, int showWarpPoints) override;
    int GetData(int canmove, int gametimer, SpawnList& spawnpointlist, EnemyList& enemylist, TextList& textlist,
                int combo, GlBulletList& glbulletlist) override;
    int Free() override;
    int drawExitText(float x, float y, int level, int sublevel, int practicemode, int candrawexittext,
                     int thisrank) override;
    int resettime(int gametimer, int deadtime) override;  // schedules the heart again; the death tick
    int getbonus() override;
    int backgrounds(float overlayfade, float bgfade, int bglevelover) override;
    int rotatecam(TCamera* cam, TCamera* bgcam) override;
    int drawlines() override;
    int resetproperties() override;
    int checkshootables(bulletbase& shot) override;  // shots on the fuses; never spent
    int checktrapcollisions(player& p1) override;    // the square (phase 1) or the V
    int addeffects(GlShrapList& glshriplist, FlameRingList& flameringlist, ExplosionList& explosionlist) override;
    int camera(int gametimer, TCamera* cam, TCamera* bgcam, int playerdying, player& p1, float& camx, float& camy,
               float& bgcamx, float& bgcamy) override;
    int newaddtext(TextList& textlist, int gametimer, int combo, int fps, std::int64_t score, int nextmulti,
                   int level, int sublevel, int lives, int multiplier, int enemiesshot,
                   int multipliercounter) override;
    int checkbordercollisions(float x, float y) override;
    int getchallenge(int liveslost, std::int64_t scoregained, int combo, int secs, int tick) override;

    // The deadly lines now: the square between the balls in phase 1, the V afterwards (world).
    std::array<WallSegment, 4> square() const;
    bool allFusesGone() const;

private:
    void buildTurretsAndFuses();
    void turnTurrets();
    void placeTurrets();
    void hideArenaPieces();
    void animateBackdrop(int bglevelover);
    int normalWave(int t, SpawnList& spawnpointlist, EnemyList& enemylist, int combo);
};
