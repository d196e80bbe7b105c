#include "session/props/vegetable.h"

#include <array>

#include "app/game_textures.h"
#include "app/template_meshes.h"
#include "engine3d/commands.h"

namespace {

struct VegetableLook {
    TMesh* const* mesh;  // the template's address: templates load after the rows exist
    float scale;
};
// By VegetableKind.
const std::array<VegetableLook, 6> kVegetableLooks = {{
    {&broccollimesh, 20},
    {&carrotmesh, 20},
    {&caulimesh, 13},
    {&onionmesh, 13},
    {&tomatomesh, 13},
    {&mayomesh, 13},
}};

constexpr int kDroppedKinds = 5;  // a dropped vegetable is one of the first five kinds

// The box the vegetables drift in (arena).
constexpr float kVegetableLeft = 600, kVegetableRight = 1000, kVegetableTop = 260, kVegetableBottom = 940;
constexpr float kVegetableSpin = 3;
constexpr float kVegetableHeight = 10;  // world z of a drifting vegetable's model
constexpr float kVegetableBox = 40;

// Puts a coordinate that left [lo, hi] on the bound it crossed and turns its velocity round.
void bounce(float& p, float& v, float lo, float hi) {
    if (p < lo) {
        p = lo;
        v = -v;
    }
    if (p > hi) {
        p = hi;
        v = -v;
    }
}

rect vegetableBoxAround(float x, float y) { return rect{x - kVegetableBox / 2, y - kVegetableBox / 2, kVegetableBox, kVegetableBox}; }

}  // namespace

TMesh* buildVegetableModel(VegetableKind kind, float x, float y, float ang) {
    const VegetableLook& look = kVegetableLooks[static_cast<std::size_t>(kind)];
    if (*look.mesh == nullptr) return nullptr;
    auto* model = CopyMesh(*look.mesh);
    EntityTexture(model, brushedtex);
    EntityFX(model, 1);
    ScaleEntity(model, look.scale, look.scale, look.scale);
    RotateEntity(model, ang, ang, ang);
    PositionEntity(model, x, -y, 0);
    return model;
}

std::shared_ptr<vegetable> vegetable::Create(float x, float y) {
    auto v = std::make_shared<vegetable>();
    v->x = x;
    v->y = y;
    v->xvel = platform::Rnd(-1.0f, 1.0f);
    v->yvel = platform::Rnd(-1.0f, 1.0f);
    v->collrect = vegetableBoxAround(x, y);
    return v;
}

int vegetable::createent() {
    if (vegtype < 0 || vegtype >= kDroppedKinds) return 0;
    entity = buildVegetableModel(static_cast<VegetableKind>(vegtype), x, y, ang);
    return 0;
}

int vegetable::Free() {
    if (entity) FreeEntity(entity);
    entity = nullptr;
    return 0;
}

int vegetable::Update() {
    if (behaviour == 0) {
        x += xvel;
        y += yvel;
        bounce(x, xvel, kVegetableLeft, kVegetableRight);
        bounce(y, yvel, kVegetableTop, kVegetableBottom);
    }
    ang += kVegetableSpin;
    if (entity != nullptr) {
        RotateEntity(entity, ang, 0.25f * ang, 0.5f * ang);
        PositionEntity(entity, x, -y, kVegetableHeight);
    }
    collrect = vegetableBoxAround(x, y);
    return 0;
}

int vegetable::checkcollisions(const rect& r) { return rectOverlapsRect(collrect, r); }
