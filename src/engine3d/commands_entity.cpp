/*
 * Entity commands as free functions: each forwards to the TEntity member of the same name on ent,
 * which is dereferenced unchecked, and the glob flag is passed through unchanged to choose global
 * or local values. The three TForm commands differ: they call static TEntity methods and return
 * only a status. TFormedX/Y/Z read back the result that TEntity keeps between calls, so a
 * transform must be made before its coordinates are read.
 */
#include "engine3d/commands.h"

int EntityParent(TEntity* ent, TEntity* parent, int glob) { return ent->EntityParent(parent, glob); }
TEntity* GetParent(TEntity* ent) { return ent->GetParent(); }
int CountChildren(TEntity* ent) { return ent->CountChildren(); }
TEntity* GetChild(TEntity* ent, int n) { return ent->GetChild(n); }
TEntity* FindChild(TEntity* ent, const std::string& name) { return ent->FindChild(name); }
TEntity* CopyEntity(TEntity* ent, TEntity* parent) { return ent->CopyEntity(parent); }
int FreeEntity(TEntity* ent) { return ent->FreeEntity(); }

float EntityX(TEntity* ent, int glob) { return ent->EntityX(glob); }
float EntityY(TEntity* ent, int glob) { return ent->EntityY(glob); }
float EntityZ(TEntity* ent, int glob) { return ent->EntityZ(glob); }
float EntityPitch(TEntity* ent, int glob) { return ent->EntityPitch(glob); }
float EntityYaw(TEntity* ent, int glob) { return ent->EntityYaw(glob); }
float EntityRoll(TEntity* ent, int glob) { return ent->EntityRoll(glob); }
float EntityScaleX(TEntity* ent, int glob) { return ent->EntityScaleX(glob); }
float EntityScaleY(TEntity* ent, int glob) { return ent->EntityScaleY(glob); }
float EntityScaleZ(TEntity* ent, int glob) { return ent->EntityScaleZ(glob); }
float GetMatElement(TEntity* ent, int row, int column) { return ent->GetMatElement(row, column); }
float EntityDistance(TEntity* ent, TEntity* other) { return ent->EntityDistance(other); }
float DeltaYaw(TEntity* ent, TEntity* other) { return ent->DeltaYaw(other); }
float DeltaPitch(TEntity* ent, TEntity* other) { return ent->DeltaPitch(other); }
std::string EntityClass(TEntity* ent) { return ent->EntityClass(); }
std::string EntityName(TEntity* ent) { return ent->EntityName(); }

int TFormPoint(float x, float y, float z, TEntity* source, TEntity* dest) {
    return TEntity::TFormPoint(x, y, z, source, dest);
}
int TFormVector(float x, float y, float z, TEntity* source, TEntity* dest) {
    return TEntity::TFormVector(x, y, z, source, dest);
}
int TFormNormal(float x, float y, float z, TEntity* source, TEntity* dest) {
    return TEntity::TFormNormal(x, y, z, source, dest);
}
// Each reader returns one component of the last TFormPoint, TFormVector or TFormNormal result; the
// storage is static and shared, so read all three before the next transform.
float TFormedX() { return TEntity::TFormedX(); }
float TFormedY() { return TEntity::TFormedY(); }
float TFormedZ() { return TEntity::TFormedZ(); }
