#pragma once
// The collision records every entity carries and the world's collision registry: the rules
// registered with Collisions and the per-type entity lists. The sweep itself comes with the
// collision update; here they are plain data.
#include <array>
#include <list>
#include <memory>
#include <vector>

class TEntity;
class TSurface;

// One contact of the last collision update, in world space (user-facing coordinates).
struct TCollisionImpact {
    float x = 0, y = 0, z = 0;     // contact point
    float nx = 0, ny = 0, nz = 0;  // unit normal from the surface hit toward the mover
    float time = 0;                // fraction of the swept segment
    TEntity* ent = nullptr;        // the entity hit
    TSurface* surf = nullptr;      // the mesh surface hit, or none
    int tri = 0;                   // triangle index within that surface
};

// One registered rule: entities of src_type run into entities of des_type.
struct TCollisionPair {
    int src_type = 0;
    int des_type = 0;
    int col_method = 0;  // 1 sphere, 2 polygons, 3 box
    int response = 0;    // 1 stop, 2 slide, 3 slide with horizontal travel limited

    // Registered pairs in registration order; they stay until the program ends.
    static inline std::list<TCollisionPair> collision_pairs;
};

using EntityList = std::list<TEntity*>;

// Entities by collision type 0..99 (slot 0 is never used), each list created on first use
// and holding its entities in the order they took the type.
inline constexpr int kCollisionTypeCount = 100;
inline std::array<std::unique_ptr<EntityList>, kCollisionTypeCount> collision_type_lists;
