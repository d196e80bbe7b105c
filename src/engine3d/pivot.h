#pragma once
// TPivot: an entity with no appearance of its own, a transform node used as a parent for
// grouped objects and as a point to place or aim other entities from. Never drawn.
#include "engine3d/entity.h"

class TPivot : public TEntity {
public:
    // A new pivot ("Pivot") attached to parent (or a root), in entity_list, matrix computed.
    static TPivot* CreatePivot(TEntity* parent = nullptr);

    TPivot* CopyEntity(TEntity* parent = nullptr) override;
    int Update() override { return 0; }

protected:
    TPivot() = default;
};
