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

// STAND-IN until the death sequence is built: the ship is not lost yet.
void loseShip(newgame& g, ShipLossCause cause);
