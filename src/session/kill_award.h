#pragma once
// The one procedure that books a destroyed enemy (combo, score, texts, drops), and the revenge
// volley of expert runs. Every way of destroying an enemy that earns anything calls awardKill
// with its path; what differs between paths is a row of data, not a branch of its own.
class newgame;
class enemybase;

enum class KillPath {
    Shot,
    Missile,
    Bomb,
    ComboArea,   // the enemy's isbullet picks the bullet row
    CloseRange,  // likewise
    Puck,
};

// Called after the enemy has been removed from enemylist and freed. The sounds and sparks of a
// path (zap2snd, the puck's expl1snd and sparks ...) are the caller's; awardKill makes only the
// score text and the drops.
void awardKill(newgame& g, enemybase& enemy, KillPath path);

// What a booked kill leaves behind; awardKill places each with drops.h.
struct KillDrops {
    bool vegetable = false;
    bool pod = false;
    bool heart = false;
};
// awardKill without placing the drops: the booking, and which drops it calls for.
KillDrops bookKill(newgame& g, enemybase& enemy, KillPath path);

// Expert runs only (expertmode 1, practicemode 0): eight to twenty-four enemy bullets from the
// enemy's entity position; nothing otherwise. Called before the enemy's Free.
void fireRevengeVolley(newgame& g, enemybase& enemy);
