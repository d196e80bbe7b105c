/*
 * Forwards model loading to static TMesh loaders, and animation control to members of the given
 * entity.
 */
#include "engine3d/commands.h"

TMesh* LoadMesh(const std::string& file, TEntity* parent) { return TMesh::LoadMesh(file, parent); }
TMesh* LoadAnimMesh(const std::string& file, TEntity* parent) { return TMesh::LoadAnimMesh(file, parent); }
int SetAnimTime(TEntity* ent, float time, int seq) { return ent->SetAnimTime(time, seq); }
int LoadAnimSeq(TEntity* ent, const std::string& file) { return ent->LoadAnimSeq(file); }
