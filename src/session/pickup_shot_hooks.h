#pragma once
// What the pick-ups ask of the player's shots and missiles, whose classes live with the shots.
class newgame;
class player;
class puck;

// The Enemy Chaser pod: 50 playerMissiles at world (x, y) with directions 7 x i for
// i = 0..49, time -20 and border flag 1, appended to missilelist.
void fireChaserFan(newgame& g, float x, float y);
// The chasing puck sidesteps every shot in bulletlist (its dodgebullets with the shot's
// collrect, the ship and powerradiusactive).
void dodgeShotsWithPuck(newgame& g, puck& thepuck, player& ship);
