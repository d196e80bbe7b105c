#pragma once
// level6a, "Great Snakes!": a round arena of radius 500 over a rippling blue floor. Dodging
// snakes come in from four points on a circle round the centre, one drawn at random for each;
// from tick 1200 they are longer and slower, and lightning trailers enter from the four points
// in turn. The arena tilts into place at the start while the play camera zooms in from
// nothing; enemy bullets vanish outside the circle. The combo targets 150 and 250 are judged at
// 2400; a met target pours snake2s out of the centre, among faster trailers, until 3000.
// Its challenge is a snake hunt: faster snakes only, more often after 1200, 50 kills to win;
// the wave ends at 2401 and the rest are removed.
#include <array>

#include "stages/borderbase.h"
#include "stages/wave_rules.h"

class level6a : public borderbase {
public:
    int index = 0;                // frame of the floor's ripple, 0 .. 11
    TMesh* skysphere1 = nullptr;  // sky spheres: only with the setting backgrounds on
    TMesh* skysphere2 = nullptr;
    TMesh* skysphere3 = nullptr;
    int speed = 0;                // no effect
    float zmtm = 0;               // no effect
    int enemieskilled = 0;        // the wave's kill count as last shown by the HUD
    int lang = 0;                 // entry of the next lightning trailer, 0 .. 3; never reset

    // An entry point on the circle of radius 440 round the centre, heading for the centre.
    struct Entry {
        float x, y, heading;
    };
    static const std::array<Entry, 4>& entries();

    const char* className() const override { return "level6a"; }
    void reportCounters(std::vector<std::pair<std::string, double>>& out) const override;

    int createent() override;
    int Update(const std::shared_ptr<TTexture>& cubeTex, int gametimer, float fade, int showWarpPoints) override;
    int GetData(int canmove, int gametimer, SpawnList& spawnpointlist, EnemyList& enemylist, TextList& textlist,
                int combo, GlBulletList& glbulletlist) override;
    int Free() override;
    int getbonus() override;  // laser shots or the enemy chaser
    int backgrounds(float overlayfade, float bgfade, int bglevelover) override;
    int rotatecam(TCamera* cam, TCamera* bgcam) override;
    int resetproperties() override;
    int camera(int gametimer, TCamera* cam, TCamera* bgcam, int playerdying, player& p1, float& camx, float& camy,
               float& bgcamx, float& bgcamy) override;
    // Keeps the session's kill count of the wave in enemieskilled, then the base HUD.
    int newaddtext(TextList& textlist, int gametimer, int combo, int fps, std::int64_t score, int nextmulti,
                   int level, int sublevel, int lives, int multiplier, int enemiesshot,
                   int multipliercounter) override;
    int checkbordercollisions(float x, float y) override;  // strictly inside the circle of radius 500
    int getchallenge(int liveslost, std::int64_t scoregained, int combo, int secs, int tick) override;
    int practicereset(EnemyList& enemylist) override;

    // The spawns, one member per schedule row (wave_rules.h), at the entry drawn this call.
    void shortSnake(WaveLists& w);
    void longSnake(WaveLists& w);
    void lightningEntry(WaveLists& w);
    void centreSnake2(WaveLists& w);
    void fastLightningEntry(WaveLists& w);
    void challengeSnake(WaveLists& w);

private:
    int entry = 0;  // R, the random entry drawn on this call of the script
    void buildBackdrop();
    const Entry& nextLightningEntry();  // the entry lang names; lang advances
};
