/*
 * A growing pulse ring that each Update widens by speed and fades by 0.005 in Alpha, returning 1
 * once size reaches 500. drawgl sheds rays of sparks from it, and checkcollisions tests a box
 * against the band between its outer circle and a shrinking inner hole. If createent finds no
 * template mesh, Update still grows the ring, but no mesh follows it.
 */
#include "session/pickups/pod_bomb.h"

#include "app/degree_trig.h"
#include "app/template_meshes.h"
#include "engine3d/commands.h"
#include "platform/random.h"
#include "session/effects/glshrap.h"

namespace {

constexpr float kPodBombFullSize = 500;
constexpr float kBandScale = 1.8f;
constexpr float kPodBombInnerRadius = 50;
constexpr float kRaysFrom = 60;
// 36 rays, 10 degrees apart, cover the whole circle.
constexpr int kRays = 36;

struct RaySpark {
    float scale;
    float growmod;
};

void addRaySpark(GlShrapList& glshriplist, float x, float y, float r, float g, float b, RaySpark look) {
    auto spark = glshrap::Create(x, y, 0, r, g, b, look.scale, 0, 0, 0);
    spark->moving = 0;
    spark->shrink = 1;
    spark->growmod = look.growmod;
    spark->constantalpha = 1;
    glshriplist.addLast(spark);
}

}  // namespace

std::shared_ptr<podBomb> podBomb::Create(float x, float y) {
    auto bomb = std::make_shared<podBomb>();
    bomb->x = x;
    bomb->y = y;
    return bomb;
}

int podBomb::createent() {
    if (!pulsewavemesh) return 0;
    entity = CopyMesh(pulsewavemesh);
    ScaleEntity(entity, 0, 0, 0);
    EntityColor(entity, 255, 255, 255);
    PositionEntity(entity, x, y, 0);
    ShowEntity(entity);
    EntityBlend(entity, 3);
    EntityFX(entity, 1);
    EntityShininess(entity, 1);
    EntityAlpha(entity, 0.5f);
    return 0;
}

int podBomb::Update() {
    // With the default speed of 8, size is 496 after 62 ticks and 504 after 63, so Update first
    // returns 1 on tick 63.
    time += 1;
    Alpha -= 0.005f;
    size += speed;
    if (entity) {
        PositionEntity(entity, x, y, 0);
        ScaleEntity(entity, size, size, size);
        EntityAlpha(entity, Alpha * 0.4f);
    }
    return size >= kPodBombFullSize ? 1 : 0;
}

int podBomb::drawgl(GlShrapList& glshriplist) {
    if (doparticles != 1 || time % 2 != 0 || size <= kRaysFrom) return 0;
    // Sparks sit 1.5 x size from the centre, and the pattern turns 0.8 degrees per tick, so 1.6
    // degrees between drawn ticks.
    const float reach = 1.5f * size;
    for (int i = 0; i < kRays; ++i) {
        const float t = static_cast<float>(time) * 0.8f + static_cast<float>(i) * 10;
        const float px = x + cosDeg(t) * reach;
        const float py = y + sinDeg(t) * reach;
        // Each ray point gets a large spark in red with a random green of 0.2 to 0.7, and a
        // smaller white one at the same spot.
        addRaySpark(glshriplist, px, py, 1, platform::Rnd(0.2f, 0.7f), 0, {8, 0.6f});
        addRaySpark(glshriplist, px, py, 1, 1, 1, {3.5f, 0.3f});
    }
    return 0;
}

int podBomb::checkcollisions(const rect& r) const {
    if (circleOverlapsRect(r.x, -r.y, r.w, r.h, x, y, kBandScale * size) == 0) return 0;
    // The circle test squares its radius: a negative one would bring the hole back.
    const float hole = kPodBombInnerRadius - kBandScale * size;
    // At size 10 the hole radius is 32. Once size passes about 27.8 the hole is no longer
    // positive, so any box inside the outer circle hits.
    if (hole > 0 && rectOverlapsCircle(r, x, -y, hole) == 1) return 0;
    return 1;
}
