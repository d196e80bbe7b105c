#pragma once
// Game objects hold plain pointers to scene-engine entities. Freeing through this helper also
// clears the pointer, so a second free or a late read never touches a freed entity.
#include "engine3d/commands.h"

template <typename T>
void freeEntityRef(T*& entity) {
    if (entity == nullptr) return;
    FreeEntity(entity);
    entity = nullptr;
}
