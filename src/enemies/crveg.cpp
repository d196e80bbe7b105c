/*
 * Creates and runs the pushable vegetables. Create sets one at rest, createEnt gives it its kind's
 * model, and Update moves it by the speed and Angle the session sets. Update also rebuilds its
 * 40-square box each tick and ends it once the model touches the wall. addeffects picks a glint or
 * a flame by whether speed is still 0.
 */
#include "enemies/crveg.h"

#include <array>

#include "app/degree_trig.h"
#include "app/game_textures.h"
#include "app/template_meshes.h"
#include "engine3d/commands.h"
#include "platform/random.h"
#include "session/effects/glshrap.h"

using platform::Rand;

namespace {

struct VegLook {
    TMesh* const* mesh;  // the template's address: templates load after the rows exist
    float scale;
};
// By kind.
const std::array<VegLook, 4> kCrvegLooks = {{
    {&carrotmesh, 20},
    {&caulimesh, 13},
    {&onionmesh, 13},
    {&mayomesh, 13},
}};

constexpr float kCrvegBox = 40;
constexpr int kGlintEvery = 4;
constexpr int kGlintSpread = 20;
constexpr float kTrailAlpha = 0.4f;

// A kind outside 0..3, such as 7 or -1, falls back to the carrot row.
const VegLook& crvegLookOf(int kind) {
    const bool known = kind >= 0 && kind < static_cast<int>(kCrvegLooks.size());
    return kCrvegLooks[known ? static_cast<std::size_t>(kind) : 0];
}

}  // namespace

std::shared_ptr<crveg> crveg::Create(float x, float y, const std::string&, float, float, float kind) {
    auto veg = std::make_shared<crveg>();
    veg->ang = static_cast<float>(Rand(0, 359));
    veg->x = x;
    veg->y = y;
    veg->vegtype = static_cast<int>(kind);
    veg->speed = 0;
    veg->Angle = 0;
    veg->iscrveg = 1;
    veg->canHitTraps = 1;
    veg->isbullet = 1;
    // The box is empty until the first Update builds the real one.
    veg->collrect = rect{0, 0, 0, 0};
    return veg;
}

int crveg::Update(player&, EnemyList&, float, RescuableList&) {
    time += 1;
    x += speed * sinDeg(Angle);
    y += speed * cosDeg(Angle);
    ang += 1;
    // Without a model it keeps a box round its own x, y, and it can never end by hitting the wall.
    if (entity == nullptr) {
        collrect = rect{x - kCrvegBox / 2, y - kCrvegBox / 2, kCrvegBox, kCrvegBox};
        return 0;
    }
    RotateEntity(entity, ang, ang, ang);
    PositionEntity(entity, x, -y, 0);
    // The box follows the model's global position, with y turned back to arena space: at x 100, y
    // 50 it is (80, 30, 40, 40).
    const float ex = EntityX(entity, 1), ey = -EntityY(entity, 1);
    collrect = rect{ex - kCrvegBox / 2, ey - kCrvegBox / 2, kCrvegBox, kCrvegBox};
    return EntityCollided(entity, 2) != nullptr ? 1 : 0;
}

int crveg::addeffects(ShrapList&, GlShrapList& glshriplist) {
    if (speed == 0) {
        // A glint appears only when time is a multiple of 4, within 20 of the centre on each axis.
        if (time % kGlintEvery != 0) return 0;
        const auto dx = static_cast<float>(Rand(-kGlintSpread, kGlintSpread));
        const auto dy = static_cast<float>(Rand(-kGlintSpread, kGlintSpread));
        auto glint = glshrap::Create(x + dx, -y + dy, 0, 1, 1, 1, 0.5f, 0, 0, 0);
        glint->moving = 0;
        glint->z = 20;
        glshriplist.addLast(glint);
        return 0;
    }
    auto flame = flameexplosion::Create(x, -y, 1, 1, 1, 0, 30, 0, 0, 0);
    flame->Alpha = kTrailAlpha;
    glshriplist.addLast(flame);
    return 0;
}

int crveg::createEnt() {
    const VegLook& look = crvegLookOf(vegtype);
    if (*look.mesh == nullptr) return 0;
    entity = CopyMesh(*look.mesh);
    ScaleEntity(entity, look.scale, look.scale, look.scale);
    EntityTexture(entity, brushedtex);
    EntityFX(entity, 1);
    RotateEntity(entity, ang, ang, ang);
    PositionEntity(entity, x, -y, 0);
    EntityType(entity, 1);
    return 0;
}
