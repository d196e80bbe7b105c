#include "session/props/msdbonus.h"

#include "engine3d/commands.h"

std::shared_ptr<msdbonus> msdbonus::Create(float x, float y, int bonustype, int moving) {
    auto b = std::make_shared<msdbonus>();
    b->x = x;
    b->y = y;
    b->bonustype = bonustype;
    b->moving = moving;
    b->collrect = rect{x - 30, y - 30, 60, 60};
    return b;
}

int msdbonus::createent() { return 0; }
int msdbonus::Update() { return 0; }
int msdbonus::checkcollisions(const rect& r) { return rectOverlapsRect(collrect, r); }

int msdbonus::Free() {
    if (entity) FreeEntity(entity);
    entity = nullptr;
    return 0;
}
