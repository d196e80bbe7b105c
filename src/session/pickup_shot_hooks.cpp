/*
 * Connects pick-ups to the shot classes. One function appends a fan of fifty player missiles, and
 * the other makes the puck dodge each live bullet.
 */
#include "session/pickup_shot_hooks.h"

#include "session/newgame.h"
#include "session/props/puck.h"
#include "session/shots/bullet.h"
#include "session/shots/player_missile.h"

void fireChaserFan(newgame& g, float x, float y) {
    for (int i = 0; i < 50; ++i)
        g.missilelist.addLast(playerMissile::Create(x, y, static_cast<float>(7 * i), -20, 1));
}

void dodgeShotsWithPuck(newgame& g, puck& thepuck, player& ship) {
    for (std::shared_ptr<bullet> shot : g.bulletlist) thepuck.dodgebullets(shot->collrect, ship, g.powerradiusactive);
}
