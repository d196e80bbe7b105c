/*
 * Shared code for the tanker family. The constructor gives each one a random starting orbit phase.
 * Separation, turning toward the ship and tracking the model go through the enemy-move helpers,
 * and followBody uses a 30-unit box. Two small spark helpers serve the family's addeffects.
 */
#include "enemies/tanker_family.h"

#include "enemies/enemy_moves.h"
#include "platform/random.h"
#include "session/effects/glshrap.h"
#include "session/player.h"

namespace {
constexpr float kTankerFamilyBox = 30;
}  // namespace

tankerfamily::tankerfamily() { orbit = platform::Rand(0, 359); }

int tankerfamily::checkselfcollisions(EnemyList& enemylist) {
    // Pushes overlapping family members apart by moving their models, so each x and y changes only
    // when it is read back from its model.
    modelSeparationPush(*this, enemylist);
    return 0;
}

void tankerfamily::turnToShip(const player& p1) { Angle = headingTo(x, y, p1.x, -p1.y); }

void tankerfamily::followBody() { followModel(*this, kTankerFamilyBox); }

float randomAngle() { return static_cast<float>(platform::Rand(0, 359)); }

std::shared_ptr<glshrap> steadySpark(float x, float y, float angle, float r, float g, float b, float scale) {
    auto spark = glshrap::Create(x, y, angle, r, g, b, scale, 0, 0, 0);
    spark->speedmod = 0;
    return spark;
}
