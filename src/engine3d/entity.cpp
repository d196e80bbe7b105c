// TEntity: lifetime, hierarchy, world lists, copies and the matrix rule.
#include "engine3d/entity.h"

#include "engine3d/pick_state.h"

// Keeps an entity's place in the world: its parent link and child list, its entries in
// entity_list, its collision type list and the pick list, and its global matrix, computed as the
// parent's mat times translation, rotation and scale. Creators run AddToWorld, copies run
// CopyCommon, and FreeEntity runs the virtual RemoveFromWorld before deleting. Each list entry is
// held as a saved iterator, valid only while the matching parent, collision_type or pick_mode is
// set, which is why the child, type and pick erases are guarded by them. UpdateMat(0) builds on
// whatever mat already holds.
int TEntity::UpdateMat(int load_identity) {
    if (load_identity == 1) {
        mat.LoadIdentity();
    }
    mat.Translate(px, py, pz);
    mat.Rotate(rx, ry, rz);
    mat.Scale(sx, sy, sz);
    return 0;
}

int TEntity::AddParent(TEntity* new_parent) {
    parent = new_parent;
    if (parent != nullptr) {
        mat.Overwrite(parent->mat);
        child_link_ = parent->child_list.insert(parent->child_list.end(), this);
    }
    return 0;
}

// Pre-order: each child restarts from its parent's freshly updated mat before applying its own
// transforms, so a parent is finished before any of its children.
void TEntity::UpdateChildren(TEntity* ent) {
    for (TEntity* child : ent->child_list) {
        child->mat.Overwrite(ent->mat);
        child->UpdateMat(0);
        if (!child->child_list.empty()) {
            UpdateChildren(child);
        }
    }
}

// A child builds on a fresh copy of its parent's mat, so the parent's mat must already be current.
void TEntity::RefreshMatrix(bool children) {
    if (parent != nullptr) {
        mat.Overwrite(parent->mat);
        UpdateMat(0);
    } else {
        UpdateMat(1);
    }
    if (children && !child_list.empty()) {
        UpdateChildren(this);
    }
}

EntityList::iterator TEntity::EntityListAdd(EntityList& list) { return InsertByOrder(list, this); }

void TEntity::AddToWorld(TEntity* new_parent) {
    AddParent(new_parent);
    entity_link_ = EntityListAdd(entity_list);
    RefreshMatrix(false);
}

void TEntity::DetachFromParent() {
    if (parent != nullptr) {
        parent->child_list.erase(child_link_);
        parent = nullptr;
    }
}

void TEntity::JoinTypeList(int type) {
    auto& slot = collision_type_lists[static_cast<size_t>(type)];
    if (!slot) {
        slot = std::make_unique<EntityList>();
    }
    type_link_ = slot->insert(slot->end(), this);
}

void TEntity::LeaveTypeList() {
    if (collision_type != 0) {
        collision_type_lists[static_cast<size_t>(collision_type)]->erase(type_link_);
    }
}

int TEntity::FreeEntity() {
    RemoveFromWorld();
    delete this;
    return 0;
}

// References are cleared while the entity is still in entity_list. Zeroing collision_type and
// pick_mode right after their erases keeps the guards from erasing a stale link again.
void TEntity::RemoveFromWorld() {
    ForgetReferences();
    entity_list.erase(entity_link_);
    LeaveTypeList();
    collision_type = 0;
    if (pick_mode != 0) {
        TPick::pick_list.erase(pick_link_);
        pick_mode = 0;
    }
    // When the parent's loop below frees this entity, this detach is what takes it out of the
    // parent's child_list, which lets that loop advance.
    DetachFromParent();
    // Each child leaves this list as it goes.
    while (!child_list.empty()) {
        child_list.front()->FreeEntity();
    }
}

void TEntity::CopyCommon(TEntity& copy, TEntity* new_parent) {
    for (TEntity* child : child_list) {
        child->CopyEntity(&copy);
    }
    copy.px = px;
    copy.py = py;
    copy.pz = pz;
    copy.rx = rx;
    copy.ry = ry;
    copy.rz = rz;
    copy.qw = qw;
    copy.qx = qx;
    copy.qy = qy;
    copy.qz = qz;
    copy.sx = sx;
    copy.sy = sy;
    copy.sz = sz;
    copy.name = name;
    copy.class_name = class_name;
    copy.order = order;
    copy.cull_radius = cull_radius;
    copy.radius_x = radius_x;
    copy.radius_y = radius_y;
    copy.box_x = box_x;
    copy.box_y = box_y;
    copy.box_z = box_z;
    copy.box_w = box_w;
    copy.box_h = box_h;
    copy.box_d = box_d;
    copy.obscurer = obscurer;
    copy.hide = 0;

    // order was copied above so EntityListAdd places the copy by it. The type and pick lists are
    // joined only when nonzero, which matches the guards used when the copy is later freed.
    copy.AddParent(new_parent);
    copy.entity_link_ = copy.EntityListAdd(entity_list);
    if (collision_type != 0) {
        copy.collision_type = collision_type;
        copy.JoinTypeList(collision_type);
    }
    if (pick_mode != 0) {
        copy.pick_mode = pick_mode;
        copy.pick_link_ = TPick::pick_list.insert(TPick::pick_list.end(), &copy);
    }
    // The copy's matrix comes from its own local values under its new parent, and the copied
    // children are recomputed under it (they were copied before the copy had a place).
    copy.RefreshMatrix(true);
}

bool TEntity::IsAncestorOf(const TEntity* ent) const {
    for (const TEntity* e = ent; e != nullptr; e = e->parent) {
        if (e == this) {
            return true;
        }
    }
    return false;
}

// Global values are read before detaching because they depend on the current parent. They are then
// stored as local values in internal form, with z and pitch negated. With glob 1 the setters below
// convert them against the new parent; otherwise they stay as local values under it.
int TEntity::EntityParent(TEntity* new_parent, int glob) {
    if (new_parent != nullptr && IsAncestorOf(new_parent)) {
        return 0;  // would make a cycle
    }
    const float gx = EntityX(1);
    const float gy = EntityY(1);
    const float gz = EntityZ(1);
    const float gpitch = EntityPitch(1);
    const float gyaw = EntityYaw(1);
    const float groll = EntityRoll(1);
    const float gsx = EntityScaleX(1);
    const float gsy = EntityScaleY(1);
    const float gsz = EntityScaleZ(1);

    DetachFromParent();
    px = gx;
    py = gy;
    pz = -gz;
    rx = -gpitch;
    ry = gyaw;
    rz = groll;
    sx = gsx;
    sy = gsy;
    sz = gsz;

    if (new_parent == nullptr) {
        RefreshMatrix(true);
        return 0;
    }
    AddParent(new_parent);
    if (glob == 1) {
        // PositionEntity, RotateEntity and ScaleEntity in global terms; each reads only the
        // ancestors, so the matrices are recomputed once at the end.
        SetLocalPosition(gx, gy, gz, 1);
        SetLocalRotation(gpitch, gyaw, groll, 1);
        SetLocalScale(gsx, gsy, gsz, 1);
    }
    RefreshMatrix(true);
    return 0;
}

// n counts from 1; 0, a negative n or one past the last child gives nullptr.
TEntity* TEntity::GetChild(int n) const {
    int i = 0;
    for (TEntity* child : child_list) {
        if (++i == n) {
            return child;
        }
    }
    return nullptr;
}

TEntity* TEntity::FindChild(const std::string& child_name) const {
    for (TEntity* child : child_list) {
        if (child->name == child_name) {
            return child;
        }
        if (TEntity* found = child->FindChild(child_name)) {
            return found;
        }
    }
    return nullptr;
}

int TEntity::CountAllChildren(const TEntity* ent, int count) {
    for (const TEntity* child : ent->child_list) {
        count = CountAllChildren(child, count + 1);
    }
    return count;
}

// count is shared by reference, so numbering runs on through each subtree in pre-order; callers
// start it at 0. Example: children A (with child A1) and B give n 2 as A1 and n 3 as B.
TEntity* TEntity::GetChildFromAll(int n, int& count, TEntity* ent) {
    if (ent == nullptr) {
        ent = this;
    }
    for (TEntity* child : ent->child_list) {
        if (++count == n) {
            return child;
        }
        if (TEntity* found = GetChildFromAll(n, count, child)) {
            return found;
        }
    }
    return nullptr;
}

// Walks up the parents; only a hide of exactly 1 counts.
int TEntity::Hidden() const {
    for (const TEntity* e = this; e != nullptr; e = e->parent) {
        if (e->hide == 1) {
            return 1;
        }
    }
    return 0;
}
