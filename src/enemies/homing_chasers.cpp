/*
 * Builds and runs three chasers of the tanker family. Each Create goes through makeMember for the
 * shared fields, and each createEnt goes through familyModel. Each Update calls turnToShip, takes
 * one movement step, spins the model from the orbit phase and ends with followBody. The addeffects
 * methods add sparks to the glshrap list. The bomb also overrides damage so that its death leaves
 * a bullet burst on the enemy list.
 */
#include "enemies/homing_chasers.h"

#include "app/game_textures.h"
#include "app/template_meshes.h"
#include "enemies/enemy_moves.h"
#include "engine3d/commands.h"
#include "platform/random.h"
#include "session/effects/glshrap.h"

namespace {

const ModelLook kBlobLook = {.mesh = &mesh13cblob, .scale = {10, 10, 10}, .texture = &metaltex};
const ModelLook kSpikedLook = {.mesh = &mesh12cspikey, .scale = {18, 18, 18}, .texture = &metaltex2tex};
const ModelLook kHomingChasersSpinnerLook = {.mesh = &mesh14aspinner, .scale = {12, 12, 12}, .texture = &metaltex};
const ModelLook kHomingChasersBombLook = {.mesh = &mesh14cbomb, .scale = {12, 12, 12}, .texture = &metaltex, .colour = {255, 100, 100}};

// The family's model: radius 10; solid (collision type 1, so the arena border stops it) unless
// it may cross the border.
TMesh* familyModel(const ModelLook& look, float x, float y, bool solid) {
    TMesh* model = buildModel(look, x, y);
    // When buildModel gives no model, no collision setup is done and null is returned to
    // createEnt.
    if (model == nullptr) return nullptr;
    // The spinner and the bomb pass true; the blobcage passes false and so can cross the border.
    if (solid) EntityType(model, 1);
    EntityRadius(model, 10);
    return model;
}

// What Create sets on every member: the pace, the place, an empty box, toughness and points.
template <class C>
std::shared_ptr<C> makeMember(float x, float y, float speed, float energy, int value) {
    auto c = std::make_shared<C>();
    c->speed = speed;
    c->x = x;
    c->y = y;
    c->collrect = rect{0, 0, 0, 0};
    c->energy = energy;
    c->value = value;
    return c;
}

// 18 × 21.176 ≈ 381.2, so the directions run from 0 to 17 × 21.176 ≈ 359.99, and the last one
// nearly overlaps the first.
constexpr float kHomingChasersBurstStep = 21.176f;
constexpr int kBurstDirections = 18;

}  // namespace

std::shared_ptr<blobcage> blobcage::Create(float x, float y, const std::string& look, float speed, float, float) {
    auto c = makeMember<blobcage>(x, y, speed, 1, 10);
    // Only the exact string "12c" selects the spiked ball; an empty or any other look gives the
    // blob.
    c->model = look == "12c" ? 1 : 0;
    return c;
}

int blobcage::Update(player& p1, EnemyList&, float, RescuableList&) {
    turnToShip(p1);
    pulsingStep(*this, 2);
    // Only the blob is rotated here, by orbit on all three axes; the spiked model is left as
    // turnToShip and followBody set it.
    if (model == 0 && entity != nullptr) {
        const auto tumble = static_cast<float>(orbit);
        RotateEntity(entity, tumble, tumble, tumble);
    }
    followBody();
    return 0;
}

int blobcage::addeffects(ShrapList&, GlShrapList& glshriplist) {
    // The blob gives one steady spark per call; a random green from 0 to 255 over full red gives
    // colours from red to yellow.
    if (model == 0) {
        const float angle = randomAngle();
        const auto green = static_cast<float>(platform::Rand(0, 255));
        glshriplist.addLast(steadySpark(x, -y, angle, 255, green, 0, 2));
        return 0;
    }
    // Exhaust behind the ball: a negative speed runs against the heading.
    for (float texv : {0.0f, 0.8f}) {
        const float green = platform::Rnd(0.0f, 0.6f);
        auto spark = glshrap::Create(x, -y, -Angle, 1, green, 0, 1.5f, -2, 0, texv);
        spark->shrink = 1;
        glshriplist.addLast(spark);
    }
    return 0;
}

int blobcage::createEnt() {
    entity = familyModel(model == 1 ? kSpikedLook : kBlobLook, x, y, false);
    return 0;
}

std::shared_ptr<spinner14a> spinner14a::Create(float x, float y, const std::string&, float speed, float, float) {
    return makeMember<spinner14a>(x, y, speed, 1, 10);
}

int spinner14a::Update(player& p1, EnemyList&, float, RescuableList&) {
    time += 1;
    turnToShip(p1);
    // Nothing caps the speed: after 1000 ticks it has gained 10.
    speed += 0.01f;
    // radius is kept equal to the current speed before rockingMove runs.
    radius = speed;
    orbit += 8;
    rockingMove(*this);
    // The roll follows orbit, which gains 8 a tick, so the top spins a full turn every 45 ticks.
    if (entity != nullptr) RotateEntity(entity, rockingPitch(orbit), 0, static_cast<float>(orbit));
    followBody();
    return 0;
}

int spinner14a::addeffects(ShrapList&, GlShrapList& glshriplist) {
    // On odd time nothing is added, so the sparks come every second tick.
    if (time % 2 != 0) return 0;
    // The glow that swells and fades where it was made, a little in front of the sparks.
    auto glow = [&](float r, float g, float b) {
        auto spark = glshrap::Create(x, -y, randomAngle(), r, g, b, 3, 0, 0, 0);
        spark->z = 1;
        spark->speedmod *= 0.4f;
        spark->grow = 1;
        spark->growmod *= -1.6f;
        return spark;
    };
    // With partcol 0 there is one green glow, with its alpha and fade both cut to 60%. Any other
    // value gives a small slowed white spark plus an orange glow.
    if (partcol == 0) {
        auto spark = glow(0, 255, 0);
        spark->Alpha *= 0.6f;
        spark->alphamod *= 0.6f;
        glshriplist.addLast(spark);
        return 0;
    }
    auto white = glshrap::Create(x, -y, randomAngle(), 255, 255, 255, 0.4f, 0, 0, 0);
    white->speedmod *= 0.4f;
    glshriplist.addLast(white);
    glshriplist.addLast(glow(1, 0.3f, 0));
    return 0;
}

int spinner14a::createEnt() {
    entity = familyModel(kHomingChasersSpinnerLook, x, y, true);
    return 0;
}

std::shared_ptr<bomb> bomb::Create(float x, float y, const std::string&, float speed, float, float) {
    return makeMember<bomb>(x, y, speed, 6, 60);
}

int bomb::Update(player& p1, EnemyList&, float, RescuableList&) {
    turnToShip(p1);
    // The phase step here is 6, against the blob's 2.
    pulsingStep(*this, 6);
    if (entity != nullptr) {
        const auto phase = static_cast<float>(orbit);
        // The x and y spins run at half the orbit phase and the z spin at an eighth.
        RotateEntity(entity, phase / 2, phase / 2, phase / 8);
    }
    followBody();
    return 0;
}

int bomb::damage(float amount, ShrapList&, EnemyList& enemylist, GlShrapList&) {
    energy -= amount;
    // Any hit that leaves energy above 0 returns 0. At 0 or below, 1 is returned on every call.
    if (energy > 0) return 0;
    // spawned ensures that further damage calls after death never fire a second burst.
    if (spawned == 0) {
        spawned = 1;
        for (int i = 0; i < kBurstDirections; ++i) {
            const float heading = static_cast<float>(i) * kHomingChasersBurstStep;
            // Two bullets per direction, one at speed 3 and one at speed 2, make 36 bullets in
            // all.
            fireHeadings(enemylist, x, y, "", 3, 20, {heading});
            fireHeadings(enemylist, x, y, "", 2, 20, {heading});
        }
    }
    return 1;
}

int bomb::addeffects(ShrapList&, GlShrapList& glshriplist) {
    glshriplist.addLast(steadySpark(x, -y, randomAngle(), 255, 100, 0, 3));
    return 0;
}

int bomb::createEnt() {
    entity = familyModel(kHomingChasersBombLook, x, y, true);
    return 0;
}
