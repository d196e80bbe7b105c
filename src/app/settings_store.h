#pragma once
// Loading and saving the settings row (id 1 of setupData) to and from the settings globals.
#include <optional>
#include <vector>

#include "app/kept_writes.h"

// Reads the row with id 1 (its columns by name) into the settings globals, puts back the
// default of any value that would index a table or reach the graphics or the mixer out of
// range, and prints the player's name (a long one cut short), profile id and pad type. After a
// save that was skipped because the file cannot be written, the globals keep what that save
// would have stored.
void loadSettings();

// Rebuilds `achievements` and writes every used column of the row with id 1 that changed since
// the row was read or last saved (settingsRowChanges); the screen columns take the mode open
// now. When the file cannot be written the row is owed a write and goes in at the next save
// that can write (kept_writes.h), with the globals of that moment.
void saveSettings();

// The whole row from the globals, without its checks (the check at start writes it and rolls it
// back): true when it went through.
bool writeSettingsRow();

// That write as a statement with the values of the globals now.
KeptStatement settingsRowStatement();

// The one write of what changed since the row was read or last saved, applied over whatever the
// row holds when it goes in, so that nothing read stale is written back: the play time as the
// seconds played since (added to the row's clock), each achievement digit that changed, every
// other changed column as its value; the row keeps the rest. Before loadSettings ran, every
// column as its value; when it could read no row, what changed since.
KeptStatement settingsRowChange();

// The row now holds the globals (a save that wrote settingsRowChanges went in).
void settingsRowSaved();

// A run's time added to the play clock (addPlayTime) and, as already written, to what the row
// is known to hold; the write that adds it to the row, to go in with the run's score row (none
// when the run took no time).
std::optional<KeptStatement> addRunPlayTime(int sessionMinutes, int sessionSeconds);

// The shapes of those writes.
std::vector<KeptShape> settingsRowShapes();

// The shape of settingsRowStatement, named "settings-row": the whole row as the previous release
// kept it, read back from its files of kept writes (and carried on while it waits). The game
// keeps no such write of its own.
KeptShape settingsWholeRowShape();

// `achievements` becomes the digits of achievementFlags 0 to 19.
void buildAchievementString();

// achievementFlags[i] becomes the digit at position i of `achievements`; a missing position or
// a character that is not a digit gives 0.
void decodeAchievementFlags();

// Forgets a skipped save and what the row held, so that the next load reads the row again
// (tests).
void resetSettingsStore();
