/*
 * Pick commands: CameraPick, EntityVisible and LinePick call static TPick methods, and EntityPick
 * calls a member of ent. The Picked readers take no arguments and return what TPick holds, so a
 * pick command must run before them.
 */
#include "engine3d/commands.h"

TEntity* CameraPick(TCamera* cam, float x, float y) { return TPick::CameraPick(cam, x, y); }
TEntity* EntityPick(TEntity* ent, float range) { return ent->EntityPick(range); }
int EntityVisible(TEntity* src, TEntity* dest) { return TPick::EntityVisible(src, dest); }
TEntity* LinePick(float x, float y, float z, float dx, float dy, float dz, float radius) {
    return TPick::LinePick(x, y, z, dx, dy, dz, radius);
}
TEntity* PickedEntity() { return TPick::PickedEntity(); }
float PickedNX() { return TPick::PickedNX(); }
float PickedNY() { return TPick::PickedNY(); }
float PickedNZ() { return TPick::PickedNZ(); }
TSurface* PickedSurface() { return TPick::PickedSurface(); }
float PickedTime() { return TPick::PickedTime(); }
int PickedTriangle() { return TPick::PickedTriangle(); }
float PickedX() { return TPick::PickedX(); }
float PickedY() { return TPick::PickedY(); }
float PickedZ() { return TPick::PickedZ(); }
