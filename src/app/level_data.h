#pragma once
// Reading and writing the per-stage progress (levelProfiles) from and to the table leveldata.

// Fills levelProfiles from every row of leveldata. A row whose level or variant lies outside
// the table is skipped.
void loadLevelData();

// Writes every record of levelProfiles back into its row, all in one transaction: a crash
// leaves either every old row or every new one. A failed write ends the program.
void saveLevelData();
