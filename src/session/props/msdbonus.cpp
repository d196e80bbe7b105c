/*
 * Spawns a fruit token, moves it each tick with gravity, sideways friction, wall bounces and one
 * random rebound, and reports when it has dropped out of the arena. Create sets the position and
 * the 60 x 60 box; createent copies the model of the token's look row; Update moves the token,
 * spins, places and pulses the model and refreshes the box; Free releases the model. createent and
 * Update pick the row through the same clamp, so the model and its scale always come from one row.
 */
#include "session/props/msdbonus.h"

#include <array>

#include "app/degree_trig.h"
#include "app/game_textures.h"
#include "app/template_meshes.h"
#include "engine3d/commands.h"
#include "platform/log.h"

namespace {

// With scale 35 and pulse 5, the size swings between 30 and 40 as the token spins.
struct FruitLook {
    TMesh* const* mesh;  // the template's address: templates load after the rows exist
    const TextureRef* texture;
    float scale, pulse;  // scale = scale + pulse x sin(rot)
};
// By bonustype.
const std::array<FruitLook, 10> kMsdbonusLooks = {{
    {&msdwatermelonmesh, &metaltex2tex, 35, 5},
    {&msdlollipopmesh, &metaltex2tex, 30, 5},
    {&msdapplemesh, &brushedtex, 30, 5},
    {&msdbananamesh, &metaltex2tex, 30, 5},
    {&msdburgermesh, &metaltex2tex, 30, 5},
    {&msdcherriesmesh, &metaltex2tex, 10, 2},
    {&msdcrownmesh, &metaltex2tex, 30, 5},
    {&msdmushroommesh, &metaltex2tex, 30, 5},
    {&msdpineapplemesh, &brushedtex, 20, 5},
    {&msdumberellamesh, &metaltex2tex, 40, 5},
}};

// The token falls inside the walls x 540 .. 1050, bounces once at y 950 and is gone below 1000.
constexpr float kMsdbonusLeft = 540, kMsdbonusRight = 1050, kBounceAt = 950, kGoneBelow = 1000;
constexpr float kMsdbonusGravity = 0.05f, kMsdbonusFriction = 0.1f;
constexpr float kMsdbonusSpin = 3, kMsdbonusDepth = 50, kAlpha = 0.9f;

// A bonustype outside 0..9, such as 12 or -1, falls back to the first row.
const FruitLook& msdbonusLookOf(int bonustype) { return kMsdbonusLooks[static_cast<std::size_t>(bonustype < 0 || bonustype > 9 ? 0 : bonustype)]; }

}  // namespace

std::shared_ptr<msdbonus> msdbonus::Create(float x, float y, int bonustype, int moving) {
    auto b = std::make_shared<msdbonus>();
    b->x = x;
    b->y = y;
    b->bonustype = bonustype;
    b->moving = moving;
    b->collrect = rect{x - 30, y - 30, 60, 60};
    return b;
}

int msdbonus::createent() {
    platform::printLine("spawned");
    const FruitLook& look = msdbonusLookOf(bonustype);
    // Without a loaded template the token has no model; Update still moves it and keeps its box.
    if (*look.mesh == nullptr) return 0;
    entity = CopyMesh(*look.mesh);
    EntityTexture(entity, *look.texture);
    EntityFX(entity, 1);
    return 0;
}

int msdbonus::Update() {
    if (moving == 1) {
        yvel += kMsdbonusGravity;
        // Friction acts only above 0.1 either way, so a slower drift such as 0.05 is left alone.
        if (xvel < -kMsdbonusFriction) xvel += kMsdbonusFriction;
        if (xvel > kMsdbonusFriction) xvel -= kMsdbonusFriction;
        x += xvel;
        y += yvel;
        // Put one unit inside the wall so a reflected token does not turn again on the next tick.
        if (x < kMsdbonusLeft) {
            x = kMsdbonusLeft + 1;
            xvel = -xvel;
        }
        if (x > kMsdbonusRight) {
            x = kMsdbonusRight - 1;
            xvel = -xvel;
        }
        // Rebounds only once: y is down, so yvel -10..-6 throws it up; gravity later drops it past
        // y 1000.
        if (bounced == 0 && y >= kBounceAt) {
            bounced = 1;
            yvel = platform::Rnd(-10.0f, -6.0f);
            xvel = platform::Rnd(-8.0f, 8.0f);
        }
    }
    rot += kMsdbonusSpin;
    if (entity) {
        RotateEntity(entity, rot, rot, bounced == 0 ? rot : 3 * rot);
        PositionEntity(entity, x, -y, kMsdbonusDepth);
        EntityAlpha(entity, kAlpha);
        const FruitLook& look = msdbonusLookOf(bonustype);
        const float scale = look.scale + look.pulse * sinDeg(rot);
        ScaleEntity(entity, scale, scale, scale);
    }
    // Refreshed even for a token that does not move.
    collrect = rect{x - 30, y - 30, 60, 60};
    return y > kGoneBelow ? 1 : 0;
}

int msdbonus::checkcollisions(const rect& r) { return rectOverlapsRect(collrect, r); }

int msdbonus::Free() {
    if (entity) FreeEntity(entity);
    entity = nullptr;
    return 0;
}
