#pragma once
// The one line that tells the player, once per run of the game, that results are kept in
// memory until the save file can be written. It shows for a few seconds from the first write
// that had to be kept, on whichever screen draws it.

// Starts the notice the first time it is called; later calls change nothing.
void startKeptWritesNotice();

// Draws the line while it shows (call inside Begin2D/End2D once per frame; each call counts
// one frame). Leaves the 2D state reset.
void drawKeptWritesNotice();

// True while the line shows.
bool keptWritesNoticeShowing();

// Forgets that the notice was given (tests).
void resetKeptWritesNotice();
