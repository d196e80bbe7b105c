/*
 * Placement commands forwarding to TEntity members on an unchecked ent. All but MoveEntity and
 * PointEntity take a glob flag, which is passed through unchanged; PointEntity takes a target
 * entity and a roll instead of coordinates.
 */
#include "engine3d/commands.h"

int PositionEntity(TEntity* ent, float x, float y, float z, int glob) { return ent->PositionEntity(x, y, z, glob); }
int MoveEntity(TEntity* ent, float x, float y, float z) { return ent->MoveEntity(x, y, z); }
int TranslateEntity(TEntity* ent, float x, float y, float z, int glob) { return ent->TranslateEntity(x, y, z, glob); }
int ScaleEntity(TEntity* ent, float x, float y, float z, int glob) { return ent->ScaleEntity(x, y, z, glob); }
int RotateEntity(TEntity* ent, float pitch, float yaw, float roll, int glob) {
    return ent->RotateEntity(pitch, yaw, roll, glob);
}
int TurnEntity(TEntity* ent, float pitch, float yaw, float roll, int glob) {
    return ent->TurnEntity(pitch, yaw, roll, glob);
}
int PointEntity(TEntity* ent, TEntity* target, float roll) { return ent->PointEntity(target, roll); }
