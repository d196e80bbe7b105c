#include "session/props/vegetable.h"

#include "engine3d/commands.h"

std::shared_ptr<vegetable> vegetable::Create(float x, float y) {
    auto v = std::make_shared<vegetable>();
    v->x = x;
    v->y = y;
    v->xvel = platform::Rnd(-1.0f, 1.0f);
    v->yvel = platform::Rnd(-1.0f, 1.0f);
    v->collrect = rect{x - 20, y - 20, 40, 40};
    return v;
}

int vegetable::createent() { return 0; }

int vegetable::Free() {
    if (entity) FreeEntity(entity);
    entity = nullptr;
    return 0;
}

int vegetable::Update() { return 0; }
int vegetable::checkcollisions(const rect& r) { return rectOverlapsRect(collrect, r); }
