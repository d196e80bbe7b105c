#pragma once
// TPick: the world's pick list, the pick operations and the results of the last pick.
//
// A pick sweeps a sphere (radius 0 for a ray) along a segment and finds the nearest pickable
// entity it touches, with the same tests and contact rule as the collision update: an entity
// picked as a sphere (mode 1), by its polygons (mode 2, meshes only) or by its box (mode 3).
// Only the side a polygon's normal faces can be picked, and a segment that starts inside a
// sphere or box does not pick it. The results stay until the next pick replaces them; a miss
// clears only the picked entity and sets the time to 1.
#include "engine3d/collision_data.h"

class TCamera;
class TSurface;

struct TPick {
    // Every entity with a nonzero pick mode, in the order it became pickable.
    static inline EntityList pick_list;

    // The last pick's results: contact point, unit normal facing the segment's start, the
    // fraction of the segment at the hit, the entity, the surface and triangle hit.
    static inline float picked_x = 0, picked_y = 0, picked_z = 0;
    static inline float picked_nx = 0, picked_ny = 0, picked_nz = 0;
    static inline float picked_time = 0;
    static inline TEntity* picked_ent = nullptr;
    static inline TSurface* picked_surf = nullptr;
    static inline int picked_tri = 0;
    // The mesh picked_surf belongs to, so that freeing it also forgets the surface.
    static inline TEntity* picked_surf_owner = nullptr;

    // The nearest pickable entity touched by a sphere of radius swept from a to b, or none.
    static TEntity* Pick(float ax, float ay, float az, float bx, float by, float bz, float radius = 0);
    // Picks along the camera's view ray through window pixel (x, y), y downwards, using the
    // matrices of the camera's last Update.
    static TEntity* CameraPick(TCamera* camera, float x, float y);
    // Picks from the entity's origin along its own Z axis for range units.
    static TEntity* EntityPick(TEntity* ent, float range);
    // Pick from (x, y, z) to (x + dx, y + dy, z + dz).
    static TEntity* LinePick(float x, float y, float z, float dx, float dy, float dz, float radius = 0);
    // 1 when a ray from src's position to dest's position hits dest or nothing, else 0. The
    // last pick's results are left as they were.
    static int EntityVisible(TEntity* src, TEntity* dest);

    static float PickedX() { return picked_x; }
    static float PickedY() { return picked_y; }
    static float PickedZ() { return picked_z; }
    static float PickedNX() { return picked_nx; }
    static float PickedNY() { return picked_ny; }
    static float PickedNZ() { return picked_nz; }
    static float PickedTime() { return picked_time; }
    static TEntity* PickedEntity() { return picked_ent; }
    static TSurface* PickedSurface() { return picked_surf; }
    static int PickedTriangle() { return picked_tri; }
};
