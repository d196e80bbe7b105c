/*
 * Creates, draws and steps the player's shot. Create sets the damage from the kind and the split
 * flag, and plays the shot sound. createent builds the sprite on demand, styled by the
 * kBulletLooks row that lasers selects. Each tick, Do moves the sprite, reads the arena position
 * back from it, and rebuilds collrect from that position. It may split the shot once and returns 1
 * when the shot ends.
 */
#include "session/shots/bullet.h"

#include "app/entity_refs.h"
#include "app/game_textures.h"
#include "app/sound_helpers.h"
#include "app/sounds.h"
#include "engine3d/commands.h"
#include "engine3d/sprite.h"

namespace {

constexpr float kBulletStep = 15;           // units flown per tick
constexpr float kSplitDistance = 150;
constexpr int kLastTick = 90;

// The look of each kind, by `lasers`.
struct ShotLook {
    float scaleX, scaleY;
    float r, g, b;
    int fx;
    int startLife;  // 0 keeps the created value
    bool opaque;    // alpha 1.0
};
constexpr ShotLook kBulletLooks[] = {
    {60, 40, 200, 0, 150, 1, 0, false},  // normal
    {60, 30, 250, 150, 0, 49, 4, false},  // laser
    {60, 40, 0, 150, 0, 1, 0, true},     // chain
};

}  // namespace

std::shared_ptr<bullet> bullet::Create(float x, float y, float Angle, int lasers, int cansplit) {
    auto b = std::make_shared<bullet>();
    b->x = b->oldX = x;
    b->y = b->oldy = y;
    b->Angle = Angle;
    b->lasers = lasers;
    b->cansplit = cansplit;
    // A shot that may still split starts at 1.0 and one made already split starts at 0.5; a laser
    // overrides both with 2.0.
    b->damage = cansplit == 1 ? 1.0f : 0.5f;
    if (lasers == 1) b->damage = 2.0f;
    b->collrect = rect::Create(0, 0, 0, 0);
    playSound(pshotsnd, 1, 1.0f);
    return b;
}

float bullet::getentityx() { return entity ? EntityX(entity, 1) : 0.0f; }
float bullet::getentityy() { return entity ? EntityY(entity, 1) : 0.0f; }
TEntity* bullet::getentity() { return entity; }

int bullet::Free() {
    freeEntityRef(entity);
    return 0;
}

int bullet::createent() {
    // A lasers value outside 0..2 falls back to the normal look.
    const ShotLook& look = kBulletLooks[lasers >= 0 && lasers <= 2 ? lasers : 0];
    entity = CreateSprite();
    EntityTexture(entity, bullettex);
    PositionEntity(entity, x, y, 0);
    ShowEntity(entity);
    EntityBlend(entity, 3);
    EntityShininess(entity, 1.0f);
    ScaleSprite(entity, look.scaleX, look.scaleY);
    EntityColor(entity, look.r, look.g, look.b);
    EntityFX(entity, look.fx);
    // Only the laser row sets life, to 4, so it ends after 87 ticks; the others start at 1 and end
    // after 90.
    if (look.startLife != 0) life = look.startLife;
    if (look.opaque) EntityAlpha(entity, 1.0f);
    EntityType(entity, 1);
    EntityRadius(entity, 10);
    return 0;
}

int bullet::Do(BulletList& list) {
    lastx = x;
    lasty = y;
    radius += kBulletStep;
    RotateSprite(entity, -Angle);
    RotateEntity(entity, 0, 0, 180 - Angle);
    MoveEntity(entity, -kBulletStep, 0, 0);
    x = EntityX(entity, 1);
    // Negating the world y (up) gives the arena y (down) that collrect uses.
    y = -EntityY(entity, 1);
    collrect = rect::Create(x - 12, y - 12, 24, 24);
    // Example: heading 90 turns this shot to 93, and the new shot heads 87 with cansplit 0, so it
    // never splits.
    if (radius >= kSplitDistance && cansplit == 1 && split == 0) {
        split = 1;
        damage = 0.5f;
        Angle += 3;
        // Negating y again hands Create the world y it expects.
        list.addLast(bullet::Create(x, -y, Angle - 6, lasers, 0));
    }
    life += 1;
    if (life > kLastTick) return 1;
    // Touching an entity of collision type 2 also ends the shot.
    if (EntityCollided(entity, 2) != nullptr) return 1;
    return 0;
}
