#pragma once
// The flat command set: free functions through which the game drives the scene engine. Each
// is a thin wrapper named after the engine operation it calls. A command for an instance
// operation takes the object first, then the operation's own arguments in their order, and
// returns the operation's result unchanged; a command for a class function takes exactly that
// function's arguments. Commands check nothing themselves: passing none where an object is
// expected is a caller error.
//
// Defaults follow the game's usage: glob 0 for placement and queries, glob 1 for EntityParent,
// no parent for the creators.
//
// This header covers the whole set: the world settings and step, the frame and the 2D overlay,
// entities, cameras, lights, pivots, meshes and model loading, surfaces, sprites, textures,
// brushes, picking and the direction functions.
//
// Texture loads give none for a file that is missing or cannot be decoded (the game does not
// check), so every command that takes a texture accepts none: EntityTexture and BrushTexture
// empty the layer, the others do nothing and return 0 or an empty name.
#include <memory>
#include <string>

#include "engine3d/brush.h"
#include "engine3d/camera.h"
#include "engine3d/entity.h"
#include "engine3d/global.h"
#include "engine3d/light.h"
#include "engine3d/mesh.h"
#include "engine3d/pick_state.h"
#include "engine3d/pivot.h"
#include "engine3d/sprite.h"
#include "engine3d/surface.h"
#include "engine3d/texture.h"

// ---- World (commands_world.cpp) -----------------------------------------------------------
int AmbientLight(float red, float green, float blue);
int ClearCollisions();
int ClearWorld(int entities = 1, int brushes = 1, int textures = 1);
int Collisions(int src_type, int des_type, int col_method, int response);
int UpdateWorld(float anim_speed = 1);

// ---- Graphics, the frame and the 2D overlay (commands_frame.cpp) --------------------------
// All six arguments are passed on; flags has no effect.
void Graphics3D(int width, int height, int depth = 0, int mode = 0, int rate = 60, int flags = -1);
int RenderWorld();
int AntiAlias(int samples);
int Wireframe(int enable);
int Begin2D();
int End2D();
void Text(int x, int y, const std::string& text);

// ---- Entity placement (commands_placement.cpp) --------------------------------------------
int PositionEntity(TEntity* ent, float x, float y, float z, int glob = 0);
int MoveEntity(TEntity* ent, float x, float y, float z);
int TranslateEntity(TEntity* ent, float x, float y, float z, int glob = 0);
int ScaleEntity(TEntity* ent, float x, float y, float z, int glob = 0);
int RotateEntity(TEntity* ent, float pitch, float yaw, float roll, int glob = 0);
int TurnEntity(TEntity* ent, float pitch, float yaw, float roll, int glob = 0);
int PointEntity(TEntity* ent, TEntity* target, float roll = 0);

// ---- Entity hierarchy, lifetime and queries (commands_entity.cpp) -------------------------
int EntityParent(TEntity* ent, TEntity* parent, int glob = 1);
TEntity* GetParent(TEntity* ent);
int CountChildren(TEntity* ent);
TEntity* GetChild(TEntity* ent, int n);
TEntity* FindChild(TEntity* ent, const std::string& name);
TEntity* CopyEntity(TEntity* ent, TEntity* parent = nullptr);
// Frees the entity and its subtree; every pointer to them is invalid afterwards.
int FreeEntity(TEntity* ent);

float EntityX(TEntity* ent, int glob = 0);
float EntityY(TEntity* ent, int glob = 0);
float EntityZ(TEntity* ent, int glob = 0);
float EntityPitch(TEntity* ent, int glob = 0);
float EntityYaw(TEntity* ent, int glob = 0);
float EntityRoll(TEntity* ent, int glob = 0);
float EntityScaleX(TEntity* ent, int glob = 0);
float EntityScaleY(TEntity* ent, int glob = 0);
float EntityScaleZ(TEntity* ent, int glob = 0);
float GetMatElement(TEntity* ent, int row, int column);
float EntityDistance(TEntity* ent, TEntity* other);
float DeltaYaw(TEntity* ent, TEntity* other);
float DeltaPitch(TEntity* ent, TEntity* other);
std::string EntityClass(TEntity* ent);
std::string EntityName(TEntity* ent);

// Results through TFormedX, TFormedY and TFormedZ.
int TFormPoint(float x, float y, float z, TEntity* source, TEntity* dest);
int TFormVector(float x, float y, float z, TEntity* source, TEntity* dest);
int TFormNormal(float x, float y, float z, TEntity* source, TEntity* dest);
float TFormedX();
float TFormedY();
float TFormedZ();

// ---- Entity appearance (commands_appearance.cpp) ------------------------------------------
int EntityColor(TEntity* ent, float red, float green, float blue);
int EntityAlpha(TEntity* ent, float alpha);
int EntityShininess(TEntity* ent, float shine);
int EntityBlend(TEntity* ent, int mode);
int EntityFX(TEntity* ent, int fx);
int EntityAutoFade(TEntity* ent, float near, float far);
// Meant for meshes and sprites; on other entities it only paints their brush.
void PaintEntity(TEntity* ent, const std::shared_ptr<TBrush>& brush);
// Meant for meshes and sprites; on other entities it only sets their brush's layer.
void EntityTexture(TEntity* ent, const std::shared_ptr<TTexture>& tex, int frame = 0, int index = 0);
int EntityOrder(TEntity* ent, int order);
int ShowEntity(TEntity* ent);
int HideEntity(TEntity* ent);
int NameEntity(TEntity* ent, const std::string& name);
int MeshCullRadius(TEntity* ent, float radius);

// ---- Entity animation state (commands_appearance.cpp) -------------------------------------
int Animate(TEntity* ent, int mode = 1, float speed = 1, int seq = 0, int trans = 0);
int Animating(TEntity* ent);
int AnimLength(TEntity* ent);
int AnimSeq(TEntity* ent);
float AnimTime(TEntity* ent);
int ExtractAnimSeq(TEntity* ent, int first, int last, int base = 0);
// (commands_model.cpp)
int SetAnimTime(TEntity* ent, float time, int seq = 0);
int LoadAnimSeq(TEntity* ent, const std::string& file);

// ---- Entity collision and pick settings (commands_collision.cpp) --------------------------
int EntityRadius(TEntity* ent, float rx, float ry = 0);
int EntityBox(TEntity* ent, float x, float y, float z, float w, float h, float d);
int EntityType(TEntity* ent, int type, int recursive = 0);
int GetEntityType(TEntity* ent);
int EntityPickMode(TEntity* ent, int mode, int obscurer = 1);
int ResetEntity(TEntity* ent);
TEntity* EntityCollided(TEntity* ent, int type);
int CountCollisions(TEntity* ent);
float CollisionX(TEntity* ent, int index);
float CollisionY(TEntity* ent, int index);
float CollisionZ(TEntity* ent, int index);
float CollisionNX(TEntity* ent, int index);
float CollisionNY(TEntity* ent, int index);
float CollisionNZ(TEntity* ent, int index);
float CollisionTime(TEntity* ent, int index);
TEntity* CollisionEntity(TEntity* ent, int index);
TSurface* CollisionSurface(TEntity* ent, int index);
int CollisionTriangle(TEntity* ent, int index);

// ---- Picking (commands_pick.cpp) ---------------------------------------------------------
TEntity* CameraPick(TCamera* cam, float x, float y);
TEntity* EntityPick(TEntity* ent, float range);
int EntityVisible(TEntity* src, TEntity* dest);
TEntity* LinePick(float x, float y, float z, float dx, float dy, float dz, float radius = 0);
TEntity* PickedEntity();
float PickedNX();
float PickedNY();
float PickedNZ();
TSurface* PickedSurface();
float PickedTime();
int PickedTriangle();
float PickedX();
float PickedY();
float PickedZ();

// ---- Cameras (commands_camera.cpp) --------------------------------------------------------
TCamera* CreateCamera(TEntity* parent = nullptr);
int CameraViewport(TCamera* cam, int x, int y, int width, int height);
int CameraClsColor(TCamera* cam, float red, float green, float blue);
int CameraClsMode(TCamera* cam, int clear_color, int clear_zbuffer);
int CameraRange(TCamera* cam, float near, float far);
int CameraZoom(TCamera* cam, float zoom);
int CameraProjMode(TCamera* cam, int mode);
int CameraFogMode(TCamera* cam, int mode);
int CameraFogColor(TCamera* cam, float red, float green, float blue);
int CameraFogRange(TCamera* cam, float near, float far);
int CameraProject(TCamera* cam, float x, float y, float z);
// The last CameraProject's results, whatever camera made it.
float ProjectedX();
float ProjectedY();
float ProjectedZ();
// 0 outside the camera's view, else a positive whole number (the float result truncated).
int EntityInView(TEntity* ent, TCamera* cam);

// ---- Lights and pivots (commands_light.cpp) -----------------------------------------------
// None when all eight light slots are taken.
TLight* CreateLight(int type = 1, TEntity* parent = nullptr);
int LightColor(TLight* light, float red, float green, float blue);
int LightConeAngles(TLight* light, float inner, float outer);
int LightRange(TLight* light, float range);
TPivot* CreatePivot(TEntity* parent = nullptr);

// ---- Directions (commands_math.cpp) ------------------------------------------------------
float VectorYaw(float x, float y, float z);
float VectorPitch(float x, float y, float z);

// ---- Meshes (commands_mesh.cpp) -----------------------------------------------------------
TMesh* CreateMesh(TEntity* parent = nullptr);
TMesh* CreateCube(TEntity* parent = nullptr);
// B3D models (commands_model.cpp): collapsed into one mesh, or as their hierarchy; a cube when
// the file cannot be loaded.
TMesh* LoadMesh(const std::string& file, TEntity* parent = nullptr);
TMesh* LoadAnimMesh(const std::string& file, TEntity* parent = nullptr);
// None for segments outside 2..100 (sphere) or 3..100 (cylinder, cone).
TMesh* CreateSphere(int segments = 8, TEntity* parent = nullptr);
TMesh* CreateCylinder(int segments = 8, int solid = 1, TEntity* parent = nullptr);
TMesh* CreateCone(int segments = 8, int solid = 1, TEntity* parent = nullptr);
TMesh* CopyMesh(TMesh* mesh, TEntity* parent = nullptr);
void AddMesh(TMesh* source, TMesh* target);
void FlipMesh(TMesh* mesh);
void PaintMesh(TMesh* mesh, const std::shared_ptr<TBrush>& brush);
void FitMesh(TMesh* mesh, float x, float y, float z, float width, float height, float depth, int uniform = 0);
void ScaleMesh(TMesh* mesh, float x, float y, float z);
void RotateMesh(TMesh* mesh, float pitch, float yaw, float roll);
void PositionMesh(TMesh* mesh, float x, float y, float z);
int UpdateNormals(TMesh* mesh);
TSurface* CreateSurface(TMesh* mesh, const std::shared_ptr<TBrush>& brush = nullptr);
int CountSurfaces(TMesh* mesh);
// index from 1; none outside 1..CountSurfaces.
TSurface* GetSurface(TMesh* mesh, int index);
TSurface* FindSurface(TMesh* mesh, const std::shared_ptr<TBrush>& brush);
float MeshWidth(TMesh* mesh);
float MeshHeight(TMesh* mesh);
float MeshDepth(TMesh* mesh);

// ---- Surfaces (commands_surface.cpp) ------------------------------------------------------
int AddVertex(TSurface* surf, float x, float y, float z, float u = 0, float v = 0, float w = 0);
int AddTriangle(TSurface* surf, int v0, int v1, int v2);
int CountVertices(TSurface* surf);
int CountTriangles(TSurface* surf);
int ClearSurface(TSurface* surf, int clear_verts = 1, int clear_tris = 1);
int PaintSurface(TSurface* surf, const std::shared_ptr<TBrush>& brush);
int VertexCoords(TSurface* surf, int vid, float x, float y, float z);
int VertexColor(TSurface* surf, int vid, float red, float green, float blue, float alpha = 1);
int VertexNormal(TSurface* surf, int vid, float nx, float ny, float nz);
int VertexTexCoords(TSurface* surf, int vid, float u, float v, float w = 0, int coord_set = 0);
float VertexX(TSurface* surf, int vid);
float VertexY(TSurface* surf, int vid);
float VertexZ(TSurface* surf, int vid);
float VertexRed(TSurface* surf, int vid);
float VertexGreen(TSurface* surf, int vid);
float VertexBlue(TSurface* surf, int vid);
float VertexAlpha(TSurface* surf, int vid);
float VertexNX(TSurface* surf, int vid);
float VertexNY(TSurface* surf, int vid);
float VertexNZ(TSurface* surf, int vid);
float VertexU(TSurface* surf, int vid, int coord_set = 0);
float VertexV(TSurface* surf, int vid, int coord_set = 0);
float VertexW(TSurface* surf, int vid, int coord_set = 0);
int TriangleVertex(TSurface* surf, int tri, int corner);

// ---- Brushes (commands_brush.cpp) ---------------------------------------------------------
std::shared_ptr<TBrush> CreateBrush(float red = 255, float green = 255, float blue = 255);
std::shared_ptr<TBrush> LoadBrush(const std::string& file, int flags = 1, float u_scale = 1, float v_scale = 1);
int FreeBrush(const std::shared_ptr<TBrush>& brush);
int BrushColor(const std::shared_ptr<TBrush>& brush, float red, float green, float blue);
int BrushAlpha(const std::shared_ptr<TBrush>& brush, float alpha);
int BrushShininess(const std::shared_ptr<TBrush>& brush, float shine);
int BrushTexture(const std::shared_ptr<TBrush>& brush, const std::shared_ptr<TTexture>& tex, int frame = 0,
                 int index = 0);
int BrushBlend(const std::shared_ptr<TBrush>& brush, int mode);
int BrushFX(const std::shared_ptr<TBrush>& brush, int fx);
std::shared_ptr<TBrush> GetEntityBrush(TEntity* ent);
std::shared_ptr<TBrush> GetSurfaceBrush(TSurface* surf);

// ---- Textures (commands_texture.cpp) ------------------------------------------------------
std::shared_ptr<TTexture> LoadTexture(const std::string& file, int flags = 1);
std::shared_ptr<TTexture> LoadAnimTexture(const std::string& file, int flags, int frame_width, int frame_height,
                                          int first_frame, int frame_count);
std::shared_ptr<TTexture> CreateTexture(int width, int height, int flags = 1, int frames = 1);
void FreeTexture(const std::shared_ptr<TTexture>& tex);
int TextureBlend(const std::shared_ptr<TTexture>& tex, int mode);
int TextureCoords(const std::shared_ptr<TTexture>& tex, int coord_set);
int ScaleTexture(const std::shared_ptr<TTexture>& tex, float u, float v);
int PositionTexture(const std::shared_ptr<TTexture>& tex, float u, float v);
int RotateTexture(const std::shared_ptr<TTexture>& tex, float angle);
int TextureWidth(const std::shared_ptr<TTexture>& tex);
int TextureHeight(const std::shared_ptr<TTexture>& tex);
std::string TextureName(const std::shared_ptr<TTexture>& tex);
std::shared_ptr<TTexture> GetBrushTexture(const std::shared_ptr<TBrush>& brush, int index = 0);
int ClearTextureFilters();
int TextureFilter(const std::string& text, int flags);
int SetCubeFace(const std::shared_ptr<TTexture>& tex, int face);
int SetCubeMode(const std::shared_ptr<TTexture>& tex, int mode);
int BackBufferToTex(const std::shared_ptr<TTexture>& tex, int mipmap_level = 0, int frame = 0);

// ---- Sprites (commands_sprite.cpp) --------------------------------------------------------
TSprite* CreateSprite(TEntity* parent = nullptr);
TSprite* LoadSprite(const std::string& file, int flags = 1, TEntity* parent = nullptr);
int RotateSprite(TSprite* sprite, float angle);
int ScaleSprite(TSprite* sprite, float x, float y);
int HandleSprite(TSprite* sprite, float x, float y);
int SpriteViewMode(TSprite* sprite, int mode);
