#pragma once
// level7b, "Seeing Stars!": a star-shaped arena round (800, 600) with three shootable orbs, each
// in a spinning ring: the top orb (800, 300), the lower-right (996, 910) and the lower-left
// (609, 910). The orbs drift back to red and every hit turns them greener; two red laser lines
// kill the ship on contact. While the top and the lower-left orb are both charged (green 180 or
// more) the left laser is off and the left cannon sends a thingy8b every 10 ticks; the top and
// the lower-right orb do the same for the right side. Stars come in the first half of the wave,
// suns in the second; a met target turns every orb green and brings suns until 3000.
// Its challenge plays the same wave inside a ring of radius 80 whose centre swings up and down
// through the arena centre: leaving the ring kills. It is met by earning exits 2 and 3 at the
// judgement (which are not made); the record is the score gained.
#include <array>
#include <vector>

#include "stages/borderbase.h"
#include "stages/segment_walls.h"
#include "stages/wave_rules.h"

class level7b : public borderbase {
public:
    int index = 0;  // frame of the (never shown) ripple plane, 0 .. 11
    TMesh* orb1 = nullptr;  // top
    TMesh* orb2 = nullptr;  // lower right
    TMesh* orb3 = nullptr;  // lower left
    int o1r = 255, o1g = 0, o2r = 255, o2g = 0, o3r = 255, o3g = 0;  // the orbs' red and green
    float orb1energy = 150, orb2energy = 150, orb3energy = 150;     // read by nothing
    int exorb1 = 0, exorb2 = 0, exorb3 = 0;                         // read by nothing
    TMesh* ring1 = nullptr;  // round the top orb
    TMesh* ring2 = nullptr;  // round the lower-left orb
    TMesh* ring3 = nullptr;  // round the lower-right orb
    TMesh* cannon1 = nullptr;  // right
    TMesh* cannon2 = nullptr;  // left
    float ringtime = 90;       // the challenge ring's phase, degrees
    float ring1vel = 1, ring2vel = 1, ring3vel = 1;  // spin, degrees a tick, never below 1
    TMesh* skysphere1 = nullptr;
    TMesh* skysphere2 = nullptr;
    TMesh* skysphere3 = nullptr;  // made hidden; shown once the border has gone

    const char* className() const override { return "level7b"; }
    void reportCounters(std::vector<std::pair<std::string, double>>& out) const override;

    int createent() override;
    int Update(const std::shared_ptr<TTexture>& cubeTex, int gametimer, float fade, int showWarpPoints) override;
    int GetData(int canmove, int gametimer, SpawnList& spawnpointlist, EnemyList& enemylist, TextList& textlist,
                int combo, GlBulletList& glbulletlist) override;
    int Free() override;     // frees only what this mode made
    int getbonus() override;  // 0: every pod is the laser shots
    int backgrounds(float overlayfade, float bgfade, int bglevelover) override;
    int rotatecam(TCamera* cam, TCamera* bgcam) override;
    int drawlines() override;  // the live lasers where they kill, and the challenge ring
    int resetproperties() override;
    int checkshootables(bulletbase& shot) override;  // 1 on an orb hit
    int checktrapcollisions(player& p1) override;    // 1 on a live laser or outside the ring
    int addeffects(GlShrapList& glshriplist, FlameRingList& flameringlist, ExplosionList& explosionlist) override;
    int camera(int gametimer, TCamera* cam, TCamera* bgcam, int playerdying, player& p1, float& camx, float& camy,
               float& bgcamx, float& bgcamy) override;
    int checkbordercollisions(float x, float y) override;  // 1 inside radius 400 of the centre
    int getchallenge(int liveslost, std::int64_t scoregained, int combo, int secs, int tick) override;
    int practicereset(EnemyList& enemylist) override;

    bool leftCharged() const { return o1g >= 180 && o3g >= 180; }
    bool rightCharged() const { return o1g >= 180 && o2g >= 180; }
    // The lasers as drawn (world; left, right): through the centres of the boxes they kill with.
    static std::array<WallSegment, 2> laserLines();
    // Arena centre of the challenge ring: (800, 600 - 100 cos(ringtime)).
    float ringCentreY() const;

    // The wave's spawns, one member per schedule row (wave_rules.h).
    void sun(WaveLists& w);
    void star(WaveLists& w);
    void leftCannon(WaveLists& w);
    void rightCannon(WaveLists& w);
    void bonusSun(WaveLists& w);

private:
    void resetOrbs();
    void allOrbsGreen();
    void hideOrbsAndCannons();
};
