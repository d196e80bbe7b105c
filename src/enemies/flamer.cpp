#include "enemies/flamer.h"

#include "app/degree_trig.h"
#include "app/game_textures.h"
#include "app/sound_helpers.h"
#include "app/template_meshes.h"
#include "enemies/enemy_moves.h"
#include "enemies/flamebullet.h"
#include "engine3d/commands.h"
#include "platform/audio.h"
#include "platform/random.h"
#include "session/effects/glshrap.h"
#include "session/player.h"

namespace {

const ModelLook kFlamerLook = {.mesh = &newflamermesh, .scale = {12, 12, 12}, .texture = &metaltex};

constexpr float kFlamerBox = 20;
constexpr float kNozzle = 35;   // the fireball's distance towards the ship
constexpr float kMuzzle = 10;   // where a flame leaves

}  // namespace

flamer::flamer() : channel(platform::audioSampleGetChannel(flamethrowersample)) {}

flamer::~flamer() { releaseChannel(); }

void flamer::releaseChannel() {
    if (!channel) return;
    platform::audioChannelStop(channel);
    platform::audioChannelFree(channel);
    channel = {};
}

std::shared_ptr<flamer> flamer::Create(float x, float y, const std::string&, float speed, float, float firerate) {
    auto f = std::make_shared<flamer>();
    f->speed = speed;
    f->x = x;
    f->y = y;
    f->firerate = firerate;
    f->collrect = rect{0, 0, 0, 0};
    f->energy = 60;
    f->value = 1000;
    f->isFlamer = 1;
    return f;
}

int flamer::Free() {
    releaseChannel();
    return enemybase::Free();
}

int flamer::Update(player& p1, EnemyList& enemylist, float levelEnemyFactor, RescuableList&) {
    Angle = headingTo(x, y, p1.x, -p1.y);
    radius = speed;
    time += 1;
    orbit += 6;
    rockingMove(*this);
    followModel(*this, kFlamerBox);
    attacktimer += 1;
    if (time > 60 && static_cast<float>(attacktimer) > firerate) {
        playSound(channel, 0, 1);
        if (static_cast<float>(attacktimer) > 2 * firerate) attacktimer = 0;
        if (time % 4 == 0)
            enemylist.addLast(flamebullet::Create(x + kMuzzle * sinDeg(Angle), y + kMuzzle * cosDeg(Angle), "",
                                                  levelEnemyFactor, Angle, 0));
    }
    return 0;
}

int flamer::checkselfcollisions(EnemyList& enemylist) {
    modelSeparationPush(*this, enemylist);
    return 0;
}

int flamer::makeExplosions(ExplosionList&, ShrapList&, GlShrapList& glshriplist) {
    glshriplist.addLast(bigexplosion::Create(x, y, 0, 1, 1, 0, 1, 8, 0, 0));
    return 0;
}

int flamer::addeffects(ShrapList&, GlShrapList& glshriplist) {
    if (time % 5 == 0)
        glshriplist.addLast(flameexplosion::Create(x + kNozzle * cosDeg(Angle), -y - kNozzle * sinDeg(Angle), 1, 0, 0,
                                                   0, 15, 0, 0, 0));
    if (time % 4 == 0) {
        const float angle = static_cast<float>(platform::Rand(0, 359));
        const float green = platform::Rnd(0.2f, 0.6f);
        auto glow = glshrap::Create(x, -y, angle, 1, green, 0, 3, 0, 0, 0);
        glow->moving = 0;
        glow->grow = 1;
        glow->growmod = 0.25f;
        glshriplist.addLast(glow);
    }
    return 0;
}

int flamer::createEnt() {
    entity = buildModel(kFlamerLook, x, y);
    if (entity != nullptr) {
        EntityType(entity, 1);
        EntityRadius(entity, 10);
    }
    return 0;
}
