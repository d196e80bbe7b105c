#pragma once
// TMesh: the entity kind that carries geometry, an ordered list of surfaces (TSurface), each a
// vertex and triangle buffer with its own brush. Meshes are made empty (CreateMesh), as
// primitives (cube, sphere, cylinder, cone), by loading a model, or by copying another mesh.
//
// Copies: CopyEntity shares the source's surface list and collision tree (edits show in
// both) and copies the entity brush; CopyMesh gives the copy its own geometry, merging
// surfaces with equal brushes, and the entity defaults.
//
// Geometry changes set the surfaces' change bits, flag the collision tree and, when vertices
// can move, the bounds; bounds and cull radius are recomputed by the next GetBounds.
//
// Drawing: Update decides per surface whether it draws from buffer objects (250 triangles or
// more, with buffer objects enabled) and brings those up to date, then hands the mesh to the
// render backend, which sets the material and issues the draw.
#include <memory>
#include <string>
#include <vector>

#include "engine3d/col_tree.h"
#include "engine3d/entity.h"
#include "engine3d/render_backend.h"
#include "engine3d/surface.h"

class TBone;

using SurfaceList = std::vector<std::unique_ptr<TSurface>>;

class TMesh : public TEntity {
public:
    // Surfaces with at least this many triangles draw from buffer objects.
    static constexpr int kBufferTriangles = 250;
    // Surfaces of up to this many vertices are tested against the view before they are drawn.
    static constexpr int kViewTestVertices = 64;

    float min_x = 0, min_y = 0, min_z = 0;  // bounds (left-handed), valid after GetBounds
    float max_x = 0, max_y = 0, max_z = 0;
    int no_surfs = 0;
    // Drawn in list order; shared with copies made by CopyEntity.
    std::shared_ptr<SurfaceList> surf_list = std::make_shared<SurfaceList>();
    // One animated vertex buffer per surface, same order, for animated meshes.
    SurfaceList anim_surf_list;
    int no_bones = 0;  // stays 0: the bone count is bones.size()
    std::vector<TBone*> bones;
    TMatrix mat_sp;  // draw matrix of a sprite
    // Set by the render pass for each camera: every vertex the mesh draws lies well inside
    // the view, so the draw need not test its surfaces against it.
    bool inside_view = false;
    std::shared_ptr<TColTree> col_tree = std::make_shared<TColTree>();
    int reset_bounds = 1;  // bounds and cull radius wait for the next GetBounds

    // ---- Creation and copies -----------------------------------------------------------
    // An empty mesh ("Mesh") attached to parent (or a root), in entity_list.
    static TMesh* CreateMesh(TEntity* parent = nullptr);
    // The cube from −1 to 1 on every axis: one surface, 24 vertices, 12 triangles.
    static TMesh* CreateCube(TEntity* parent = nullptr);
    // The unit sphere; none unless 2 ≤ segments ≤ 100. Above 90 segments the sphere is made
    // with 90, the most whose vertices 16-bit triangle indices can address.
    static TMesh* CreateSphere(int segments = 8, TEntity* parent = nullptr);
    // Radius 1, height 2: a tube surface and, when solid is 1, a surface of both caps; none
    // unless 3 ≤ segments ≤ 100.
    static TMesh* CreateCylinder(int segments = 8, int solid = 1, TEntity* parent = nullptr);
    // Radius 1, height 2: a side surface and, when solid is 1, a base surface; none unless
    // 3 ≤ segments ≤ 100.
    static TMesh* CreateCone(int segments = 8, int solid = 1, TEntity* parent = nullptr);

    // A B3D model (model.h) collapsed into one static mesh ("Mesh") under parent: every node
    // transform is applied to the vertices and surfaces are merged by brush. A model that
    // cannot be loaded gives a cube (the failure is reported by the reader).
    static TMesh* LoadMesh(const std::string& file, TEntity* parent = nullptr);
    // A B3D model as its hierarchy of meshes and bones, the root under parent. A name ending
    // in ".3ds" loads the ".b3d" of that name. A model that cannot be loaded gives a cube
    // without a parent (the failure is reported by the reader).
    static TMesh* LoadAnimMesh(const std::string& file, TEntity* parent = nullptr);

    // Also copies the animated buffers (own positions, the source's bone slots) and lists the
    // copied bones below the copy in its bones array.
    TMesh* CopyEntity(TEntity* parent = nullptr) override;
    // Appends the bones among ent's descendants to bones, parents before their children;
    // counter counts them.
    static int CopyBonesList(TEntity* ent, TMesh& owner, int& counter);
    // CreateMesh (parent), then AddMesh into it.
    TMesh* CopyMesh(TEntity* parent = nullptr);
    // Appends this mesh's geometry to target: each nonempty surface goes into target's first
    // surface with an equal brush (indices offset by its vertex count) or into a new one.
    int AddMesh(TMesh* target);

    // ---- Geometry ----------------------------------------------------------------------
    // Reverses every triangle's winding and negates every normal.
    int FlipMesh();
    // Copies the brush's properties and textures (not the frame) into every surface brush.
    int PaintMesh(const TBrush& source);
    // Scales and moves the vertices into the box at (x, y, z) of the given size; uniform 1
    // keeps the proportions, centring the mesh on the two shorter-fitting axes.
    int FitMesh(float x, float y, float z, float width, float height, float depth, int uniform = 0);
    int ScaleMesh(float x, float y, float z);
    // Rotates vertices and normals (degrees).
    int RotateMesh(float pitch, float yaw, float roll);
    int PositionMesh(float x, float y, float z);
    // Recomputes smooth normals surface by surface (vertices of different surfaces never
    // weld).
    int UpdateNormals();
    // Transforms the stored positions as points and the normals as directions (not
    // renormalised) by matrix, which is in the engine's internal space.
    int TransformMesh(const TMatrix& matrix);

    // ---- Surfaces ----------------------------------------------------------------------
    // Appends a surface; with a brush the surface gets a copy of it and the entity brush is
    // replaced by another copy.
    TSurface* CreateSurface(const TBrush* surface_brush = nullptr);
    int CountSurfaces() const { return no_surfs; }
    // The index-th surface counted from 1, or none.
    TSurface* GetSurface(int index) const;
    // The first surface whose brush equals the given one, or none.
    TSurface* FindSurface(const TBrush& wanted) const;
    int CountVertices() const;
    int CountTriangles() const;

    // ---- Bounds and blending -----------------------------------------------------------
    float MeshWidth();
    float MeshHeight();
    float MeshDepth();
    // Recomputes the bounds and (unless fixed by MeshCullRadius) the cull radius when flagged.
    void GetBounds() override;
    // The bounding box's centre in world space and the cull radius times the largest global
    // scale.
    int BoundingSphereNew(float& x, float& y, float& z, float& radius) const override;
    // 1 when the mesh draws blended; marks each surface's alpha_enable.
    int Alpha();
    // Sets the blend of the entity brush and of every surface brush.
    int EntityBlend(int mode) override;

    // ---- Collapsing a loaded hierarchy -------------------------------------------------
    // Transforms this mesh's vertices by its global matrix and appends them to target (a new
    // mesh outside the world when none), then its descendants' (CollapseChildren). The
    // vertices of every mesh involved are transformed in place.
    TMesh* CollapseAnimMesh(TMesh* target = nullptr);
    // For every child in order: a mesh child is transformed by its own matrix and appended
    // to target; then its children, depth first. Returns target.
    static TMesh* CollapseChildren(TEntity* ent, TMesh* target);

    // ---- Drawing -----------------------------------------------------------------------
    // Brings the buffer objects of the surfaces that use them up to date (and releases those
    // of surfaces under kBufferTriangles), then draws through the render backend.
    int Update() override;

    // Marks geometry changes: the collision tree, and the bounds when vertices moved.
    void GeometryChanged(bool moved);

protected:
    TMesh() { kind = Kind::Mesh; }
    // Leaves the world's lists; drops the animated buffers and empties the bones array. The
    // surface list goes with its last holder.
    void RemoveFromWorld() override;

    std::vector<engine3d::SurfaceDraw> draw_list_;  // reused by Update
};
