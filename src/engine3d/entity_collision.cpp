// TEntity collision and pick settings, and the results of the last collision update.
#include "engine3d/entity.h"
#include "engine3d/pick_state.h"

// Stores collision shapes and type, records the impacts of each collision update and answers
// queries about them, and hands picks to TPick. EntityType leaves the old type list before joining
// the new one, so collision_type names the list that holds type_link_. Impacts are appended by
// AddImpact and read 1-based through Impact, which bounds every accessor by both no_collisions and
// the vector size. AddImpact marks the named entity so ForgetReferences, run when that entity is
// freed, scans other entities' contacts only when needed. EntityRadius treats a vertical radius of
// 0 as equal to the horizontal one.
int TEntity::EntityRadius(float rx_radius, float ry_radius) {
    radius_x = rx_radius;
    radius_y = ry_radius == 0.0f ? rx_radius : ry_radius;
    return 0;
}

int TEntity::EntityBox(float x, float y, float z, float w, float h, float d) {
    box_x = x;
    box_y = y;
    box_z = z;
    box_w = w;
    box_h = h;
    box_d = d;
    return 0;
}

int TEntity::EntityType(int type, int recursive) {
    if (type < 0 || type >= kCollisionTypeCount) {
        return 0;  // only types 0..99 have lists
    }
    // An unchanged type keeps its list link; the sweep start below is reset either way.
    if (type != collision_type) {
        LeaveTypeList();
        if (type != 0) {
            JoinTypeList(type);
        }
        collision_type = type;
    }
    old_x = EntityX(1);
    old_y = EntityY(1);
    old_z = EntityZ(1);
    // Descendants get the same type in turn, so type 0 takes the whole subtree out of collisions.
    if (recursive == 1) {
        for (TEntity* child : child_list) {
            child->EntityType(type, 1);
        }
    }
    return 0;
}

int TEntity::ResetEntity() {
    no_collisions = 0;
    collision.clear();
    old_x = EntityX(1);
    old_y = EntityY(1);
    old_z = EntityZ(1);
    return 0;
}

// This entity's own contacts are checked first, then every entity of that type is scanned for a
// contact naming this one, so the answer follows list order.
TEntity* TEntity::EntityCollided(int type) const {
    for (int i = 0; i < no_collisions && i < static_cast<int>(collision.size()); ++i) {
        TEntity* hit = collision[static_cast<size_t>(i)].ent;
        if (hit != nullptr && hit->collision_type == type) {
            return hit;
        }
    }
    // Out-of-range types and types whose list was never created have no members to scan.
    if (type < 0 || type >= kCollisionTypeCount || !collision_type_lists[static_cast<size_t>(type)]) {
        return nullptr;
    }
    for (TEntity* other : *collision_type_lists[static_cast<size_t>(type)]) {
        for (int i = 0; i < other->no_collisions && i < static_cast<int>(other->collision.size()); ++i) {
            if (other->collision[static_cast<size_t>(i)].ent == this) {
                return other;
            }
        }
    }
    return nullptr;
}

// Example: with 3 impacts, index 1 gives collision[0] and index 3 gives collision[2]; 0 or 4 give
// nullptr, which the accessors turn into 0 or none.
const TCollisionImpact* TEntity::Impact(int index) const {
    if (index < 1 || index > no_collisions || index > static_cast<int>(collision.size())) {
        return nullptr;
    }
    return &collision[static_cast<size_t>(index - 1)];
}

float TEntity::CollisionX(int index) const { return Impact(index) ? Impact(index)->x : 0.0f; }
float TEntity::CollisionY(int index) const { return Impact(index) ? Impact(index)->y : 0.0f; }
float TEntity::CollisionZ(int index) const { return Impact(index) ? Impact(index)->z : 0.0f; }
float TEntity::CollisionNX(int index) const { return Impact(index) ? Impact(index)->nx : 0.0f; }
float TEntity::CollisionNY(int index) const { return Impact(index) ? Impact(index)->ny : 0.0f; }
float TEntity::CollisionNZ(int index) const { return Impact(index) ? Impact(index)->nz : 0.0f; }
float TEntity::CollisionTime(int index) const { return Impact(index) ? Impact(index)->time : 0.0f; }
TEntity* TEntity::CollisionEntity(int index) const { return Impact(index) ? Impact(index)->ent : nullptr; }
TSurface* TEntity::CollisionSurface(int index) const { return Impact(index) ? Impact(index)->surf : nullptr; }
int TEntity::CollisionTriangle(int index) const { return Impact(index) ? Impact(index)->tri : 0; }

void TEntity::AddImpact(const TCollisionImpact& impact) {
    collision.push_back(impact);
    ++no_collisions;
    // Flags the named entity so ForgetReferences knows that other contacts may point at it.
    if (impact.ent != nullptr) {
        impact.ent->named_in_impacts_ = true;
    }
}

// Runs before the entity leaves entity_list, so its own contacts are scanned too. A picked surface
// is dropped together with its owner.
void TEntity::ForgetReferences() {
    if (named_in_impacts_) {
        // Contacts are kept, without the entity and its surface.
        for (TEntity* other : entity_list) {
            for (TCollisionImpact& impact : other->collision) {
                if (impact.ent == this) {
                    impact.ent = nullptr;
                    impact.surf = nullptr;
                }
            }
        }
    }
    if (TPick::picked_ent == this) {
        TPick::picked_ent = nullptr;
    }
    if (TPick::picked_surf_owner == this) {
        TPick::picked_surf = nullptr;
        TPick::picked_surf_owner = nullptr;
    }
}

// The pick list is touched only when the mode crosses zero, so switching between nonzero modes
// keeps the single existing entry and its link.
int TEntity::EntityPickMode(int mode, int obscurer_flag) {
    if (pick_mode == 0 && mode != 0) {
        pick_link_ = TPick::pick_list.insert(TPick::pick_list.end(), this);
    } else if (pick_mode != 0 && mode == 0) {
        TPick::pick_list.erase(pick_link_);
    }
    pick_mode = mode;
    obscurer = obscurer_flag;
    return 0;
}

TEntity* TEntity::EntityPick(float range) { return TPick::EntityPick(this, range); }

TEntity* TEntity::LinePick(float x, float y, float z, float dx, float dy, float dz, float radius) {
    return TPick::LinePick(x, y, z, dx, dy, dz, radius);
}

int TEntity::EntityVisible(TEntity* dest) { return TPick::EntityVisible(this, dest); }
