#pragma once
// The in-game music: seven tracks played one after another during a session.
#include "app/sounds.h"

class newgame;

// The stream of track 1..7 (gametrack1 ... gametrack7).
TBassStream gameTrack(int track);
// The session's first track: level 1 and the 6b challenge play track 4, the tutorial track 2,
// any other start a random track (drawn even when the music is off). With music on, it starts
// from its beginning at music x musicfader and becomes currenttrack.
void startSessionMusic(newgame& g);
// When the current track has stopped, the next one (7 wraps to 1) starts from its beginning.
void rotateSessionMusic(newgame& g);
