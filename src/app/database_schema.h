#pragma once
// The tables of the game's database and their default rows.

// Gives the file on settingsDb every missing table and the default rows it lacks (the settings
// row with id 1 and one leveldata row per regular stage), all in one transaction. A file that
// already has everything is not written to. A table that cannot be created ends the program.
void createSettingsSchema();
