/*
 * Applies world-wide settings and teardown to the class lists: the ambient colour, the collision
 * rule list, and freeing every entity, pick and texture.
 */
#include "engine3d/global.h"

#include "engine3d/collision_data.h"
#include "engine3d/entity.h"
#include "engine3d/pick_state.h"
#include "engine3d/texture.h"

int TGlobal::AmbientLight(float red, float green, float blue) {
    // Input is 0..255: 255 gives 1.0 and 128 about 0.502.
    ambient_red = red / 255.0f;
    ambient_green = green / 255.0f;
    ambient_blue = blue / 255.0f;
    return 0;
}

int TGlobal::Collisions(int src_type, int des_type, int col_method, int response) {
    // At most one rule per source and destination pair: a repeat updates the found rule in place.
    for (TCollisionPair& pair : TCollisionPair::collision_pairs) {
        if (pair.src_type == src_type && pair.des_type == des_type) {
            pair.col_method = col_method;
            pair.response = response;
            return 0;
        }
    }
    TCollisionPair::collision_pairs.push_back(TCollisionPair{src_type, des_type, col_method, response});
    return 0;
}

int TGlobal::ClearCollisions() { return 0; }

int TGlobal::ClearWorld(int entities, int /*brushes*/, int textures) {
    if (entities != 0) {
        // Freeing an entity frees its subtree, which may take later entries with it.
        while (!TEntity::entity_list.empty()) {
            // The loop ends only because FreeEntity takes the entity out of entity_list.
            TEntity::entity_list.front()->FreeEntity();
        }
        ClearCollisions();
        TPick::pick_list.clear();
        TPick::picked_ent = nullptr;
        TPick::picked_surf = nullptr;
        TPick::picked_surf_owner = nullptr;
    }
    if (textures != 0) {
        // Freeing a texture takes it out of the list being walked.
        const auto listed = TTexture::texture_list;
        for (const auto& tex : listed) {
            tex->FreeTexture();
        }
    }
    return 0;
}
