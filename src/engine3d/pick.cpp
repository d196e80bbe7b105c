/*
 * Picking sweeps a sphere past every pickable entity and writes the winner into TPick's static
 * results. Pick is the core. CameraPick, EntityPick and LinePick only turn their arguments into
 * the segment's ends. EntityVisible wraps Pick in PickResults so that the previous results
 * survive.
 */
#include "engine3d/camera.h"
#include "engine3d/collision_targets.h"
#include "engine3d/entity.h"
#include "engine3d/global.h"
#include "engine3d/pick_state.h"
#include "engine3d/sweep.h"

namespace {

// A snapshot of every TPick result field; Save's brace list must follow the member order.
struct PickResults {
    float x, y, z, nx, ny, nz, time;
    TEntity* ent;
    TSurface* surf;
    TEntity* surf_owner;
    int tri;

    static PickResults Save() {
        return {TPick::picked_x,  TPick::picked_y,    TPick::picked_z,   TPick::picked_nx,
                TPick::picked_ny, TPick::picked_nz,   TPick::picked_time, TPick::picked_ent,
                TPick::picked_surf, TPick::picked_surf_owner, TPick::picked_tri};
    }
    void Restore() const {
        TPick::picked_x = x;
        TPick::picked_y = y;
        TPick::picked_z = z;
        TPick::picked_nx = nx;
        TPick::picked_ny = ny;
        TPick::picked_nz = nz;
        TPick::picked_time = time;
        TPick::picked_ent = ent;
        TPick::picked_surf = surf;
        TPick::picked_surf_owner = surf_owner;
        TPick::picked_tri = tri;
    }
};

}  // namespace

TEntity* TPick::Pick(float ax, float ay, float az, float bx, float by, float bz, float radius) {
    picked_ent = nullptr;
    picked_time = 1;
    const CLine line{{ax, ay, az}, {bx - ax, by - ay, bz - az}};
    CContact contact = CContact::Create();
    int mode = 0;
    // One contact is shared by every entity's test. Each test that reports a hit replaces
    // picked_ent and mode, so the result is the last entity to report one.
    for (TEntity* ent : pick_list) {
        if (ent->pick_mode == 0 || ent->Hidden()) {
            continue;
        }
        const CMeshTree* tree = nullptr;
        if (ent->pick_mode == 2) {
            tree = engine3d::collisionTree(ent);
            if (tree == nullptr) {
                continue;  // only meshes are picked by their polygons
            }
        }
        // The box spans from the entity's box corner to that corner plus its width, height and
        // depth.
        const CBox box{{ent->box_x, ent->box_y, ent->box_z},
                       {ent->box_x + ent->box_w, ent->box_y + ent->box_h, ent->box_z + ent->box_d}};
        const CTransform transform = engine3d::transformFromEntityMatrix(ent->mat);
        if (engine3d::detectMethod(line, radius, contact, transform, tree, ent->pick_mode, ent->radius_x, box)) {
            picked_ent = ent;
            mode = ent->pick_mode;
        }
    }
    if (picked_ent != nullptr) {
        const CVector& n = contact.normal;
        // The sphere's centre at the hit is moved back by radius against the normal to reach the
        // touched surface. With a centre of (0, 0, 4), normal (0, 0, 1) and radius 0.5, the point
        // is (0, 0, 3.5).
        const CVector point = line.at(contact.hit_time) - n * radius;
        picked_x = point.x;
        picked_y = point.y;
        picked_z = point.z;
        picked_nx = n.x;
        picked_ny = n.y;
        picked_nz = n.z;
        picked_time = contact.hit_time;
        // A surface is looked up only for a polygon pick; sphere and box picks leave both it and
        // its owner null.
        picked_surf = mode == 2 ? engine3d::meshSurface(picked_ent, contact.surface_no) : nullptr;
        picked_surf_owner = picked_surf != nullptr ? picked_ent : nullptr;
        picked_tri = contact.tri_index;
    }
    return picked_ent;
}

TEntity* TPick::CameraPick(TCamera* camera, float x, float y) {
    // Window y counts down from the top while unprojection works from the bottom: with a height of
    // 600, pixel y 100 becomes 500.
    const float windowY = static_cast<float>(TGlobal::height) - y;
    CVector nearPoint;
    CVector farPoint;
    // Both points come back in user-facing coordinates. Matrices that cannot be inverted
    // (no Update yet) give a zero-length segment, which picks nothing.
    if (camera->CameraUnproject(x, windowY, 0, nearPoint.x, nearPoint.y, nearPoint.z) == 0 ||
        camera->CameraUnproject(x, windowY, 1, farPoint.x, farPoint.y, farPoint.z) == 0) {
        farPoint = nearPoint = CVector{};
    }
    return Pick(nearPoint.x, nearPoint.y, nearPoint.z, farPoint.x, farPoint.y, farPoint.z, 0);
}

TEntity* TPick::EntityPick(TEntity* ent, float range) {
    // TFormPoint leaves its result in the TFormed values, so the start is copied before the second
    // call overwrites them.
    TEntity::TFormPoint(0, 0, 0, ent, nullptr);
    const CVector a{TEntity::TFormedX(), TEntity::TFormedY(), TEntity::TFormedZ()};
    TEntity::TFormPoint(0, 0, range, ent, nullptr);
    return Pick(a.x, a.y, a.z, TEntity::TFormedX(), TEntity::TFormedY(), TEntity::TFormedZ(), 0);
}

TEntity* TPick::LinePick(float x, float y, float z, float dx, float dy, float dz, float radius) {
    return Pick(x, y, z, x + dx, y + dy, z + dz, radius);
}

int TPick::EntityVisible(TEntity* src, TEntity* dest) {
    const PickResults saved = PickResults::Save();
    const TEntity* hit = Pick(src->EntityX(1), src->EntityY(1), src->EntityZ(1), dest->EntityX(1), dest->EntityY(1),
                              dest->EntityZ(1), 0);
    saved.Restore();
    return hit == nullptr || hit == dest ? 1 : 0;
}
