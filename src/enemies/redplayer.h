#pragma once
// redplayer: the rival ship of 15a's challenge, a red copy of the ship. It flies at 6 units a
// tick to a target point of the round arena (radius 490 round (800, 600)), stops there for 120
// ticks and attacks along its heading, at the ship: missiles on one stop, bullet fans on the
// next. Its shield swallows the ship's shots within 80 and the first swallowed while it is idle
// sets off a 10-tick pulse that kills the ship within 90. The close-range attack knocks it into
// a 60-tick spin-out (the session's draw pass, pushRival), at whose end it fires a ring of 30
// missiles, as it does on its first tick. Heading convention: a step of d along Angle moves x
// by d sin(Angle) and y by d cos(Angle).
#include <memory>
#include <string>

#include "enemies/enemybase.h"

class TSprite;

class redplayer : public enemybase {
public:
    TMesh* shineent = nullptr;  // glossy shell
    TMesh* entity2 = nullptr;   // spikes
    TSprite* spr = nullptr;     // red glow
    TSprite* ring = nullptr;    // turning ring
    int firemissiles = 0;       // what the next stop fires: 0 bullets, 1 missiles; flips at each arrival
    int powerradiuswaittime = 0;  // ticks since the last pulse began
    float targetx = 0, targety = 0;
    int doex = 0;  // 1 once the opening ring of missiles is out

    // (x, y, name, speed, angle, firerate): name and angle are not read; speed and firerate are
    // kept but the ship always flies at 6. Energy 100, target (900, 600).
    static std::shared_ptr<redplayer> Create(float x, float y, const std::string& name, float speed, float angle,
                                             float firerate);

    const char* className() const override { return "redplayer"; }
    int Free() override;
    int Update(player& p1, EnemyList& enemylist, float levelEnemyFactor, RescuableList& rescuablelist) override;
    int checkplayercollisions(const rect& r) override;  // the box, or within 90 during a pulse
    // At 0 energy or less a boss explosion into glshriplist and 1.
    int damage(float amount, ShrapList& shraplist, EnemyList& enemylist, GlShrapList& glshriplist) override;
    int makeExplosions(ExplosionList& explosionlist, ShrapList& shraplist, GlShrapList& glshriplist) override;
    int addeffects(ShrapList& shraplist, GlShrapList& glshriplist) override;  // the exhaust glow
    int createEnt() override;
    int drawGL() override;  // one glow quad in the additive batch
    int dodgebullets(const rect& r, player& p1, int powerradiusactive) override;  // nothing
    int drawlines(ShrapList& shraplist) override;                                 // nothing
    int redplayerattack(GlShrapList& glshriplist, GlSpriteList& glspritelist) override;  // pulse effects
    int checkbullets(BulletList& bulletlist, MissileList& missilelist) override;         // the shield
};

// The session's push of the rival while the close-range attack is active (its draw pass), with
// the ship at arena (shipx, shipy): a running pulse within 100 throws both apart (0.08 each way);
// within 110 of the hull the burst is asked for and the ship is pushed 0.04, the rival 0.08.
// Either way the rival spins out for 60 ticks, its stop cancelled.
void pushRival(enemybase& rival, float& shipReboundX, float& shipReboundY, float shipx, float shipy);
