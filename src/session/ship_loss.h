#pragma once
// Every way the ship is lost goes through one procedure, with the cause as its argument.
class newgame;

enum class ShipLossCause {
    Trap,           // a stage trap touched the ship
    EnemyContact,   // an enemy touched the ship
    StageRequest,   // the stage set practicekillplayer
    Puck,           // the challenge puck
    OutsideArena,   // the ship stayed outside the arena while the exits were shown
    LethalSpark,    // a lethal spark of the frame
};

// Plays destroy11snd and sets playerdying = 1 and deadtime = gametimer; what else the cause
// costs (a life, the hidden exit) and shows (ripples, a blast, "Whoops!") depends on it.
void loseShip(newgame& g, ShipLossCause cause);
