/*
 * Mesh commands forwarding to TMesh: the Create commands go to static factories that take a
 * parent, and the rest go to members of the given mesh. Brushes arrive as shared pointers, but
 * TMesh takes them two ways. PaintMesh and FindSurface dereference the pointer and pass the brush
 * itself. CreateSurface passes the raw pointer from get(), so an empty shared pointer reaches it
 * as null.
 */
#include "engine3d/commands.h"

TMesh* CreateMesh(TEntity* parent) { return TMesh::CreateMesh(parent); }
TMesh* CreateCube(TEntity* parent) { return TMesh::CreateCube(parent); }
TMesh* CreateSphere(int segments, TEntity* parent) { return TMesh::CreateSphere(segments, parent); }
TMesh* CreateCylinder(int segments, int solid, TEntity* parent) { return TMesh::CreateCylinder(segments, solid, parent); }
TMesh* CreateCone(int segments, int solid, TEntity* parent) { return TMesh::CreateCone(segments, solid, parent); }
TMesh* CopyMesh(TMesh* mesh, TEntity* parent) { return mesh->CopyMesh(parent); }
// AddMesh is called on source, with target as its argument.
void AddMesh(TMesh* source, TMesh* target) { source->AddMesh(target); }
void FlipMesh(TMesh* mesh) { mesh->FlipMesh(); }
void PaintMesh(TMesh* mesh, const std::shared_ptr<TBrush>& brush) { mesh->PaintMesh(*brush); }
void FitMesh(TMesh* mesh, float x, float y, float z, float width, float height, float depth, int uniform) {
    mesh->FitMesh(x, y, z, width, height, depth, uniform);
}
void ScaleMesh(TMesh* mesh, float x, float y, float z) { mesh->ScaleMesh(x, y, z); }
void RotateMesh(TMesh* mesh, float pitch, float yaw, float roll) { mesh->RotateMesh(pitch, yaw, roll); }
void PositionMesh(TMesh* mesh, float x, float y, float z) { mesh->PositionMesh(x, y, z); }
int UpdateNormals(TMesh* mesh) { return mesh->UpdateNormals(); }
TSurface* CreateSurface(TMesh* mesh, const std::shared_ptr<TBrush>& brush) { return mesh->CreateSurface(brush.get()); }
int CountSurfaces(TMesh* mesh) { return mesh->CountSurfaces(); }
TSurface* GetSurface(TMesh* mesh, int index) { return mesh->GetSurface(index); }
TSurface* FindSurface(TMesh* mesh, const std::shared_ptr<TBrush>& brush) { return mesh->FindSurface(*brush); }
float MeshWidth(TMesh* mesh) { return mesh->MeshWidth(); }
float MeshHeight(TMesh* mesh) { return mesh->MeshHeight(); }
float MeshDepth(TMesh* mesh) { return mesh->MeshDepth(); }
