#pragma once
// The tables of the game's database and their default rows.

// Ends the start (refuseSettingsFile, as a damaged file) when the file on settingsDb is not the
// game's: it holds tables but none of the game's, or a table of a game table's name with other
// columns. Only reads the file, so it runs before anything (the journal mode included) is
// written to it.
void refuseFileOfAnotherProgram();

// Gives the file on settingsDb every missing table and the default rows it lacks (the settings
// row with id 1 and one leveldata row per regular stage), all in one transaction. A file with at
// least one of the game's tables (its own, from an earlier start cut short) is completed; a file
// that is not the game's is refused first (refuseFileOfAnotherProgram), and one that already has
// everything is not written to. A table that cannot be created ends the program.
void createSettingsSchema();
