/*
 * Forwards each collision command to the TEntity member of the same name on ent, which is
 * dereferenced unchecked, so ent must be a live entity. EntityRadius, EntityBox and EntityType set
 * an entity up for collision. The Collision* readers then return the details of one recorded
 * collision chosen by index, and CountCollisions gives how many there are.
 */
#include "engine3d/commands.h"

int EntityRadius(TEntity* ent, float rx, float ry) { return ent->EntityRadius(rx, ry); }
int EntityBox(TEntity* ent, float x, float y, float z, float w, float h, float d) {
    return ent->EntityBox(x, y, z, w, h, d);
}
int EntityType(TEntity* ent, int type, int recursive) { return ent->EntityType(type, recursive); }
int GetEntityType(TEntity* ent) { return ent->GetEntityType(); }
int EntityPickMode(TEntity* ent, int mode, int obscurer) { return ent->EntityPickMode(mode, obscurer); }
int ResetEntity(TEntity* ent) { return ent->ResetEntity(); }
TEntity* EntityCollided(TEntity* ent, int type) { return ent->EntityCollided(type); }
int CountCollisions(TEntity* ent) { return ent->CountCollisions(); }
float CollisionX(TEntity* ent, int index) { return ent->CollisionX(index); }
float CollisionY(TEntity* ent, int index) { return ent->CollisionY(index); }
float CollisionZ(TEntity* ent, int index) { return ent->CollisionZ(index); }
float CollisionNX(TEntity* ent, int index) { return ent->CollisionNX(index); }
float CollisionNY(TEntity* ent, int index) { return ent->CollisionNY(index); }
float CollisionNZ(TEntity* ent, int index) { return ent->CollisionNZ(index); }
float CollisionTime(TEntity* ent, int index) { return ent->CollisionTime(index); }
TEntity* CollisionEntity(TEntity* ent, int index) { return ent->CollisionEntity(index); }
TSurface* CollisionSurface(TEntity* ent, int index) { return ent->CollisionSurface(index); }
int CollisionTriangle(TEntity* ent, int index) { return ent->CollisionTriangle(index); }
