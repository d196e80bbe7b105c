/*
 * Spawns the pig, circles or holds it each tick, tumbles its model, and emits sparkles and a
 * one-time arrival burst. Update advances time and angle and keeps the box and model on x, y;
 * addeffects reads the time that Update keeps to choose when to emit. Effects go into the list the
 * caller passes; the pig keeps no reference to them.
 */
#include "session/props/pig.h"

#include "app/degree_trig.h"
#include "app/game_textures.h"
#include "app/template_meshes.h"
#include "engine3d/commands.h"
#include "platform/random.h"
#include "session/effects/glshrap.h"

namespace {

constexpr float kPigBox = 60;
constexpr float kPigCircleRadius = 40;
constexpr int kSparkleEvery = 4;
constexpr int kPigBurstSparks = 40;

}  // namespace

std::shared_ptr<pig> pig::Create(float x, float y, int moving) {
    auto p = std::make_shared<pig>();
    p->x = x;
    // oldx, oldy stay fixed as the centre of the circle.
    p->oldx = x;
    p->y = y;
    p->oldy = y;
    p->moving = moving;
    p->collrect = rect{x - kPigBox / 2, y - kPigBox / 2, kPigBox, kPigBox};
    return p;
}

int pig::addeffects(GlShrapList& glshriplist) {
    const int tick = static_cast<int>(time);
    // One sparkle on every fourth tick, at time 4, 8, 12 and so on.
    if (tick % kSparkleEvery == 0) {
        const auto r1 = static_cast<float>(platform::Rand(-20, 20));
        const auto r2 = static_cast<float>(platform::Rand(-20, 20));
        // World y is arena y negated.
        auto sparkle = glshrap::Create(x + r1, -y + r2, 0, 1, 1, 1, 0.5f, 0, 0, 0);
        sparkle->moving = 0;
        sparkle->z = 20;  // in front of the pig
        glshriplist.addLast(sparkle);
    }
    // Update runs before this, so time is 1 only on the pig's first tick: the burst comes once.
    if (tick == 1) {
        // The burst starts at the model's world position, or at (x, -y) without a model.
        const float ex = entity ? EntityX(entity, 1) : x;
        const float ey = entity ? EntityY(entity, 1) : -y;
        for (int i = 0; i < kPigBurstSparks; ++i) {
            const auto angle = static_cast<float>(platform::Rand(0, 359));
            const float scale = platform::Rnd(0.25f, 3.0f);
            const float speed = platform::Rnd(1.0f, 8.0f);
            glshriplist.addLast(glshrap::Create(ex, ey, angle, 1, 1, 1, scale, speed, 0, 0));
        }
        auto ring = flameexplosion::Create(x, -y, 0, 255, 255, 0, 0.5f, 8, 0, 0);
        ring->domain = 0;  // its ring alone, without the flame
        ring->doring = 1;
        glshriplist.addLast(ring);
    }
    return 0;
}

int pig::createent() {
    if (pigmesh == nullptr) return 0;
    entity = CopyMesh(pigmesh);
    ScaleEntity(entity, 15, 15, 15);
    if (brushedtex) EntityTexture(entity, brushedtex);
    return 0;
}

int pig::Update() {
    time += 1;
    angle += 1;
    // angle starts anywhere in 0..359, so pigs begin at different points of their circle and
    // tumble.
    const auto a = static_cast<float>(angle);
    if (moving == 1) {
        // A circle of 40 round the starting point, a lap every 180 ticks.
        x = oldx + kPigCircleRadius * sinDeg(2 * a);
        y = oldy + kPigCircleRadius * cosDeg(2 * a);
    }
    collrect = rect{x - kPigBox / 2, y - kPigBox / 2, kPigBox, kPigBox};
    if (entity != nullptr) {
        RotateEntity(entity, 1.5f * a, 180 + 1.5f * a, 0.5f * a);  // a slow tumble
        PositionEntity(entity, x, -y, 0);
    }
    return 0;
}

int pig::checkcollisions(const rect& r) { return rectOverlapsRect(collrect, r); }

int pig::Free() {
    // Nulling the pointer makes a second Free do nothing.
    if (entity) FreeEntity(entity);
    entity = nullptr;
    return 0;
}
