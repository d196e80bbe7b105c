#include "session/props/pig.h"

#include "engine3d/commands.h"

std::shared_ptr<pig> pig::Create(float x, float y, int moving) {
    auto p = std::make_shared<pig>();
    p->x = x;
    p->oldx = x;
    p->y = y;
    p->oldy = y;
    p->moving = moving;
    p->collrect = rect{x - 30, y - 30, 60, 60};
    return p;
}

int pig::addeffects(GlShrapList&) { return 0; }
int pig::createent() { return 0; }
int pig::Update() { return 0; }
int pig::checkcollisions(const rect& r) { return rectOverlapsRect(collrect, r); }

int pig::Free() {
    if (entity) FreeEntity(entity);
    entity = nullptr;
    return 0;
}
