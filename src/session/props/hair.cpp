#include "session/props/hair.h"

#include "engine3d/commands.h"
#include "engine3d/sprite.h"
#include "session/quad_batch.h"

namespace {
constexpr float kFullWidth = 6, kWidthGrowth = 0.1f;  // a strand grows wide slowly
constexpr float kFullLength = 6, kLengthGrowth = 1;   // and long at once
constexpr float kCornerReach = 2.5f;                  // corner distance per unit of scale
// The strand's cell of the particle atlas, corners in emission order.
const quadbatch::QuadUV kStrandCell = {{0.97f, 0.97f, 0.92f, 0.92f}, {0.30f, 0.22f, 0.22f, 0.27f}};
}  // namespace

std::shared_ptr<hair> hair::Create(float x, float y) {
    auto h = std::make_shared<hair>();
    h->x = x;
    h->y = y;
    h->collrect = rect{x - 2, -y - 2, 4, 4};
    return h;
}

int hair::createent() {
    sprite = CreateSprite();
    ScaleSprite(sprite, 8, 8);
    PositionEntity(sprite, x, y, 0);
    SpriteViewMode(sprite, 2);
    return 0;
}

int hair::checkcollisions(const rect& r) { return rectOverlapsRect(collrect, r); }

// Emits into the quad batch the session has opened.
int hair::draw() {
    if (xscale < kFullWidth) xscale += kWidthGrowth;
    if (yscale < kFullLength) yscale += kLengthGrowth;
    quadbatch::colour(1, 1, 1, 1);
    quadbatch::quadRadii(x, y, kCornerReach * xscale, kCornerReach * yscale, z, kStrandCell, rot);
    return 0;
}

int hair::Free() {
    if (sprite) FreeEntity(sprite);
    sprite = nullptr;
    return 0;
}
