#pragma once
// What a destroyed enemy leaves in the arena. awardKill decides when; these make the object.
class newgame;

// A pod: a rescuable made by its Create2 with the stage's getbonus as its type, put first in
// rescuablelist.
void dropPod(newgame& g, float x, float y);
// A loveHeart in heartlist.
void dropHeart(newgame& g, float x, float y);
// A vegetable in vegetablelist.
void dropVegetable(newgame& g, float x, float y);
