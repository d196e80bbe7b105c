#pragma once
// level2a, "Surrounded!": a circular arena; grunts stream in from points of a circle round the
// centre, first one by one (for the first 359 ticks the point sweeps round the circle), then
// faster with minigunners among them. After a met target a whirl of fast grunts spins round
// the same circle until the bonus end. Backdrop: green sky spheres and twenty 3D light trails.
// Its challenge: half the arena, grunts twice as fast, denser spawns, an opposite twin of each
// early grunt and minigunners in the bonus run; the goal is both extra exits, and the score
// gained is kept as the record.
#include <array>
#include <memory>

#include "platform/list.h"
#include "stages/borderbase.h"
#include "stages/wave_rules.h"

class trail3d;

class level2a : public borderbase {
public:
    static constexpr int kTrails = 20;

    int index = 0;  // animation counter (0 .. 11), stepped but drawn nowhere
    TMesh* skysphere1 = nullptr;
    TMesh* skysphere2 = nullptr;
    TMesh* skysphere3 = nullptr;  // shown once the border has gone
    platform::List<std::shared_ptr<trail3d>> traillist;  // the backdrop's light trails
    int spawnangle = 0;  // angle of the spawn point on the circle, chosen on every wave call
    int wavetick = 0;    // the wave tick of the running call, for the whirl's angle

    const char* className() const override { return "level2a"; }

    int createent() override;
    int Update(const std::shared_ptr<TTexture>& cubeTex, int gametimer, float fade, int showWarpPoints) override;
    int GetData(int canmove, int gametimer, SpawnList& spawnpointlist, EnemyList& enemylist,
                TextList& textlist, int combo, GlBulletList& glbulletlist) override;
    int Free() override;
    int getbonus() override;  // laser shots or an enemy chaser, even odds
    int backgrounds(float overlayfade, float bgfade, int bglevelover) override;
    int rotatecam(TCamera* cam, TCamera* bgcam) override;
    int camera(int gametimer, TCamera* cam, TCamera* bgcam, int playerdying, player& p1, float& camx, float& camy,
               float& bgcamx, float& bgcamy) override;
    int checkbordercollisions(float x, float y) override;  // inside the circle of radius 400
    int getchallenge(int liveslost, std::int64_t scoregained, int combo, int secs, int tick) override;

    // The wave's spawns, one member per schedule row (wave_rules.h).
    void circleGrunt(WaveLists& w);
    void oppositeGrunt(WaveLists& w);
    void circleMinigunner(WaveLists& w);
    void whirlGrunt(WaveLists& w);
    void bonusMinigunner(WaveLists& w);

    // The spawn point at angle a (degrees) on the circle the wave comes from (arena, truncated).
    std::array<float, 2> spawnPoint(float a) const;

private:
    void buildBackdrop();
};
