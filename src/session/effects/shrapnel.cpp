/*
 * Mesh debris. Create fills the fields, and createent copies the template mesh of the chosen kind,
 * then scales, colours and randomly rotates it. Update moves the piece along its heading with
 * speed rising by speedmod, fades it and places the mesh at world (x, -y). Free releases the mesh.
 * Update also runs with no mesh, in which case only the numbers change.
 */
#include "session/effects/shrapnel.h"

#include "app/degree_trig.h"
#include "app/template_meshes.h"
#include "engine3d/commands.h"
#include "app/entity_refs.h"

using platform::Rand;
using platform::Rnd;

namespace {
// Unknown kinds give null, and createent then makes no mesh.
TMesh* debrisTemplate(int kind) {
    switch (kind) {
    case 0: return zapmesh;
    case 1: return rescuablemesh;
    case 2: return newplayerbody2mesh;
    case 3: return mesh49boss2;
    case 4: return newbigbossmesh;
    default: return nullptr;
    }
}
}  // namespace

std::shared_ptr<shrapnel> shrapnel::Create(float x, float y, float angle, int r, int g, int b, float scale, float speed,
                                           int mesh) {
    auto s = std::make_shared<shrapnel>();
    s->x = x;
    s->y = y;
    s->Angle = angle;
    // Speed is a random value in [speed - 2, speed).
    s->speed = Rnd(speed - 2, speed);
    s->scale = scale;
    s->r = r;
    s->g = g;
    s->b = b;
    s->mesh = mesh;
    return s;
}

int shrapnel::createent() {
    TMesh* model = debrisTemplate(mesh);
    // With no template, getEntity stays 0, so the owner calls createent again on each tick.
    if (!model) return 0;
    entity = CopyMesh(model);
    ScaleEntity(entity, 10 * scale, 10 * scale, 10 * scale);
    EntityColor(entity, static_cast<float>(r), static_cast<float>(g), static_cast<float>(b));
    EntityFX(entity, 1);
    const auto pitch = static_cast<float>(Rand(0, 359));
    const auto yaw = static_cast<float>(Rand(0, 359));
    const auto roll = static_cast<float>(Rand(0, 359));
    RotateEntity(entity, pitch, yaw, roll);
    PositionEntity(entity, x, y, 0);
    return 0;
}

int shrapnel::Update() {
    // Alpha falls 0.05 per tick, so from 1 the piece ends after about 20 ticks, long before
    // killLife runs out.
    Alpha -= 0.05f;
    speed += speedmod;
    radius = speed;
    x += cosDeg(Angle) * radius;
    y += sinDeg(Angle) * radius;
    rot += 10;
    // speedmod of exactly 0.1 grows the piece and 0.2 shrinks it, by 0.05 per tick. Both also get
    // a stretched, spinning, blended mesh at depth 8; any other value keeps createent's look at
    // depth 1.
    const bool reshaped = speedmod == 0.1f || speedmod == 0.2f;
    if (speedmod == 0.1f) scale += 0.05f;
    if (speedmod == 0.2f) scale -= 0.05f;
    if (entity) {
        if (reshaped) {
            const auto turn = static_cast<float>(rot);
            EntityBlend(entity, blnd);
            ScaleEntity(entity, 5 * scale, 15 * scale, 15 * scale);
            RotateEntity(entity, turn, turn, turn);
            PositionEntity(entity, x, -y, 8);
        } else {
            PositionEntity(entity, x, -y, 1);
        }
        EntityAlpha(entity, Alpha);
    }
    // killLife ends the piece after 200 ticks if it has not faded first.
    --killLife;
    return (killLife == 0 || Alpha <= 0) ? 1 : 0;
}

int shrapnel::Free() {
    freeEntityRef(entity);
    return 0;
}

int shrapnel::getEntity() { return entity ? 1 : 0; }
