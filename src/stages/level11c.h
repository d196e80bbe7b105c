#pragma once
// level11c, "Limbclock is Mental!": a round clock face with a spinning hub and a long hand that
// sweeps round it; touching the hand kills. Snakes pour out of the hub for 600 ticks, then
// snakes and birds appear along the hand; in the bonus phase grunts come on a turning ring.
// Its challenge ("Bullet Time!") adds a short hand, swings both hands back and forth, and fills
// the arena with a swinging, curling column of bullets until tick 4000; the record is the combo.
#include <array>

#include "stages/borderbase.h"
#include "stages/level11_kit.h"
#include "stages/segment_walls.h"

class level11c : public borderbase {
public:
    static constexpr int kRocks = 50;

    float zmtm = 0;        // phase of the backdrop zoom swing of the exit phase
    int index = 0;         // ripple frame of the floor, 0..11
    std::array<TMesh*, 3> skies{};  // skysphere1..3
    BackdropField rocks;   // rocks, rockz, rockspd, rockalpha and spr
    TMesh* ball = nullptr;  // the hub
    int rotang = 0;        // angle of the bonus spawn ring, degrees
    float handangle = 90;  // the long hand, world degrees (counter-clockwise, y up)
    int rotationtime = 0;  // challenge clock: +1 per script call; 0 after practicereset

    const char* className() const override { return "level11c"; }
    void reportCounters(std::vector<std::pair<std::string, double>>& out) const override;

    int createent() override;
    int Update(const std::shared_ptr<TTexture>& cubeTex, int gametimer, float fade, int showWarpPoints) override;
    int GetData(int canmove, int gametimer, SpawnList& spawnpointlist, EnemyList& enemylist, TextList& textlist,
                int combo, GlBulletList& glbulletlist) override;
    int Free() override;
    int getbonus() override;  // death wave or chain shots
    int backgrounds(float overlayfade, float bgfade, int bglevelover) override;
    int rotatecam(TCamera* cam, TCamera* bgcam) override;
    int drawlines() override;
    int checktrapcollisions(player& p1) override;
    int addeffects(GlShrapList& glshriplist, FlameRingList& flameringlist, ExplosionList& explosionlist) override;
    int camera(int gametimer, TCamera* cam, TCamera* bgcam, int playerdying, player& p1, float& camx, float& camy,
               float& bgcamx, float& bgcamy) override;
    int checkbordercollisions(float x, float y) override;
    int getchallenge(int liveslost, std::int64_t scoregained, int combo, int secs, int tick) override;
    int practicereset(EnemyList& enemylist) override;

    // A hand as a world segment from radius `from` to `to` at world angle h round the centre.
    static WallSegment hand(float h, float from, float to);
    // Arena point at distance r along the long hand.
    std::array<float, 2> onHand(float r) const;

private:
    int normalScript(int gametimer, SpawnList& spawnpointlist, TextList& textlist, int combo);
    int challengeScript(int gametimer, EnemyList& enemylist);
    void animateChallengeRocks();
};
