/*
 * The homing electric shot. Create hands the position, speed and heading to startRowChase with the
 * kElecSteering row. Each Update first steers with the same row, then sheds sparks, poses the
 * model and rebuilds the box. Update returns 1 on its 181st call, when time passes 180.
 */
#include "enemies/elecbullet.h"

#include "app/game_textures.h"
#include "enemies/electrode.h"
#include "engine3d/commands.h"
#include "platform/random.h"
#include "session/effects/explosion.h"

namespace {

constexpr int kLifeTicks = 180;
constexpr int kElecbulletHarmlessTicks = 10;
constexpr int kSparksPerBurst = 3;
constexpr int kSparkJitter = 5;
constexpr float kElecbulletSparkSpeed = 2;
constexpr float kElecbulletBox = 30;
constexpr int kElecbulletSphereSegments = 8;
constexpr float kElecbulletSphereScale = 15;
constexpr float kElecbulletModelZ = -10;

}  // namespace

std::shared_ptr<elecbullet> elecbullet::Create(float x, float y, const std::string&, float speed, float angle, float) {
    auto shot = std::make_shared<elecbullet>();
    startRowChase(*shot, x, y, speed, angle, kElecSteering);
    return shot;
}

int elecbullet::createEnt() {
    entity = CreateSphere(kElecbulletSphereSegments);
    ScaleEntity(entity, kElecbulletSphereScale, kElecbulletSphereScale, kElecbulletSphereScale);
    EntityBlend(entity, 3);
    EntityShininess(entity, 1);
    EntityTexture(entity, metaltex2tex);
    PositionEntity(entity, x, -y, kElecbulletModelZ);
    RotateEntity(entity, 0, 0, direction);
    return 0;
}

int elecbullet::Update(player& p1, EnemyList& enemylist, float, RescuableList&) {
    time += 1;
    steerWithRow(*this, p1, kElecSteering);
    attacktimer += 1;
    // attacktimer is raised before the test, so sparks come on the 2nd, 4th and 6th calls and so
    // on.
    if (attacktimer % 2 == 0) {
        for (int i = 0; i < kSparksPerBurst; ++i) {
            // The offsets and the heading are drawn in this order for each spark.
            const auto dx = static_cast<float>(platform::Rand(-kSparkJitter, kSparkJitter));
            const auto dy = static_cast<float>(platform::Rand(-kSparkJitter, kSparkJitter));
            const auto heading = static_cast<float>(platform::Rand(0, 359));
            // Each spark starts within 5 of the shot on each axis and flies at speed 2.
            enemylist.addLast(enemybullet2::Create(x + dx, y + dy, "", kElecbulletSparkSpeed, heading, 0));
        }
    }
    if (entity != nullptr) {
        RotateEntity(entity, 0, 0, -direction);
        PositionEntity(entity, x, -y, 0);
    }
    // A 30-wide square centred on the shot.
    collrect = rect{x - kElecbulletBox / 2, y - kElecbulletBox / 2, kElecbulletBox, kElecbulletBox};
    return time > kLifeTicks ? 1 : 0;
}

int elecbullet::checkcollisions(const rect&) { return 0; }

int elecbullet::checkplayercollisions(const rect& r) {
    // time is raised at the start of Update, so the shot stays harmless through its tenth Update.
    return time <= kElecbulletHarmlessTicks ? 0 : enemybase::checkplayercollisions(r);
}

int elecbullet::makeExplosions(ExplosionList& explosionlist, ShrapList&, GlShrapList&) {
    explosionlist.addLast(explosion::Create(x, y, 100, 50, 0, 4, 7, 0, 0, 0));
    return 0;
}

int elecbullet::addeffects(ShrapList&, GlShrapList&) { return 0; }
