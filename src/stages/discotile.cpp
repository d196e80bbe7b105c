/*
 * Lays one dance-floor tile: Create sets its position and collision box, createent builds the rim
 * and the translucent centre, and Update grows or shrinks the centre each tick from growing, which
 * the player and enemy checks switch. Update also rebuilds the box from the rim's position, so the
 * box follows the rim.
 */
#include "stages/discotile.h"

#include "app/degree_trig.h"
#include "app/entity_refs.h"
#include "app/game_textures.h"
#include "app/template_meshes.h"
#include "enemies/enemybase.h"
#include "engine3d/commands.h"
#include "session/player.h"

namespace {

constexpr float kRimScale = 35;
constexpr float kMiddleScale = 36;  // the centre at full size
constexpr float kDiscotileDepth = 10;
constexpr float kMiddleAlpha = 0.6f;
constexpr float kDiscotileGrowStep = 0.1f;
constexpr float kPulseRate = 6;  // degrees of the colour pulse per tick

}  // namespace

std::shared_ptr<discotile> discotile::Create(float x, float y) {
    auto tile = std::make_shared<discotile>();
    tile->x = x;
    tile->y = y;
    tile->collrect = rect::Create(x - kBox / 2, y - kBox / 2, kBox, kBox);
    return tile;
}

int discotile::hide() {
    if (rim != nullptr) HideEntity(rim);
    if (middle != nullptr) HideEntity(middle);
    return 0;
}

int discotile::checkplayercollisions(const player& p1) {
    if (rectOverlapsRect(collrect, p1.collrect) != 0) {
        // Resetting timer to 1 restarts the colour pulse on every tick the ship stands on the
        // tile.
        growing = 1;
        timer = 1;
    }
    return 0;
}

int discotile::checkenemycollisions(const enemybase& enemy) {
    if (rectOverlapsRect(enemy.collrect, collrect) != 0) growing = 0;
    return 0;
}

int discotile::createent() {
    rim = CopyMesh(discoedgemesh);
    ScaleEntity(rim, kRimScale, kRimScale, kRimScale);
    EntityTexture(rim, metaltex2tex);
    PositionEntity(rim, x, -y, kDiscotileDepth);
    EntityFX(rim, 1);
    EntityShininess(rim, 1);
    middle = CopyMesh(discocentermesh);
    // The centre starts at Scale itself (0 after Create), not 36 times it; Update sets its real
    // size on its first call.
    ScaleEntity(middle, Scale, Scale, Scale);
    EntityTexture(middle, brushedtex);
    PositionEntity(middle, x, -y, kDiscotileDepth);
    EntityShininess(middle, 1);
    EntityAlpha(middle, kMiddleAlpha);
    return 0;
}

int discotile::Update() {
    timer += 1;
    // The clamp replaces the step, so the value may pass its end by less than a step for one call.
    if (growing == 0) {
        Scale = Scale <= 0 ? 0 : Scale - kDiscotileGrowStep;
    } else {
        Scale = Scale >= 1 ? 1 : Scale + kDiscotileGrowStep;
    }
    if (middle != nullptr) {
        const float s = kMiddleScale * Scale;
        ScaleEntity(middle, s, s, s);
        // Green is 150 + 105 sin(6 timer degrees), one cycle every 60 ticks: at timer 15 it is 255
        // (yellow), at timer 45 it is 45 (nearly red).
        EntityColor(middle, 255, 150 + 105 * sinDeg(kPulseRate * static_cast<float>(timer)), 0);
    }
    const float cx = rim != nullptr ? EntityX(rim) : x;
    // The meshes stand at world y = -y, so the rim's position is turned back into arena
    // coordinates before the box is rebuilt.
    const float cy = rim != nullptr ? -EntityY(rim) : y;
    collrect = rect::Create(cx - kBox / 2, cy - kBox / 2, kBox, kBox);
    return 0;
}

int discotile::Free() {
    freeEntityRef(rim);
    freeEntityRef(middle);
    return 0;
}
