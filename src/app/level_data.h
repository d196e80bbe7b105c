#pragma once
// Reading and writing the per-stage progress (levelProfiles) from and to the table leveldata.
#include <vector>

#include "app/kept_writes.h"

// Fills levelProfiles from the rows of leveldata, each by its level and variant (read as
// integers by column name). A row whose level or variant is missing, not an integer or outside
// the table has no record and is skipped; of two rows for the same stage the one with the
// lower id is kept. Each record remembers the id of its row.
void loadLevelData();

// Writes what changed in every record of levelProfiles since it was read or last saved into the
// row it was read from (by id; a record without a row writes nothing), all in one transaction:
// a crash leaves either every old row or every new one, and a skipped row is never written over.
// When the file cannot be written the changes are owed a write and go in at the next save that
// can write (kept_writes.h), together with whatever else waits.
void saveLevelData();

// The whole rows of the records as they are now, without a transaction and without its checks
// (the check at start makes them and rolls them back): true when all went through. A row is
// only written while it still holds the record's stage.
bool writeLevelRows();

// The writes of the fields that changed since the rows were read or last saved, each applied
// over whatever the row holds when it goes in, so that nothing read stale is written back: a
// best result (score, combo, perfect, exits, challenge, rank, visited, medals) is raised to this
// run's value when this run raised it (lowered when this run lowered it, as the profile sync
// does), a best time is written over none or a longer one, the challenge record with its ticks
// is written when it is better the way this run moved it, the name and mins as they are.
std::vector<KeptStatement> levelRowChanges();

// The rows now hold the records as they are (a save that wrote levelRowChanges went in).
void levelRowsSaved();

// Forgets what the rows held, as before anything was read.
void forgetStoredLevelRows();

// The shapes of those writes.
std::vector<KeptShape> levelRowShapes();

// The shape of the whole row's write (writeLevelRows), named "level-row": a row as the previous
// release kept it, read back from its files of kept writes (and carried on while it waits). The
// game keeps no such write of its own.
KeptShape levelWholeRowShape();
