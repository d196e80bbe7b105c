#pragma once
// The one line that tells the player, once per run of the game, that results are kept in
// memory until the save file can be written. It shows for a few seconds from the first write
// that had to be kept, on whichever screen draws it. A second line below it says, each time the
// map is built without its score tables (another program holds the file), that the score boards
// show the figures read before.

// Starts the notice the first time it is called; later calls change nothing.
void startKeptWritesNotice();

// Starts (or starts again) the line about the score tables that could not be read.
void startUnreadScoresNotice();

// Draws the lines while they show (call inside Begin2D/End2D once per frame; each call counts
// one frame). Leaves the 2D state reset.
void drawKeptWritesNotice();

// True while the line about kept results shows; the same for the unread score tables.
bool keptWritesNoticeShowing();
bool unreadScoresNoticeShowing();

// Forgets that the notice was given (tests).
void resetKeptWritesNotice();
