// TMesh: creation, copies, surfaces, leaving the world and the draw hand-off.
#include "engine3d/mesh.h"

#include "engine3d/bone.h"
#include "engine3d/global.h"

TMesh* TMesh::CreateMesh(TEntity* parent) {
    auto* mesh = new TMesh();
    mesh->class_name = "Mesh";
    mesh->AddToWorld(parent);
    return mesh;
}

// CopyCommon runs first, then the mesh fields are copied. surf_list and col_tree are shared_ptr
// copies, so the copy and the source edit the same surfaces and collision tree, while the entity
// brush is a separate value.
TMesh* TMesh::CopyEntity(TEntity* parent) {
    auto* copy = new TMesh();
    CopyCommon(*copy, parent);
    copy->auto_fade = auto_fade;
    copy->fade_near = fade_near;
    copy->fade_far = fade_far;
    copy->brush = brush;

    copy->anim = anim;
    copy->anim_render = anim_render;
    copy->anim_mode = anim_mode;
    copy->anim_time = anim_time;
    copy->anim_speed = anim_speed;
    copy->anim_seq = anim_seq;
    copy->anim_trans = anim_trans;
    copy->anim_dir = anim_dir;
    copy->anim_seqs_first = anim_seqs_first;
    copy->anim_seqs_last = anim_seqs_last;
    copy->no_seqs = no_seqs;
    copy->anim_update = anim_update;

    copy->min_x = min_x;
    copy->min_y = min_y;
    copy->min_z = min_z;
    copy->max_x = max_x;
    copy->max_y = max_y;
    copy->max_z = max_z;
    copy->no_surfs = no_surfs;
    copy->surf_list = surf_list;
    // Each copy animates its own vertex positions; bone numbers and weights are the source's.
    for (const auto& source : anim_surf_list) {
        // Only positions, bone numbers, weights, sizes and vmin/vmax are carried over. Setting
        // reset_vbo to −1 sets every change bit, so the copy's buffer is treated as wholly changed
        // and gets its own buffer objects.
        auto buffer = std::make_unique<TSurface>();
        buffer->no_verts = source->no_verts;
        buffer->vert_coords = source->vert_coords;
        buffer->vert_bone1_no = source->vert_bone1_no;
        buffer->vert_bone2_no = source->vert_bone2_no;
        buffer->vert_bone3_no = source->vert_bone3_no;
        buffer->vert_bone4_no = source->vert_bone4_no;
        buffer->vert_weight1 = source->vert_weight1;
        buffer->vert_weight2 = source->vert_weight2;
        buffer->vert_weight3 = source->vert_weight3;
        buffer->vert_weight4 = source->vert_weight4;
        buffer->vert_array_size = source->vert_array_size;
        buffer->tri_array_size = source->tri_array_size;
        buffer->vmin = source->vmin;
        buffer->vmax = source->vmax;
        buffer->reset_vbo = -1;
        copy->anim_surf_list.push_back(std::move(buffer));
    }
    copy->col_tree = col_tree;
    copy->reset_bounds = reset_bounds;
    // counter starts at 0 and its final value is not used. The bones array is filled from the
    // copy's own descendants.
    int counter = 0;
    CopyBonesList(copy, *copy, counter);
    return copy;
}

TMesh* TMesh::CopyMesh(TEntity* parent) {
    // The fresh mesh has its own empty surface list and a default brush. AddMesh then merges this
    // mesh's nonempty surfaces into it.
    TMesh* copy = CreateMesh(parent);
    AddMesh(copy);
    return copy;
}

void TMesh::RemoveFromWorld() {
    // The base removal runs first. Clearing anim_surf_list destroys the animated buffers, since
    // the list owns them. surf_list is kept, so copies sharing it keep their geometry.
    TEntity::RemoveFromWorld();
    anim_surf_list.clear();
    TBone::UnlistBones(*this);
}

// Pass moved as false for edits that keep vertex positions, such as FlipMesh: the collision tree
// is still rebuilt, but the bounds are kept.
void TMesh::GeometryChanged(bool moved) {
    col_tree->reset_col_tree = 1;
    if (moved) {
        reset_bounds = 1;
    }
}

TSurface* TMesh::CreateSurface(const TBrush* surface_brush) {
    auto surf = std::make_unique<TSurface>();
    // With a brush, the surface and the entity brush each get their own copy. With null, the new
    // surface keeps its default brush and the entity brush is unchanged.
    if (surface_brush != nullptr) {
        surf->brush = *surface_brush;
        brush = *surface_brush;
    }
    TSurface* result = surf.get();
    surf_list->push_back(std::move(surf));
    ++no_surfs;
    GeometryChanged(true);
    return result;
}

TSurface* TMesh::GetSurface(int index) const {
    // Indices count from 1, so index 1 is surf_list[0]; 0, negative and past-the-end indices give
    // nullptr.
    if (index < 1 || index > static_cast<int>(surf_list->size())) {
        return nullptr;
    }
    return (*surf_list)[static_cast<size_t>(index - 1)].get();
}

TSurface* TMesh::FindSurface(const TBrush& wanted) const {
    for (const auto& surf : *surf_list) {
        // A linear scan where the first match wins, so equal brushes always resolve to the
        // earliest surface.
        if (TBrush::CompareBrushes(&surf->brush, &wanted) == 1) {
            return surf.get();
        }
    }
    return nullptr;
}

int TMesh::CountVertices() const {
    int count = 0;
    for (const auto& surf : *surf_list) {
        count += surf->no_verts;
    }
    return count;
}

int TMesh::CountTriangles() const {
    int count = 0;
    for (const auto& surf : *surf_list) {
        count += surf->no_tris;
    }
    return count;
}

int TMesh::Update() {
    // The list is rebuilt on every call with one SurfaceDraw per surface, in list order; being a
    // member, it reuses its capacity across frames.
    draw_list_.clear();
    SurfaceList& surfaces = *surf_list;
    for (size_t k = 0; k < surfaces.size(); ++k) {
        TSurface* surf = surfaces[k].get();
        // Animated buffers pair with surfaces by index; past the end of anim_surf_list the pointer
        // is null.
        TSurface* anim_surf = k < anim_surf_list.size() ? anim_surf_list[k].get() : nullptr;
        bool buffers = false;
        if (surf->no_tris < kBufferTriangles) {
            // Small surfaces draw from client memory; should one grow again it makes new
            // buffers.
            surf->FreeVBO();
            if (anim_surf != nullptr) {
                anim_surf->FreeVBO();
            }
        } else if (TGlobal::vbo_enabled != 0) {
            if (surf->BuffersStale()) {
                surf->UpdateVBO();
            }
            // The animated buffer is refreshed only for an animating mesh, yet buffers is set true
            // either way.
            if (anim != 0 && anim_surf != nullptr && anim_surf->BuffersStale()) {
                anim_surf->UpdateVBO();
            }
            buffers = true;
        }
        draw_list_.push_back(engine3d::SurfaceDraw{surf, anim_surf, buffers});
    }
    engine3d::renderBackend().drawMesh(*this, draw_list_);
    return 0;
}
