#pragma once
// enemyspawnpoint: the warning marker that holds an enemy back for a while: a shrinking target
// with a faint glow and swirling motes, a flash, the release of the enemy into the enemy list
// with a spawn sound, then a fade. Arena coordinates (x right, y down); quads go to world
// (x, -y). A wave script appends a new marker to `spawnpointlist` and then calls Create on it.
// The session ticks it (Update), draws it in the additive pass (drawparticles) and the line
// pass (drawlines), and calls Free and removes it when Update reports 1.
#include <memory>

#include "platform/random.h"
#include "session/session_lists.h"

class enemyspawnpoint {
public:
    float x = 0, y = 0;
    ParticleList partlist;  // the marker's motes
    int length = 0;         // ticks until the release; below 0 while the marker fades
    std::shared_ptr<enemybase> enemy;
    int time = 0;
    int size2 = 0;      // size class: 1 ordinary, 2 or more big
    int r = 0, g = 255;  // green to red as the warning runs out
    float colmod = 0;   // 255 / warning
    int dolines = 1;
    float Alpha = 1.0f;  // target quad
    float size = 0;
    float blobsize = 4.0f;  // glow quad
    float startlength = 0;
    float sizemulti = 1.0f;  // size2 - 0.5 for big markers
    float blobalpha = 0;
    int partmod = 0;
    float szmod = platform::Rnd(0.45f, 0.55f);
    float alphamod = platform::Rnd(0.045f, 0.055f);

    // A warning of 0 or less counts as 1: the enemy is released on the first update.
    int Create(float x, float y, int length, std::shared_ptr<enemybase> enemy, int size2);
    int createent();
    int Free();
    int drawlines();
    // One tick. The enemy goes into enemylist on the tick length reaches 0; big markers throw
    // sparks into glshriplist. 1 once the marker has faded and its motes are gone.
    int Update(EnemyList& enemylist, GlShrapList& glshriplist, int gametimer);
    // One drawn frame inside the additive quad batch: motes, target and glow.
    int drawparticles();
};
