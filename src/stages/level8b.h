#pragma once
// level8b, "Got My Eye On You!": a ring arena round a giant eye. Three times a wave the eye
// charges and then pours four turning streams of lethal sparks from its rim; three batteries
// on the rim (75 energy each) power it, and with all three shot down the laser dies in a big
// blast and the ring's ship9c give way to spinner9c. A met target hides the laser and the
// batteries for the bonus run of spinner9c.
// The challenge has no enemies: four emitters circle the eye spraying rings of bullets every
// 6 ticks, and the third battery down before 2400 wins; the record is the best combo.
#include <array>

#include "stages/borderbase.h"
#include "stages/stage_kit.h"
#include "stages/stage_targets.h"

class level8b : public borderbase {
public:
    static constexpr int kBatteries = 3;
    static constexpr int kRocks = 11;
    static constexpr int kEmitters = 4;

    int index = 0;          // frame of the ripple floor, 0 .. 11
    float laserspeed = 0;   // speed of new beam sparks
    int firing = 0;         // 1 while the laser fires
    TMesh* laser = nullptr;
    float rot = 0;          // angle of the four beams, +0.5 a tick
    int laserdead = 0;      // 1 once the laser is destroyed or the exits are up
    TMesh* battery1 = nullptr;
    TMesh* battery2 = nullptr;  // the mesh of battery 3 (arena angle 60)
    TMesh* battery3 = nullptr;  // the mesh of battery 2 (arena angle 300)
    int flashb1 = 0, flashb2 = 0, flashb3 = 0;
    int b1energy = 75, b2energy = 75, b3energy = 75;
    int b1dead = 0, b2dead = 0, b3dead = 0;
    int b1ex = 0, b2ex = 0, b3ex = 0;
    int doex = 0, bigex = 0;  // the eye's big blast: asked for, made
    float ballsize = 0;       // scale of the beam sparks
    TMesh* skysphere1 = nullptr;
    TMesh* skysphere2 = nullptr;
    TMesh* skysphere3 = nullptr;
    DriftField rocks;  // the backdrop spike balls (they keep their depth)
    std::array<TSprite*, kRocks> spr{};
    std::array<TMesh*, kEmitters> emitters{};

    const char* className() const override { return "level8b"; }
    void reportCounters(std::vector<std::pair<std::string, double>>& out) const override;

    int createent() override;
    int Update(const std::shared_ptr<TTexture>& cubeTex, int gametimer, float fade, int showWarpPoints) override;
    int GetData(int canmove, int gametimer, SpawnList& spawnpointlist, EnemyList& enemylist, TextList& textlist,
                int combo, GlBulletList& glbulletlist) override;
    int Free() override;
    int backgrounds(float overlayfade, float bgfade, int bglevelover) override;
    int rotatecam(TCamera* cam, TCamera* bgcam) override;
    int drawlines() override;  // only the GL line colour and width for what is drawn after it
    int resetproperties() override;
    int checkshootables(bulletbase& shot) override;
    int checkCRAtrapcollisions(player& p1, int powerradiustime) override;
    int addeffects(GlShrapList& glshriplist, FlameRingList& flameringlist, ExplosionList& explosionlist) override;
    int camera(int gametimer, TCamera* cam, TCamera* bgcam, int playerdying, player& p1, float& camx, float& camy,
               float& bgcamx, float& bgcamy) override;
    int checkbordercollisions(float x, float y) override;
    int getchallenge(int liveslost, std::int64_t scoregained, int combo, int secs, int tick) override;
    int practicereset(EnemyList& enemylist) override;

    // The batteries as stage targets, battery 1, 2, 3.
    std::array<StageTargetCell, kBatteries> batteryCells();
    int batteriesGone();

private:
    void buildBackdrop();
    void laserSchedule(int gametimer);
    void retireBatteries();  // the bonus phase: laser and batteries hidden, counted gone
    void spawnOnRing(SpawnList& spawnpointlist, bool spinner);
    void emitterRings(EnemyList& enemylist);
};
