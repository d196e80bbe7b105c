/*
 * Makes pivots, named "Pivot" and added to the world, and copies of them; their Update does
 * nothing.
 */
#include "engine3d/pivot.h"

TPivot* TPivot::CreatePivot(TEntity* parent) {
    auto* pivot = new TPivot();
    pivot->class_name = "Pivot";
    pivot->AddToWorld(parent);
    return pivot;
}

TPivot* TPivot::CopyEntity(TEntity* parent) {
    auto* copy = new TPivot();
    CopyCommon(*copy, parent);
    return copy;
}
