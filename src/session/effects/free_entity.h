#pragma once
// Frees an effect's entity when it exists and forgets it, so a second Free is harmless.
#include "engine3d/commands.h"

template <typename T>
void freeAndClear(T*& ent) {
    if (ent) FreeEntity(ent);
    ent = nullptr;
}
