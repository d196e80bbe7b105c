#pragma once
// The one way sound effects are played, and the fading of the in-game music on pause and loss
// of focus.
#include "app/sounds.h"

// Plays the channel at `sound` × 0.5 × gain (a few channels have a fixed loudness instead),
// from its beginning when restart is 1. Does nothing while `sound` is not above 0 or while
// `precaching` is not 0.
void playSound(TBassChannel channel, int restart, float gain);

// Fades in-game track 1..7 (`gametrack1` … `gametrack7`) out at once when music is on, and the
// long-playing alarm and bleep channels that are playing.
void muteMusic(int track);

// Fades in-game track 1..7 back to `music` over a second when music is on, and the playing
// alarm and bleep channels back to `sound`.
void resumeMusic(int track);
