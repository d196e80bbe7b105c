#pragma once
// Loading and saving the settings row (id 1 of setupData) to and from the settings globals.

// Reads the settings row into the settings globals, puts back the default of any value that
// would index a table or reach the graphics out of range, and prints the player's name,
// profile id and pad type.
void loadSettings();

// Rebuilds `achievements` and writes every used column of the row with id 1; the screen
// columns take the mode open now. A failed write ends the program.
void saveSettings();

// `achievements` becomes the digits of achievementFlags 0 to 19.
void buildAchievementString();

// achievementFlags[i] becomes the digit at position i of `achievements`; a missing position or
// a character that is not a digit gives 0.
void decodeAchievementFlags();
