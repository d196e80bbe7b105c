#pragma once
// Whether the player's data can be saved. Checked once at start by making the game's own writes
// (the settings row and the level rows) and rolling them back, so that a file that cannot be
// written (read-only, held by another program, tables of another layout, a trigger that refuses)
// is found then, not by a failed save after a whole play. The player is told once and plays on;
// saves are then skipped until the file can be written again.

// Runs the check on settingsDb. On a failure says on standard error why nothing can be saved.
void checkSavesPossible();

// Asked before every save. True when the save may go ahead; after a failed check the file is
// first reopened and checked again (it may have been made writable, or the other program may
// have let go of it). Still failing: false, and the skipped save is noted on the debug log.
bool savesPossible(const char* what);

// A write failed because the file cannot be written now: the next save reopens it and checks
// again first, as after a failed check at start.
void noteSaveFailed();

// True after a failed check or write, until a check passes again.
bool savesKnownImpossible();

// Forgets a failed check (tests).
void resetSaveCheck();
