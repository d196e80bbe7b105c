// The per-step collision update: the engine side of the collision core. It walks the type
// lists and the registered rules, hands each moving entity's sweep the targets its rules name,
// records the contacts on the mover and places it where the responses leave it.
#include "engine3d/collision_targets.h"
#include "engine3d/collision_data.h"
#include "engine3d/entity.h"
#include "engine3d/global.h"
#include "engine3d/sweep.h"

namespace {

struct Hit {
    TEntity* ent = nullptr;
    int response = 0;
    int method = 0;
};

CVector worldPosition(const TEntity* e) { return {e->EntityX(1), e->EntityY(1), e->EntityZ(1)}; }

CBox targetBox(const TEntity* t) {
    return CBox{{t->box_x, t->box_y, t->box_z}, {t->box_x + t->box_w, t->box_y + t->box_h, t->box_z + t->box_d}};
}

const EntityList* typeList(int type) {
    if (type < 0 || type >= kCollisionTypeCount) {
        return nullptr;
    }
    return collision_type_lists[static_cast<size_t>(type)].get();
}

// One detection: every target of every rule for the mover's type. The best contact ends in
// contact; hit names the target that gave it and the rule's response.
Hit detect(int type, TEntity* mover, CSweep& sweep, CContact& contact) {
    Hit hit;
    for (const TCollisionPair& rule : TCollisionPair::collision_pairs) {
        const EntityList* targets = rule.src_type == type ? typeList(rule.des_type) : nullptr;
        if (targets == nullptr) {
            continue;
        }
        for (TEntity* target : *targets) {
            if (target == mover || target->Hidden()) {
                continue;
            }
            const CMeshTree* tree = nullptr;
            if (rule.col_method == 2) {
                tree = engine3d::collisionTree(target);
            } else {
                sweep.SetTarget(target->radius_x, targetBox(target));
            }
            const CTransform transform = engine3d::transformFromEntityMatrix(target->mat);
            if (sweep.Detect(contact, transform, tree, rule.col_method)) {
                hit = Hit{target, rule.response, rule.col_method};
            }
        }
    }
    return hit;
}

void sweepEntity(int type, TEntity* mover) {
    mover->no_collisions = 0;
    mover->collision.clear();
    if (mover->Hidden()) {
        return;  // its old position stays where it was
    }
    const CVector now = worldPosition(mover);
    const CVector old{mover->old_x, mover->old_y, mover->old_z};
    if (now.x != old.x || now.y != old.y || now.z != old.z) {
        CSweep sweep = CSweep::Create(now, old, {mover->radius_x, mover->radius_y, mover->radius_x});
        for (;;) {
            CContact contact = CContact::Create();
            const Hit hit = detect(type, mover, sweep, contact);
            if (hit.ent == nullptr) {
                break;
            }
            const CVector point = sweep.ContactPoint(contact);
            const bool more = sweep.Respond(contact, hit.response);
            TCollisionImpact impact;
            impact.x = point.x;
            impact.y = point.y;
            impact.z = point.z;
            impact.nx = contact.normal.x;
            impact.ny = contact.normal.y;
            impact.nz = contact.normal.z;
            impact.time = contact.hit_time;
            impact.ent = hit.ent;
            impact.surf = hit.method == 2 ? engine3d::meshSurface(hit.ent, contact.surface_no) : nullptr;
            impact.tri = contact.tri_index;
            mover->AddImpact(impact);
            if (!more) {
                break;
            }
        }
        CVector position;
        if (sweep.Final(position)) {
            mover->PositionEntity(position.x, position.y, position.z, 1);
        }
    }
    mover->old_x = mover->EntityX(1);
    mover->old_y = mover->EntityY(1);
    mover->old_z = mover->EntityZ(1);
}

}  // namespace

void TGlobal::UpdateCollisions() {
    for (int type = 0; type < kCollisionTypeCount; ++type) {
        const EntityList* movers = typeList(type);
        if (movers == nullptr) {
            continue;
        }
        for (TEntity* mover : *movers) {
            sweepEntity(type, mover);
        }
    }
}
