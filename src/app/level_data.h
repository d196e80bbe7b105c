#pragma once
// Reading and writing the per-stage progress (levelProfiles) from and to the table leveldata.
#include <vector>

#include "app/kept_writes.h"

// Fills levelProfiles from the rows of leveldata, each by its level and variant (read as
// integers by column name). A row whose level or variant is missing, not an integer or outside
// the table has no record and is skipped; of two rows for the same stage the one with the
// lower id is kept. Each record remembers the id of its row.
void loadLevelData();

// Writes every record of levelProfiles back into the row it was read from (by id; a record
// without a row writes nothing), all in one transaction: a crash leaves either every old row or
// every new one, and a skipped row is never written over. When the file cannot be written the
// records are owed a write and go in at the next save that can write (kept_writes.h), together
// with whatever else waits.
void saveLevelData();

// The writes of saveLevelData without a transaction and without its checks: true when all went
// through. A row is only written while it still holds the record's stage.
bool writeLevelRows();

// Those writes as statements with the values of the records now, and their shape.
std::vector<KeptStatement> levelRowStatements();
KeptShape levelRowShape();
