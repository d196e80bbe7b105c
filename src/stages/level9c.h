#pragma once
// level9c, "Rotate-o-matic!": a round arena (radius 400) with a turning red laser ring in the
// middle that grows from radius 80 to 300 and kills the ship on contact. Every wave is a ring of
// eight spinner12a that start next to the centre and spiral outwards, the orbit's direction and
// speed changing in four windows; a met target brings slow rings until 3000. The play camera
// stays a quarter of the way from the centre towards the ship. Its challenge ("Spin Cycle!") is
// the same script with spinners that burst into more shots, won by the upper target (700).
#include <array>

#include "stages/borderbase.h"
#include "stages/segment_walls.h"
#include "stages/wave_rules.h"

class level9c : public borderbase {
public:
    static constexpr int kDeadlySides = 16;  // the ring the ship is tested against
    static constexpr int kDrawnSides = 36;   // the ring that is drawn

    int index = 0;     // frame of the rippling floor, 0..11
    TMesh* skysphere1 = nullptr;
    TMesh* skysphere2 = nullptr;
    TMesh* skysphere3 = nullptr;  // made hidden, shown once the border has gone
    float ballrad = 80;  // radius of the laser ring: +0.1 a tick up to 300
    float ballrot = 0;   // turn of the laser ring: +0.5 a tick
    TMesh* center = nullptr;   // the larger hub piece; the camera's anchor
    TMesh* sphere = nullptr;   // the small spinning cube at the centre
    TMesh* center2 = nullptr;  // the second hub piece

    const char* className() const override { return "level9c"; }
    void reportCounters(std::vector<std::pair<std::string, double>>& out) const override;

    int createent() override;
    int Update(const std::shared_ptr<TTexture>& cubeTex, int gametimer, float fade, int showWarpPoints) override;
    int GetData(int canmove, int gametimer, SpawnList& spawnpointlist, EnemyList& enemylist, TextList& textlist,
                int combo, GlBulletList& glbulletlist) override;
    int Free() override;  // frees only what was made
    int getbonus() override;  // always laser shots
    int backgrounds(float overlayfade, float bgfade, int bglevelover) override;
    int getcamcoords() override;
    int rotatecam(TCamera* cam, TCamera* bgcam) override;
    int drawlines() override;
    int resetproperties() override;
    int checktrapcollisions(player& p1) override;  // 1 when the ship touches the laser ring
    int addeffects(GlShrapList& glshriplist, FlameRingList& flameringlist, ExplosionList& explosionlist) override;
    int camera(int gametimer, TCamera* cam, TCamera* bgcam, int playerdying, player& p1, float& camx, float& camy,
               float& bgcamx, float& bgcamy) override;
    int checkbordercollisions(float x, float y) override;  // inside the circle of radius 400
    int getchallenge(int liveslost, std::int64_t scoregained, int combo, int secs, int tick) override;
    int practicereset(EnemyList& enemylist) override;

    // The deadly ring: 16 chords of the circle of radius ballrad round world (800, -600), the
    // first starting at angle ballrot.
    std::array<WallSegment, kDeadlySides> deadlyRing() const;

    // The wave's rings of spinners, one member per schedule row.
    void ringOutwardClockwise(WaveLists& w);
    void ringOutwardAnticlockwise(WaveLists& w);
    void ringFastClockwise(WaveLists& w);
    void ringFastAnticlockwise(WaveLists& w);
    void ringBonus(WaveLists& w);

private:
    int wavetick = 0;  // the tick of the call that spawns (each ring's start angles)
    void spawnRing(WaveLists& w, float orbitSpeed, float burstType, float challengeBurstType);
};
