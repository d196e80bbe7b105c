/*
 * Power-up pods picked by podtype from a table of looks. Create2 sets the position and type, and
 * createent builds the body, the glow ring, the halo sprite and, when tutor is 1, a label sprite.
 * While behaviour is 1, each Update moves the pod, spins its parts and rebuilds collrect from the
 * body's world position. addeffects sparkles on a cadence counted by tm, checkselfcollisions
 * nudges overlapping pods apart, and Free releases every entity.
 */
#include "session/pickups/rescuable.h"

#include <array>
#include <cmath>

#include "app/degree_trig.h"
#include "app/game_textures.h"
#include "app/template_meshes.h"
#include "engine3d/commands.h"
#include "engine3d/sprite.h"
#include "session/effects/glshrap.h"
#include "session/player.h"

namespace {

// The look of each pod type: body model, its texture and colour, ring colour, sparkle colour.
struct PodLook {
    // Holds the address of the template pointer, so the template is read when createent runs
    // rather than when the table is built; createent skips the body if it is null.
    TMesh* const* mesh;
    float scale;
    const TextureRef* texture;  // none: the model's own
    bool tintBody;
    bool tintRing;
    std::array<int, 3> colour;
};

// Indexed by podtype: 0 yellow, 1 red, 2 green, 3 rocket. Only types 1 and 2 tint the body, and
// the rocket alone gets scale 12, metaltex2tex and an untinted ring.
const std::array<PodLook, 4> kPodLooks = {{
    {&rescuablemesh, 8, nullptr, false, true, {255, 255, 0}},
    {&rescuablemesh, 8, nullptr, true, true, {255, 0, 0}},
    {&rescuablemesh, 8, nullptr, true, true, {0, 255, 0}},
    {&newrocketmesh, 12, &metaltex2tex, false, false, {255, 255, 0}},
}};

constexpr int kRescuableRocket = 3;

// A type outside the table looks like a yellow pod.
const PodLook& rescuableLookOf(int podtype) {
    return podtype >= 0 && podtype < static_cast<int>(kPodLooks.size()) ? kPodLooks[podtype] : kPodLooks[0];
}

void tint(TEntity* ent, const std::array<int, 3>& c) {
    EntityColor(ent, static_cast<float>(c[0]), static_cast<float>(c[1]), static_cast<float>(c[2]));
}

void freeIfSet(TEntity* ent) {
    if (ent) FreeEntity(ent);
}

}  // namespace

std::shared_ptr<rescuable> rescuable::Create2(float x, float y, int podtype, int expert, int tutor) {
    auto pod = std::make_shared<rescuable>();
    pod->x = x;
    pod->y = std::fabs(y);
    pod->podtype = podtype == 1 && expert == 1 ? 0 : podtype;
    pod->collrect = rect{0, 0, 0, 0};
    pod->tutor = tutor;
    return pod;
}

int rescuable::createent() {
    const PodLook& look = rescuableLookOf(podtype);
    // r, g and b keep the look's colour for the coloured sparkles of addeffects.
    r = look.colour[0];
    g = look.colour[1];
    b = look.colour[2];
    if (*look.mesh) {
        entity = CopyMesh(*look.mesh);
        ScaleEntity(entity, look.scale, look.scale, look.scale);
        if (look.texture) EntityTexture(entity, *look.texture);
        EntityShininess(entity, 1);
        if (look.tintBody) tint(entity, look.colour);
        // Every part stands at world (x, -y), with the arena's y flipped.
        PositionEntity(entity, x, -y, 0);
    }
    if (ringbullet3mesh) {
        e = CopyMesh(ringbullet3mesh);
        ScaleEntity(e, 8, 8, 8);
        if (look.tintRing) tint(e, look.colour);
        EntityBlend(e, 3);
        EntityAlpha(e, 0.3f);
        EntityFX(e, 1);
        PositionEntity(e, x, -y, 0);
    }
    spr = CreateSprite();
    EntityTexture(spr, blobtex);
    ScaleSprite(spr, 25, 25);
    EntityAlpha(spr, 0.4f);
    EntityBlend(spr, 3);
    EntityFX(spr, 1);
    PositionEntity(spr, x, -y, 0);
    if (tutor == 1) {
        spr2 = CreateSprite();
        EntityTexture(spr2, collecttex);
        ScaleSprite(spr2, 70, 35);
        EntityFX(spr2, 33);
    }
    return 0;
}

int rescuable::Update(player& p1) {
    tm += 1;
    orbit += 5;
    // radius is reset to 0.5 every tick, so the pod moves 2 x 0.5 = 1 unit a tick.
    radius = 0.5f;
    if (behaviour == 1) {
        const float heading = angleBetween(x, y, p1.x, -p1.y) - 90;
        x += cosDeg(heading) * (2 * radius);
        y += sinDeg(heading) * (2 * radius);
        // While moving, the parts sit at depth -50 rather than createent's 0.
        for (TEntity* part : {static_cast<TEntity*>(entity), static_cast<TEntity*>(e), static_cast<TEntity*>(spr)})
            if (part) PositionEntity(part, x, -y, -50);
        // The label stays 30 world units above the pod.
        if (spr2) PositionEntity(spr2, x, -y + 30, -50);
    }
    // The box follows the body model when there is one, with its world y flipped back to the
    // arena's; otherwise it uses x and y.
    const float bodyx = entity ? EntityX(entity, 1) : x;
    const float bodyy = entity ? -EntityY(entity, 1) : y;
    collrect = rect{bodyx - 20, bodyy - 20, 40, 40};
    if (spr) {
        // The halo's scale pulses between 23 and 27 as orbit turns.
        const float halo = 25 + 2 * cosDeg(orbit);
        ScaleSprite(spr, halo, halo);
        RotateSprite(spr, orbit);
    }
    if (e) RotateEntity(e, orbit, orbit, orbit);
    if (entity) {
        // The rocket turns at half speed and on two axes only.
        if (podtype == kRescuableRocket)
            RotateEntity(entity, orbit * 0.5f, orbit * 0.5f, 0);
        else
            RotateEntity(entity, orbit, orbit, orbit);
    }
    return 0;
}

int rescuable::addeffects(GlShrapList& glshriplist) {
    const float bodyx = entity ? EntityX(entity, 1) : x;
    // Unlike Update, the sparks use world y: the body's EntityY, or -y without a body.
    const float bodyy = entity ? EntityY(entity, 1) : -y;
    auto sparkle = [&](int cr, int cg, int cb) {
        const float a = static_cast<float>(platform::Rand(0, 359));
        const float d = static_cast<float>(platform::Rand(0, 20));
        auto spark = glshrap::Create(bodyx + cosDeg(a) * d, bodyy + sinDeg(a) * d, 0, static_cast<float>(cr),
                                     static_cast<float>(cg), static_cast<float>(cb), 1, 0, 0, 0);
        spark->moving = 0;
        spark->shrink = 1;
        spark->growmod = 0.025f;
        glshriplist.addLast(spark);
    };
    // At tm 8 or 16 both sparkles fire; at tm 4 or 12 only the white one does.
    const int updates = static_cast<int>(tm);
    if (updates % 8 == 0) sparkle(r, g, b);
    if (updates % 4 == 0) sparkle(255, 255, 255);
    return 0;
}

int rescuable::checkselfcollisions(RescuableList& rescuablelist) {
    for (const std::shared_ptr<rescuable>& other : rescuablelist) {
        if (other.get() == this || rectOverlapsRect(collrect, other->collrect) == 0) continue;
        // A pod with smaller x and y than the other moves by (-1, -1) and the other by (+1, +1).
        // Equal coordinates push this pod +1 and the other -1.
        const float apartx = x < other->x ? -1.0f : 1.0f;
        const float aparty = y < other->y ? -1.0f : 1.0f;
        x += apartx;
        other->x -= apartx;
        y += aparty;
        other->y -= aparty;
    }
    return 0;
}

int rescuable::checkcollisions(const rect& r) const { return rectOverlapsRect(r, collrect); }

int rescuable::Free() {
    freeIfSet(entity);
    freeIfSet(e);
    freeIfSet(spr);
    freeIfSet(spr2);
    // Cleared pointers stop a second Free from freeing again and make Update and addeffects fall
    // back to x and y.
    entity = nullptr;
    e = nullptr;
    spr = nullptr;
    spr2 = nullptr;
    return 0;
}
