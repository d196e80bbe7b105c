/*
 * newGenerator, a tough craft that steers at the ship and releases enemies from a limited supply.
 * Create gives it 30 energy, a value of 1000, a 20-unit box and a random tumble start. Each Update
 * advances both timers and may release a shuriken or grunt, spending one of life. It then aims at
 * the ship, moves its model forward and takes its position back from the model. It asks to leave
 * once life reaches 0. Every 8th tick, addeffects emits 27 sparks.
 */
#include "enemies/shuriken_generator.h"

#include <cmath>

#include "app/degree_trig.h"
#include "app/game_textures.h"
#include "app/template_meshes.h"
#include "enemies/enemy_moves.h"
#include "enemies/grunt.h"
#include "enemies/straight_bouncers.h"
#include "engine3d/commands.h"
#include "platform/random.h"
#include "session/effects/glshrap.h"
#include "session/player.h"

using platform::Rand;

namespace {

constexpr int kShurikenGeneratorEnergy = 30, kShurikenGeneratorValue = 1000;
constexpr float kShurikenGeneratorBox = 20;
constexpr int kShurikenGeneratorTumble = 3;
constexpr float kShurikenSpeed = 4;
constexpr float kShurikenGeneratorGruntSpeed = 3;
constexpr const char* kGruntLook = "grunt13";

constexpr int kSparksEvery = 8;
constexpr int kSparkSets = 9;  // the ninth repeats the first heading
constexpr float kSparkStep = 45;
constexpr int kShurikenGeneratorSparkScatter = 60;

// Every enemy with isbullet 0 counts, the generator itself included. The whole list is walked on
// every Update, even when no release is due.
std::size_t nonBullets(EnemyList& enemylist) {
    std::size_t n = 0;
    for (const auto& enemy : enemylist)
        if (enemy->isbullet == 0) ++n;
    return n;
}

}  // namespace

std::shared_ptr<newGenerator> newGenerator::Create(float x, float y, const std::string&, float speed, float,
                                                   float firerate) {
    auto g = std::make_shared<newGenerator>();
    g->energy = kShurikenGeneratorEnergy;
    g->value = kShurikenGeneratorValue;
    g->speed = speed;
    g->x = x;
    g->y = y;
    g->firerate = firerate;
    g->orbit = Rand(0, 359);
    g->canNudge = 1;
    g->collrect = rect{0, 0, kShurikenGeneratorBox, kShurikenGeneratorBox};
    return g;
}

int newGenerator::createEnt() {
    // Without the shared mesh there is no model, so Update's model steps are skipped and x and y
    // come only from its own step.
    if (newgeneratormesh == nullptr) return 0;
    entity = CopyMesh(newgeneratormesh);
    ScaleEntity(entity, 40, 30, 30);
    PositionEntity(entity, x, -y, 0);
    EntityShininess(entity, 1);
    EntityTexture(entity, metaltex);
    return 0;
}

int newGenerator::Update(player& p1, EnemyList& enemylist, float, RescuableList&) {
    attacktimer += 1;
    time += 1;
    const std::size_t n = nonBullets(enemylist);
    // Releases start only once time passes 60 and fall on ticks where attacktimer is a multiple of
    // firerate. A fractional firerate such as 2.5 still matches every 5 ticks. A firerate of 0 or
    // below never releases.
    if (time > 60 && firerate > 0 && std::fmod(static_cast<float>(attacktimer), firerate) == 0) {
        if (checkenemycount == 1) {
            // At 70 or more non-bullet enemies, a checked generator waits without spending from
            // its supply.
            if (n < kCrowd) {
                life -= 1;
                enemylist.addLast(shuriken::Create(x, y, "", kShurikenSpeed, 0, 0));
            }
        } else {
            // Unchecked, every due tick releases and spends, however crowded the list is.
            life -= 1;
            if (gentype == 1)
                enemylist.addLast(shuriken::Create(x, y, "", kShurikenSpeed, 0, 0));
            else
                enemylist.addLast(grunt::Create(x, y, kGruntLook, kShurikenGeneratorGruntSpeed, 0, 0));
        }
    }
    // The ship's y is negated so it can be compared with the arena y used here.
    Angle = headingTo(x, y, p1.x, -p1.y);
    x += speed * cosDeg(Angle);
    y += speed * sinDeg(Angle);
    orbit -= kShurikenGeneratorTumble;
    const auto tumble = static_cast<float>(orbit);
    if (entity != nullptr) {
        RotateEntity(entity, 0, 0, -Angle);
        // The order matters. The model is turned to the heading so the move goes towards the ship,
        // and only afterwards set to its tumble.
        MoveEntity(entity, speed, 0, 0);
        RotateEntity(entity, tumble, tumble, tumble);
    }
    // The box is placed from this tick's own step, before x and y are taken from the model.
    collrect = centredBox(x, y, kShurikenGeneratorBox);
    if (entity != nullptr) {
        x = EntityX(entity);
        // From here on the model's position wins, with world y negated back to arena y.
        y = -EntityY(entity);
        // Snaps the model back to the plane if the move left it at a nonzero depth.
        if (EntityZ(entity) != 0) PositionEntity(entity, EntityX(entity), EntityY(entity), 0);
    }
    return life <= 0 ? 1 : 0;
}

int newGenerator::addeffects(ShrapList&, GlShrapList& glshriplist) {
    if (time % kSparksEvery != 0) return 0;
    for (int i = 0; i < kSparkSets; ++i) {
        // Headings run 0 to 360 in steps of 45. The last one, 360, points the same way as 0.
        const float heading = kSparkStep * static_cast<float>(i);
        const auto green = static_cast<float>(Rand(0, 255));
        auto flame = glshrap::Create(x, -y, heading, 255, green, 0, 5, 1, 0, 0);
        flame->grow = 1;
        flame->growmod *= 0.6f;
        glshriplist.addLast(flame);
        const auto wx = x + static_cast<float>(Rand(-kShurikenGeneratorSparkScatter, kShurikenGeneratorSparkScatter));
        const auto wy = -y + static_cast<float>(Rand(-kShurikenGeneratorSparkScatter, kShurikenGeneratorSparkScatter));
        // A tiny, nearly black spark that stays put, scattered up to 60 units from the craft.
        auto white = glshrap::Create(wx, wy, heading, 1, 1, 1, 0.05f, 1, 0.4f, 0);
        white->grow = 1;
        white->moving = 0;
        glshriplist.addLast(white);
        const auto yx = x + static_cast<float>(Rand(-kShurikenGeneratorSparkScatter, kShurikenGeneratorSparkScatter));
        const auto yy = -y + static_cast<float>(Rand(-kShurikenGeneratorSparkScatter, kShurikenGeneratorSparkScatter));
        const auto yellow = static_cast<float>(Rand(0, 255));
        auto spark = glshrap::Create(yx, yy, heading, 1, yellow, 0, 0.2f, 1, 0, 0);
        spark->grow = 1;
        spark->moving = 0;
        glshriplist.addLast(spark);
    }
    return 0;
}
