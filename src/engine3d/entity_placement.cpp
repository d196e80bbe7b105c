// TEntity placement: position, move, translate, scale, rotate, turn and point.
#include <cmath>

#include "engine3d/degrees.h"
#include "engine3d/entity.h"

using engine3d::atan2Deg;

// Sets the local position, then rebuilds the matrix so that EntityX(1) and the other global
// queries see it at once; always returns 0.
int TEntity::PositionEntity(float x, float y, float z, int glob) {
    SetLocalPosition(x, y, z, glob);
    RefreshMatrix();
    return 0;
}

void TEntity::SetLocalPosition(float x, float y, float z, int glob) {
    px = x;
    py = y;
    // Z is stored negated and EntityZ gives back -pz, so PositionEntity(0, 0, 5, 0) stores pz -5
    // and EntityZ(0) reads 5.
    pz = -z;
    if (glob == 1 && parent != nullptr) {
        // The offset from the parent's global position, carried into the parent's space by
        // the inverse of its global scale and rotation.
        const float ox = x - parent->EntityX(1);
        const float oy = y - parent->EntityY(1);
        // pz is already negated, so adding the parent's user-facing z gives the negated offset: z
        // 10 under a parent at z 4 yields oz -6.
        const float oz = pz + parent->EntityZ(1);
        TMatrix m;
        m.LoadIdentity();
        m.Scale(1.0f / parent->EntityScaleX(1), 1.0f / parent->EntityScaleY(1), 1.0f / parent->EntityScaleZ(1));
        m.RotateRoll(-parent->EntityRoll(1));
        m.RotatePitch(parent->EntityPitch(1));
        m.RotateYaw(-parent->EntityYaw(1));
        m.Translate(ox, oy, oz);
        // The carried offset is read back from the translation row, grid[3].
        px = m.grid[3][0];
        py = m.grid[3][1];
        pz = m.grid[3][2];
    }
}

int TEntity::MoveEntity(float x, float y, float z) {
    TMatrix m;
    m.LoadIdentity();
    // The step is turned by the entity's own yaw, pitch and roll, so it runs along the entity's
    // axes; with no rotation, MoveEntity(0, 0, 5) lowers pz by 5 and EntityZ(0) rises by 5.
    m.RotateYaw(ry);
    m.RotatePitch(rx);
    m.RotateRoll(rz);
    m.Translate(x, y, -z);
    px += m.grid[3][0];
    py += m.grid[3][1];
    pz += m.grid[3][2];
    RefreshMatrix();
    return 0;
}

int TEntity::TranslateEntity(float x, float y, float z, int glob) {
    z = -z;
    if (glob == 1 && parent != nullptr) {
        TMatrix m;
        m.LoadIdentity();
        // Only the parent's global rotation is undone here, turning the world offset into the
        // parent's axes before it is added.
        m.RotateRoll(-parent->EntityRoll(1));
        m.RotatePitch(parent->EntityPitch(1));
        m.RotateYaw(-parent->EntityYaw(1));
        m.Translate(x, y, z);
        x = m.grid[3][0];
        y = m.grid[3][1];
        z = m.grid[3][2];
    }
    px += x;
    py += y;
    pz += z;
    RefreshMatrix();
    return 0;
}

int TEntity::ScaleEntity(float x, float y, float z, int glob) {
    SetLocalScale(x, y, z, glob);
    RefreshMatrix();
    return 0;
}

void TEntity::SetLocalScale(float x, float y, float z, int glob) {
    sx = x;
    sy = y;
    sz = z;
    if (glob == 1) {
        // Dividing by every ancestor's local scale makes the chain's product equal the request: an
        // x scale of 10 under a parent of 2 whose parent is 5 stores sx 1, and 1 * 2 * 5 = 10.
        for (const TEntity* e = parent; e != nullptr; e = e->parent) {
            sx /= e->sx;
            sy /= e->sy;
            sz /= e->sz;
        }
    }
}

int TEntity::RotateEntity(float pitch, float yaw, float roll, int glob) {
    SetLocalRotation(pitch, yaw, roll, glob);
    RefreshMatrix();
    return 0;
}

void TEntity::SetLocalRotation(float pitch, float yaw, float roll, int glob) {
    rx = -pitch;
    ry = yaw;
    rz = roll;
    if (glob == 1 && parent != nullptr) {
        // Pitch is stored negated, so the parent's global pitch is added, while yaw and roll
        // subtract the parent's: RotateEntity(0, 90, 0, 1) under a parent of yaw 30 stores ry 60.
        rx += parent->EntityPitch(1);
        ry -= parent->EntityYaw(1);
        rz -= parent->EntityRoll(1);
    }
}

// The angles add to the local ones, and glob is not used.
int TEntity::TurnEntity(float pitch, float yaw, float roll, int /*glob*/) {
    rx += -pitch;
    ry += yaw;
    rz += roll;
    RefreshMatrix();
    return 0;
}

int TEntity::PointEntity(const TEntity* target, float roll) {
    const float dx = EntityX(1) - target->EntityX(1);
    const float dy = EntityY(1) - target->EntityY(1);
    const float dz = EntityZ(1) - target->EntityZ(1);
    // dx, dy and dz run from the target to this entity, and a target level with it gives dy 0 and
    // pitch 0; target must not be null.
    const float pitch = static_cast<float>(atan2Deg(dy, std::sqrt(dx * dx + dz * dz)));
    const float yaw = static_cast<float>(atan2Deg(dx, -dz));
    return RotateEntity(pitch, yaw, roll, 1);
}
