#pragma once
// The visual cues the tick makes around the ship: the arrival at the start of a stage, the burst
// after a respawn, the explosion of a lost ship and the trail of a moving ship. Each cue is a
// handful of sparks, particles and big explosions appended to the session's effect lists.
class newgame;

// Tick step 18: while the opening swing closes in (camstartrad between 10 and 20) and while the
// start count runs from 3 to 39.
void runArrivalCue(newgame& g);
// Tick step 19: while dodeathexplosions is 1 (a respawn), counted by deathexcount.
void runRespawnBurstCue(newgame& g);
// The lost ship, by deathtimer after its increment (1: the blast, 11..59: sparks, 15: more).
void runLostShipCue(newgame& g);
// Tick step 29: two sparks on even wave ticks while the ship moves.
void runTrailCue(newgame& g);
