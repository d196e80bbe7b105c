#include "session/props/hair.h"

#include "engine3d/commands.h"
#include "engine3d/sprite.h"

std::shared_ptr<hair> hair::Create(float x, float y) {
    auto h = std::make_shared<hair>();
    h->x = x;
    h->y = y;
    h->collrect = rect{x - 2, -y - 2, 4, 4};
    return h;
}

int hair::createent() { return 0; }
int hair::checkcollisions(const rect& r) { return rectOverlapsRect(collrect, r); }
int hair::draw() { return 0; }

int hair::Free() {
    if (sprite) FreeEntity(sprite);
    sprite = nullptr;
    return 0;
}
