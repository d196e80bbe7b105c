#pragma once
// The world's pick list and the part of the last pick's result that clearing the world
// forgets. The pick operations themselves come with picking.
#include "engine3d/collision_data.h"

class TSurface;

struct TPick {
    // Every entity with a nonzero pick mode, in the order it became pickable.
    static inline EntityList pick_list;
    static inline TEntity* picked_ent = nullptr;
    static inline TSurface* picked_surf = nullptr;
};
