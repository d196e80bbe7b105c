#pragma once
// Loading and saving the settings row (id 1 of setupData) to and from the settings globals.
#include "app/kept_writes.h"

// Reads the row with id 1 (its columns by name) into the settings globals, puts back the
// default of any value that would index a table or reach the graphics or the mixer out of
// range, and prints the player's name (a long one cut short), profile id and pad type. After a
// save that was skipped because the file cannot be written, the globals keep what that save
// would have stored.
void loadSettings();

// Rebuilds `achievements` and writes every used column of the row with id 1; the screen
// columns take the mode open now. When the file cannot be written the row is owed a write and
// goes in at the next save that can write (kept_writes.h), with the globals of that moment.
void saveSettings();

// The write of saveSettings without its checks: true when it went through.
bool writeSettingsRow();

// That write as a statement with the values of the globals now, and its shape.
KeptStatement settingsRowStatement();
KeptShape settingsRowShape();

// `achievements` becomes the digits of achievementFlags 0 to 19.
void buildAchievementString();

// achievementFlags[i] becomes the digit at position i of `achievements`; a missing position or
// a character that is not a digit gives 0.
void decodeAchievementFlags();

// Forgets a skipped save, so that the next load reads the row again (tests).
void resetSettingsStore();
